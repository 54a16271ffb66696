// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The terminal view: xterm.js behind xterm-pty's line discipline, so echo,
// Backspace, Enter and Ctrl-D behave as in a terminal. Its files come only
// when the view is first wanted; until then what the session writes waits
// here, and the terminal, once open, shows it as if it had been there from
// the start. Lines typed reach the owner through `onLine(bytes)`.
/* global Terminal, FitAddon, openpty */
import { pageTexts } from './velmora-page-texts.js';
import { FONT_FAMILY } from './velmora-type.js';

// Keys that belong to the browser or the page, never to an answer: Tab and
// Shift+Tab move the focus; the others would put escape codes in the line.
const BROWSER_KEYS = new Set(['Tab', 'Escape', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight',
  'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete', 'ContextMenu']);
// What may reach the line discipline besides text: Enter, Backspace,
// Ctrl-D (end of input), Ctrl-U and Ctrl-W (erase the line, a word).
// eslint-disable-next-line no-control-regex
const UNWANTED_INPUT = /\x1b(\[[0-?]*[ -/]*[@-~]|O.|.)|[^\r\n\x04\x08\x15\x17\x20-\x7e\x7f-\uffff]/g;
// The terminal's colours; the page's dark theme, scroll bar included.
const THEME = { background: '#101216', foreground: '#e8e6e3', cursor: '#e8e6e3' };

// Copy and paste are left to the browser: xterm.js fills its copy event with
// the selection (with none, nothing happens) and takes its paste event as
// typing. Neither sends ^C or ^V.
export function keyForTerminal(event) {
  const command = (event.ctrlKey || event.metaKey) && !event.altKey;
  const key = event.key.toLowerCase();
  if (command && (key === 'c' || key === 'v')) return false;
  // Stryker disable next-line Regex: no key's name but F1 to F24 starts or ends with F and digits
  return !(BROWSER_KEYS.has(event.key) || /^F\d+$/.test(event.key));
}

// What of the keyboard's data may reach the line discipline.
export function keptInput(data) {
  return data.replace(UNWANTED_INPUT, '');
}

// The line discipline sees the keyboard through a filter.
function connectLineDiscipline(term) {
  const { master, slave } = openpty();
  master.activate({
    write: (data, callback) => term.write(data, callback),
    onData: (listener) => term.onData((data) => {
      const kept = keptInput(data);
      if (kept) listener(kept);
    }),
    onBinary: () => ({ dispose() {} }),
    onResize: (listener) => term.onResize(listener),
  });
  return slave;
}

// Where the cursor sits in the logical line it is on (the rows the terminal
// wrapped it into, taken together), how many cells that line fills, and
// whether it spans several rows.
function cursorLine(term) {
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

// The visible rows, a row that the terminal wrapped joined to the next.
function visibleText(term) {
  const buffer = term.buffer.active;
  const last = buffer.viewportY + term.rows;
  let text = '';
  for (let y = buffer.viewportY; y < last; y++) {
    const line = buffer.getLine(y);
    const next = buffer.getLine(y + 1);
    const wraps = next !== undefined && next.isWrapped && y + 1 < last;
    text += line ? line.translateToString(!wraps) : '';
    if (!wraps) text += '\n';
  }
  return text.replace(/\n+$/, '');
}

export class TerminalView {
  // `sizeFor()` gives the type size; `shown()` whether the view is on screen.
  constructor(container, { sizeFor, shown, onLine }) {
    this.container = container;
    this.sizeFor = sizeFor;
    this.shown = shown;
    this.onLine = onLine;
    this.term = null;
    this.held = [];  // written before the terminal opened
    this.resizing = false;
    this.replyRow = null;
  }

  isOpen() {
    return this.term !== null;
  }

  // Once the terminal's files are in the page.
  open() {
    const term = new Terminal({
      fontFamily: FONT_FAMILY, fontSize: this.sizeFor(), scrollback: 10000,
      cursorBlink: true, theme: THEME,
    });
    this.fitAddon = new FitAddon.FitAddon();
    term.loadAddon(this.fitAddon);
    term.open(this.container);
    term.textarea.setAttribute('aria-label', pageTexts().terminalAnswer);
    term.attachCustomKeyEventHandler(keyForTerminal);
    this.slave = connectLineDiscipline(term);
    this.slave.onReadable(() => this.onLine(this.slave.read()));
    this.term = term;
    this.write(this.held.splice(0).join(''));
    new ResizeObserver(() => this.fit()).observe(this.container);
  }

  write(text) {
    if (this.term) this.slave.write(text);
    else this.held.push(text);
  }

  // A line sent from the reading view, shown as if typed here.
  showTyped(text) {
    if (this.term) this.term.write(text);
  }

  reset() {
    if (this.term) this.term.reset();
    this.held = [];
  }

  focus() {
    if (this.term) this.term.focus();
  }

  // xterm.js never rewraps the cursor's own line on a resize (a shell would
  // redraw it), which would cut a prompt short or leave it split. So the
  // cursor steps to the next row, the terminal resizes and rewraps the line,
  // and the cursor goes back to the same place in it.
  fit() {
    if (!this.term || this.resizing || !this.shown()) return;
    const term = this.term;
    const size = this.sizeFor();
    if (term.options.fontSize !== size) {
      // The new cell size is measured on the next frame.
      term.options.fontSize = size;
      requestAnimationFrame(() => this.fit());
      return;
    }
    const proposed = this.fitAddon.proposeDimensions();
    if (!proposed || isNaN(proposed.cols)) return;
    const line = cursorLine(term);
    if (proposed.cols === term.cols || (!line.wrapped && line.length <= proposed.cols)) {
      this.fitAddon.fit();
      this.showLatest();
      return;
    }
    this.resizing = true;
    term.write('\r\n', () => this.refit(line));
  }

  refit(line) {
    this.fitAddon.fit();
    const columns = this.term.cols;
    const rowsUp = Math.max(1, Math.ceil(line.length / columns)) - Math.floor(line.offset / columns);
    const moveUp = rowsUp > 0 ? `\x1b[${rowsUp}A` : '';
    this.term.write(`${moveUp}\x1b[${(line.offset % columns) + 1}G`, () => {
      this.resizing = false;
      this.fit();
    });
  }

  // Notes the row where the program's reply to the line just read begins.
  markReply() {
    if (!this.term) return;
    const buffer = this.term.buffer.active;
    this.term.write('', () => { this.replyRow = buffer.baseY + buffer.cursorY; });
  }

  // The prompt in view, unless the reply since the last answer is taller
  // than the terminal: then its first row goes to the top.
  showLatest() {
    if (!this.term) return;
    this.term.write('', () => {
      const buffer = this.term.buffer.active;
      const cursor = buffer.baseY + buffer.cursorY;
      if (this.replyRow !== null && cursor - this.replyRow >= this.term.rows) {
        this.term.scrollToLine(this.replyRow);
      } else {
        this.term.scrollToBottom();
      }
    });
  }

  showEnd() {
    this.replyRow = null;
    if (this.term) this.term.write('', () => this.term.scrollToBottom());
  }

  screen() {
    return this.term ? visibleText(this.term) : '';
  }

  fontSize() {
    return this.term ? this.term.options.fontSize : this.sizeFor();
  }

  columns() {
    return this.term ? this.term.cols : 0;
  }

  // For tests: text through the line discipline as if typed.
  type(text) {
    this.term.input(text, true);
  }
}
