// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The visit: its sessions one after another, the lines the student sends
// routed to the current one, and what the download holds. Nothing is kept
// beyond the visit, so once a session holds an answer, leaving asks first.
import { concatenate } from './velmora-download.js';

const encoder = new TextEncoder();

export class Visit {
  // `begin()` makes a session and runs the program in it (its promise is
  // start()'s); `cleared()` empties the views for the next session;
  // `showTyped(text)` shows a line sent from the field where it would have
  // been typed.
  constructor({ begin, cleared, showTyped }) {
    this.begin = begin;
    this.cleared = cleared;
    this.showTyped = showTyped;
    this.session = null;
    this.closedAt = null;  // when the current session's closing note was shown
    this.finished = [];    // the earlier sessions, as downloaded
    this.early = [];       // lines sent before the program was there
  }

  start() {
    const { session, running } = this.begin();
    this.session = session;
    this.closedAt = null;
    for (const line of this.early.splice(0)) session.receive(line);
    return running;
  }

  restart() {
    this.finished.push(this.session.sessionBytes());
    this.cleared();
    return this.start();
  }

  // The closing note is on screen since `time`.
  closed(time) {
    this.closedAt = time;
  }

  // The visit's sessions, in order, each as `velmora --echo` wrote it.
  bytes() {
    const all = this.finished.slice();
    if (this.session) all.push(this.session.sessionBytes());
    return concatenate(all);
  }

  asksBeforeLeaving() {
    return this.finished.length > 0 || (this.session !== null && this.session.answered);
  }

  // A line from the field. After the closing note only a press that began
  // once the note was on screen starts a new session: never what is left of
  // the press that quit.
  sendLine(line, event) {
    const session = this.session;
    if (!session) {
      this.early.push(encoder.encode(`${line}\n`));
      return;
    }
    if (session.status !== null) {
      if (this.closedAt !== null && event.timeStamp > this.closedAt) this.restart();
      return;
    }
    this.showTyped(`${line}\r\n`);
    session.receive(encoder.encode(`${line}\n`));
  }

  // Ctrl-D hands over what is in the field without a line end; on an empty
  // field it is the end of input, as at a terminal.
  sendWithoutLineEnd(line) {
    const session = this.session;
    if (!session || session.status !== null) return;
    if (line) this.showTyped(line);
    session.receive(encoder.encode(line));
  }

  // What the terminal's line discipline handed over; after the end, Enter
  // starts a new session.
  terminalLine(bytes) {
    const session = this.session;
    if (!session) return;
    if (session.status === null) session.receive(bytes);
    else if (bytes.includes(10)) this.restart();
  }
}
