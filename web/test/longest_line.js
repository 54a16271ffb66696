// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The dialogue's longest fixed line, as the transcripts show it: the lines
// the terminal must hold whole. A line with a run of five digits or carry
// marks holds bits or a number that grows with the width or the answer (a
// procedure, a carry row, a 16-bit string) and fits no terminal at every
// width, so it does not count.
'use strict';

const fs = require('fs');
const path = require('path');
const { dialogueTranscripts } = require('./page_driver');

const GROWS = /[0-9*]{5}/;

// Columns as a terminal counts them: a tab goes to the next multiple of 8.
function columns(line) {
  let column = 0;
  for (const character of line) column = character === '\t' ? (Math.floor(column / 8) + 1) * 8 : column + 1;
  return column;
}

// { line, columns, transcript } for the longest fixed line in `dir`'s *.out,
// among the transcripts in `language` ('it' by default).
function longestFixedLine(dir, language = 'it') {
  let longest = { line: '', columns: 0, transcript: null };
  for (const name of dialogueTranscripts(dir, language)) {
    const file = `${name}.out`;
    for (const line of fs.readFileSync(path.join(dir, file), 'latin1').split('\n')) {
      const width = columns(line);
      if (!GROWS.test(line) && width > longest.columns) {
        longest = { line, columns: width, transcript: file };
      }
    }
  }
  return longest;
}

module.exports = { columns, longestFixedLine };
