// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Runs every end-to-end transcript in the browser edition: Debian's chromium,
// a fresh page per transcript, the input typed with real key presses, Ctrl-D
// whenever the program waits once the input is used up. The program's raw
// output must equal NAME.out byte for byte and its status NAME.status. A few
// checks of the page itself follow (restart, resizing, phone width).
//
//   node web/test/browser_test.js [--site DIR | --url URL] [--transcripts DIR] [--screenshot FILE]
//
// --url tests a copy of the site already served elsewhere (on this machine).
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');
const { serveFolder } = require('./static_server');

const ROOT = path.resolve(__dirname, '..', '..');
const CHROMIUM_ARGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];
// The exercises reseed from the clock; a pinned clock makes their draws repeatable.
const PINNED_CLOCK_MS = 1767225600000;
const WAIT_MS = 20000;

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}

// The console reads whitespace-delimited words, so each byte is typed as the
// key that makes the terminal send it: Enter for a line end (a CR LF pair is
// one line end; the line discipline turns Enter into LF, which separates words
// exactly as CR LF does), Tab, Ctrl-K and Ctrl-L for the other blanks.
function keystrokes(input) {
  const strokes = [];
  let text = '';
  const flushText = () => {
    if (text) strokes.push({ type: text });
    text = '';
  };
  for (let i = 0; i < input.length; i++) {
    const byte = input[i];
    const special = { 10: 'Enter', 13: 'Enter', 9: 'Tab', 11: 'Control+K', 12: 'Control+L' }[byte];
    if (byte === 13 && input[i + 1] === 10) continue;
    if (special) {
      flushText();
      strokes.push({ press: special });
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

class Browser {
  constructor(context, base) {
    this.context = context;
    this.base = base;
  }

  // A fresh page on the site; any page error, console error or request to
  // another host ends up in `problems`.
  async open(viewport = { width: 1000, height: 700 }) {
    const page = await this.context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('request', (request) => {
      if (!request.url().startsWith(this.base)) problems.push(`request to ${request.url()}`);
    });
    await page.setViewportSize(viewport);
    await page.goto(`${this.base}/index.html`);
    await page.evaluate(() => window.velmora.ready);
    return { page, problems };
  }
}

async function waitUntilIdle(page) {
  await page.waitForFunction(
    () => window.velmora.exitStatus() !== null || window.velmora.waitingForInput(), null,
    { timeout: WAIT_MS });
  return page.evaluate(() => window.velmora.exitStatus());
}

async function runTranscript(browser, casePath, figures) {
  const input = fs.readFileSync(`${casePath}.in`);
  const expected = fs.readFileSync(`${casePath}.out`);
  const expectedStatus = Number(fs.readFileSync(`${casePath}.status`, 'latin1').trim());
  const { page, problems } = await browser.open();
  try {
    const focused = await page.evaluate(
      () => document.activeElement.classList.contains('xterm-helper-textarea'));
    if (!focused) problems.push('the terminal does not have the keyboard focus at load');
    for (const stroke of keystrokes(input)) {
      if (stroke.press) await page.keyboard.press(stroke.press);
      else await page.keyboard.type(stroke.type);
    }
    let status = await waitUntilIdle(page);
    for (let presses = 0; status === null; presses++) {
      if (presses === 3) throw new Error('still waiting for input after three Ctrl-D');
      await page.keyboard.press('Control+D');
      status = await waitUntilIdle(page);
    }
    const actual = Buffer.from(await page.evaluate(() => window.velmora.stdout()), 'latin1');
    if (!actual.equals(expected)) problems.push(`output differs: ${firstDifference(actual, expected)}`);
    if (status !== expectedStatus) problems.push(`status ${status}, expected ${expectedStatus}`);
    await page.waitForFunction(() => window.velmora.screen().includes('[Velmora terminato'), null,
      { timeout: WAIT_MS });
    const timings = await page.evaluate(() => window.velmora.timings());
    figures.firstPrompt.push(timings.firstPrompt);
    figures.answerToPrompt.push(...timings.answerToPrompt);
  } finally {
    await page.close();
  }
  return problems;
}

// Quitting shows the closing line; Enter starts a fresh session.
async function checkRestart(browser) {
  const { page, problems } = await browser.open();
  try {
    await page.waitForFunction(() => window.velmora.waitingForInput(), null, { timeout: WAIT_MS });
    await page.evaluate(() => window.velmora.type('4\n'));
    if (await waitUntilIdle(page) !== 0) problems.push('the quit entry did not end with status 0');
    await page.waitForFunction(() => window.velmora.screen().includes('[Velmora terminato'), null,
      { timeout: WAIT_MS });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.velmora.exitStatus() === null &&
      window.velmora.waitingForInput() && window.velmora.stdout().includes('Benvenuto'), null,
      { timeout: WAIT_MS });
    await page.evaluate(() => window.velmora.endOfInput());
    if (await waitUntilIdle(page) !== 1) problems.push('Ctrl-D at the prompt did not end with status 1');
  } finally {
    await page.close();
  }
  return problems;
}

// Backspace edits the line before Enter hands it over, as in a terminal.
async function checkLineEditing(browser) {
  const { page, problems } = await browser.open();
  try {
    await page.keyboard.type('9');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('4');
    await page.keyboard.press('Enter');
    if (await waitUntilIdle(page) !== 0) problems.push('"9", Backspace, "4" did not quit');
  } finally {
    await page.close();
  }
  return problems;
}

// The terminal follows its container from a projector down to a phone, and
// the page never needs sideways scrolling.
async function checkResizing(browser) {
  const { page, problems } = await browser.open({ width: 1920, height: 1080 });
  const geometry = () => page.evaluate(() => {
    const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
    const box = document.getElementById('terminal').getBoundingClientRect();
    return {
      fits: screen.right <= box.right + 1 && screen.bottom <= box.bottom + 1 &&
        document.documentElement.scrollWidth <= window.innerWidth,
      columns: Math.floor(screen.width), lines: window.velmora.screen().split('\n').length,
    };
  });
  try {
    await page.waitForFunction(() => window.velmora.waitingForInput(), null, { timeout: WAIT_MS });
    const wide = await geometry();
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(300);
    const narrow = await geometry();
    if (!wide.fits || !narrow.fits) problems.push('the terminal overflows its container');
    if (!(narrow.columns < wide.columns)) problems.push('the terminal did not follow a narrower window');
    if (!(await page.evaluate(() => window.velmora.screen().includes('scelta --> ')))) {
      problems.push('the prompt is not whole at phone width');
    }
    await page.keyboard.type('1');
    await page.waitForTimeout(100);
    if (!(await page.evaluate(() => window.velmora.screen().endsWith('scelta --> 1')))) {
      problems.push('an answer typed after narrowing is not echoed right after the prompt');
    }
  } finally {
    await page.close();
  }
  return problems;
}

async function takeScreenshot(browser, file) {
  const { page } = await browser.open({ width: 900, height: 560 });
  try {
    // An addition that overflows, answered prompt by prompt.
    for (const answer of ['2', '2', '4', '0101', '0011', '1']) {
      await page.waitForFunction(() => window.velmora.waitingForInput(), null, { timeout: WAIT_MS });
      await page.keyboard.type(answer);
      await page.keyboard.press('Enter');
    }
    await page.waitForFunction(() => window.velmora.waitingForInput(), null, { timeout: WAIT_MS });
    await page.waitForTimeout(300);
    await page.screenshot({ path: file });
  } finally {
    await page.close();
  }
}

function median(values) {
  const sorted = values.filter((v) => v !== null).sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
}

async function main() {
  const site = path.resolve(option('--site', path.join(ROOT, 'build-web', 'site')));
  const transcripts = path.resolve(option('--transcripts', path.join(ROOT, 'tests', 'transcripts')));
  const screenshot = option('--screenshot', null);
  const server = option('--url', null) ? null : await serveFolder(site);
  const base = server ? `http://127.0.0.1:${server.address().port}` :
    option('--url', null).replace(/\/(index\.html)?$/, '');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_ARGS,
  });
  await context.addInitScript(`Date.now = () => ${PINNED_CLOCK_MS};`);
  const browser = new Browser(context, base);

  const cases = fs.readdirSync(transcripts).filter((f) => f.endsWith('.in')).sort()
    .map((f) => [`transcript.${f.slice(0, -3)}`, (figures) =>
      runTranscript(browser, path.join(transcripts, f.slice(0, -3)), figures)]);
  cases.push(['page.line_editing', () => checkLineEditing(browser)]);
  cases.push(['page.restart', () => checkRestart(browser)]);
  cases.push(['page.resizing', () => checkResizing(browser)]);

  const figures = { firstPrompt: [], answerToPrompt: [] };
  let passed = 0;
  let failed = 0;
  try {
    for (const [name, check] of cases) {
      let problems;
      try {
        problems = await check(figures);
      } catch (error) {
        problems = [error.message];
      }
      if (problems.length === 0) {
        passed++;
        console.log(`PASS ${name}`);
      } else {
        failed++;
        console.log(`FAIL ${name}\n  ${problems.join('\n  ')}`);
      }
    }
    if (screenshot) await takeScreenshot(browser, screenshot);
  } finally {
    await context.close();
    if (server) server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const all = figures.answerToPrompt.slice().sort((a, b) => a - b);
  console.log(`navigation to first prompt: median ${median(figures.firstPrompt).toFixed(0)} ms; ` +
    `answer to prompt: median ${median(all).toFixed(1)} ms, ` +
    `slowest ${(all[all.length - 1] || 0).toFixed(1)} ms over ${all.length} answers`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
