// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The reading view's text: the session as it goes, the program's output with
// each answer where the program read it, and the page's own notes set apart.
// It wraps between words, so it suits phones, zoom and screen readers.

// A heading between dashes, or an arrow ("-->") with whatever touches it:
// kept whole, since engines may break a line after a hyphen (WebKit splits
// "-->" into "--" and ">").
const KEPT_WHOLE = /(-{3,} [^\n]*? -{3,})|\S*-->\S*/g;

function unbroken(text) {
  const span = document.createElement('span');
  span.className = 'unbroken';
  span.textContent = text;
  return span;
}

// A heading whose dashes stay with the words next to them.
function headingElement(text) {
  const words = text.split(' ');
  if (words.length <= 3) return unbroken(text);
  const middle = words.slice(2, -2).join(' ');
  const heading = document.createElement('span');
  heading.append(unbroken(words.slice(0, 2).join(' ')), middle ? ` ${middle} ` : ' ',
    unbroken(words.slice(-2).join(' ')));
  return heading;
}

// Tab stops are 8 columns apart; a line's leading tabs become its hanging
// indent, so that its wrapped rows stay under its first.
const TAB_COLUMNS = 8;

// Decided once the line has more than tabs.
function indentLine(line) {
  const tabs = line.textContent.length - line.textContent.replace(/^\t+/, '').length;
  if (tabs === line.textContent.length) return;
  // Stryker disable next-line StringLiteral: only the mark's presence is read
  line.dataset.indented = '';
  if (tabs === 0) return;
  line.style.paddingLeft = `${tabs * TAB_COLUMNS}ch`;
  line.style.textIndent = `-${tabs * TAB_COLUMNS}ch`;
}

export class ReadingView {
  constructor(transcript) {
    this.transcript = transcript;
    this.line = null;        // the element of the line being written
    this.text = null;        // the text node that output is appended to
    this.replyStart = null;  // where the program's latest reply begins
  }

  // Each line is an element of its own. A heading ("--- TITLE ---") never
  // breaks inside its dashes.
  append(text) {
    for (const piece of text.match(/[^\n]*\n|[^\n]+/g) || []) {
      let at = 0;
      for (const match of piece.matchAll(KEPT_WHOLE)) {
        this.appendText(piece.slice(at, match.index));
        this.currentLine().appendChild(match[1] ? headingElement(match[0]) : unbroken(match[0]));
        this.text = null;
        at = match.index + match[0].length;
      }
      this.appendText(piece.slice(at));
      if (piece.endsWith('\n')) this.endLine();
    }
  }

  currentLine() {
    if (this.line === null) {
      this.line = document.createElement('span');
      this.line.className = 'line';
      this.transcript.appendChild(this.line);
    }
    return this.line;
  }

  endLine() {
    this.line = null;
    this.text = null;
  }

  appendText(text) {
    // Stryker disable next-line ConditionalExpression: text split over several nodes reads the same
    if (this.text === null) {
      this.text = document.createTextNode('');
      this.currentLine().appendChild(this.text);
    }
    this.text.appendData(text);
    // Every piece of a line ends here, even an empty one after an arrow, so
    // the line is decided before it ends. Deciding again changes nothing:
    // text goes after the leading tabs.
    indentLine(this.line);
  }

  note(text) {
    const note = document.createElement('span');
    note.className = 'page-note';
    note.textContent = text;
    this.endLine();
    this.transcript.appendChild(note);
  }

  clear() {
    this.transcript.replaceChildren();
    this.line = null;
    this.text = null;
    this.replyStart = null;
  }

  // Marks the end of the text so far: what follows is the program's reply
  // to the line just read.
  markReply() {
    const anchor = document.createElement('span');
    anchor.className = 'reply-start';
    this.endLine();
    this.transcript.appendChild(anchor);
    if (this.replyStart) this.replyStart.remove();
    this.replyStart = anchor;
  }

  // The latest prompt just above the answer field, unless the reply since
  // the last answer is taller than the window: then its first line goes to
  // the top, and the student scrolls down to the question. Before the first
  // answer the page stays at its top, the title and the welcome in view.
  // Nothing is measured before then: a measure forces the page's layout,
  // which while the program starts is time taken from it.
  showLatest() {
    if (!this.replyStart) return;
    const end = document.documentElement.scrollHeight;
    const top = this.replyStart.getBoundingClientRect().top + window.scrollY;
    // A reply no taller than the window starts at or below the last window's top.
    window.scrollTo(0, Math.min(top, end - window.innerHeight));
  }
}

// The end of the session: its last lines and the closing note.
export function showEnd() {
  window.scrollTo(0, document.documentElement.scrollHeight);
}

// What the program said since the last answer, for screen readers: one
// polite announcement per answer, replacing the previous one.
export function announce(announcer, text) {
  if (!text) return;
  const message = document.createElement('p');
  message.textContent = text;
  announcer.replaceChildren(message);
}
