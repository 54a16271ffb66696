// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page in one browser engine (Chromium, Firefox or WebKit), used as people
// use it, with the engine's own key events: every transcript of the dialogue,
// once in each engine in each view, the only place any harness plays them:
// in the reading view on a phone (each line typed into the answer field, then
// Enter; for every other transcript, where the engine shows the keypad, its
// numbers tapped on it) and in the terminal view on a desktop (typed into the
// terminal), each compared with NAME.out, NAME.status and the console's
// `velmora --echo` for the session the page offers for download, the closing
// note on screen; the terminal's timings (first prompt, answer to prompt); `?seed=N` against `--seed=N`; and, from `python3 -m http.server`,
// a first visit that asks for no file twice and fetches nothing it does not
// use, after which the page works with the server gone; and the lesson's
// checks (lesson_test.js): the reply in view, the visit's download, leaving,
// the failures, small screens and every state accessible; and the page as a
// SCORM package in a stand-in LMS (scorm_test.js). Any page error,
// console error or request to another host fails the check it happened in.
//
//   node web/test/engines_test.js --engine chromium|firefox|webkit [--site DIR]
//     [--transcripts DIR] [--velmora PATH] [--only TEXT]
'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { launch, WATCH_PAGE } = require('./engines');
const { serveFolder } = require('./static_server');
const { servePython } = require('./python_host');
const {
  WAIT_MS, CLOSING_NOTES, waitUntilIdle, waitForPrompt, readTranscript, dialogueTranscripts,
  compareWithTranscript,
  firstDifference, keystrokes, pageReady,
} = require('./page_driver');
const { echoOracle, compareWithEcho } = require('./session_download_test');
const { runChecks } = require('./checks');
const lesson = require('./lesson_test');
const { scormCases } = require('./scorm_test');

const ROOT = path.resolve(__dirname, '..', '..');
// The exercises reseed from the clock; a pinned clock makes their draws repeatable.
const PIN_CLOCK = 'Date.now = () => 1767225600000;';
const SESSION = path.join(ROOT, 'tests', 'transcripts', 'addition_screen');
// The files only the terminal view uses: a phone starts without them.
const TERMINAL_FILES = ['xterm.css', 'xterm.js', 'addon-fit.js', 'xterm-pty.js'];
// What velmora-loader.js fetches itself, as NAME.gz where the engine unpacks gzip.
const LOADER_FETCHES = /^(velmora\.(js|wasm)|velmora-page\.js|xterm\.(js|css)|addon-fit\.js|xterm-pty\.js)(\.gz)?$/;

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}

// A fresh page at `url`, ready at its first prompt; `check` runs on it, and
// whatever the engine saw going wrong joins the problems.
async function withPage(engine, device, url, check) {
  const page = await engine.newPage(device);
  const problems = [];
  try {
    await page.goto(url);
    await pageReady(page);
    await check(page, problems);
  } finally {
    await page.close();
  }
  return [...problems, ...page.problems()];
}

// Ctrl-D whenever the program waits once the input is used up.
async function finish(page, pressCtrlD) {
  let status = await waitUntilIdle(page);
  for (let presses = 0; status === null; presses++) {
    if (presses === 3) throw new Error('still waiting for input after three Ctrl-D');
    await pressCtrlD();
    status = await waitUntilIdle(page);
  }
  return status;
}

// The closing note on screen, in the transcript's language, and the page
// in that language (<html lang>).
async function closingShown(page, shown, language, problems) {
  await page.waitForFunction(shown, CLOSING_NOTES[language], { timeout: WAIT_MS })
    .catch(() => problems.push(`the closing note in ${language} is not on screen`));
  const lang = await page.evaluate(() => document.documentElement.lang);
  if (lang !== language) problems.push(`the page says <html lang="${lang}">, not ${language}`);
}

function runInTerminal(engine, base, casePath, echo, figures) {
  const expected = readTranscript(casePath);
  return withPage(engine, 'desktop', `${base}/index.html${expected.query}`, async (page, problems) => {
    if (await page.evaluate(() => window.velmora.view()) !== 'terminal') {
      problems.push('a desktop does not start in the terminal view');
    }
    await page.waitForFunction(
      () => document.activeElement.classList.contains('xterm-helper-textarea'), null,
      { timeout: WAIT_MS }).catch(() => problems.push('the terminal does not have the keyboard focus'));
    for (const stroke of keystrokes(expected.input)) {
      if (stroke.press) await page.keyboard.press(stroke.press);
      else await page.keyboard.type(stroke.type);
    }
    await finish(page, () => page.keyboard.press('Control+D'));
    await compareWithTranscript(page, expected, problems);
    await compareWithEcho(page, echo, expected, problems);
    await closingShown(page, (note) => window.velmora.screen().includes(note), expected.language,
      problems);
    const timings = await page.evaluate(() => window.velmora.timings());
    figures.firstPrompt.push(timings.firstPrompt);
    figures.answerToPrompt.push(...timings.answerToPrompt);
  });
}

// Taps a line on the keypad, then Invio, as a person taps what is on screen:
// once the program waits and the view has drawn its answer (a tap aimed while
// the view still moves to the latest line can land where the key was, on a
// loaded machine).
async function tapLine(page, line) {
  await waitForPrompt(page);
  await page.evaluate(() => new Promise((drawn) =>
    requestAnimationFrame(() => requestAnimationFrame(drawn))));
  for (const key of line) await page.click(`#velmora-keypad [data-key="${key}"]`);
  await page.click('#velmora-send');
}

// Each line typed into the field, then Enter, or with `useKeypad`, where the
// engine shows the keypad (a touch screen), short lines of digits and minus
// signs tapped on it; a last line without a line end, and the end of input,
// are Ctrl-D in the field.
function runInReadingView(engine, base, casePath, echo, useKeypad) {
  const expected = readTranscript(casePath);
  return withPage(engine, 'phone', `${base}/index.html${expected.query}`, async (page, problems) => {
    if (await page.evaluate(() => window.velmora.view()) !== 'reading') {
      problems.push('a phone does not start in the reading view');
    }
    await page.focus('#velmora-answer');
    const keypad = useKeypad && await page.evaluate(
      () => document.getElementById('velmora-keypad').getClientRects().length > 0);
    const lines = expected.input.toString('latin1').split('\n').map((line) => line.replace(/\r$/, ''));
    const last = lines.pop();
    for (const line of lines) {
      if (keypad && /^-?[0-9]{1,8}$/.test(line)) {
        await tapLine(page, line);
        continue;
      }
      if (line) await page.keyboard.type(line);
      await page.keyboard.press('Enter');
    }
    if (last) {
      await page.keyboard.type(last);
      await page.keyboard.press('Control+D');
    }
    await finish(page, () => page.keyboard.press('Control+D'));
    await compareWithTranscript(page, expected, problems);
    await compareWithEcho(page, echo, expected, problems);
    await closingShown(page, (note) => document.getElementById('velmora-transcript').textContent
      .includes(note), expected.language, problems);
  });
}

function median(values) {
  const sorted = values.filter((value) => value !== null).sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
}

// ?seed=N draws what the console program draws with --seed=N.
function checkSeed(engine, base, velmora) {
  const input = '3 1 2 4 -5\n3 2 1 4 1001 0\n4\n';
  return withPage(engine, 'desktop', `${base}/index.html?seed=2026`, async (page, problems) => {
    await waitForPrompt(page);
    await page.keyboard.type(input.replace(/\n/g, ' ').trim());
    await page.keyboard.press('Enter');
    if (await waitUntilIdle(page) !== 0) problems.push('the exercises did not end with the quit entry');
    const native = spawnSync(velmora, ['--seed=2026'], { input, timeout: 10000 });
    const actual = Buffer.from(await page.evaluate(() => window.velmora.stdout()), 'latin1');
    if (native.status !== 0) problems.push(`${velmora} --seed=2026 ended with ${native.status}`);
    else if (!actual.equals(native.stdout)) {
      problems.push(`the exercises differ from --seed=2026: ${firstDifference(actual, native.stdout)}`);
    }
  });
}

// The service worker holds its copy once it is active and controls the page.
async function offlineCopyReady(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
    { timeout: WAIT_MS });
}

// A first visit from the host a teacher would use: no file asked for twice
// (a preload the engine does not match, or a service worker that downloads
// again what the page has), nothing fetched that this device does not use;
// then, with the server gone, a reload opens the page and a whole session
// runs. Returns the bytes of the visit as well.
function checkFirstVisit(engine, site, device, figures, notes) {
  return (async () => {
    const host = await servePython(site);
    const page = await engine.newPage(device);
    const problems = [];
    try {
      // The service worker waits until the page's own requests are counted.
      const releaseWorker = host.hold(/service-worker\.js/);
      await page.goto(`${host.url}/`);
      await pageReady(page);
      await waitForPrompt(page);
      const name = (request) => request.replace(/^\//, '').replace(/\?.*$/, '') || 'index.html';
      const before = host.requests().map(name);
      // Whether the engine keeps an HTTP cache at all (WebKitGTK's automated
      // MiniBrowser does not): a file fetched twice, the second time from the cache.
      const beforeProbe = host.received();
      await page.evaluate(async () => {
        for (const cache of ['default', 'force-cache']) {
          await (await fetch('manifest.webmanifest?probe', { cache })).text();
        }
      });
      const probed = host.requests().length;
      const probeBytes = host.received() - beforeProbe;
      const httpCache = probed - before.length === 1;
      releaseWorker();
      // The service worker installs (fetching what it keeps) before it controls the page.
      await offlineCopyReady(page);
      const worker = host.requests().slice(probed).map(name);
      figures[device] = host.received() - probeBytes;
      const counts = new Map();
      for (const file of before) counts.set(file, (counts.get(file) || 0) + 1);
      for (const [file, count] of counts) {
        if (count > 1) problems.push(`${file} was asked for ${count} times before the first prompt`);
      }
      // The loader hands over what it fetched; without an HTTP cache the
      // worker must ask again for the rest (the document, its script and style).
      for (const file of new Set(worker)) {
        if (counts.has(file) && (httpCache || LOADER_FETCHES.test(file))) {
          problems.push(`the service worker asked again for ${file}`);
        } else if (counts.has(file)) {
          notes.push(`${file} asked again (no HTTP cache)`);
        }
      }
      const packed = await page.evaluate(() => typeof DecompressionStream === 'function');
      for (const file of before) {
        const plain = file.replace(/\.gz$/, '');
        if (device === 'phone' && TERMINAL_FILES.includes(plain)) {
          problems.push(`a phone fetched ${file}, which only the terminal view uses`);
        }
        if (file.endsWith('.gz') && !packed) {
          problems.push(`${file} fetched, which this engine cannot unpack`);
        }
      }
      host.stop();
      await page.reload();
      await pageReady(page);
      await waitForPrompt(page);
      if (device === 'desktop') {
        const input = fs.readFileSync(`${SESSION}.in`, 'latin1');
        for (const stroke of keystrokes(Buffer.from(input, 'latin1'))) {
          if (stroke.press) await page.keyboard.press(stroke.press);
          else await page.keyboard.type(stroke.type);
        }
        await page.waitForFunction(() => window.velmora.exitStatus() !== null, null,
          { timeout: WAIT_MS });
        if (await page.evaluate(() => window.velmora.stdout()) !==
            fs.readFileSync(`${SESSION}.out`, 'latin1')) {
          problems.push('the session with the server gone does not give the console\'s bytes');
        }
      }
    } finally {
      host.stop();
      await page.close();
    }
    return [...problems, ...page.problems()];
  })();
}

async function main() {
  const engineName = option('--engine', 'chromium');
  const site = path.resolve(option('--site', path.join(ROOT, 'build-web', 'site')));
  const transcripts = path.resolve(option('--transcripts', path.join(ROOT, 'tests', 'transcripts')));
  const velmora = option('--velmora', path.join(ROOT, 'build', 'velmora'));
  const echo = echoOracle(velmora);
  // WebKitWebDriver runs no script before the page's: the server puts it in.
  const inject = engineName === 'webkit' ? `${WATCH_PAGE}\n${PIN_CLOCK}` : '';
  const server = await serveFolder(site, { inject });
  const base = `http://127.0.0.1:${server.address().port}`;
  const engine = await launch(engineName, { init: inject ? '' : PIN_CLOCK });
  // The first visits need an engine of their own, without the clock pinned
  // (the service worker's scope must see the page as it is) and with a
  // profile that has never seen the site.
  console.log(`${engineName}: ${echo.description}`);

  const names = dialogueTranscripts(transcripts);
  const figures = {};
  const timings = { firstPrompt: [], answerToPrompt: [] };
  const notes = [];
  const cases = [];
  for (const device of ['desktop', 'phone']) {
    cases.push([`${engineName}.first_visit.${device}`, async () => {
      const fresh = await launch(engineName, {});
      try {
        return await checkFirstVisit(fresh, site, device, figures, notes);
      } finally {
        await fresh.close();
      }
    }]);
  }
  names.forEach((name, index) => cases.push([`${engineName}.reading.${name}`, () =>
    runInReadingView(engine, base, path.join(transcripts, name), echo, index % 2 === 1)]));
  for (const name of names) {
    cases.push([`${engineName}.terminal.${name}`, () =>
      runInTerminal(engine, base, path.join(transcripts, name), echo, timings)]);
  }
  if (fs.existsSync(velmora)) cases.push([`${engineName}.seed`, () => checkSeed(engine, base, velmora)]);
  const serve = (route) => serveFolder(site, { inject, route });
  cases.push(...lesson.cases(engine, { base, serve }, echo, notes));
  const scorm = await scormCases(engine, site, { inject });
  cases.push(...scorm.cases.map(([name, check]) => [`${engineName}.${name}`, check]));

  const only = option('--only', '');
  const chosen = cases.filter(([name]) => name.includes(only));
  let passed = 0;
  let failed = 0;
  const started = Date.now();
  try {
    ({ passed, failed } = await runChecks(chosen));
  } finally {
    await engine.close();
    server.close();
    await scorm.close();
  }
  for (const note of new Set(notes)) console.log(`${engineName}: ${note}`);
  for (const [device, bytes] of Object.entries(figures)) {
    console.log(`${engineName}: bytes on the wire for a first visit, ${device}: ${bytes}`);
  }
  const answers = timings.answerToPrompt.slice().sort((a, b) => a - b);
  if (answers.length) {
    console.log(`${engineName}: navigation to first prompt: median ` +
      `${median(timings.firstPrompt).toFixed(0)} ms; answer to prompt: median ` +
      `${median(answers).toFixed(1)} ms, slowest ${answers[answers.length - 1].toFixed(1)} ms ` +
      `over ${answers.length} answers (terminal view)`);
  }
  console.log(`${engineName}: ${passed} passed, ${failed} failed in ` +
    `${Math.round((Date.now() - started) / 1000)} s`);
  process.exitCode = failed === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
