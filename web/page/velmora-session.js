// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// One run of the WebAssembly program: the lines handed to it and not yet
// read, everything it wrote, the session as `velmora --echo` would write it,
// and how it ended. It shows nothing itself: what the program writes and
// reads goes to a listener, which the page connects to its views.

import { concatenate, latin1 } from './velmora-download.js';

const decoder = new TextDecoder();

// Splits what the keyboard handed over into lines, each ending at its LF; a
// line cut short by Ctrl-D, or nothing at all (end of input), is one too.
function linesOf(bytes) {
  const all = Array.from(bytes);
  const lines = [];
  let start = 0;
  do {
    const end = all.indexOf(10, start);
    const next = end < 0 ? all.length : end + 1;
    lines.push({ bytes: all.slice(start, next), read: false });
    start = next;
  } while (start < all.length);
  return lines;
}

// The listener's methods, each called with what it needs:
//   output(text)      the program wrote text
//   echo(text)        the program first read from a line, shown whole
//   waiting(reply)    the program waits; reply is its output since the last wait
//   finished(status, reply, endsWithNewline)
//   marked(mark)      the program marked an exercise (see src/web/web_main.cpp)
//   promptVisible()   whether the latest prompt is on screen (for the timings)
export class Session {
  constructor(listener) {
    this.listener = listener;
    this.pending = [];  // lines handed over and not yet read
    this.waiter = null;
    this.written = [];
    this.echoed = [];   // the output with each line of input where it was read
    this.reply = '';
    this.status = null;
    this.answered = false;
    this.endsWithNewline = true;
    this.inputAt = null;
    this.firstPromptAt = null;
    this.latencies = [];
  }

  // Called by the program (through Asyncify) whenever it has nothing left to read.
  async read(capacity) {
    while (this.pending.length === 0) {
      this.noteWait();
      await new Promise((resolve) => { this.waiter = resolve; });
    }
    const line = this.pending[0];
    if (!line.read) this.echo(line);
    const taken = line.bytes.splice(0, capacity);
    if (line.bytes.length === 0) this.pending.shift();
    return Uint8Array.from(taken);
  }

  noteWait() {
    if (this.firstPromptAt === null && this.listener.promptVisible()) {
      this.firstPromptAt = performance.now();
    }
    if (this.inputAt !== null) this.latencies.push(performance.now() - this.inputAt);
    this.inputAt = null;
    const reply = this.reply;
    this.reply = '';
    this.listener.waiting(reply);
  }

  // The first read from a line shows it whole, as a terminal showed it when
  // it was typed; a line cut short by Ctrl-D still ends the row.
  echo(line) {
    line.read = true;
    if (line.bytes.length === 0) return;
    const bytes = Uint8Array.from(line.bytes[line.bytes.length - 1] === 10 ?
      line.bytes : line.bytes.concat(10));
    this.echoed.push(bytes);
    this.answered = true;
    this.listener.echo(decoder.decode(bytes));
  }

  // Takes what the keyboard handed over: a line, part of one after Ctrl-D,
  // nothing at the end of input.
  receive(bytes) {
    this.pending.push(...linesOf(bytes));
    if (this.inputAt === null) this.inputAt = performance.now();
    const waiter = this.waiter;
    this.waiter = null;
    if (waiter) waiter();
  }

  // The prompt the program waits at came on screen just now (a view that
  // opened while it waited).
  promptShown() {
    if (this.waiter !== null && this.firstPromptAt === null) this.firstPromptAt = performance.now();
  }

  isWaiting() {
    return this.status === null && this.waiter !== null;
  }

  write(bytes) {
    const text = latin1(bytes);
    this.written.push(text);
    this.echoed.push(Uint8Array.from(bytes));
    this.reply += text;
    this.endsWithNewline = text.endsWith('\n');
    this.listener.output(text);
  }

  // Module.velmoraPage.marked: one exercise, as the dialogue marked it.
  marked(mark) {
    this.listener.marked(mark);
  }

  finished(status) {
    this.status = status;
    const reply = this.reply;
    // Stryker disable next-line StringLiteral: nothing reads the reply after the end
    this.reply = '';
    this.listener.finished(status, reply, this.endsWithNewline);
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
