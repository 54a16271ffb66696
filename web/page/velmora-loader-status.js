// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The loader's word to the student: #velmora-status shows the progress until
// the first prompt, and when a file cannot come, says in Italian what to do
// instead, in the page's language. A download with no progress for 20 s
// counts as stalled.
import { pageTexts } from './velmora-page-texts.js';

// The kinds of failure the status explains, each a key of the page's texts.
const KINDS = ['webassembly', 'download', 'stalled'];

export function messageOf(kind) {
  return KINDS.includes(kind) ? pageTexts()[kind] : undefined;
}

// No progress for this long and the download counts as stalled.
export const STALL_MS = 20000;

// What went wrong, by kind: one of KINDS, or 'file' (a page opened
// straight from disk, which index.html's own script explains).
export class Failure extends Error {
  constructor(kind, detail) {
    super(`${messageOf(kind) || kind} (${detail})`);
    this.kind = kind;
  }
}

// The status element: its text, its progress bar and its retry button.
export class Status {
  constructor(element) {
    this.element = element;
    // The first failure stays: it says what to do, and no progress replaces it.
    this.failureShown = false;
  }

  show(text, { failed = false, fraction = null, retry = false } = {}) {
    if (this.failureShown) return;
    this.failureShown = failed;
    const status = this.element;
    status.hidden = false;
    status.classList.toggle('velmora-failed', failed);
    status.querySelector('.velmora-status-text').textContent = text;
    const bar = status.querySelector('progress');
    bar.hidden = failed;
    if (fraction === null) bar.removeAttribute('value');
    else bar.value = fraction;
    status.querySelector('.velmora-retry').hidden = !retry;
  }

  fail(error) {
    const kind = error instanceof Failure ? error.kind : 'download';
    // index.html's own script has said what to do.
    if (kind === 'file') return;
    this.show(messageOf(kind), { failed: true, retry: kind === 'download' || kind === 'stalled' });
  }

  hide() {
    this.element.hidden = true;
  }
}

// Bytes received so far over the sizes the server announced; a file without
// a known size counts once it has arrived.
export class Progress {
  // `label`: what is loading, or a function that says it in the page's
  // language at the moment it shows.
  constructor(label, status) {
    this.label = typeof label === 'function' ? label : () => label;
    this.status = status;
    this.files = new Map();
    this.watchdog = null;
    this.finished = false;
    this.stalled = new Promise((resolve, reject) => { this.reportStall = reject; });
    this.stalled.catch(() => {});
    this.stillMoving();
  }

  // Rejects `stalled` when nothing arrives for STALL_MS until done().
  stillMoving() {
    clearTimeout(this.watchdog);
    if (this.finished) return;
    this.watchdog = setTimeout(() => this.reportStall(new Failure('stalled', this.label())),
      STALL_MS);
  }

  // Files still arriving after this (the terminal's, beside a program
  // already running) no longer touch the status.
  done() {
    clearTimeout(this.watchdog);
    this.finished = true;
  }

  expect(name, size) {
    this.files.set(name, { size, received: 0 });
  }

  advance(name, bytes) {
    this.files.get(name).received += bytes;
    this.stillMoving();
    this.show();
  }

  show() {
    if (this.finished) return;
    let size = 0;
    let received = 0;
    for (const file of this.files.values()) {
      size += file.size || 0;
      received += file.size ? Math.min(file.received, file.size) : 0;
    }
    const fraction = size > 0 ? received / size : 0;
    this.status.show(pageTexts().progress(this.label(), Math.round(fraction * 100),
      Math.round(received / 1000), Math.round(size / 1000)), { fraction });
  }
}
