// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Where a session's output, echoed lines, waits and end go: both views get
// the same text, the live region one announcement per answer, the answer
// field the question it answers as its description. The page's own notes
// (the closing note, errors) are the views', never the session's.
import { announce, showEnd } from './velmora-reading.js';
import { pageTexts } from './velmora-page-texts.js';

// The session's listener (see velmora-session.js). `closed(time)` is told
// when the closing note is on screen; `score` (velmora-visit-score.js) of
// each marked exercise and of the session's end.
export function dialogueListener({ reading, terminal, views, announcer, question, closed, score }) {
  return {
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
      announce(announcer, reply);
      // The field's description: the question it answers, the reply's last line.
      const asked = reply.split('\n').filter((line) => line.trim() !== '').pop();
      if (asked) question.textContent = asked.trim();
      views.showLatest();
    },
    marked(mark) {
      score.marked(mark);
    },
    finished(status, reply, endsWithNewline) {
      score.ended(status);
      const CLOSING_NOTE = pageTexts().closing;
      terminal.write(`${endsWithNewline ? '' : '\n'}\x1b[3m[${CLOSING_NOTE}]\x1b[0m\n`);
      if (!endsWithNewline) reading.append('\n');
      reading.note(`[${CLOSING_NOTE}]`);
      announce(announcer, `${reply}\n${CLOSING_NOTE}`);
      closed(performance.now());
      // The closing note says what comes next, so the end is what shows.
      if (views.current === 'reading') showEnd();
      else terminal.showEnd();
    },
    promptVisible: () => views.current === 'reading' || terminal.isOpen(),
  };
}

