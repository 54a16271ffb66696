// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The Velmora page: one instance of the WebAssembly program per session, shown
// two ways. The terminal view is an xterm.js terminal behind xterm-pty's line
// discipline (echo, Backspace, Enter, Ctrl-D as in a terminal). The reading
// view shows the same session as text that reflows, with a native answer
// field (and a keypad on touch screens) that phones, screen readers and
// input methods handle well. The program reads whole lines and writes raw
// bytes, each shown as the ISO 8859-1 character it stands for.
// window.velmora lets a test drive and watch the current session.
(function () {
  'use strict';

  const CLOSING_NOTE = 'Velmora terminato \u2014 premi Invio per ricominciare';
  const FONT_FAMILY = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
  // The dialogue's longest line, and the bounds of the type that shows it.
  const COLUMNS = 84;
  const SMALLEST_FONT = 13;
  const LARGEST_FONT = 28;
  // Phones and tablets start in the reading view; anyone can switch.
  const READING_FIRST = document.documentElement.dataset.readingFirst;

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  function latin1(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }

  function concatenate(chunks) {
    const all = new Uint8Array(chunks.reduce((sum, chunk) => sum + chunk.length, 0));
    let at = 0;
    for (const chunk of chunks) {
      all.set(chunk, at);
      at += chunk.length;
    }
    return all;
  }

  // Control characters never belong in an answer; Tab is blank like a space.
  function answerText(text) {
    return text.replace(/\t/g, ' ').replace(/[\x00-\x1f\x7f]/g, '');
  }

  const page = {
    dialogue: document.getElementById('velmora-dialogue'),
    terminal: document.getElementById('terminal'),
    reading: document.getElementById('velmora-reading'),
    transcript: document.getElementById('velmora-transcript'),
    form: document.getElementById('velmora-answer-form'),
    answer: document.getElementById('velmora-answer'),
    keypad: document.querySelector('#velmora-answer-form .keypad'),
    viewSwitch: document.getElementById('velmora-switch'),
    download: document.getElementById('velmora-download'),
    seedNote: document.getElementById('velmora-seed'),
    announcer: document.getElementById('velmora-announcer'),
  };

  let terminal = null;  // the terminal view, once its scripts are there
  let terminalReady = null;
  let session = null;

  // ---- Font fit -------------------------------------------------------------

  function monospaceAdvance() {
    const context = document.createElement('canvas').getContext('2d');
    context.font = `100px ${FONT_FAMILY}`;
    return context.measureText('0').width / 100 || 0.6;
  }
  const advance = monospaceAdvance();

  // The size at which the longest lines just fill the width (less the
  // terminal's padding and scroll bar), pulled a little towards the
  // smallest: the lines still fit wherever the smallest size fits, and
  // zooming in (fewer CSS pixels across) still shows larger type, since the
  // size falls more slowly than the width.
  function fontSizeFor(width) {
    const filling = (width - 36) / (COLUMNS * advance);
    const size = 0.4 * SMALLEST_FONT + 0.6 * filling;
    return Math.round(Math.min(LARGEST_FONT, Math.max(SMALLEST_FONT, size)) * 10) / 10;
  }

  function currentFontSize() {
    return fontSizeFor(page.dialogue.clientWidth);
  }

  function applyFontSize() {
    document.documentElement.style.setProperty('--velmora-font-size', `${currentFontSize()}px`);
  }

  // ---- Reading view ---------------------------------------------------------

  // The session as text: the program's output with each answer where the
  // program read it, and the page's own notes set apart.
  const reading = {
    text: null,
    append(text) {
      if (this.text === null) {
        this.text = document.createTextNode('');
        page.transcript.appendChild(this.text);
      }
      this.text.appendData(text);
    },
    note(text) {
      const note = document.createElement('span');
      note.className = 'page-note';
      note.textContent = text;
      page.transcript.appendChild(note);
      this.text = null;
    },
    clear() {
      page.transcript.replaceChildren();
      this.text = null;
    },
    // The end of the page: the latest prompt just above the answer field.
    showLatest() {
      if (currentView === 'reading') window.scrollTo(0, document.documentElement.scrollHeight);
    },
  };

  // What the program said since the last answer, for screen readers: one
  // polite announcement per answer, replacing the previous one.
  function announce(text) {
    if (!text) return;
    const message = document.createElement('p');
    message.textContent = text;
    page.announcer.replaceChildren(message);
  }

  // ---- The session ----------------------------------------------------------

  // One run of the program: its pending keyboard input, everything it wrote,
  // the session as `velmora --echo` would write it, and how it ended.
  class Session {
    constructor() {
      this.shown = [];    // what the terminal shows, for one opened later
      this.pending = [];  // typed lines; an empty one is end of input
      this.waiter = null;
      this.written = [];
      this.echoed = [];   // the output with each line of input where it was read
      this.reply = '';    // the output since the program last waited
      this.status = null;
      this.endsWithNewline = true;
      this.inputAt = null;
      this.firstPromptAt = null;
      this.latencies = [];
    }

    // Called by the program (through Asyncify) whenever it has nothing left to read.
    async read(capacity) {
      while (this.pending.length === 0) {
        if (this.firstPromptAt === null && promptVisible()) this.firstPromptAt = performance.now();
        if (this.inputAt !== null) this.latencies.push(performance.now() - this.inputAt);
        this.inputAt = null;
        this.waiting();
        await new Promise((resolve) => { this.waiter = resolve; });
      }
      const line = this.pending[0];
      if (!line.read) this.echo(line);
      const taken = line.bytes.splice(0, capacity);
      if (line.bytes.length === 0) this.pending.shift();
      return Uint8Array.from(taken);
    }

    // The first read from a line shows it whole, as a terminal showed it
    // when it was typed; a line cut short by Ctrl-D still ends the row.
    echo(line) {
      line.read = true;
      if (line.bytes.length === 0) return;
      const bytes = Uint8Array.from(line.bytes[line.bytes.length - 1] === 10 ?
        line.bytes : line.bytes.concat(10));
      this.echoed.push(bytes);
      reading.append(decoder.decode(bytes));
      if (!terminal) this.shown.push(decoder.decode(bytes));
    }

    terminalOutput(text) {
      if (terminal) terminal.slave.write(text);
      else this.shown.push(text);
    }

    waiting() {
      announce(this.reply);
      this.reply = '';
      reading.showLatest();
    }

    // Takes what the keyboard handed over: a line, part of one after Ctrl-D,
    // nothing at the end of input. Should it ever hold several lines, each
    // still joins the session where the program reads it.
    receive(bytes) {
      const all = Array.from(bytes);
      let start = 0;
      do {
        const end = all.indexOf(10, start);
        const next = end < 0 ? all.length : end + 1;
        this.pending.push({ bytes: all.slice(start, next), read: false });
        start = next;
      } while (start < all.length);
      if (this.inputAt === null) this.inputAt = performance.now();
      const waiter = this.waiter;
      this.waiter = null;
      if (waiter) waiter();
    }

    write(bytes) {
      const text = latin1(bytes);
      this.written.push(text);
      this.echoed.push(Uint8Array.from(bytes));
      this.reply += text;
      this.endsWithNewline = text.endsWith('\n');
      reading.append(text);
      this.terminalOutput(text);
    }

    finished(status) {
      this.status = status;
      this.terminalOutput((this.endsWithNewline ? '' : '\n') + `\x1b[2m[${CLOSING_NOTE}]\x1b[0m\n`);
      if (!this.endsWithNewline) reading.append('\n');
      reading.note(`[${CLOSING_NOTE}]`);
      announce(`${this.reply}\n${CLOSING_NOTE}`);
      this.reply = '';
      reading.showLatest();
    }

    stdout() {
      this.written = [this.written.join('')];
      return this.written[0];
    }

    sessionBytes() {
      this.echoed = [concatenate(this.echoed)];
      return this.echoed[0];
    }
  }

  // ---- Views and controls ---------------------------------------------------

  let currentView = window.matchMedia(READING_FIRST).matches ? 'reading' : 'terminal';
  const coarsePointer = window.matchMedia('(pointer: coarse)');

  function focusAnswer() {
    if (currentView === 'reading') {
      // On a touch screen the field's focus brings up the system keyboard,
      // which the keypad makes unnecessary.
      if (!coarsePointer.matches) page.answer.focus();
    } else if (terminal) {
      terminal.term.focus();
    }
  }

  // Whether the program's latest prompt is on screen in the current view.
  function promptVisible() {
    return currentView === 'reading' || terminal !== null;
  }

  // Resolves once the view is ready to use (the terminal's files may have
  // to come first).
  function showView(view) {
    currentView = view;
    document.body.classList.toggle('reading-view', view === 'reading');
    document.body.classList.toggle('terminal-view', view === 'terminal');
    page.viewSwitch.textContent = view === 'reading' ?
      'Passa alla vista terminale' : 'Passa alla vista di lettura';
    reading.showLatest();
    if (view !== 'terminal') return Promise.resolve();
    if (terminal) terminal.fit();
    return openTerminal();
  }

  page.viewSwitch.addEventListener('click', () => {
    showView(currentView === 'reading' ? 'terminal' : 'reading').then(focusAnswer, () => {});
    focusAnswer();
  });

  page.download.addEventListener('click', () => {
    const blob = new Blob([session ? session.sessionBytes() : new Uint8Array()],
      { type: 'text/plain' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'velmora-sessione.txt';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });

  // ?seed=N in the address: the program's --seed=N, which it checks itself
  // (a seed it refuses gets its usage line, and no note here).
  const seed = new URLSearchParams(window.location.search).get('seed');
  if (seed !== null && /^[0-9]{1,10}$/.test(seed) && Number(seed) <= 4294967295) {
    page.seedNote.textContent = `Esercizi con il seme ${seed}: ` +
      'chi apre questo stesso indirizzo riceve gli stessi esercizi.';
    page.seedNote.hidden = false;
  }

  // Sends one line from the answer field, as the terminal's Enter does.
  function sendAnswer() {
    const line = answerText(page.answer.value);
    page.answer.value = '';
    if (!session) return;
    if (session.status !== null) {
      restart();
      return;
    }
    if (terminal) terminal.term.write(`${line}\r\n`);
    session.receive(encoder.encode(`${line}\n`));
  }

  // Ctrl-D hands over what is in the field without a line end; on an empty
  // field it is the end of input, as at a terminal.
  function sendWithoutLineEnd() {
    const line = answerText(page.answer.value);
    page.answer.value = '';
    if (!session || session.status !== null) return;
    if (terminal && line) terminal.term.write(line);
    session.receive(encoder.encode(line));
  }

  // One press of Enter may reach two handlers: Firefox follows the
  // insertLineBreak it lets the page cancel with the form's submit, which
  // then sends nothing. The next key, tap or edit starts a new press.
  let submitFollows = false;
  for (const type of ['keydown', 'pointerdown']) {
    page.form.addEventListener(type, () => { submitFollows = false; }, true);
  }

  page.form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (submitFollows) submitFollows = false;
    else sendAnswer();
  });

  page.answer.addEventListener('keydown', (event) => {
    if (event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === 'd') {
      event.preventDefault();
      sendWithoutLineEnd();
    }
  });

  // Text with line ends, typed or pasted, sends a line at each line end (a
  // field would drop them and run the lines together).
  function insertLines(text) {
    const [first, ...rest] = text.split(/\r\n|\r|\n/);
    page.answer.setRangeText(first, page.answer.selectionStart, page.answer.selectionEnd, 'end');
    for (const line of rest) {
      sendAnswer();
      page.answer.value = line;
    }
  }

  // Some soft keyboards send Enter as text rather than as a key.
  page.answer.addEventListener('beforeinput', (event) => {
    submitFollows = false;
    if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      event.preventDefault();
      sendAnswer();
      submitFollows = true;
    } else if (event.inputType === 'insertText' && event.data && /[\r\n]/.test(event.data)) {
      event.preventDefault();
      insertLines(event.data);
    }
  });

  page.answer.addEventListener('paste', (event) => {
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (/[\r\n]/.test(text)) {
      event.preventDefault();
      insertLines(text);
    }
  });

  // The keypad edits the field where its caret is, and leaves the focus (and
  // with it the system keyboard, shown or not) where it was.
  function pressKey(key) {
    const field = page.answer;
    const end = field.selectionEnd ?? field.value.length;
    let start = field.selectionStart ?? end;
    if (key === 'Backspace') {
      if (start === end && start > 0) start--;
      field.setRangeText('', start, end, 'end');
    } else {
      field.setRangeText(key, start, end, 'end');
    }
  }
  for (const type of ['pointerdown', 'mousedown']) {
    page.form.addEventListener(type, (event) => {
      if (event.target.closest('button')) event.preventDefault();
    });
  }
  page.keypad.addEventListener('click', (event) => {
    const button = event.target.closest('button[data-key]');
    if (button) pressKey(button.dataset.key);
  });

  // ---- Terminal view ------------------------------------------------------

  // Keys that belong to the browser or the page, never to an answer: Tab and
  // Shift+Tab move the focus; the others would put escape codes in the line.
  const BROWSER_KEYS = new Set(['Tab', 'Escape', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
    'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete', 'ContextMenu']);
  // What may reach the line discipline besides text: Enter, Backspace,
  // Ctrl-D (end of input), Ctrl-U and Ctrl-W (erase the line, a word).
  const UNWANTED_INPUT = /\x1b(\[[0-?]*[ -/]*[@-~]|O.|.)?|[^\r\n\x04\x08\x15\x17\x20-\x7e\x7f-\uffff]/g;

  function createTerminal() {
    const term = new Terminal({
      fontFamily: FONT_FAMILY,
      fontSize: currentFontSize(),
      scrollback: 10000,
      cursorBlink: true,
      theme: { background: '#101216', foreground: '#e8e6e3' },
    });
    const fit = new FitAddon.FitAddon();
    term.loadAddon(fit);
    term.open(page.terminal);
    term.textarea.setAttribute('aria-label', 'Risposta nel terminale');
    const { master, slave } = openpty();
    // The line discipline sees the keyboard through a filter.
    master.activate({
      write: (data, callback) => term.write(data, callback),
      onData: (listener) => term.onData((data) => {
        const kept = data.replace(UNWANTED_INPUT, '');
        if (kept) listener(kept);
      }),
      onBinary: () => ({ dispose() {} }),
      onResize: (listener) => term.onResize(listener),
    });

    term.attachCustomKeyEventHandler((event) => {
      // Copy and paste are left to the browser: xterm.js fills its copy
      // event with the selection (with none, nothing happens) and takes its
      // paste event as typing. Neither sends ^C or ^V.
      const command = (event.ctrlKey || event.metaKey) && !event.altKey;
      const key = event.key.toLowerCase();
      if (command && (key === 'c' || key === 'v')) return false;
      return !(BROWSER_KEYS.has(event.key) || /^F\d+$/.test(event.key));
    });

    // Where the cursor sits in the logical line it is on (the rows the
    // terminal wrapped it into, taken together), how many cells that line
    // fills, and whether it spans several rows.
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
    // cursor steps to the next row, the terminal resizes and rewraps the
    // line, and the cursor goes back to the same place in it.
    let resizing = false;
    function fitToContainer() {
      if (resizing || currentView !== 'terminal') return;
      const size = currentFontSize();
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
        const rowsUp = Math.max(1, Math.ceil(line.length / columns)) -
          Math.floor(line.offset / columns);
        const moveUp = rowsUp > 0 ? `\x1b[${rowsUp}A` : '';
        term.write(`${moveUp}\x1b[${(line.offset % columns) + 1}G`, () => {
          resizing = false;
          fitToContainer();
        });
      });
    }
    new ResizeObserver(fitToContainer).observe(page.terminal);

    return { term, slave, fit: fitToContainer };
  }

  // ---- Start-up -------------------------------------------------------------

  function start() {
    const current = new Session();
    session = current;
    const options = window.velmoraLoader ? window.velmoraLoader.moduleOptions() : {};
    return createVelmora({
      ...options,
      arguments: seed === null ? [] : [`--seed=${seed}`],
      velmoraPage: current,
      print: (text) => current.terminalOutput(`${text}\n`),
      printErr: (text) => {
        current.terminalOutput(`${text}\n`);
        reading.note(`${text}\n`);
        console.error(text);
      },
    });
  }

  function restart() {
    if (terminal) terminal.term.reset();
    reading.clear();
    start();
  }

  // The terminal, made once its files are in the page; it shows the session
  // so far, as if it had been there from the start.
  function openTerminal() {
    if (terminalReady) return terminalReady;
    const files = window.velmoraLoader && window.velmoraLoader.terminal ?
      window.velmoraLoader.terminal() : Promise.resolve();
    terminalReady = files.then(() => {
      const opened = createTerminal();
      opened.slave.onReadable(() => {
        const bytes = opened.slave.read();
        if (!session) return;
        if (session.status === null) {
          session.receive(bytes);
        } else if (bytes.includes(10)) {
          restart();
        }
      });
      terminal = opened;
      if (session) {
        opened.slave.write(session.shown.join(''));
        session.shown = [];
        if (session.waiter && session.firstPromptAt === null) {
          session.firstPromptAt = performance.now();
        }
      }
      if (currentView === 'terminal') {
        terminal.fit();
        focusAnswer();
      }
    });
    terminalReady.catch(() => { terminalReady = null; });
    return terminalReady;
  }

  applyFontSize();
  new ResizeObserver(applyFontSize).observe(page.dialogue);
  const viewReady = showView(currentView);

  const programLoaded = window.velmoraLoader ? window.velmoraLoader.ready : Promise.resolve();
  const programStarted = programLoaded.then(() => {
    focusAnswer();
    // Browsers refuse to load the .wasm of a page opened straight from disk.
    return start().then(() => undefined, (error) => {
      const advice = 'Velmora non si avvia: la pagina va aperta da un server web ' +
        '(per esempio python3 -m http.server nella sua cartella).';
      session.terminalOutput(`${advice}\n`);
      reading.note(advice);
      throw error;
    });
  });
  // The first prompt is on screen once the program waits and its view is up.
  const ready = Promise.all([programStarted, viewReady]).then(() => undefined);

  // The loader or the message above has told the person already.
  ready.catch(() => {});

  window.velmora = {
    ready,
    stdout: () => session.stdout(),
    exitStatus: () => session.status,
    waitingForInput: () => session !== null && session.status === null && session.waiter !== null,
    // Typing and the screen are the terminal view's.
    type: (text) => terminal.term.input(text.replace(/\n/g, '\r'), true),
    endOfInput: () => terminal.term.input('\x04', true),
    // The visible rows, a row that the terminal wrapped joined to the next
    // (none before the terminal is open).
    screen: () => {
      if (!terminal) return '';
      const { term } = terminal;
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
    // The session as the download holds it, one character per byte.
    sessionText: () => latin1(session.sessionBytes()),
    view: () => currentView,
    showView,
    fontSize: () => (terminal ? terminal.term.options.fontSize : currentFontSize()),
    columns: () => (terminal ? terminal.term.cols : 0),
  };
})();
