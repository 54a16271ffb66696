// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The Velmora page: one instance of the WebAssembly program per session,
// shown two ways, the terminal view and the reading view, and the sessions of
// the visit kept for the download. This module only wires the parts to the
// page's elements and to each other, through the callbacks each takes; the
// rules are theirs (the module table in docs/web-page.md). The worksheet view
// (velmora-sheet.js) is a bundle of its own, fetched only at ?scheda=. window.velmora lets a test
// drive and watch the current session (velmora-hooks.js).
/* global createVelmora */
import * as loader from './velmora-loaded.js';
import './velmora-texts-it.js';
import { startSheet } from './velmora-sheet-start.js';
import { Session } from './velmora-session.js';
import { ReadingView } from './velmora-reading.js';
import { TerminalView } from './velmora-terminal.js';
import { AnswerForm } from './velmora-answer.js';
import { fontSizeFor, followWidth } from './velmora-type.js';
import { saveBytes } from './velmora-download.js';
import { languageOf, seedOf, showLanguage, showSeed } from './velmora-address.js';
import { pageTexts } from './velmora-page-texts.js';
import { LanguageSwitch } from './velmora-language-switch.js';
import { Visit } from './velmora-visit.js';
import { Views } from './velmora-views.js';
import { dialogueListener } from './velmora-dialogue.js';
import { testHooks } from './velmora-hooks.js';
import { VisitScore } from './velmora-visit-score.js';
import { startLmsReport } from './velmora-lms-api.js';

// Phones and tablets start in the reading view; anyone can switch.
const READING_FIRST = document.documentElement.dataset.readingFirst;

const element = (id) => document.getElementById(id);
const page = {
  body: document.body,
  dialogue: element('velmora-dialogue'),
  answer: element('velmora-answer'),
  viewSwitch: element('velmora-switch'),
  notice: element('velmora-notice'),
};
const coarsePointer = window.matchMedia('(pointer: coarse)');
const address = seedOf(window.location.search);
const spoken = languageOf(window.location.search);
const texts = pageTexts(spoken.language);

const reading = new ReadingView(element('velmora-transcript'));
const terminal = new TerminalView(element('terminal'), {
  sizeFor: () => fontSizeFor(page.dialogue.clientWidth),
  shown: () => views.current === 'terminal',
  onLine: (bytes) => visit.terminalLine(bytes),
});
const views = new Views(page, {
  reading,
  terminal,
  terminalFiles: loader.terminal,
  touch: () => coarsePointer.matches,
  terminalOpened: () => { if (visit.session) visit.session.promptShown(); },
}, window.matchMedia(READING_FIRST).matches ? 'reading' : 'terminal');

const score = new VisitScore(element('velmora-score'));
// A school's LMS that launched the page gets each mark; its report is a
// file of its own, fetched only then. The first prompt waits for it, so
// that a returning student's score is on screen from the start.
const reportStarted = startLmsReport(window, score, (url) => import(url));

const listener = dialogueListener({
  reading, terminal, views,
  announcer: element('velmora-announcer'),
  question: element('velmora-question'),
  closed: (time) => visit.closed(time),
  score,
});

function runProgram(session) {
  return createVelmora({
    ...loader.moduleOptions(),
    arguments: [
      ...(address.seed === null ? [] : [`--seed=${address.seed}`]),
      ...(spoken.language === 'it' ? [] : [`--lingua=${spoken.language}`]),
    ],
    velmoraPage: session,
    print: (text) => listener.output(`${text}\n`),
    printErr: (text) => {
      terminal.write(`${text}\n`);
      reading.note(`${text}\n`);
      console.error(text);
    },
  });
}

const visit = new Visit({
  begin: () => {
    const session = new Session(listener);
    return { session, running: runProgram(session) };
  },
  cleared: () => {
    terminal.reset();
    reading.clear();
  },
  showTyped: (text) => terminal.showTyped(text),
});

new AnswerForm({
  form: element('velmora-answer-form'),
  field: page.answer,
  keypad: element('velmora-keypad'),
  keypadToggle: element('velmora-keypad-toggle'),
  sendButton: element('velmora-send'),
}, {
  send: (line, event) => visit.sendLine(line, event),
  sendWithoutLineEnd: (line) => visit.sendWithoutLineEnd(line),
});
// What the student answered before this script came, kept by index.html.
for (const line of (window.velmoraEarlyAnswers || []).splice(0)) visit.sendLine(line, null);
window.velmoraEarlyAnswers = null;

page.viewSwitch.addEventListener('click', () => views.switched());
element('velmora-download').addEventListener('click',
  () => saveBytes(visit.bytes(), texts.sessionFile));
const languageSwitch = new LanguageSwitch(element('velmora-language'), {
  language: spoken.language,
  search: window.location.search,
  hasAnswers: () => visit.asksBeforeLeaving(),
  ask: (question) => window.confirm(question),
});
window.addEventListener('beforeunload', (event) => {
  if (visit.asksBeforeLeaving() && !languageSwitch.confirmed) {
    event.preventDefault();
    // Stryker disable next-line StringLiteral: browsers show their own question whatever the text; setting it is what older ones ask on
    event.returnValue = '';
  }
});

// Browsers refuse to load the .wasm of a page opened straight from disk.
function startProgram() {
  if (!address.valid) return Promise.resolve();
  return loader.ready.then(() => {
    views.focusAnswer();
    return visit.start().then(() => undefined, (error) => {
      const advice = texts.notStarted;
      terminal.write(`${advice}\n`);
      reading.note(advice);
      throw error;
    });
  });
}

// Resizing or zooming keeps the current line in view.
followWidth(page.dialogue, () => {
  views.followFit();
  views.showLatest();
});
showSeed(element('velmora-seed'), address, window.location.href);
showLanguage(element('velmora-lingua'), spoken);
startSheet(document, window.location, (url) => import(url));
const viewReady = views.show(views.current).catch(() => {});
// The first prompt is on screen once the program waits, its view is up and
// the LMS report (if any) has begun.
const ready = Promise.all([startProgram(), viewReady, reportStarted]).then(() => undefined);
// The loader or the message above has told the person already.
ready.catch(() => {});
loader.started(ready);

window.velmora = testHooks({ ready, visit, terminal, views, dialogue: page.dialogue });
