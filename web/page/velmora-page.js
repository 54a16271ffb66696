// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The Velmora page: one instance of the WebAssembly program per session,
// shown two ways, the terminal view and the reading view (see their modules),
// and the sessions of the visit kept for the download. This module wires the
// parts together; none of them sees another's state. The worksheet view
// (velmora-sheet.js) comes in the same bundle.
// window.velmora lets a test drive and watch the current session.
/* global createVelmora */
import * as loader from './velmora-loaded.js';
import './velmora-sheet.js';
import { Session, latin1, concatenate } from './velmora-session.js';
import { ReadingView, announce, showEnd } from './velmora-reading.js';
import { TerminalView } from './velmora-terminal.js';
import { AnswerForm } from './velmora-answer.js';
import { fontSizeFor, followWidth, viewFor } from './velmora-type.js';

const CLOSING_NOTE = 'Velmora terminato \u2014 premi Invio per ricominciare';
// Phones and tablets start in the reading view; anyone can switch.
const READING_FIRST = document.documentElement.dataset.readingFirst;

const encoder = new TextEncoder();
const element = (id) => document.getElementById(id);
const page = {
  dialogue: element('velmora-dialogue'),
  form: element('velmora-answer-form'),
  answer: element('velmora-answer'),
  viewSwitch: element('velmora-switch'),
  download: element('velmora-download'),
  seedNote: element('velmora-seed'),
  notice: element('velmora-notice'),
  announcer: element('velmora-announcer'),
  question: element('velmora-question'),
};
const coarsePointer = window.matchMedia('(pointer: coarse)');

let currentView = window.matchMedia(READING_FIRST).matches ? 'reading' : 'terminal';
let session = null;
let closedAt = null;         // when the current session's closing note was shown
let readingForFit = false;   // the reading view shown because lines did not fit
let terminalChosen = false;  // the terminal chosen where lines do not fit
const finishedSessions = [];  // the visit's earlier sessions, as downloaded
const early = [];          // lines sent before the program was there

const reading = new ReadingView(element('velmora-transcript'));
const terminal = new TerminalView(element('terminal'), {
  sizeFor: () => fontSizeFor(page.dialogue.clientWidth),
  shown: () => currentView === 'terminal',
  onLine: (bytes) => terminalLine(bytes),
});

function showNotice(text) {
  page.notice.textContent = text;
  page.notice.hidden = false;
}

// ---- Sessions -----------------------------------------------------------

function showLatest() {
  if (currentView === 'reading') reading.showLatest();
  else terminal.showLatest();
}

// Where the session's output and echoed lines go.
const sessionListener = {
  output(text) {
    reading.append(text);
    terminal.write(text);
  },
  echo(text) {
    reading.append(text);
    // An open terminal echoed the line as it was typed.
    if (!terminal.isOpen()) terminal.write(text);
    reading.markReply();
    terminal.markReply();
  },
  waiting(reply) {
    announce(page.announcer, reply);
    // The field's description: the question it answers, the reply's last line.
    const question = reply.split('\n').filter((line) => line.trim() !== '').pop();
    if (question) page.question.textContent = question.trim();
    showLatest();
  },
  finished(status, reply, endsWithNewline) {
    terminal.write(`${endsWithNewline ? '' : '\n'}\x1b[3m[${CLOSING_NOTE}]\x1b[0m\n`);
    if (!endsWithNewline) reading.append('\n');
    reading.note(`[${CLOSING_NOTE}]`);
    announce(page.announcer, `${reply}\n${CLOSING_NOTE}`);
    closedAt = performance.now();
    // The closing note says what comes next, so the end is what shows.
    if (currentView === 'reading') showEnd();
    else terminal.showEnd();
  },
  promptVisible: () => currentView === 'reading' || terminal.isOpen(),
};

// ?seed=N in the address: the program's --seed=N.
const seed = new URLSearchParams(window.location.search).get('seed');
const seedValid = seed === null ||
  (/^[0-9]{1,10}$/.test(seed) && Number(seed) <= 4294967295);

function start() {
  const current = new Session(sessionListener);
  session = current;
  closedAt = null;
  for (const line of early.splice(0)) current.receive(line);
  return createVelmora({
    ...loader.moduleOptions(),
    arguments: seed === null ? [] : [`--seed=${seed}`],
    velmoraPage: current,
    print: (text) => sessionListener.output(`${text}\n`),
    printErr: (text) => {
      terminal.write(`${text}\n`);
      reading.note(`${text}\n`);
      console.error(text);
    },
  });
}

function restart() {
  finishedSessions.push(session.sessionBytes());
  terminal.reset();
  reading.clear();
  start();
}

// The visit's sessions, in order, each as `velmora --echo` wrote it.
function visitBytes() {
  const all = finishedSessions.slice();
  if (session) all.push(session.sessionBytes());
  return concatenate(all);
}

// ---- Answers --------------------------------------------------------------

// A line from the field. After the closing note only a press that began
// once the note was on screen starts a new session: never what is left of
// the press that quit.
function sendLine(line, event) {
  if (!session) {
    early.push(encoder.encode(`${line}\n`));
    return;
  }
  if (session.status !== null) {
    if (closedAt !== null && event.timeStamp > closedAt) restart();
    return;
  }
  terminal.showTyped(`${line}\r\n`);
  session.receive(encoder.encode(`${line}\n`));
}

// Ctrl-D hands over what is in the field without a line end; on an empty
// field it is the end of input, as at a terminal.
function sendWithoutLineEnd(line) {
  if (!session || session.status !== null) return;
  if (line) terminal.showTyped(line);
  session.receive(encoder.encode(line));
}

function terminalLine(bytes) {
  if (!session) return;
  if (session.status === null) session.receive(bytes);
  else if (bytes.includes(10)) restart();
}

new AnswerForm({
  form: page.form,
  field: page.answer,
  keypad: element('velmora-keypad'),
  keypadToggle: element('velmora-keypad-toggle'),
  sendButton: element('velmora-send'),
}, { send: sendLine, sendWithoutLineEnd });
// What the student answered before this script came, kept by index.html.
for (const line of (window.velmoraEarlyAnswers || []).splice(0)) sendLine(line, null);
window.velmoraEarlyAnswers = null;

// ---- Views ----------------------------------------------------------------

function focusAnswer() {
  if (currentView === 'reading') {
    // On a touch screen the field's focus brings up the system keyboard,
    // which the keypad makes unnecessary.
    if (!coarsePointer.matches) page.answer.focus();
  } else {
    terminal.focus();
  }
}

// The terminal, made once its files are in the page. Without them the
// reading view still works, and the page says so.
let terminalReady = null;
function openTerminal() {
  if (terminalReady) return terminalReady;
  terminalReady = loader.terminal().then(() => {
    terminal.open();
    if (session && session.waiter && session.firstPromptAt === null) {
      session.firstPromptAt = performance.now();
    }
    if (currentView === 'terminal') {
      terminal.fit();
      focusAnswer();
    }
  });
  terminalReady.catch(() => {
    terminalReady = null;
    showNotice('La vista terminale non è disponibile: i suoi file non sono arrivati. ' +
      'La vista di lettura funziona.');
    showView('reading');
  });
  return terminalReady;
}

// Resolves once the view is ready to use (the terminal's files may have to
// come first).
function showView(view) {
  currentView = view;
  document.body.classList.toggle('reading-view', view === 'reading');
  document.body.classList.toggle('terminal-view', view === 'terminal');
  page.viewSwitch.textContent = view === 'reading' ?
    'Passa alla vista terminale' : 'Passa alla vista di lettura';
  showLatest();
  if (view !== 'terminal') return Promise.resolve();
  terminal.fit();
  return openTerminal();
}

page.viewSwitch.addEventListener('click', () => {
  const next = currentView === 'reading' ? 'terminal' : 'reading';
  readingForFit = false;
  terminalChosen = next === 'terminal' && viewFor(page.dialogue.clientWidth).view === 'reading';
  if (terminalChosen) showNotice(FIT_NOTICES.chosen);
  else hideFitNotice();
  showView(next).then(focusAnswer, () => {});
  focusAnswer();
});

// ---- Download and leaving --------------------------------------------------

page.download.addEventListener('click', () => {
  const blob = new Blob([visitBytes()], { type: 'text/plain' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = 'velmora-sessione.txt';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});

// Nothing is kept beyond the visit, so leaving with answers given asks first.
window.addEventListener('beforeunload', (event) => {
  if (finishedSessions.length > 0 || (session && session.answered)) {
    event.preventDefault();
    event.returnValue = '';
  }
});

// ---- Start-up ---------------------------------------------------------------

function reportBadSeed() {
  const address = new URL(window.location.href);
  address.searchParams.delete('seed');
  page.seedNote.replaceChildren(
    `Il seme «${seed}» nell'indirizzo non è valido: serve un numero intero da 0 a ` +
      '4294967295. ',
    Object.assign(document.createElement('a'), {
      href: address.href, textContent: 'Avvia senza seme',
    }));
  page.seedNote.hidden = false;
}

function showSeed() {
  if (seed === null) return;
  if (!seedValid) {
    reportBadSeed();
    return;
  }
  page.seedNote.textContent = `Esercizi con il seme ${seed}: ` +
    'chi apre questo stesso indirizzo riceve gli stessi esercizi.';
  page.seedNote.hidden = false;
}

// Browsers refuse to load the .wasm of a page opened straight from disk.
function startProgram() {
  if (!seedValid) return Promise.resolve();
  return loader.ready.then(() => {
    focusAnswer();
    return start().then(() => undefined, (error) => {
      const advice = 'Velmora non si avvia: la pagina va aperta da un server web ' +
        '(per esempio python3 -m http.server nella sua cartella).';
      terminal.write(`${advice}\n`);
      reading.note(advice);
      throw error;
    });
  });
}

// Where the terminal's lines no longer fit, zoomed in or in a narrow window
// (opened so, made narrower, a tablet turned upright), the page shows the
// reading view, which wraps between words, and says why; where they fit
// again, the terminal returns. A view the student chose holds until the
// lines stop fitting, or start to fit, after the choice.
const FIT_NOTICES = {
  zoom: 'Con questo ingrandimento le righe non stanno nel terminale: ' +
    'la pagina mostra la vista di lettura.',
  width: 'Con questa larghezza le righe non stanno nel terminale: ' +
    'la pagina mostra la vista di lettura.',
  chosen: 'Qui il terminale va a capo anche a metà parola: ' +
    'la vista di lettura mostra le righe intere.',
};
function hideFitNotice() {
  if (Object.values(FIT_NOTICES).includes(page.notice.textContent)) page.notice.hidden = true;
}
function followZoom() {
  const { view, because } = viewFor(page.dialogue.clientWidth);
  if (view === 'terminal') {
    terminalChosen = false;
    hideFitNotice();
    if (!readingForFit) return;
    readingForFit = false;
    if (currentView === 'reading') showView('terminal').catch(() => {});
  } else if (readingForFit || (currentView === 'terminal' && !terminalChosen)) {
    readingForFit = true;
    if (page.notice.hidden || page.notice.textContent !== FIT_NOTICES[because]) {
      showNotice(FIT_NOTICES[because]);
    }
    if (currentView === 'terminal') showView('reading');
  }
}

// Resizing or zooming keeps the current line in view.
followWidth(page.dialogue, () => {
  followZoom();
  showLatest();
});
showSeed();
const viewReady = showView(currentView).catch(() => {});
// The first prompt is on screen once the program waits and its view is up.
const ready = Promise.all([startProgram(), viewReady]).then(() => undefined);
// The loader or the message above has told the person already.
ready.catch(() => {});
loader.started(ready);

window.velmora = {
  ready,
  stdout: () => (session ? session.stdout() : ''),
  exitStatus: () => (session ? session.status : null),
  waitingForInput: () => session !== null && session.isWaiting(),
  // Typing and the screen are the terminal view's.
  type: (text) => terminal.type(text.replace(/\n/g, '\r')),
  endOfInput: () => terminal.type('\x04'),
  screen: () => terminal.screen(),
  timings: () => ({
    firstPrompt: session.firstPromptAt,
    answerToPrompt: session.latencies.slice(),
  }),
  // The current session as --echo writes it, and the visit as the download
  // holds it; one character per byte.
  sessionText: () => (session ? latin1(session.sessionBytes()) : ''),
  downloadText: () => latin1(visitBytes()),
  view: () => currentView,
  showView,
  fontSize: () => (currentView === 'reading' ? fontSizeFor(page.dialogue.clientWidth) :
    terminal.fontSize()),
  columns: () => terminal.columns(),
};
