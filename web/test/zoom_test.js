// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The type follows the browser's zoom in every engine: on a 1366x768 screen,
// at 200% the dialogue's type is at least 1.8 times its size at 100% on
// screen; at 300%, where 84 columns no longer fit, the page shows the reading
// view and says why; at 100% again the terminal returns; and resizing the
// window is no zoom. WebKit zooms for real (its zoom leaves devicePixelRatio
// alone, which the page must see through), Chromium and Firefox emulated;
// --real-zoom zooms Firefox for real too.
// node web/test/zoom_test.js [--engine NAME] [--site DIR] [--real-zoom]
'use strict';

const path = require('path');
const { launch, WATCH_PAGE } = require('./engines');
const { serveFolder } = require('./static_server');
const { runChecks } = require('./checks');

const ROOT = path.resolve(__dirname, '..', '..');
const SCREEN = { width: 1366, height: 768 };

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}

const state = () => ({
  size: window.velmora.fontSize(), view: window.velmora.view(),
  notice: document.getElementById('velmora-notice').hidden ? '' :
    document.getElementById('velmora-notice').textContent,
});

// The terminal takes a frame or two to measure its cells and refit.
async function settled(page) {
  let last = null;
  for (let polls = 0; polls < 25; polls++) {
    await page.waitForTimeout(150);
    const now = await page.evaluate(state);
    if (last && now.size === last.size && now.view === last.view) return now;
    last = now;
  }
  return last;
}

async function openAt(engine, url, viewport) {
  const page = await engine.newPage('desktop');
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(() => window.velmora && window.velmora.view() === 'terminal',
    undefined, { timeout: 30000 });
  return page;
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
    const { failed } = await runChecks([[`${engineName}.zoom`, checkZoom(engine, url)]], {});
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
