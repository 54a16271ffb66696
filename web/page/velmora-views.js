// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Which view shows the session, the terminal or the reading view: the
// student's choice, the terminal's files (without them only the reading view
// works, and the page says so) and the zoom (zoomed in so far that the
// terminal's lines no longer fit, the reading view, which wraps between
// words; zoomed back, the terminal again).
import { linesFit, zoom } from './velmora-type.js';

export class Views {
  // page: the elements body, dialogue, answer, viewSwitch and notice.
  // parts: the reading and terminal views; terminalFiles(), which resolves
  // once the terminal's files are in; touch(), whether the pointer is coarse;
  // terminalOpened(), called once the terminal is open.
  constructor(page, { reading, terminal, terminalFiles, touch, terminalOpened }, first) {
    this.page = page;
    this.reading = reading;
    this.terminal = terminal;
    this.terminalFiles = terminalFiles;
    this.touch = touch;
    this.terminalOpened = terminalOpened;
    this.current = first;
    this.readingForZoom = false;  // the reading view shown because of the zoom
    this.terminalReady = null;
  }

  showNotice(text) {
    this.page.notice.textContent = text;
    this.page.notice.hidden = false;
  }

  showLatest() {
    if (this.current === 'reading') this.reading.showLatest();
    else this.terminal.showLatest();
  }

  focusAnswer() {
    if (this.current === 'reading') {
      // On a touch screen the field's focus brings up the system keyboard,
      // which the keypad makes unnecessary.
      if (!this.touch()) this.page.answer.focus();
    } else {
      this.terminal.focus();
    }
  }

  // The terminal, made once its files are in the page.
  openTerminal() {
    if (this.terminalReady) return this.terminalReady;
    this.terminalReady = this.terminalFiles().then(() => {
      this.terminal.open();
      this.terminalOpened();
      if (this.current === 'terminal') {
        this.terminal.fit();
        this.focusAnswer();
      }
    });
    this.terminalReady.catch(() => {
      this.terminalReady = null;
      this.showNotice('La vista terminale non è disponibile: i suoi file non sono arrivati. ' +
        'La vista di lettura funziona.');
      this.show('reading');
    });
    return this.terminalReady;
  }

  // Resolves once the view is ready to use (the terminal's files may have to
  // come first).
  show(view) {
    this.current = view;
    this.page.body.classList.toggle('reading-view', view === 'reading');
    this.page.body.classList.toggle('terminal-view', view === 'terminal');
    this.page.viewSwitch.textContent = view === 'reading' ?
      'Passa alla vista terminale' : 'Passa alla vista di lettura';
    this.showLatest();
    if (view !== 'terminal') return Promise.resolve();
    this.terminal.fit();
    return this.openTerminal();
  }

  // The student's switch: the other view, whatever the zoom chose.
  switched() {
    this.readingForZoom = false;
    this.show(this.current === 'reading' ? 'terminal' : 'reading').then(
      () => this.focusAnswer(), () => {});
    this.focusAnswer();
  }

  // Zoomed in so far that the terminal's lines no longer fit, the page shows
  // the reading view, which wraps between words, and says so; zoomed back, the
  // terminal returns.
  followZoom() {
    const fits = zoom() < 1.05 || linesFit(this.page.dialogue.clientWidth);
    if (!fits && this.current === 'terminal') {
      this.readingForZoom = true;
      this.showNotice('Con questo ingrandimento le righe non stanno nel terminale: ' +
        'la pagina mostra la vista di lettura.');
      this.show('reading');
    } else if (fits && this.readingForZoom) {
      this.readingForZoom = false;
      this.page.notice.hidden = true;
      if (this.current === 'reading') this.show('terminal').catch(() => {});
    }
  }
}
