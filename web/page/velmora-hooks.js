// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// window.velmora, which lets the browser tests drive and watch the current
// session: what it wrote and how it ended, typing into the terminal, the
// screen, the timings, the session and download texts, the view and the type.
import { latin1 } from './velmora-download.js';
import { fontSizeFor } from './velmora-type.js';

export function testHooks({ ready, visit, terminal, views, dialogue }) {
  const session = () => visit.session;
  return {
    ready,
    stdout: () => (session() ? session().stdout() : ''),
    exitStatus: () => (session() ? session().status : null),
    waitingForInput: () => session() !== null && session().isWaiting(),
    // Typing and the screen are the terminal view's.
    type: (text) => terminal.type(text.replace(/\n/g, '\r')),
    endOfInput: () => terminal.type('\x04'),
    screen: () => terminal.screen(),
    timings: () => ({
      firstPrompt: session().firstPromptAt,
      answerToPrompt: session().latencies.slice(),
    }),
    // The current session as --echo writes it, and the visit as the download
    // holds it; one character per byte.
    sessionText: () => (session() ? latin1(session().sessionBytes()) : ''),
    downloadText: () => latin1(visit.bytes()),
    view: () => views.current,
    showView: (view) => views.show(view),
    fontSize: () => (views.current === 'reading' ? fontSizeFor(dialogue.clientWidth) :
      terminal.fontSize()),
    columns: () => terminal.columns(),
  };
}
