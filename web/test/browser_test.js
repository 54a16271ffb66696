// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The browser edition in Debian's chromium, used as people use it: the
// checks that need Chromium's own hooks (the DevTools protocol, playwright's
// downloads and clipboard). Restart, line editing, resizing, the type size,
// keys, phone input methods, the accessibility tree and axe-core, the
// download. The transcripts are played by engines_test.js, in every engine,
// Chromium included.
//
//   node web/test/browser_test.js [--site DIR | --url URL]
//     [--velmora PATH] [--only TEXT] [--screenshot FILE] [--phone-screenshot FILE]
//
// --url tests a copy of the site already served elsewhere (on this machine);
// --velmora is the console program whose --echo output the downloads must
// equal (build/velmora by default); --only runs the checks whose names
// contain TEXT.
'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { chromium } = require('playwright-core');
const { serveFolder } = require('./static_server');
const {
  Browser, DEVICES, WAIT_MS, waitUntilIdle, waitForPrompt, withPage, firstDifference,
} = require('./page_driver');
const readingView = require('./reading_view_test');
const keys = require('./keys_test');
const accessibility = require('./accessibility_test');
const download = require('./session_download_test');
const enterOnce = require('./enter_once_test');
const { runChecks } = require('./checks');
const { longestFixedLine } = require('./longest_line');

const ROOT = path.resolve(__dirname, '..', '..');
const CHROMIUM_ARGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];
// The exercises reseed from the clock; a pinned clock makes their draws repeatable.
const PINNED_CLOCK_MS = 1767225600000;
const LONGEST = longestFixedLine(path.join(ROOT, 'tests', 'transcripts'));

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}

// Quitting shows the closing line; Enter starts a fresh session.
function checkRestart(browser) {
  return withPage(browser, {}, async (page, problems) => {
    await waitForPrompt(page);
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
  });
}

// Backspace edits the line before Enter hands it over, as in a terminal.
function checkLineEditing(browser) {
  return withPage(browser, {}, async (page, problems) => {
    await page.keyboard.type('9');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('4');
    await page.keyboard.press('Enter');
    if (await waitUntilIdle(page) !== 0) problems.push('"9", Backspace, "4" did not quit');
  });
}

// The terminal follows its container from a projector down to a phone, and
// the page never needs sideways scrolling.
function checkResizing(browser) {
  return withPage(browser, { viewport: { width: 1920, height: 1080 } }, async (page, problems) => {
    const geometry = () => page.evaluate(() => {
      const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
      const box = document.getElementById('terminal').getBoundingClientRect();
      return {
        fits: screen.right <= box.right + 1 && screen.bottom <= box.bottom + 1 &&
          document.documentElement.scrollWidth <= window.innerWidth,
        columns: Math.floor(screen.width), lines: window.velmora.screen().split('\n').length,
      };
    });
    await waitForPrompt(page);
    const wide = await geometry();
    const wideColumns = await page.evaluate(() => window.velmora.columns());
    await page.setViewportSize({ width: 390, height: 844 });
    // Too narrow for whole lines: the reading view, until the student
    // chooses the terminal.
    await page.waitForFunction(() => window.velmora.view() === 'reading', null, { timeout: WAIT_MS })
      .catch(() => problems.push('a phone-wide window keeps the terminal, whose lines break'));
    await page.locator('#velmora-switch').click();
    // The terminal's own resize: fewer columns, in the type size the page
    // chose for the new width, and its rows drawn to match.
    await page.waitForFunction((before) => {
      const size = parseFloat(getComputedStyle(document.documentElement)
        .getPropertyValue('--velmora-font-size'));
      const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
      const box = document.getElementById('terminal').getBoundingClientRect();
      return window.velmora.columns() < before && window.velmora.fontSize() === size &&
        screen.right <= box.right + 1;
    }, wideColumns, { timeout: WAIT_MS }).catch(() => {});
    const narrow = await geometry();
    if (!wide.fits || !narrow.fits) problems.push('the terminal overflows its container');
    if (!(narrow.columns < wide.columns)) problems.push('the terminal did not follow a narrower window');
    if (!(await page.evaluate(() => window.velmora.screen().includes('scelta --> ')))) {
      problems.push('the prompt is not whole at phone width');
    }
    await page.keyboard.type('1');
    await page.waitForFunction(() => window.velmora.screen().endsWith('scelta --> 1'), null,
      { timeout: WAIT_MS }).catch(() => {
      problems.push('an answer typed after narrowing is not echoed right after the prompt');
    });
  });
}

// The type: between 13 and 28 px, the terminal wide enough for the
// dialogue's longest line, and larger on screen at every step of the
// browser's zoom, as much larger as the zoom from 100% up (at 200% at least
// 1.8 times). Zooming by z shows a window z times narrower in CSS pixels,
// each of which covers z device pixels. Zoomed so far that the longest line
// no longer fits, the page shows the reading view and says so.
function checkFontFit(browser) {
  return withPage(browser, {}, async (page, problems) => {
    const cdp = await page.context().newCDPSession(page);
    const measure = async (width, zoom) => {
      await cdp.send('Emulation.setDeviceMetricsOverride', {
        width: Math.round(width / zoom), height: Math.round(900 / zoom),
        deviceScaleFactor: zoom, mobile: false,
      });
      // The terminal takes a frame or two to measure its cells and refit.
      let last = null;
      for (let polls = 0; polls < 20; polls++) {
        await page.waitForTimeout(150);
        const now = await page.evaluate(() => ({
          size: window.velmora.fontSize(), columns: window.velmora.columns(),
          view: window.velmora.view(),
          notice: document.getElementById('velmora-notice').hidden ? '' :
            document.getElementById('velmora-notice').textContent,
        }));
        if (last && now.size === last.size && now.columns === last.columns &&
            now.view === last.view) return now;
        last = now;
      }
      return last;
    };
    for (const width of [1024, 1366, 1920]) {
      let previous = 0;
      let unzoomed = 0;
      for (const zoom of [0.9, 1, 1.1, 1.25, 1.5, 2, 3]) {
        const { size, columns, view, notice } = await measure(width, zoom);
        const where = `${width} px wide at ${Math.round(zoom * 100)}%`;
        if (size < 13 || size > 28) problems.push(`${size} px type ${where}`);
        if (size * zoom <= previous) problems.push(`the type does not grow on screen ${where}`);
        if (zoom === 1) unzoomed = size;
        if (zoom >= 2 && size * zoom < 0.9 * zoom * unzoomed) {
          problems.push(`${size} px type ${where} is not ${zoom} times the ${unzoomed} px at 100%`);
        }
        if (view === 'terminal' && columns < LONGEST.columns) {
          problems.push(`${columns} columns of ${size} px ${where}`);
        }
        if (view === 'reading' && !/ingrandimento/.test(notice)) {
          problems.push(`the reading view ${where} without a word why`);
        }
        previous = size * zoom;
      }
    }
    // The longest line fills 1920 px at 29 px; the type leans towards 13 px.
    const back = await measure(1920, 1);
    if (back.size < 22) problems.push(`a 1920 px screen gets ${back.size} px type`);
    if (back.view !== 'terminal') problems.push('zoomed back to 100%, the terminal did not return');
    await cdp.send('Emulation.clearDeviceMetricsOverride');
  });
}

// The phone starts in the reading view and the desktop in the terminal view;
// the switch goes both ways and the output is in both.
function checkViewSwitch(browser) {
  return withPage(browser, {}, async (page, problems) => {
    await waitForPrompt(page);
    const button = page.locator('#velmora-switch');
    await button.click();
    if (await page.evaluate(() => window.velmora.view()) !== 'reading') {
      problems.push('the switch does not show the reading view');
    }
    if (!(await page.locator('#velmora-transcript').isVisible()) ||
        !(await page.locator('#velmora-answer').isVisible()) ||
        await page.locator('#terminal').isVisible()) {
      problems.push('the reading view does not show the text and the field instead of the terminal');
    }
    if (!(await page.locator('#velmora-transcript').innerText()).includes('Benvenuto')) {
      problems.push('the reading view does not hold the output so far');
    }
    await button.click();
    if (await page.evaluate(() => window.velmora.view()) !== 'terminal' ||
        !(await page.locator('#terminal').isVisible())) {
      problems.push('the switch does not bring the terminal back');
    }
  });
}

// A phone starts without the terminal's files; the first switch fetches
// them, and the terminal then shows the session so far and takes answers.
function checkTerminalOnDemand(browser) {
  const fetched = (page, file) => page.evaluate((name) => performance.getEntriesByType('resource')
    .some((entry) => new URL(entry.name).pathname.endsWith(`/${name}`)), file);
  return withPage(browser, { device: 'phone' }, async (page, problems) => {
    const field = page.getByRole('textbox', { name: /^Risposta/ });
    await field.fill('1');
    await field.press('Enter');
    await waitUntilIdle(page);
    if (await fetched(page, 'xterm.js.gz') || await page.evaluate(() => 'Terminal' in window)) {
      problems.push('a phone loaded the terminal before it was asked for');
    }
    await page.locator('#velmora-switch').tap();
    await page.waitForFunction(() => window.velmora.view() === 'terminal' &&
      window.velmora.screen().includes('Benvenuto'), null, { timeout: WAIT_MS })
      .catch(() => problems.push('the terminal does not show the session so far'));
    await page.evaluate(() => window.velmora.type('1\n8\n-5\n'));
    await waitUntilIdle(page);
    const line = 'Dec: -5 --> Ca2: 11111011';
    if (!(await page.evaluate(() => window.velmora.screen())).includes(line) ||
        !(await page.evaluate(() => window.velmora.stdout())).includes(line)) {
      problems.push('the terminal opened late does not take answers');
    }
  });
}

// ?seed=N: the page says the seed is in force, and the exercises draw what
// the console program draws with --seed=N, although the page's clock is
// pinned elsewhere.
function checkSeed(browser, velmora) {
  const input = '3 1 2 4 -5\n3 2 1 4 1001 0\n4\n';
  return withPage(browser, { query: '?seed=2026' }, async (page, problems) => {
    const note = await page.locator('#velmora-seed');
    if (!(await note.isVisible()) || !(await note.innerText()).includes('2026')) {
      problems.push('the page does not show the seed');
    }
    await page.keyboard.type(input.replace(/\n/g, ' '));
    await page.keyboard.press('Enter');
    if (await waitUntilIdle(page) !== 0) problems.push('the exercises did not end with the quit entry');
    const native = spawnSync(velmora, ['--seed=2026'], { input, timeout: 10000 });
    if (native.status !== 0) {
      problems.push(`${velmora} --seed=2026 ended with status ${native.status}`);
      return;
    }
    const actual = Buffer.from(await page.evaluate(() => window.velmora.stdout()), 'latin1');
    if (!actual.equals(native.stdout)) {
      problems.push(`the exercises differ from --seed=2026: ${firstDifference(actual, native.stdout)}`);
    }
  });
}

// The page starts the program only once the loader has compiled it, and
// each session is a fresh instance of that compiled program (the loader's
// instantiateWasm), not a second download.
function checkLoaderContract(browser) {
  const init = () => {
    let create;
    Object.defineProperty(window, 'createVelmora', {
      configurable: true,
      set: (value) => { create = value; },
      get: () => (options) => {
        window.startedWithLoader = typeof options.instantiateWasm === 'function';
        return create(options);
      },
    });
  };
  return withPage(browser, { init }, async (page, problems) => {
    await waitForPrompt(page);
    if (!(await page.evaluate(() => window.startedWithLoader))) {
      problems.push('the program was not started from the loader\'s compiled module');
    }
  });
}

async function takeScreenshot(browser, file) {
  await withPage(browser, { viewport: { width: 900, height: 560 } }, async (page) => {
    // An addition that overflows, answered prompt by prompt.
    for (const answer of ['2', '2', '4', '0101', '0011', '1']) {
      await waitForPrompt(page);
      await page.keyboard.type(answer);
      await page.keyboard.press('Enter');
    }
    await waitForPrompt(page);
    // Drawn by the next two frames.
    await page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.screenshot({ path: file });
  });
}

async function main() {
  const site = path.resolve(option('--site', path.join(ROOT, 'build-web', 'site')));
  const screenshot = option('--screenshot', null);
  const phoneScreenshot = option('--phone-screenshot', null);
  const velmora = option('--velmora', path.join(ROOT, 'build', 'velmora'));
  const echo = download.echoOracle(velmora);
  const server = option('--url', null) ? null : await serveFolder(site);
  const base = server ? `http://127.0.0.1:${server.address().port}` :
    option('--url', null).replace(/\/(index\.html)?$/, '');
  const chrome = await chromium.launch({
    executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_ARGS,
  });
  const contexts = {};
  for (const [name, device] of Object.entries(DEVICES)) {
    contexts[name] = await chrome.newContext({ ...device, acceptDownloads: true });
    await contexts[name].grantPermissions(['clipboard-read', 'clipboard-write'], { origin: base });
    await contexts[name].addInitScript(`Date.now = () => ${PINNED_CLOCK_MS};`);
  }
  const browser = new Browser(contexts, base);
  console.log(echo.description);

  // The transcripts are engines_test.js's, played there in every engine.
  const cases = [['page.line_editing', () => checkLineEditing(browser)]];
  cases.push(['page.restart', () => checkRestart(browser)]);
  cases.push(['page.resizing', () => checkResizing(browser)]);
  cases.push(['page.font_fit', () => checkFontFit(browser)]);
  cases.push(['page.view_switch', () => checkViewSwitch(browser)]);
  cases.push(['page.terminal_on_demand', () => checkTerminalOnDemand(browser)]);
  if (fs.existsSync(velmora)) cases.push(['page.seed', () => checkSeed(browser, velmora)]);
  cases.push(['page.loader_contract', () => checkLoaderContract(browser)]);
  cases.push(...readingView.cases(browser));
  cases.push(...keys.cases(browser));
  cases.push(...accessibility.cases(browser));
  cases.push(...download.cases(browser, echo));
  cases.push(...enterOnce.cases(browser));

  const only = option('--only', '');
  const chosen = cases.filter(([name]) => name.includes(only));

  let passed = 0;
  let failed = 0;
  const started = Date.now();
  try {
    ({ passed, failed } = await runChecks(chosen));
    if (screenshot) await takeScreenshot(browser, screenshot);
    if (phoneScreenshot) await readingView.takeScreenshot(browser, phoneScreenshot);
  } finally {
    await chrome.close();
    if (server) server.close();
  }
  console.log(`${passed} passed, ${failed} failed in ${Math.round((Date.now() - started) / 1000)} s`);
  process.exitCode = failed === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
