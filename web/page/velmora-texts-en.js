// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page's texts in English, in the page's English script
// (velmora-page-en.js), which the loader fetches only for ?lingua=en.
// Each language's texts are a file of their own, under the same keys
// (velmora-page-texts.js says how the page finds them).
const ENGLISH = {
  title: 'Velmora — two\'s complement arithmetic',
  description: 'Velmora, the tutor of integer arithmetic in two\'s complement: conversions, ' +
    'additions and subtractions on 4, 8 and 16 bits, with exercises. Works offline too.',
  intro: 'The tutor of integer arithmetic in two\'s complement: type your answer and ' +
    'press Enter.',
  loading: 'Loading Velmora…',
  loadingLabel: 'Loading',
  loadingProgram: 'Loading Velmora',
  loadingTerminal: 'Loading the terminal',
  starting: 'Starting Velmora…',
  progress: (label, percent, received, size) => `${label}: ${percent}% (${received} of ${size} kB)`,
  retry: 'Try again',
  webassembly: 'This browser does not run WebAssembly, which Velmora needs. ' +
    'Update the browser or open the page in a recent one.',
  download: 'Velmora could not be downloaded. Check the Internet connection and try again.',
  stalled: 'The download of Velmora has been stuck for 20 seconds. Check the Internet ' +
    'connection and try again.',
  notStarted: 'Velmora does not start: the page must be opened from a web server ' +
    '(for example python3 -m http.server in its folder).',
  dialogueHeading: 'Dialogue',
  answer: 'Answer',
  send: 'Enter',
  keys: 'Keys',
  keypad: 'Keypad',
  erase: 'Delete',
  minus: 'minus',
  terminalAnswer: 'Answer in the terminal',
  toReading: 'Switch to the reading view',
  toTerminal: 'Switch to the terminal view',
  saveSession: 'Download the session',
  sessionFile: 'velmora-session.txt',
  sheetLink: 'Exercise worksheet',
  score: (right, done) => `Score: ${right} of ${done}`,
  licences: 'licences',
  closing: 'Velmora ended \u2014 press Enter to start again',
  fitZoom: 'At this zoom the lines do not fit the terminal: the page shows the reading view.',
  fitWidth: 'At this width the lines do not fit the terminal: the page shows the reading view.',
  fitChosen: 'Here the terminal breaks lines even in the middle of a word: ' +
    'the reading view shows whole lines.',
  noTerminal: 'The terminal view is not available: its files did not arrive. ' +
    'The reading view works.',
  seedNote: (seed) => `Exercises with the seed ${seed}: ` +
    'whoever opens this same address gets the same exercises.',
  badSeed: (seed, largest) => `The seed "${seed}" in the address is not valid: it must be ` +
    `a whole number from 0 to ${largest}. `,
  withoutSeed: 'Start without a seed',
  badLanguage: (asked) => `The language "${asked}" in the address is not one Velmora ` +
    'speaks: Italian (lingua=it) and English (lingua=en). ',
  otherLanguage: 'Italiano',
  confirmSwitch: 'In Italian Velmora starts again from the beginning: the answers of this ' +
    'session do not carry over to the new one. Change language?',
  print: 'Print',
  saveSheet: 'Download the text',
  backToTutor: 'Back to the tutor',
  sheetNote: (count, seed) => `Worksheet of ${count} exercises with the seed ${seed}: ` +
    'whoever opens this same address gets the same worksheet.',
  sheetRefused: (status) => `The worksheet cannot be prepared (status ${status}).`,
  sheetTitle: (seed) => `Velmora — exercise worksheet (seed ${seed})`,
  sheetPreparing: 'Preparing the worksheet…',
  sheetUnavailable: 'The worksheet cannot be prepared: it could not be downloaded. ' +
    'Check the Internet connection and try again.',
  exercises: 'Exercises',
  solutions: 'Solutions',
  sheetFile: (seed) => `velmora-worksheet-${seed}.txt`,
};

(globalThis.velmoraTexts ||= {}).en = ENGLISH;
export default ENGLISH;
