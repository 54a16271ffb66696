// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// What every browser check shares: fresh pages on the site in a desktop or a
// phone context, waiting for the program, and reading a transcript's files.
'use strict';

const fs = require('fs');
const path = require('path');

const WAIT_MS = 20000;
// The start of the page's closing note in each language.
const CLOSING_NOTES = { it: '[Velmora terminato', en: '[Velmora ended' };

// A desktop with a mouse, and a phone held upright with a touch screen.
const DEVICES = {
  desktop: { viewport: { width: 1000, height: 700 } },
  phone: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true },
};

class Browser {
  constructor(contexts, base) {
    this.contexts = contexts;
    this.base = base;
  }

  // A fresh page on the site; any page error, console error or request to
  // another host ends up in `problems`.
  async open({ device = 'desktop', viewport = null, query = '', init = null } = {}) {
    const page = await this.contexts[device].newPage();
    if (init) await page.addInitScript(init);
    const problems = [];
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('request', (request) => {
      if (!request.url().startsWith(this.base)) problems.push(`request to ${request.url()}`);
    });
    if (viewport) await page.setViewportSize(viewport);
    await page.goto(`${this.base}/index.html${query}`);
    await pageReady(page);
    return { page, problems };
  }
}

// The page's script comes after the document's load event (the loader
// fetches it gzipped), so window.velmora may not be there yet; then the
// program is up once its promise resolves.
async function pageReady(page) {
  await page.waitForFunction(() => window.velmora !== undefined, null, { timeout: WAIT_MS });
  await page.evaluate(() => window.velmora.ready);
}

async function waitUntilIdle(page) {
  await page.waitForFunction(
    () => window.velmora.exitStatus() !== null || window.velmora.waitingForInput(), null,
    { timeout: WAIT_MS });
  return page.evaluate(() => window.velmora.exitStatus());
}

async function waitForPrompt(page) {
  await page.waitForFunction(() => window.velmora.waitingForInput(), null, { timeout: WAIT_MS });
}

// Runs `check` on a fresh page and closes it whatever happens.
async function withPage(browser, options, check) {
  const { page, problems } = await browser.open(options);
  try {
    await check(page, problems);
  } finally {
    await page.close();
  }
  return problems;
}

// A transcript's files. Its arguments (NAME.args) reach the page as the
// page takes them: --seed=N as ?seed=N and --lingua=L as ?lingua=L in the
// address; with --echo the expected output is the session the page offers
// for download. `language` is the transcript's ('it' without --lingua).
function readTranscript(casePath) {
  const args = fs.existsSync(`${casePath}.args`) ?
    fs.readFileSync(`${casePath}.args`, 'latin1').split(/\s+/).filter(Boolean) : [];
  const transcript = {
    input: fs.readFileSync(`${casePath}.in`),
    output: fs.readFileSync(`${casePath}.out`),
    status: Number(fs.readFileSync(`${casePath}.status`, 'latin1').trim()),
    args, query: '', echo: false, language: 'it',
  };
  const query = new URLSearchParams();
  for (const arg of args) {
    const seed = /^--seed=(.*)$/.exec(arg);
    const language = /^--lingua=(.*)$/.exec(arg);
    if (seed) query.set('seed', seed[1]);
    else if (language) {
      query.set('lingua', language[1]);
      transcript.language = language[1];
    }
    else if (arg === '--echo') transcript.echo = true;
    else throw new Error(`the page has no way to pass ${arg}`);
  }
  if ([...query].length) transcript.query = `?${query}`;
  return transcript;
}

// The transcripts of the dialogue in `dir`, by name: the one list every
// browser harness plays. A worksheet (--scheda) is no dialogue:
// sheet_test.js checks the page's own. The page has no way to pass
// --punteggio: a score on the page is the page's own, not the console's lines.
// The English ones (--lingua=en) are played through ?lingua=en. With
// `language`, only that language's transcripts.
function dialogueTranscripts(dir, language = null) {
  const argsOf = (name) => (fs.existsSync(path.join(dir, `${name}.args`)) ?
    fs.readFileSync(path.join(dir, `${name}.args`), 'latin1') : '');
  const spoken = (name) => (/--lingua=en/.test(argsOf(name)) ? 'en' : 'it');
  return fs.readdirSync(dir).filter((file) => file.endsWith('.in')).sort()
    .map((file) => file.slice(0, -3))
    .filter((name) => !/--scheda|--punteggio/.test(argsOf(name)))
    .filter((name) => language === null || spoken(name) === language);
}

// The console reads whitespace-delimited words, so each byte is typed as the
// key that makes the terminal send it: Enter for a line end (a CR LF pair is
// one line end; the line discipline turns Enter into LF, which separates words
// exactly as CR LF does). Tab and other control keys belong to the page, not
// to answers, so a transcript cannot use them.
function keystrokes(input) {
  const strokes = [];
  let text = '';
  const flushText = () => {
    if (text) strokes.push({ type: text });
    text = '';
  };
  for (let i = 0; i < input.length; i++) {
    const byte = input[i];
    if (byte === 13 && input[i + 1] === 10) continue;
    if (byte === 10 || byte === 13) {
      flushText();
      strokes.push({ press: 'Enter' });
    } else if (byte >= 0x20 && byte < 0x7f) {
      text += String.fromCharCode(byte);
    } else {
      throw new Error(`byte 0x${byte.toString(16)} at offset ${i} cannot be typed`);
    }
  }
  flushText();
  return strokes;
}

function firstDifference(actual, expected) {
  const length = Math.min(actual.length, expected.length);
  let at = 0;
  while (at < length && actual[at] === expected[at]) at++;
  const show = (bytes) => JSON.stringify(bytes.subarray(Math.max(0, at - 40), at + 40).toString('latin1'));
  return `first difference at byte ${at} (got ${actual.length} bytes, expected ${expected.length})\n` +
    `    got:      ${show(actual)}\n    expected: ${show(expected)}`;
}

// The program's bytes (or, for --echo, the session's) and status against
// the transcript's.
async function compareWithTranscript(page, expected, problems) {
  const actual = Buffer.from(await page.evaluate((echo) =>
    (echo ? window.velmora.sessionText() : window.velmora.stdout()), expected.echo), 'latin1');
  if (!actual.equals(expected.output)) {
    problems.push(`output differs: ${firstDifference(actual, expected.output)}`);
  }
  const status = await page.evaluate(() => window.velmora.exitStatus());
  if (status !== expected.status) problems.push(`status ${status}, expected ${expected.status}`);
}

module.exports = {
  Browser, DEVICES, WAIT_MS, CLOSING_NOTES, waitUntilIdle, waitForPrompt, withPage, readTranscript,
  dialogueTranscripts, firstDifference, compareWithTranscript, keystrokes, pageReady,
};
