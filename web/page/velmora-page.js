// The Velmora page: an xterm.js terminal behind xterm-pty's line discipline
// (echo, Backspace, Enter, Ctrl-D as in a terminal), and one instance of the
// WebAssembly program per session. The program reads what the line discipline
// hands over and writes raw bytes, each shown as the ISO 8859-1 character it
// stands for. window.velmora lets a test drive and watch the current session.
(function () {
  'use strict';

  const CLOSING_LINE = '\x1b[2m[Velmora terminato \u2014 premi Invio per ricominciare]\x1b[0m\n';

  // Larger type on wide screens (a projector), smaller on a phone held upright.
  function fontSizeFor(width) {
    if (width < 480) return 13;
    if (width < 1000) return 16;
    if (width < 1600) return 18;
    return 22;
  }

  function latin1(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }

  // The loader brings xterm.js, its addons and the program; without it they
  // come from plain script tags, already run.
  const loader = window.velmoraLoader;
  const loaded = loader ? loader.ready : Promise.resolve();
  const moduleOptions = () => (loader ? loader.moduleOptions() : {});

  const container = document.getElementById('terminal');
  let term = null;
  let fit = null;
  let slave = null;

  function openTerminal() {
    term = new Terminal({
      fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
      fontSize: fontSizeFor(container.clientWidth),
      scrollback: 10000,
      cursorBlink: true,
      theme: { background: '#101216', foreground: '#e8e6e3' },
    });
    fit = new FitAddon.FitAddon();
    term.loadAddon(fit);
    term.open(container);
    const pty = openpty();
    slave = pty.slave;
    term.loadAddon(pty.master);
  }

  // Where the cursor sits in the logical line it is on (the rows the terminal
  // wrapped it into, taken together), how many cells that line fills, and
  // whether it spans several rows.
  function cursorLine() {
    const buffer = term.buffer.active;
    const cursorRow = buffer.baseY + buffer.cursorY;
    let start = cursorRow;
    while (start > 0 && buffer.getLine(start).isWrapped) start--;
    const row = buffer.getLine(cursorRow);
    let filled = row.length;
    while (filled > 0 && row.getCell(filled - 1).getChars() === '') filled--;
    const before = (cursorRow - start) * term.cols;
    return { offset: before + buffer.cursorX, length: before + filled, wrapped: start < cursorRow };
  }

  // xterm.js never rewraps the cursor's own line on a resize (a shell would
  // redraw it), which would cut a prompt short or leave it split. So the
  // cursor steps to the next row, the terminal resizes and rewraps the line,
  // and the cursor goes back to the same place in it.
  let resizing = false;
  function fitToContainer() {
    if (resizing) return;
    const size = fontSizeFor(container.clientWidth);
    if (term.options.fontSize !== size) {
      // The new cell size is measured on the next frame.
      term.options.fontSize = size;
      requestAnimationFrame(fitToContainer);
      return;
    }
    const proposed = fit.proposeDimensions();
    if (!proposed || isNaN(proposed.cols)) return;
    const line = cursorLine();
    if (proposed.cols === term.cols || (!line.wrapped && line.length <= proposed.cols)) {
      fit.fit();
      return;
    }
    resizing = true;
    term.write('\r\n', () => {
      fit.fit();
      const columns = term.cols;
      const rowsUp = Math.max(1, Math.ceil(line.length / columns)) - Math.floor(line.offset / columns);
      const moveUp = rowsUp > 0 ? `\x1b[${rowsUp}A` : '';
      term.write(`${moveUp}\x1b[${(line.offset % columns) + 1}G`, () => {
        resizing = false;
        fitToContainer();
      });
    });
  }

  // One run of the program: its pending keyboard input, everything it wrote,
  // and how it ended.
  class Session {
    constructor() {
      this.pending = [];  // lines from the line discipline; an empty one is end of input
      this.waiter = null;
      this.written = [];
      this.status = null;
      this.endsWithNewline = true;
      this.inputAt = null;
      this.firstPromptAt = null;
      this.latencies = [];
    }

    // Called by the program (through Asyncify) whenever it has nothing left to read.
    async read(capacity) {
      while (this.pending.length === 0) {
        if (this.firstPromptAt === null) this.firstPromptAt = performance.now();
        if (this.inputAt !== null) this.latencies.push(performance.now() - this.inputAt);
        this.inputAt = null;
        await new Promise((resolve) => { this.waiter = resolve; });
      }
      const line = this.pending[0];
      const taken = line.splice(0, capacity);
      if (line.length === 0) this.pending.shift();
      return Uint8Array.from(taken);
    }

    receive(bytes) {
      this.pending.push(bytes);
      if (this.inputAt === null) this.inputAt = performance.now();
      const waiter = this.waiter;
      this.waiter = null;
      if (waiter) waiter();
    }

    write(bytes) {
      const text = latin1(bytes);
      this.written.push(text);
      this.endsWithNewline = text.endsWith('\n');
      slave.write(text);
    }

    finished(status) {
      this.status = status;
      slave.write((this.endsWithNewline ? '' : '\n') + CLOSING_LINE);
    }

    stdout() {
      this.written = [this.written.join('')];
      return this.written[0];
    }
  }

  let session = null;

  function start() {
    session = new Session();
    return createVelmora({
      ...moduleOptions(),
      velmoraPage: session,
      print: (text) => slave.write(text + '\n'),
      printErr: (text) => {
        slave.write(text + '\n');
        console.error(text);
      },
    });
  }

  function begin() {
    openTerminal();
    fitToContainer();
    new ResizeObserver(fitToContainer).observe(container);
    term.focus();
    slave.onReadable(() => {
      const bytes = slave.read();
      if (session.status === null) {
        session.receive(bytes);
      } else if (bytes.includes(10)) {
        term.reset();
        start();
      }
    });
    // Browsers refuse to load the .wasm of a page opened straight from disk.
    return start().then(() => undefined, (error) => {
      slave.write('Velmora non si avvia: la pagina va aperta da un server web ' +
        '(per esempio python3 -m http.server nella sua cartella).\n');
      throw error;
    });
  }

  const ready = loaded.then(begin);

  window.velmora = {
    ready,
    stdout: () => session.stdout(),
    exitStatus: () => session.status,
    waitingForInput: () => session.status === null && session.waiter !== null,
    type: (text) => term.input(text.replace(/\n/g, '\r'), true),
    endOfInput: () => term.input('\x04', true),
    // The visible rows, a row that the terminal wrapped joined to the next.
    screen: () => {
      const buffer = term.buffer.active;
      let text = '';
      for (let y = buffer.viewportY; y < buffer.viewportY + term.rows; y++) {
        const line = buffer.getLine(y);
        const next = buffer.getLine(y + 1);
        const wraps = next !== undefined && next.isWrapped && y + 1 < buffer.viewportY + term.rows;
        text += line ? line.translateToString(!wraps) : '';
        if (!wraps) text += '\n';
      }
      return text.replace(/\n+$/, '');
    },
    timings: () => ({
      firstPrompt: session.firstPromptAt,
      answerToPrompt: session.latencies.slice(),
    }),
  };
})();
