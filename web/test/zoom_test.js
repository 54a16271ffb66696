// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The type follows the browser's zoom in every engine: on a 1366x768 screen,
// at 200% the dialogue's type is at least 1.8 times its size at 100% on
// screen; at 300%, where the longest line no longer fits, the page shows the
// reading view and says why; at 100% again the terminal returns; and resizing
// the window is no zoom. WebKit zooms for real (its zoom leaves
// devicePixelRatio alone, which the page must see through), Chromium and
// Firefox emulated; --real-zoom zooms Firefox for real too.
//
// And whole lines at every width: at 640, 683 (half a laptop's screen), 700,
// 760 and 1366 px, opened so and resized to it mid-session, the terminal
// shows only with room for the dialogue's longest line (longest_line.js),
// and the reading view only where the terminal, chosen by the switch, would
// break it, saying why; the choice holds; a tablet turned upright and back
// goes to the reading view and back to the terminal.
// node web/test/zoom_test.js [--engine NAME] [--site DIR] [--real-zoom] [--only TEXT]
'use strict';

const path = require('path');
const { launch, WATCH_PAGE } = require('./engines');
const { serveFolder } = require('./static_server');
const { runChecks } = require('./checks');
const { longestFixedLine } = require('./longest_line');

const ROOT = path.resolve(__dirname, '..', '..');
const SCREEN = { width: 1366, height: 768 };
const WIDTHS = [640, 683, 700, 760, 1366];
const TABLET = { width: 1024, height: 768 };
const LONGEST = longestFixedLine(path.join(ROOT, 'tests', 'transcripts'));

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}

const state = () => ({
  size: window.velmora.fontSize(), view: window.velmora.view(), columns: window.velmora.columns(),
  notice: document.getElementById('velmora-notice').hidden ? '' :
    document.getElementById('velmora-notice').textContent,
});

// The terminal takes a frame or two to measure its cells and refit.
async function settled(page) {
  let last = null;
  for (let polls = 0; polls < 25; polls++) {
    await page.waitForTimeout(150);
    const now = await page.evaluate(state);
    if (last && now.size === last.size && now.view === last.view && now.columns === last.columns) {
      return now;
    }
    last = now;
  }
  return last;
}

async function openAt(engine, url, viewport, view = 'terminal', device = 'desktop') {
  const page = await engine.newPage(device);
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction((wanted) => window.velmora && (!wanted || window.velmora.view() === wanted),
    view, { timeout: 30000 });
  await page.evaluate(() => window.velmora.ready);
  return page;
}

// Whole lines in the view shown `where`: a terminal with room for the longest
// line, or the reading view with the page's word why.
function wholeLines({ view, columns, notice }, where, reason) {
  if (view === 'terminal' && columns < LONGEST.columns) {
    return [`${where}: the terminal has ${columns} columns, the longest line ${LONGEST.columns}`];
  }
  if (view === 'reading' && !reason.test(notice)) {
    return [`${where}: the reading view, notice "${notice}"`];
  }
  return [];
}

// The reading view shown for want of room is the student's to leave: the
// terminal then comes, stays, and is as narrow as the page said.
async function chooseTerminal(page, where) {
  await page.click('#velmora-switch');
  const chosen = await settled(page);
  const problems = [];
  if (chosen.view !== 'terminal') problems.push(`${where}: the switch did not keep the terminal`);
  else if (chosen.columns >= LONGEST.columns) {
    problems.push(`${where}: the reading view, yet the terminal has room (${chosen.columns} columns)`);
  } else if (!/a capo/.test(chosen.notice)) {
    problems.push(`${where}: the chosen terminal breaks lines without a word ("${chosen.notice}")`);
  }
  return problems;
}

const NARROW = /larghezza/;

// Opened at each width, then one page resized through them mid-session.
function checkWidths(engine, url) {
  return async () => {
    const problems = [];
    const opened = {};
    for (const width of WIDTHS) {
      // WebKit drives one page at a time.
      const page = await openAt(engine, url, { width, height: SCREEN.height }, null);
      try {
        const now = await settled(page);
        opened[width] = now.view;
        problems.push(...wholeLines(now, `opened at ${width} px`, NARROW));
        if (now.view === 'reading') problems.push(...await chooseTerminal(page, `opened at ${width} px`));
        problems.push(...await page.evaluate(() => window.velmoraTestProblems || []), ...page.problems());
      } finally {
        await page.close();
      }
    }
    if (opened[683] !== 'reading') problems.push('opened at 683 px: the terminal, whose lines break');
    if (opened[1366] !== 'terminal') problems.push('opened at 1366 px: no terminal');
    const page = await openAt(engine, url, SCREEN);
    try {
      for (const width of [...WIDTHS.slice().reverse(), ...WIDTHS]) {
        await page.setViewport({ width, height: SCREEN.height });
        const now = await settled(page);
        const where = `resized to ${width} px`;
        problems.push(...wholeLines(now, where, NARROW));
        if (now.view !== opened[width]) problems.push(`${where}: the ${now.view} view, opened there the ${opened[width]}`);
      }
      await page.setViewport(SCREEN);
      const back = await settled(page);
      if (back.view !== 'terminal' || back.notice) {
        problems.push(`widened again: the ${back.view} view, notice "${back.notice}"`);
      }
      problems.push(...await page.evaluate(() => window.velmoraTestProblems || []), ...page.problems());
    } finally {
      await page.close();
    }
    return [...new Set(problems)];
  };
}

// A tablet in the terminal view turned upright: the reading view, saying why;
// turned back: the terminal again.
function checkTurned(engine, url) {
  return async () => {
    const problems = [];
    const page = await openAt(engine, url, TABLET, null, 'phone');
    try {
      if ((await settled(page)).view === 'reading') await page.click('#velmora-switch');
      const sideways = await settled(page);
      if (sideways.view !== 'terminal') problems.push(`at ${TABLET.width} px: the ${sideways.view} view`);
      await page.setViewport({ width: TABLET.height, height: TABLET.width });
      const upright = await settled(page);
      problems.push(...wholeLines(upright, `turned to ${TABLET.height} px`, NARROW));
      if (upright.view !== 'reading') problems.push(`turned to ${TABLET.height} px: the ${upright.view} view`);
      await page.setViewport(TABLET);
      const back = await settled(page);
      if (back.view !== 'terminal' || back.notice) {
        problems.push(`turned back: the ${back.view} view, notice "${back.notice}"`);
      }
      problems.push(...await page.evaluate(() => window.velmoraTestProblems || []), ...page.problems());
    } finally {
      await page.close();
    }
    return [...new Set(problems)];
  };
}

function checkZoom(engine, url) {
  return async () => {
    const problems = [];
    const page = await openAt(engine, url, SCREEN);
    try {
      const unzoomed = await settled(page);
      for (const asked of [2, 3]) {
        const zoom = await page.zoom(asked);
        const { size, view, notice } = await settled(page);
        const where = `at ${Math.round(zoom * 100)}% of ${SCREEN.width} px`;
        if (size * zoom < 0.9 * zoom * unzoomed.size) {
          problems.push(`${size} px type ${where}: ${(size * zoom / unzoomed.size).toFixed(2)} ` +
            `times the ${unzoomed.size} px at 100% on screen`);
        }
        if (asked === 3 && (view !== 'reading' || !/ingrandimento/.test(notice))) {
          problems.push(`the ${view} view ${where}, notice "${notice}"`);
        }
      }
      await page.zoom(1);
      const back = await settled(page);
      if (back.view !== 'terminal' || back.size !== unzoomed.size) {
        problems.push(`back at 100%: the ${back.view} view, ${back.size} px type`);
      }
      await page.setViewport({ width: 1000, height: 700 });
      const resized = await settled(page);
      problems.push(...await page.evaluate(() => window.velmoraTestProblems));
      await page.close();
      // WebKit drives one page at a time.
      const fresh = await openAt(engine, url, { width: 1000, height: 700 });
      const opened = await settled(fresh);
      await fresh.close();
      if (resized.size !== opened.size) {
        problems.push(`resized to 1000 px, ${resized.size} px type; opened there, ${opened.size} px`);
      }
      return [...new Set([...problems, ...page.problems(), ...fresh.problems()])];
    } catch (error) {
      await page.close().catch(() => {});
      throw error;
    }
  };
}

async function main() {
  const engineName = option('--engine', 'chromium');
  const site = path.resolve(option('--site', path.join(ROOT, 'build-web', 'site')));
  const realZoom = process.argv.includes('--real-zoom');
  // Errors the page sees itself, such as ResizeObserver's loop limit, which
  // not every driver reports. WebKitWebDriver runs no script before the
  // page's: the server puts it in.
  const webkit = engineName === 'webkit';
  const server = await serveFolder(site, { inject: webkit ? WATCH_PAGE : '' });
  const engine = await launch(engineName, { realZoom, init: webkit ? '' : WATCH_PAGE });
  try {
    const url = `http://127.0.0.1:${server.address().port}/`;
    const only = option('--only', '');
    const { failed } = await runChecks([
      [`${engineName}.zoom`, checkZoom(engine, url)],
      [`${engineName}.widths`, checkWidths(engine, url)],
      [`${engineName}.turned`, checkTurned(engine, url)],
    ].filter(([name]) => name.includes(only)), {});
    process.exitCode = failed === 0 ? 0 : 1;
  } finally {
    await engine.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
