// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The visit's running score: how many exercises were completed with success
// out of how many were done, in all and per kind. It learns of each exercise
// from the program's marks, never from the dialogue's text, and it can be
// carried in a short text (the LMS keeps it between attempts).
import { pageTexts } from './velmora-page-texts.js';

// The kinds, numbered as the program numbers them (ExerciseKind in
// src/exercises/marks.h): the conversions, the sign change, the operations.
export const KINDS = ['decimal-to-ca2', 'ca2-to-decimal', 'sign-change', 'addition', 'subtraction'];

export class Score {
  constructor() {
    this.right = 0;
    this.done = 0;
    this.byKind = Object.fromEntries(KINDS.map((kind) => [kind, { right: 0, done: 0 }]));
  }

  // Counts one marked exercise.
  add(mark) {
    const counts = this.byKind[mark.kind];
    if (!counts) return;
    counts.done += 1;
    this.done += 1;
    if (mark.success) {
      counts.right += 1;
      this.right += 1;
    }
  }

  // "Punteggio: R su N" ("Score: R of N"), as the console prints it in the
  // page's language.
  text() {
    return pageTexts().score(this.right, this.done);
  }

  // 100 R / N, to two decimals; null before the first exercise.
  percent() {
    return this.done === 0 ? null : Math.round((10000 * this.right) / this.done) / 100;
  }

  // The counts as a short text: "R/N" for every kind, in order, then the total's
  // R/N is their sum and is not written.
  serialize() {
    return KINDS.map((kind) => `${this.byKind[kind].right}/${this.byKind[kind].done}`).join(' ');
  }

  // The score a text from serialize() carries; an empty score for anything else.
  static parse(text) {
    const score = new Score();
    // Stryker disable next-line ArrayDeclaration: any list but one of five parts is refused alike
    const parts = typeof text === 'string' ? text.trim().split(' ') : [];
    if (parts.length !== KINDS.length) return score;
    const counts = parts.map((part) => /^(\d{1,6})\/(\d{1,6})$/.exec(part));
    if (counts.some((match) => !match || Number(match[1]) > Number(match[2]))) return score;
    counts.forEach((match, index) => {
      const right = Number(match[1]);
      const done = Number(match[2]);
      score.byKind[KINDS[index]] = { right, done };
      score.right += right;
      score.done += done;
    });
    return score;
  }
}
