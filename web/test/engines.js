// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The three browser engines the page is checked in, each behind the same few
// calls the checks use (a subset of playwright-core's Page): Chromium through
// playwright-core, Firefox through puppeteer-core over WebDriver BiDi, WebKit
// (WebKitGTK's MiniBrowser) through selenium-webdriver and WebKitWebDriver on
// a private Xvfb display. Keys are real key events in every engine: the
// driver's, not events made up in the page.
//
// An engine gives pages for a device ('desktop' or 'phone'), optionally
// with JavaScript off ({ javaScript: false }); a page has goto(url),
// reload(), url(), evaluate(fn, arg), waitForFunction(fn, arg, {timeout}),
// keyboard.type(text), keyboard.press(key) ('Enter', 'Backspace',
// 'Control+D'), focus(selector), click(selector) (a tap on the phone where
// the engine has touch), setViewport({width, height}), zoom(factor),
// leaveAsks(), waitForTimeout(ms) and close(); problems() lists page errors,
// console errors and requests to other hosts so far.
//
// leaveAsks() closes the page as a person would, answering "stay" if the
// browser asks first; it tells whether the browser asked and whether the
// page is still open, or null where the driver cannot see the question.
//
// setViewport({width, height}) sizes the page's viewport, and zoom(factor)
// zooms the page as the browser's zoom would (1 for none), resolving to the
// factor applied: emulated in Chromium and Firefox, which show a zoom as a
// viewport that many times narrower at that devicePixelRatio, and real in
// WebKit, whose zoom leaves devicePixelRatio alone (its steps of 1.2 make
// 200% a 207% and 300% a 299%). launch('firefox', {realZoom: true}) zooms
// Firefox for real too.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');

const ENGINES = ['chromium', 'firefox', 'webkit'];
const CHROMIUM_ARGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];
const PHONE = { width: 390, height: 844 };
const DESKTOP = { width: 1000, height: 700 };
const POLL_MS = 50;

// Errors and stray requests seen from inside the page, for engines whose
// driver does not report them: set up before the page's own scripts run.
const WATCH_PAGE = `(() => {
  const problems = [];
  window.velmoraTestProblems = problems;
  addEventListener('error', (event) => problems.push('page error: ' + event.message));
  addEventListener('unhandledrejection', (event) =>
    problems.push('page error: ' + (event.reason && event.reason.message || event.reason)));
  const error = console.error.bind(console);
  console.error = (...args) => { problems.push('console error: ' + args.join(' ')); error(...args); };
})();`;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function pollUntil(test, timeout, what) {
  const until = Date.now() + timeout;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
    await sleep(POLL_MS);
  }
}

// 'Control+D' as the modifiers held and the key pressed.
function chord(key) {
  const parts = key.split('+');
  return { modifiers: parts.slice(0, -1), key: parts[parts.length - 1] };
}

// ---- Chromium ---------------------------------------------------------------

async function launchChromium({ init = '' } = {}) {
  const { chromium } = require('playwright-core');
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_ARGS,
  });
  const devices = {
    desktop: { viewport: DESKTOP },
    phone: { viewport: PHONE, isMobile: true, hasTouch: true },
  };
  return {
    name: 'chromium',
    async newPage(device, { javaScript = true } = {}) {
      const context = await browser.newContext({ ...devices[device], javaScriptEnabled: javaScript });
      if (init) await context.addInitScript(init);
      const page = await context.newPage();
      const problems = watchEvents(page, (request) => request.url());
      page.problems = () => problems;
      const close = page.close.bind(page);
      page.close = async () => {
        if (!page.isClosed()) await close();
        await context.close();
      };
      page.focus = (selector) => page.locator(selector).focus();
      page.click = (selector) => (device === 'phone' ? page.tap(selector) : page.locator(selector).click());
      page.leaveAsks = () => leaveAsking(page, () => close({ runBeforeUnload: true }));
      emulateZoom(page, await context.newCDPSession(page), devices[device]);
      return page;
    },
    close: () => browser.close(),
  };
}

// Chromium's zoom through the DevTools protocol, as a viewport `factor` times
// narrower and lower at a devicePixelRatio of `factor`. Once zoomed, the
// override stays, at 1 for none: clearing it would drop playwright's own.
function emulateZoom(page, cdp, { viewport, isMobile = false }) {
  let size = viewport;
  let factor = 1;
  let zoomed = false;
  const apply = async () => {
    await page.setViewportSize(size);
    if (!zoomed) return;
    await cdp.send('Emulation.setDeviceMetricsOverride', {
      width: Math.round(size.width / factor), height: Math.round(size.height / factor),
      deviceScaleFactor: factor, mobile: isMobile,
    });
  };
  page.setViewport = async ({ width, height }) => { size = { width, height }; await apply(); };
  page.zoom = async (zoom) => {
    factor = zoom;
    zoomed = zoomed || zoom !== 1;
    await apply();
    return factor;
  };
}

// Closes a playwright or puppeteer page as a person would, answering "stay"
// to the browser's question if it comes: whichever happens first, the
// question or the page closing, tells.
async function leaveAsking(page, closeAsking) {
  const outcome = new Promise((resolve) => {
    page.once('dialog', async (dialog) => {
      await dialog.dismiss();
      resolve(dialog.type() === 'beforeunload');
    });
    page.once('close', () => resolve(false));
    setTimeout(() => resolve(false), 10000);
  });
  await closeAsking();
  const asked = await outcome;
  return { asked, open: !page.isClosed() };
}

// Page errors, console errors and requests, as playwright and puppeteer report them.
function watchEvents(page, urlOf) {
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('request', (request) => {
    const url = urlOf(request);
    if (!/^http:\/\/127\.0\.0\.1:\d+\//.test(url) && !url.startsWith('data:')) {
      problems.push(`request to ${url}`);
    }
  });
  return problems;
}

// ---- Firefox ----------------------------------------------------------------

// A coarse primary pointer (Firefox's preferences: 1 is coarse, 2 fine, 4
// hover) makes the page a touch phone's: the reading view and the keypad.
const FIREFOX_PREFS = {
  phone: { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 },
  desktop: {},
};

// With `realZoom`, Firefox runs with a window, on a display of its own, and
// zooms as Ctrl+plus does; otherwise it runs headless and zoom is emulated.
async function launchFirefox({ init = '', realZoom = false } = {}) {
  const puppeteer = require('puppeteer-core');
  const browsers = {};
  const { xvfb, display } = realZoom ? await startXvfb() : {};
  const browserFor = async (device, javaScript) => {
    const key = `${device}${javaScript ? '' : ' without JavaScript'}`;
    if (!browsers[key]) {
      browsers[key] = await puppeteer.launch({
        browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: !realZoom,
        env: realZoom ? { ...process.env, DISPLAY: display } : process.env,
        protocol: 'webDriverBiDi', extraPrefsFirefox: {
          'browser.shell.checkDefaultBrowser': false, ...FIREFOX_PREFS[device],
          ...(javaScript ? {} : { 'javascript.enabled': false }),
        },
      });
    }
    return browsers[key];
  };
  return {
    name: 'firefox',
    async newPage(device, { javaScript = true } = {}) {
      const browser = await browserFor(device, javaScript);
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      if (init) await page.evaluateOnNewDocument(init);
      const problems = watchEvents(page, (request) => request.url());
      const wrapped = wrapPuppeteer(page, context, problems, device === 'phone');
      await wrapped.setViewport(device === 'phone' ? PHONE : DESKTOP);
      if (realZoom) {
        // Firefox's zoom steps: 110% to 200% by tens, then 220% to 300% by twenties.
        wrapped.zoom = async (factor) => {
          await page.bringToFront();
          return zoomWindow(wrapped.evaluate, display, factor, () => devicePixelRatio);
        };
      }
      return wrapped;
    },
    async close() {
      for (const browser of Object.values(browsers)) await browser.close();
      if (xvfb) xvfb.kill();
    },
  };
}

function wrapPuppeteer(page, context, problems, hasTouch) {
  // Firefox's zoom, emulated over WebDriver BiDi: a devicePixelRatio of
  // `factor` in a viewport that many times smaller. (Its real zoom, Ctrl+plus,
  // needs a window: Firefox with a display, and xdotool, as for WebKit.)
  let size = null;
  let factor = 1;
  // A devicePixelRatio set, even of 1, would hold against a real zoom.
  const apply = () => page.setViewport({
    width: Math.round(size.width / factor), height: Math.round(size.height / factor),
    deviceScaleFactor: factor === 1 ? undefined : factor, hasTouch,
  });
  return {
    setViewport: ({ width, height }) => { size = { width, height }; return apply(); },
    zoom: async (zoom) => { factor = zoom; await apply(); return factor; },
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    url: () => page.url(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitForFunction: (fn, arg, { timeout } = {}) =>
      page.waitForFunction(fn, { timeout, polling: POLL_MS }, arg),
    waitForTimeout: sleep,
    focus: (selector) => page.focus(selector),
    click: (selector) => (hasTouch ? page.tap(selector) : page.click(selector)),
    leaveAsks: () => leaveAsking(page, () => page.close({ runBeforeUnload: true })),
    keyboard: {
      type: (text) => page.keyboard.type(text),
      async press(key) {
        const { modifiers, key: main } = chord(key);
        for (const modifier of modifiers) await page.keyboard.down(modifier);
        await page.keyboard.press(modifiers.length ? main.toLowerCase() : main);
        for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
      },
    },
    problems: () => problems,
    close: async () => {
      if (!page.isClosed()) await page.close();
      await context.close();
    },
  };
}

// ---- WebKit -----------------------------------------------------------------

// A display of its own, so that nothing else on the machine is drawn on and
// no desktop is needed.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let said = '';
    xvfb.on('error', reject);
    xvfb.stdio[3].on('data', (data) => {
      said += data;
      if (said.includes('\n')) resolve({ xvfb, display: `:${said.trim()}` });
    });
  });
}

// A browser window's own keys, which the drivers cannot press (theirs go to
// the page), pressed by xdotool on the window showing `evaluate`'s page,
// found by a title given to the page for the moment.
async function pressOnWindow(evaluate, display, keys) {
  const { execFileSync } = require('child_process');
  const xdotool = (args) => {
    try {
      return execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: display } }).toString();
    } catch (error) {
      if (error.code === 'ENOENT') throw new Error('no xdotool: sh scripts/install-deps.sh browser');
      return '';
    }
  };
  const title = await evaluate(() => document.title);
  const mark = `velmora-window-${process.pid}-${Date.now()}`;
  await evaluate((text) => { document.title = text; }, mark);
  const window = await pollUntil(() => xdotool(['search', '--name', mark]).split('\n')[0],
    5000, 'the page\'s window');
  await evaluate((text) => { document.title = text; }, title);
  xdotool(['windowfocus', '--sync', window, 'key', '--clearmodifiers', ...keys]);
}

// A real zoom: Ctrl+0, then Ctrl+plus (or Ctrl+minus) until `zoomNow()` in
// the page, the browser's zoom, reaches `factor` as near as the browser's
// steps allow; resolves to the zoom reached.
async function zoomWindow(evaluate, display, factor, zoomNow) {
  await pressOnWindow(evaluate, display, ['ctrl+0']);
  let zoom = await pollUntil(async () => {
    const now = await evaluate(zoomNow);
    return Math.abs(now - 1) < 0.01 && now;
  }, 5000, 'the zoom to go back to 100%');
  const key = factor > 1 ? 'ctrl+plus' : 'ctrl+minus';
  const further = (at) => (factor > 1 ? at * 1.04 < factor : at / 1.04 > factor);
  for (let presses = 0; further(zoom) && presses < 20; presses++) {
    const before = zoom;
    await pressOnWindow(evaluate, display, [key]);
    zoom = await pollUntil(async () => {
      const now = await evaluate(zoomNow);
      return Math.abs(now - before) > 0.01 && now;
    }, 5000, `the zoom to move from ${before}`);
  }
  return zoom;
}

function freePort() {
  const net = require('net');
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function miniBrowser() {
  const found = ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib']
    .flatMap((dir) => ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0']
      .map((name) => path.join(dir, name, 'MiniBrowser')))
    .find((file) => fs.existsSync(file));
  if (!found) throw new Error('no MiniBrowser: install webkit2gtk-driver (sh scripts/install-deps.sh browser)');
  return found;
}

async function launchWebKit({ init = '' } = {}) {
  const { Builder, Key } = require('selenium-webdriver');
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  const env = { ...process.env, DISPLAY: display };
  // Without a GPU, WebKitGTK's compositing draws nothing.
  env.WEBKIT_DISABLE_COMPOSITING_MODE = '1';
  const server = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: 'ignore' });
  await pollUntil(() => fetch(`http://127.0.0.1:${port}/status`).then((r) => r.ok, () => false),
    10000, 'WebKitWebDriver');
  const binary = miniBrowser();
  const KEYS = { Enter: Key.ENTER, Backspace: Key.BACK_SPACE, Control: Key.CONTROL, Shift: Key.SHIFT };
  const sessions = new Set();
  return {
    name: 'webkit',
    async newPage(device, { javaScript = true } = {}) {
      // With JavaScript off the driver's own scripts still run.
      const args = ['--automation', ...(javaScript ? [] : ['--enable-javascript=false'])];
      // A MiniBrowser that never answers its driver (seen with two suites
      // running WebKit at once) would otherwise hold the run until CI's limit.
      let timer;
      const driver = await Promise.race([
        new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary, args },
        }).build(),
        new Promise((resolve, reject) => {
          timer = setTimeout(() => reject(new Error('MiniBrowser did not start within 60 s')), 60000);
        }),
      ]).finally(() => clearTimeout(timer));
      sessions.add(driver);
      const page = wrapSelenium(driver, init, KEYS, async () => {
        sessions.delete(driver);
        await driver.quit();
      }, display);
      await page.setViewport(device === 'phone' ? PHONE : DESKTOP);
      return page;
    },
    async close() {
      for (const driver of sessions) await driver.quit().catch(() => {});
      server.kill();
      xvfb.kill();
    },
  };
}

function wrapSelenium(driver, init, KEYS, quit, display) {
  const { By } = require('selenium-webdriver');
  let problems = [];
  let zoomed = 1;
  // A script, with one argument, run in the page and awaited there.
  const evaluate = async (fn, arg) => {
    const result = await driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       Promise.resolve().then(() => (${fn})(arguments[0]))
         .then((value) => done({ value: value === undefined ? null : value }),
               (error) => done({ error: String(error && error.message || error) }));`,
      arg === undefined ? null : arg);
    if (result.error !== undefined) throw new Error(result.error);
    return result.value;
  };
  // Errors the page noted, and requests that left 127.0.0.1, kept across navigations.
  const collect = async () => {
    const seen = await driver.executeScript(`return [window.velmoraTestProblems || [],
      performance.getEntriesByType('resource').map((entry) => entry.name)]`).catch(() => [[], []]);
    const stray = seen[1].filter((url) => !/^(http:\/\/127\.0\.0\.1:\d+\/|data:|blob:)/.test(url));
    problems = [...new Set([...problems, ...seen[0], ...stray.map((url) => `request to ${url}`)])];
  };
  // WebKitWebDriver has no script run before the page's own: the test's
  // server puts `init` into index.html instead (see static_server.js).
  const load = async (url) => {
    await collect();
    await driver.get(url);
  };
  return {
    // The window's frame takes some of the size: the page gets the size asked
    // for, in pixels at 100%, and resolves to the size it got. MiniBrowser's
    // window is at least 447 pixels wide.
    async setViewport(size) {
      const rect = driver.manage().window();
      const inner = () => evaluate((zoom) => [innerWidth * zoom, innerHeight * zoom], zoomed);
      await rect.setRect({ x: 0, y: 0, ...size });
      const first = await inner();
      await rect.setRect({ width: 2 * size.width - first[0], height: 2 * size.height - first[1] });
      const got = await inner();
      return { width: Math.round(got[0]), height: Math.round(got[1]) };
    },
    // MiniBrowser's zoom (steps of 1.2, up to 3) leaves devicePixelRatio
    // alone; its window, which has no side frame without a window manager,
    // keeps its width while the viewport's narrows.
    async zoom(factor) {
      zoomed = await zoomWindow(evaluate, display, factor, () => outerWidth / innerWidth);
      return zoomed;
    },
    goto: load,
    reload: async () => { await collect(); await driver.navigate().refresh(); },
    url: () => driver.getCurrentUrl(),
    evaluate,
    async waitForFunction(fn, arg, { timeout = 20000 } = {}) {
      return pollUntil(() => evaluate(fn, arg), timeout, 'the page');
    },
    waitForTimeout: sleep,
    focus: async (selector) => driver.findElement(By.css(selector)).then((element) =>
      driver.executeScript('arguments[0].focus()', element)),
    click: async (selector) => (await driver.findElement(By.css(selector))).click(),
    // WebDriver classic accepts a question before leaving on its own.
    leaveAsks: async () => null,
    keyboard: {
      type: (text) => driver.actions().sendKeys(text).perform(),
      async press(key) {
        const { modifiers, key: main } = chord(key);
        let actions = driver.actions();
        for (const modifier of modifiers) actions = actions.keyDown(KEYS[modifier]);
        actions = actions.sendKeys(KEYS[main] || main.toLowerCase());
        for (const modifier of modifiers.reverse()) actions = actions.keyUp(KEYS[modifier]);
        await actions.perform();
      },
    },
    problems: () => problems,
    async close() {
      await collect();
      await quit();
    },
    init,
  };
}

const LAUNCHERS = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };

function launch(name, options) {
  if (!LAUNCHERS[name]) throw new Error(`no engine ${name}: one of ${ENGINES.join(', ')}`);
  return LAUNCHERS[name](options);
}

module.exports = { ENGINES, WATCH_PAGE, launch, pollUntil };
