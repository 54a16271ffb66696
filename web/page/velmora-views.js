// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Which view shows the session, the terminal or the reading view: the
// student's choice, the terminal's files (without them only the reading view
// works, and the page says so) and the fit: where the dialogue's longest line
// does not fit the terminal whole, whether for a zoom, a narrow window or a
// tablet turned, the reading view, which wraps between words, says why;
// where it fits again, the terminal comes back. The student's switch wins.
import { viewFor } from './velmora-type.js';
import { pageTexts } from './velmora-page-texts.js';

// The notes that say why the reading view shows, in the page's language.

export function fitNotices(texts = pageTexts()) {
  return { zoom: texts.fitZoom, width: texts.fitWidth, chosen: texts.fitChosen };
}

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
    // A window too narrow for the longest line opens in the reading view for
    // the fit's sake (a touch screen's is its own), so widening it brings the
    // terminal; index.html says why before the first paint, so nothing moves
    // when this module takes over.
    this.readingForFit = first === 'reading' && !touch();  // the reading view shown because lines did not fit
    this.terminalChosen = false;  // the terminal chosen where lines do not fit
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
      this.showNotice(pageTexts().noTerminal);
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
      pageTexts().toTerminal : pageTexts().toReading;
    this.showLatest();
    if (view !== 'terminal') return Promise.resolve();
    this.terminal.fit();
    return this.openTerminal();
  }

  hideFitNotice() {
    if (Object.values(fitNotices()).includes(this.page.notice.textContent)) {
      this.page.notice.hidden = true;
    }
  }

  // The student's switch: the other view, whatever the fit chose; a terminal
  // chosen where lines do not fit stays, and the page says what it costs.
  switched() {
    const next = this.current === 'reading' ? 'terminal' : 'reading';
    this.readingForFit = false;
    this.terminalChosen = next === 'terminal' &&
      viewFor(this.page.dialogue.clientWidth).view === 'reading';
    if (this.terminalChosen) this.showNotice(fitNotices().chosen);
    else this.hideFitNotice();
    this.show(next).then(() => this.focusAnswer(), () => {});
    this.focusAnswer();
  }

  // Where the longest line no longer fits the terminal, the reading view,
  // saying whether the zoom or the width is why; where it fits again, the
  // terminal, unless the student chose the reading view.
  followFit() {
    const { view, because } = viewFor(this.page.dialogue.clientWidth);
    if (view === 'terminal') {
      this.terminalChosen = false;
      this.hideFitNotice();
      if (!this.readingForFit) return;
      this.readingForFit = false;
      // The flag is set only with the reading view shown (at opening, or by
      // the fit below) and the switch clears it: the reading view is up.
      this.show('terminal').catch(() => {});
    } else if (this.readingForFit || (this.current === 'terminal' && !this.terminalChosen)) {
      this.readingForFit = true;
      if (this.page.notice.hidden || this.page.notice.textContent !== fitNotices()[because]) {
        this.showNotice(fitNotices()[because]);
      }
      if (this.current === 'terminal') this.show('reading');
    }
  }
}
