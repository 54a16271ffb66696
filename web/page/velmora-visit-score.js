// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The visit's score where the student sees it, beside the toolbar, in a
// polite live region that changes once per exercise; and, when an LMS
// launched the page, the report that takes each mark to it. Both learn of
// an exercise from the program's marks (velmora-session.js), never from the
// dialogue's text, and nothing of it goes into the session's download.
import { KINDS, Score } from './velmora-score.js';

export class VisitScore {
  constructor(element) {
    this.element = element;
    this.score = new Score();
    this.report = null;
    this.unreported = [];
    this.show();
  }

  // One marked exercise, as the program tells it (its kind a number in the
  // order of KINDS).
  marked(mark) {
    const named = { ...mark, kind: KINDS[mark.kind] };
    if (this.report) {
      this.report.mark(named);
    } else {
      this.score.add(named);
      this.unreported.push(named);
    }
    this.show();
  }

  // The LMS's report, begun: the score it kept for a student who comes back
  // is the visit's from now on, with what was marked before it came.
  connect(report) {
    this.report = report;
    this.score = report.score;
    for (const mark of this.unreported.splice(0)) report.mark(mark);
    this.show();
  }

  // A session ended: with the quit entry (status 0), the lesson is complete.
  ended(status) {
    if (status === 0 && this.report) this.report.quit();
  }

  // The page is being left.
  left() {
    if (this.report) this.report.finish();
  }

  show() {
    const text = this.score.text();
    if (this.element.textContent !== text) this.element.textContent = text;
  }
}
