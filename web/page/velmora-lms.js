// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The report to the school's LMS (SCORM 1.2), when one launched the page
// (velmora-lms-api.js finds its API; the page fetches this module only
// then, as a file of its own). Each marked exercise becomes an
// interaction, the score and the counts (so that a student who comes back
// goes on with the same score), then a commit; the quit entry completes the
// lesson, passed or failed where the LMS sets a mastery score. An LMS that
// refuses a value or a call is never the student's problem: the report goes
// on with what it can, and the dialogue never waits for it.
import { Score } from './velmora-score.js';

// The data model's longest text for a response or a pattern.
export const LONGEST_RESPONSE = 255;
const CUT_MARK = '...';

// A text the data model holds: at most 255 characters, a longer one cut to
// its first 252 and "...".
export function fitted(text) {
  const value = String(text);
  if (value.length <= LONGEST_RESPONSE) return value;
  return value.slice(0, LONGEST_RESPONSE - CUT_MARK.length) + CUT_MARK;
}

// A time span as the data model writes one: HH:MM:SS.SS (hours up to 9999).
export function timespan(milliseconds) {
  const centiseconds = Math.max(0, Math.floor(milliseconds / 10));
  const hours = Math.min(9999, Math.floor(centiseconds / 360000));
  const minutes = Math.floor(centiseconds / 6000) % 60;
  const seconds = Math.floor(centiseconds / 100) % 60;
  const two = (value) => String(value).padStart(2, '0');
  return `${two(hours)}:${two(minutes)}:${two(seconds)}.${two(centiseconds % 100)}`;
}

// What the student answered, and what was expected: for an operation the
// result, then the overflow reply when the result was right and asked for one.
export function responseOf(mark) {
  return mark.overflowReply ? `${mark.answer} ${mark.overflowReply}` : mark.answer;
}

export function patternOf(mark) {
  return mark.expectedOverflow ? `${mark.expected} ${mark.expectedOverflow}` : mark.expected;
}

// The mastery score the LMS gives, from 0 to 100, or null.
export function masteryOf(text) {
  if (!/^\s*\d+(\.\d+)?\s*$/.test(text)) return null;
  const value = Number(text);
  return value <= 100 ? value : null;
}

// The lesson's status at the quit entry.
export function finalStatus(score, mastery) {
  const percent = score.percent();
  if (mastery === null || percent === null) return 'completed';
  return percent >= mastery ? 'passed' : 'failed';
}

const FINISHED = ['completed', 'passed', 'failed'];

export class LmsReport {
  constructor(api, now = () => Date.now()) {
    this.api = api;
    this.now = now;
    this.open = false;
    this.quitted = false;
  }

  // Begins the report; gives the score to go on from (the one the LMS kept
  // for a student who comes back), or null when the LMS would not begin.
  start() {
    if (!this.call('LMSInitialize', '')) return null;
    this.open = true;
    this.startedAt = this.now();
    const resuming = this.get('cmi.core.entry') === 'resume';
    this.score = resuming ? Score.parse(this.get('cmi.suspend_data')) : new Score();
    this.mastery = masteryOf(this.get('cmi.student_data.mastery_score'));
    this.next = Number.parseInt(this.get('cmi.interactions._count'), 10) || 0;
    if (!FINISHED.includes(this.get('cmi.core.lesson_status'))) {
      this.set('cmi.core.lesson_status', 'incomplete');
    }
    this.call('LMSCommit', '');
    return this.score;
  }

  // Reports one marked exercise and commits.
  mark(mark) {
    if (!this.open) return;
    this.score.add(mark);
    const n = this.next;
    this.next += 1;
    const interaction = `cmi.interactions.${n}`;
    this.set(`${interaction}.id`, `esercizio-${n + 1}-${mark.kind}-${mark.width}bit`);
    this.set(`${interaction}.type`, 'fill-in');
    this.set(`${interaction}.student_response`, fitted(responseOf(mark)));
    this.set(`${interaction}.correct_responses.0.pattern`, fitted(patternOf(mark)));
    this.set(`${interaction}.result`, mark.success ? 'correct' : 'wrong');
    this.set('cmi.core.score.min', '0');
    this.set('cmi.core.score.max', '100');
    this.set('cmi.core.score.raw', String(this.score.percent()));
    this.set('cmi.suspend_data', this.score.serialize());
    this.set('cmi.core.session_time', timespan(this.now() - this.startedAt));
    this.call('LMSCommit', '');
  }

  // The session ended with the quit entry: the lesson is complete.
  quit() {
    if (!this.open) return;
    this.quitted = true;
    this.set('cmi.core.lesson_status', finalStatus(this.score, this.mastery));
    this.call('LMSCommit', '');
  }

  // The page is left: the time spent, whether the student may come back to
  // it, and the end of the report. Only the first call counts.
  finish() {
    if (!this.open) return;
    this.open = false;
    this.set('cmi.core.session_time', timespan(this.now() - this.startedAt));
    this.set('cmi.core.exit', this.quitted ? '' : 'suspend');
    this.call('LMSFinish', '');
  }

  // An LMS that throws has said no, as one that answers "false".
  call(name, ...args) {
    let answer;
    try {
      answer = this.api[name](...args);
    } catch {
      // (the answer stays undefined)
    }
    return String(answer) === 'true';
  }

  get(element) {
    try {
      const value = this.api.LMSGetValue(element);
      return value === undefined || value === null ? '' : String(value);
    } catch {
      return '';
    }
  }

  set(element, value) {
    return this.call('LMSSetValue', element, value);
  }
}
