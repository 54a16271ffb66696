// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page as a student meets it when things matter, in any engine
// (engines.js): the program's reply in view after each answer (the verdict
// and the procedure's start, not the next menu), every session of the visit
// in the download, a question before leaving with answers given, each
// failure explained in Italian with a way on (the failures made by the
// test's server, the same for every engine), a layout that stays put while
// the program loads, and the type following the browser's zoom.
'use strict';

const fs = require('fs');
const path = require('path');
const { WAIT_MS, waitUntilIdle, waitForPrompt, pageReady } = require('./page_driver');
const { axeViolations } = require('./accessibility_test');

const TRANSCRIPTS = path.resolve(__dirname, '..', '..', 'tests', 'transcripts');
const CLOSING = '[Velmora terminato';
const SMALL_PHONE = { width: 320, height: 568 };
const FIRST_MENU_ANSWERED = 'Quale conversione vuoi effettuare?';

// A fresh page of `device` at `url`; `check` runs on it (once the program
// waits, unless `ready` is false), and whatever the engine saw going wrong
// joins the problems, except what the check made happen (`expected`).
async function onPage(engine, options, check) {
  const {
    device = 'desktop', url, ready = true, javaScript = true, viewport = null, expected = null,
  } = options;
  const page = await engine.newPage(device, { javaScript });
  const problems = [];
  try {
    if (viewport) await page.setViewport(viewport);
    await page.goto(url);
    if (ready) await pageReady(page);
    await check(page, problems);
  } finally {
    await page.close();
  }
  return [...problems, ...page.problems().filter((problem) => !(expected && expected.test(problem)))];
}

// The same on a server of its own whose `route` decides the fate of each
// file (static_server.js); the page may never become ready.
async function onRoutedPage(engine, site, { route, query = '', ...options }, check) {
  const server = await site.serve(route);
  try {
    const url = `http://127.0.0.1:${server.address().port}/index.html${query}`;
    return await onPage(engine, { ready: false, ...options, url }, check);
  } finally {
    server.close();
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Files held back until the check has looked at the page without them:
// route(name) waits for open() for the names `pattern` matches.
function gate(pattern) {
  let open;
  const opened = new Promise((resolve) => { open = resolve; });
  const route = async (name) => {
    if (pattern.test(name)) await opened;
    return undefined;
  };
  return { route, open };
}

// An answer as a student gives it: into the field, or into the terminal,
// then Enter.
async function answer(page, view, text) {
  if (view === 'reading') await page.focus('#velmora-answer');
  if (text) await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

function isShown(selector) {
  const element = document.querySelector(selector);
  return element !== null && element.getClientRects().length > 0 &&
    getComputedStyle(element).visibility !== 'hidden';
}

const textOf = (page, selector) => page.evaluate((chosen) => {
  const element = document.querySelector(chosen);
  return element ? element.innerText : '';
}, selector);

// The first line of what the program wrote after `before`, trimmed.
function firstLineAfter(before, after) {
  const line = after.slice(before.length).split('\n').find((row) => row.trim() !== '');
  return line === undefined ? null : line.trim();
}

// Where `line` (the first occurrence from `from` on) and the last line of the
// transcript are on screen, and the bottom of the room left for them.
function placeInReadingView([line, from]) {
  const root = document.getElementById('velmora-transcript');
  const at = root.textContent.indexOf(line, from);
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  let offset = 0;
  let node = walker.nextNode();
  while (node && offset + node.length <= at) {
    offset += node.length;
    node = walker.nextNode();
  }
  const range = document.createRange();
  range.setStart(node, at - offset);
  range.setEnd(node, Math.min(node.length, at - offset + line.length));
  const whole = document.createRange();
  whole.selectNodeContents(root);
  const rows = whole.getClientRects();
  const form = document.getElementById('velmora-answer-form').getBoundingClientRect().top;
  return {
    top: range.getBoundingClientRect().top, bottom: range.getBoundingClientRect().bottom,
    promptBottom: rows[rows.length - 1].bottom, limit: Math.min(form, window.innerHeight),
  };
}

// The seeded exercises (wrong answers and their procedures) answered one
// line at a time: after each, the reply's first line is on screen, and when
// the whole reply fits, so is the prompt below it.
function checkReplyInView(engine, site, device, viewport) {
  const lines = fs.readFileSync(path.join(TRANSCRIPTS, 'seeded_exercises.in'), 'latin1')
    .split('\n').filter(Boolean);
  const url = `${site.base}/index.html?seed=2026`;
  return onPage(engine, { device, viewport, url }, async (page, problems) => {
    const view = await page.evaluate(() => window.velmora.view());
    for (const line of lines) {
      await waitForPrompt(page);
      const before = await page.evaluate(() => window.velmora.stdout());
      const from = await page.evaluate(
        () => document.getElementById('velmora-transcript').textContent.length);
      await answer(page, view, line);
      if (await waitUntilIdle(page) !== null) break;
      await page.waitForTimeout(100);
      const first = firstLineAfter(before, await page.evaluate(() => window.velmora.stdout()));
      if (first === null) continue;
      if (view === 'terminal') {
        if (!(await page.evaluate(() => window.velmora.screen())).includes(first)) {
          problems.push(`after "${line}": "${first}" is not on the terminal's screen`);
        }
        continue;
      }
      const place = await page.evaluate(placeInReadingView, [first, from]);
      if (place.top < -1 || place.bottom > place.limit + 1) {
        problems.push(`after "${line}": "${first}" is out of sight (${JSON.stringify(place)})`);
      } else if (place.promptBottom - place.top <= place.limit &&
          place.promptBottom > place.limit + 1) {
        problems.push(`after "${line}": a short reply hides the question below it`);
      } else if (place.promptBottom - place.top > place.limit && place.top > 0.2 * place.limit) {
        problems.push(`after "${line}": a tall reply starts ${Math.round(place.top)} px down, ` +
          'not at the top');
      }
    }
  });
}

// Whether the prompt the program waits at (the last line) is on screen.
function promptInView() {
  if (window.velmora.view() === 'terminal') {
    const out = window.velmora.stdout();
    return window.velmora.screen().trimEnd().endsWith(out.slice(out.lastIndexOf('\n') + 1).trimEnd());
  }
  const whole = document.createRange();
  whole.selectNodeContents(document.getElementById('velmora-transcript'));
  const rows = whole.getClientRects();
  const last = rows[rows.length - 1];
  const form = document.getElementById('velmora-answer-form').getBoundingClientRect().top;
  return last.top >= -1 && last.bottom <= Math.min(form, window.innerHeight) + 1;
}

// Two conversions' worth of output, more than a screen, and a short reply
// (a menu) below it; then the window
// made larger and smaller: the prompt stays in view each time.
function checkResizeKeepsLine(engine, site, device, sizes) {
  return onPage(engine, { device, url: `${site.base}/index.html` }, async (page, problems) => {
    const view = await page.evaluate(() => window.velmora.view());
    for (const line of ['1', '1', '8', '-5', '1', '1', '16', '-300', '1']) {
      await waitForPrompt(page);
      await answer(page, view, line);
    }
    await waitForPrompt(page);
    await page.waitForTimeout(300);
    if (!(await page.evaluate(promptInView))) problems.push('the prompt is out of view before resizing');
    for (const size of sizes) {
      await page.setViewport(size);
      await page.waitForTimeout(300);
      await page.waitForFunction(promptInView, null, { timeout: 5000 }).catch(async () =>
        problems.push(`resized to ${size.width}x${size.height}, the prompt is out of view: ` +
          JSON.stringify(await page.evaluate(() => [window.velmora.view(), innerWidth, innerHeight,
            window.velmora.screen().slice(-300)]))));
    }
  });
}

// The file "Scarica la sessione" hands over, taken from the page as it is
// made (the same in every engine, with no file dialog to answer).
async function takeDownload(page) {
  await page.evaluate(() => {
    window.velmoraTestBlobs = [];
    const make = URL.createObjectURL.bind(URL);
    URL.createObjectURL = (blob) => {
      window.velmoraTestBlobs.push(blob);
      return make(blob);
    };
    document.addEventListener('click', (event) => {
      if (event.target.hasAttribute && event.target.hasAttribute('download')) event.preventDefault();
    }, true);
  });
  await page.click('#velmora-download');
  await page.waitForFunction(() => window.velmoraTestBlobs.length > 0, null, { timeout: WAIT_MS });
  return page.evaluate(async () => {
    const bytes = new Uint8Array(await window.velmoraTestBlobs[0].arrayBuffer());
    return Array.from(bytes, (byte) => String.fromCharCode(byte)).join('');
  });
}

// Two sessions in one visit, the second begun with Enter in the terminal or
// with "Invio" in the reading view: the download holds both, in order, each
// as --echo writes it.
function checkVisitDownload(engine, site, device, echo) {
  return onPage(engine, { device, url: `${site.base}/index.html` }, async (page, problems) => {
    const view = await page.evaluate(() => window.velmora.view());
    await waitForPrompt(page);
    await answer(page, view, '4');
    await waitUntilIdle(page);
    await page.waitForFunction((text) => window.velmora.stdout() !== '' &&
      (window.velmora.view() === 'reading' ?
        document.getElementById('velmora-transcript').textContent : window.velmora.screen())
        .includes(text), CLOSING, { timeout: WAIT_MS });
    const first = await page.evaluate(() => window.velmora.sessionText());
    if (view === 'reading') await page.click('#velmora-send');
    else await page.keyboard.press('Enter');
    await waitForPrompt(page);
    await answer(page, view, '1 1 8 -5');
    await waitForPrompt(page);
    const second = await page.evaluate(() => window.velmora.sessionText());
    const expectedFirst = echo.expected(Buffer.from('4\n'), []);
    if (expectedFirst !== null && first !== expectedFirst.toString('latin1')) {
      problems.push('the first session is not what --echo writes');
    }
    if (second === first || !second.includes('Dec: -5 --> Ca2: 11111011')) {
      problems.push('no second session after the closing note');
    }
    const text = await takeDownload(page);
    if (text !== first + second) {
      problems.push(`the download holds ${text.length} bytes, not the two sessions' ` +
        `${first.length} and ${second.length}`);
    }
  });
}

// Leaving as a person would; where the driver cannot see the browser's
// question, whether the page asks for it (its beforeunload cancelled).
async function leaving(page) {
  const seen = await page.leaveAsks();
  if (seen !== null) return seen;
  const asked = await page.evaluate(
    () => !window.dispatchEvent(new Event('beforeunload', { cancelable: true })));
  return { asked, open: true };
}

// With answers given, closing asks first (the browser's own question); a
// page with nothing answered closes without one.
function checkLeavingAsks(engine, site) {
  const url = `${site.base}/index.html`;
  return (async () => [
    ...await onPage(engine, { url }, async (page, problems) => {
      await waitForPrompt(page);
      // The browser asks only on a page the person has used.
      await page.click('h1');
      if ((await leaving(page)).asked) problems.push('a page with no answer asks before closing');
    }),
    ...await onPage(engine, { url }, async (page, problems) => {
      await waitForPrompt(page);
      await answer(page, 'terminal', '1');
      await waitForPrompt(page);
      const { asked, open } = await leaving(page);
      if (!asked) problems.push('a page with answers closes without asking');
      if (!open) problems.push('staying closed the page anyway');
    }),
  ])();
}

// The program's file never finishes: after 20 s without progress the page
// says so and offers "Riprova", which brings the program.
function checkStalledDownload(engine, site) {
  let stall = true;
  const route = async (name) => (stall && /^velmora\.wasm/.test(name) ? 'hold' : undefined);
  return onRoutedPage(engine, site, { route }, async (page, problems) => {
    const began = Date.now();
    await page.waitForFunction(() => /si è fermato/.test(
      document.getElementById('velmora-status').innerText), null, { timeout: 40000 })
      .catch(() => problems.push('after 40 s the page does not say the download stopped'));
    const after = (Date.now() - began) / 1000;
    if (after < 19) problems.push(`the download was called stalled after ${after.toFixed(1)} s`);
    problems.push(...await axeViolations(page, 'after a stalled download'));
    if (!(await page.evaluate(isShown, '#velmora-status .velmora-retry'))) {
      problems.push('no "Riprova" after a stalled download');
      return;
    }
    stall = false;
    await page.click('#velmora-status .velmora-retry');
    await page.waitForFunction(() => window.velmora !== undefined && window.velmora.waitingForInput(),
      null, { timeout: WAIT_MS }).catch(() => problems.push('"Riprova" did not bring the program'));
  });
}

// Without the terminal's files the reading view takes over, says why, and works.
function checkTerminalMissing(engine, site) {
  // The terminal's other files come late, after the program runs.
  const route = async (name) => {
    if (/^xterm\.js/.test(name)) return 404;
    if (/^(xterm|addon-fit)/.test(name)) await sleep(1500);
    return undefined;
  };
  // The engine's own report of the missing file is no fault of the page.
  const expected = /^console error: .*\b404\b/;
  return onRoutedPage(engine, site, { route, expected }, async (page, problems) => {
    await page.waitForFunction(() => window.velmora !== undefined &&
      window.velmora.waitingForInput() && window.velmora.view() === 'reading', null,
    { timeout: WAIT_MS }).catch(() => problems.push('the reading view did not take over'));
    const notice = await textOf(page, '#velmora-notice');
    if (!/vista terminale non è disponibile/.test(notice)) {
      problems.push(`the page says "${notice}" about the terminal`);
    }
    // The terminal's other files may still arrive; none brings the status back.
    await page.waitForTimeout(2000);
    if (await page.evaluate(isShown, '#velmora-status')) {
      problems.push(`the status still says "${await textOf(page, '#velmora-status')}"`);
    }
    problems.push(...await axeViolations(page, 'without the terminal'));
    await answer(page, 'reading', '1');
    await waitForPrompt(page);
    if (!(await page.evaluate(() => window.velmora.stdout())).includes(FIRST_MENU_ANSWERED)) {
      problems.push('the reading view does not take answers without the terminal');
    }
  });
}

// A seed the program would refuse: the page says so in its own words and
// offers the address without it; the console's usage line never shows.
function checkBadSeed(engine, site) {
  const url = `${site.base}/index.html?seed=abc`;
  return onPage(engine, { url, ready: false }, async (page, problems) => {
    await page.waitForFunction(isShown, '#velmora-seed', { timeout: WAIT_MS });
    const note = await textOf(page, '#velmora-seed');
    if (!/non è valido/.test(note)) problems.push(`the page says "${note}" about ?seed=abc`);
    await page.waitForTimeout(500);
    if (/--help|velmora:/.test(await textOf(page, '#velmora-dialogue'))) {
      problems.push('the console\'s usage error shows');
    }
    problems.push(...await axeViolations(page, 'with a bad seed'));
    if (!/^Avvia senza seme$/.test(await textOf(page, '#velmora-seed a'))) {
      problems.push('no "Avvia senza seme" link');
      return;
    }
    await page.click('#velmora-seed a');
    const until = Date.now() + WAIT_MS;
    while ((await page.url()).includes('seed=') && Date.now() < until) await sleep(100);
    if ((await page.url()).includes('seed')) {
      problems.push(`"Avvia senza seme" went to ${await page.url()}`);
      return;
    }
    await pageReady(page);
    await waitForPrompt(page).catch(() => problems.push('"Avvia senza seme" did not start'));
  });
}

// An answer given while the program is still on its way is read once it runs.
// Both the page's script and the program are held back until the answer is
// given, so that only index.html itself can keep it.
function checkAnswerBeforeReady(engine, site) {
  const held = gate(/^velmora(-page\.js|\.wasm)/);
  return onRoutedPage(engine, site, { device: 'phone', route: held.route }, async (page, problems) => {
    // A person types once the field shows: the page is unpainted until its
    // style is in, and a hidden field takes no focus (a loaded machine typed
    // into nothing before).
    await page.waitForFunction(isShown, '#velmora-answer', { timeout: WAIT_MS });
    await page.focus('#velmora-answer');
    await page.keyboard.type('1');
    await page.click('#velmora-send');
    await page.waitForTimeout(300);
    if (await page.evaluate(() => window.velmora !== undefined)) {
      problems.push('the page\'s script ran before the answer: the check proves nothing');
    }
    problems.push(...await axeViolations(page, 'while loading'));
    held.open();
    await page.waitForFunction((text) => window.velmora !== undefined &&
      window.velmora.stdout().includes(text), FIRST_MENU_ANSWERED, { timeout: WAIT_MS })
      .catch(() => problems.push('the early answer was dropped'));
  });
}

// With JavaScript off only the noscript message shows: no loading text, no
// bar, and none of the controls that need the script.
function checkWithoutJavaScript(engine, site) {
  const url = `${site.base}/index.html`;
  return onPage(engine, { url, ready: false, javaScript: false }, async (page, problems) => {
    const shown = await textOf(page, '#velmora-status');
    if (!/ha bisogno di JavaScript/.test(shown) || /Caricamento/.test(shown)) {
      problems.push(`without JavaScript the status says "${shown}"`);
    }
    for (const part of ['#velmora-status progress', '#velmora-dialogue', '#velmora-answer-form',
      '.toolbar']) {
      if (await page.evaluate(isShown, part)) problems.push(`without JavaScript ${part} shows`);
    }
  });
}

// The places of what stays on screen while the program loads: the
// dialogue's box and its transcript, the answer form and the toolbar (its
// height too), each where it is drawn at all.
function layoutPlaces() {
  return ['#velmora-dialogue', '#velmora-transcript', '#velmora-answer-form', '.toolbar']
    .map((selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      const height = selector === '.toolbar' ? Math.round(box.height) : 0;
      return { selector, top: Math.round(box.top), left: Math.round(box.left), height, drawn: box.width > 1 };
    });
}

// The layout stays where it is while the page's script and the program
// load, and when the loading message goes: nothing the student is about to
// read or press jumps. Both are held back until the page has been seen as
// a slow network first shows it. Where the engine measures layout shifts,
// their sum stays below 0.02 as well.
function checkLayoutStays(engine, site, device) {
  const held = gate(/^velmora(-page\.js|\.wasm)/);
  return onRoutedPage(engine, site, { device, route: held.route }, async (page, problems) => {
    await page.waitForFunction(isShown, '#velmora-status', { timeout: WAIT_MS });
    await page.waitForTimeout(300);
    const loading = await page.evaluate(layoutPlaces);
    if (await page.evaluate(() => window.velmora !== undefined)) {
      problems.push('the page\'s script ran before the first look: the check proves nothing');
    }
    held.open();
    await pageReady(page);
    await waitForPrompt(page);
    await page.waitForTimeout(300);
    const ready = await page.evaluate(layoutPlaces);
    loading.forEach((before, at) => {
      const after = ready[at];
      if (!before.drawn && !after.drawn) return;
      if (before.drawn !== after.drawn || Math.abs(after.top - before.top) > 1 ||
          Math.abs(after.left - before.left) > 1 || Math.abs(after.height - before.height) > 1) {
        problems.push(`${before.selector} went from ${JSON.stringify(before)} to ` +
          `${JSON.stringify(after)} once the program was up`);
      }
    });
    const shift = await page.evaluate(() => new Promise((resolve) => {
      if (!(PerformanceObserver.supportedEntryTypes || []).includes('layout-shift')) {
        resolve(null);
        return;
      }
      new PerformanceObserver((list, observer) => {
        observer.disconnect();
        resolve(list.getEntries().filter((entry) => !entry.hadRecentInput)
          .reduce((sum, entry) => sum + entry.value, 0));
      }).observe({ type: 'layout-shift', buffered: true });
      setTimeout(() => resolve(0), 500);
    }));
    if (shift !== null && shift >= 0.02) problems.push(`layout shift of ${shift.toFixed(3)} while loading`);
  });
}

// axe-core on a fresh page and after quitting, in both views (after an
// answer too in the reading view); the answer field described by
// the question it answers; a focus ring on the terminal, and its scroll bar
// in the page's dark scheme.
function checkStatesAccessible(engine, site, device) {
  return onPage(engine, { device, url: `${site.base}/index.html` }, async (page, problems) => {
    await waitForPrompt(page);
    problems.push(...await axeViolations(page, 'on a fresh page'));
    if (device === 'phone') {
      const described = () => page.evaluate(() => {
        const ids = document.getElementById('velmora-answer').getAttribute('aria-describedby');
        return (ids || '').split(' ').map((id) => document.getElementById(id))
          .filter(Boolean).map((node) => node.textContent).join(' ');
      });
      if (!(await described()).includes('Inserisci il numero corrispondente alla tua scelta')) {
        problems.push(`the field is described as "${await described()}" at the menu`);
      }
      await answer(page, 'reading', '1');
      await answer(page, 'reading', '1');
      await waitForPrompt(page);
      if (!/bit/i.test(await described())) {
        problems.push(`the field is described as "${await described()}" when asked for bits`);
      }
      problems.push(...await axeViolations(page, 'after an answer'));
      await page.keyboard.type('-1');
      await page.keyboard.press('Control+D');
      await page.keyboard.press('Control+D');
    } else {
      const ring = await page.evaluate(() => getComputedStyle(document.getElementById('terminal'))
        .outlineStyle);
      if (ring === 'none') problems.push('the focused terminal shows no focus ring');
      const { scheme, colors } = await page.evaluate(() => {
        const style = getComputedStyle(document.querySelector('#terminal .xterm-viewport'));
        return { scheme: style.colorScheme, colors: style.scrollbarColor };
      });
      if (scheme !== 'dark') problems.push(`the terminal's scroll bar is in the ${scheme} scheme`);
      // Engines that take scrollbar-color (not WebKit) get the bar's colours outright.
      if (colors === 'auto') problems.push('the terminal\'s scroll bar has the desktop theme\'s colours');
      await answer(page, 'terminal', '4');
    }
    await waitUntilIdle(page);
    await page.waitForTimeout(300);
    problems.push(...await axeViolations(page, 'after quitting'));
  });
}

// Each tab-indented line of the reading view: whether it wraps, and whether
// its later rows start no further left than its first word (a hanging indent).
function hangingIndents() {
  const lines = Array.from(document.querySelectorAll('#velmora-transcript .line'))
    .filter((line) => line.textContent.startsWith('\t') && line.textContent.trim() !== '');
  return lines.map((line) => {
    const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
    let node = walker.nextNode();
    while (node && /^\t*$/.test(node.data)) node = walker.nextNode();
    const at = /^\t*/.exec(node.data)[0].length;
    const first = document.createRange();
    first.setStart(node, at);
    first.setEnd(node, at + 1);
    const start = first.getBoundingClientRect();
    const whole = document.createRange();
    whole.selectNodeContents(line);
    const later = Array.from(whole.getClientRects())
      .filter((rect) => rect.width > 0 && rect.top > start.top + 2);
    return {
      text: line.textContent.trim(), wrapped: later.length > 0,
      hanging: later.every((rect) => rect.left >= start.left - 1),
    };
  });
}

// Each arrow ("-->") of the reading view drawn over more than one row.
function brokenArrows() {
  const broken = [];
  const walker = document.createTreeWalker(document.getElementById('velmora-transcript'),
    NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (const match of node.data.matchAll(/-->/g)) {
      const range = document.createRange();
      range.setStart(node, match.index);
      range.setEnd(node, match.index + 3);
      const rows = new Set(Array.from(range.getClientRects(), (rect) => Math.round(rect.top)));
      if (rows.size > 1) broken.push(node.data.trim());
    }
  }
  return broken;
}

const formHeight = (page) => page.evaluate(
  () => document.getElementById('velmora-answer-form').getBoundingClientRect().height);

// The keypad, where the device has one, folds away with "Tasti".
async function checkKeypadFolds(page, problems, notes) {
  if (!(await page.evaluate(isShown, '#velmora-keypad'))) {
    notes.push('no keypad on this engine\'s phone (a fine pointer): its folding not checked');
    return;
  }
  await page.click('#velmora-keypad-toggle');
  const expanded = await page.evaluate(
    () => document.getElementById('velmora-keypad-toggle').getAttribute('aria-expanded'));
  if (await page.evaluate(isShown, '[data-key="-"]') || expanded !== 'false') {
    problems.push('"Tasti" does not fold the keypad away');
  }
  const folded = await formHeight(page);
  if (folded > 70) problems.push(`the folded form is still ${folded} px tall`);
  await page.click('#velmora-keypad-toggle');
}

// A 320x568 phone (or the narrowest window the engine draws): the page opens
// at its top, the answer form with its keypad takes at most a quarter of the
// height and folds its keypad away, no heading breaks inside its dashes nor
// any arrow ("-->") inside itself, and tab-indented lines that wrap keep
// their indent.
function checkSmallScreen(engine, site, notes) {
  const url = `${site.base}/index.html`;
  return onPage(engine, { device: 'phone', viewport: SMALL_PHONE, url }, async (page, problems) => {
    await waitForPrompt(page);
    await page.waitForTimeout(200);
    const size = await page.evaluate(() => [innerWidth, innerHeight]);
    if (size[0] !== SMALL_PHONE.width) notes.push(`small phone drawn ${size[0]}x${size[1]}`);
    const scrolled = await page.evaluate(() => window.scrollY);
    if (scrolled !== 0) problems.push(`the page opens scrolled ${scrolled} px`);
    const height = await formHeight(page);
    if (height > size[1] / 4) problems.push(`the answer form is ${height} px tall`);
    await checkKeypadFolds(page, problems, notes);
    for (const line of ['1', '1', '8', '-5']) {
      await waitForPrompt(page);
      await answer(page, 'reading', line);
    }
    await waitForPrompt(page);
    const headings = await page.evaluate(() => Array.from(
      document.querySelectorAll('#velmora-transcript .unbroken'),
      (span) => [span.textContent, span.getClientRects().length]));
    if (!headings.some(([text]) => text.includes('PROCEDIMENTO'))) {
      problems.push('the procedure\'s heading is not kept whole');
    }
    for (const [text, rows] of headings) {
      if (rows !== 1) problems.push(`"${text}" breaks over ${rows} rows`);
    }
    for (const text of await page.evaluate(brokenArrows)) problems.push(`an arrow breaks in "${text}"`);
    const indents = await page.evaluate(hangingIndents);
    if (!indents.some((line) => line.wrapped)) problems.push('no indented line wraps: nothing checked');
    for (const line of indents.filter((each) => each.wrapped && !each.hanging)) {
      problems.push(`"${line.text}" wraps back to the margin`);
    }
    const text = await page.evaluate(() => document.getElementById('velmora-transcript').textContent);
    const stdout = await page.evaluate(() => window.velmora.stdout());
    if (!text.includes(stdout.slice(stdout.indexOf('---'), stdout.indexOf('---') + 200))) {
      problems.push('the reading view\'s text is not the program\'s');
    }
  });
}

// `site` has `base` (the site's address) and `serve(route)` (a server of
// its own for the failure paths); `notes` collects what an engine could
// not show.
function cases(engine, site, echo, notes) {
  const name = (what) => `${engine.name}.${what}`;
  return [
    [name('lesson.reply_in_view.phone'), () => checkReplyInView(engine, site, 'phone', null)],
    [name('lesson.reply_in_view.small_phone'),
      () => checkReplyInView(engine, site, 'phone', SMALL_PHONE)],
    [name('lesson.reply_in_view.terminal'), () => checkReplyInView(engine, site, 'desktop', null)],
    [name('lesson.resize_keeps_line.terminal'), () => checkResizeKeepsLine(engine, site, 'desktop',
      [{ width: 1366, height: 900 }, { width: 800, height: 560 }])],
    [name('lesson.resize_keeps_line.reading'), () => checkResizeKeepsLine(engine, site, 'phone',
      [{ width: 430, height: 932 }, { width: 480, height: 600 }])],
    [name('lesson.visit_download.terminal'), () => checkVisitDownload(engine, site, 'desktop', echo)],
    [name('lesson.visit_download.reading'), () => checkVisitDownload(engine, site, 'phone', echo)],
    [name('lesson.leaving_asks'), () => checkLeavingAsks(engine, site)],
    [name('lesson.layout_stays.desktop'), () => checkLayoutStays(engine, site, 'desktop')],
    [name('lesson.layout_stays.phone'), () => checkLayoutStays(engine, site, 'phone')],
    [name('failure.stalled_download'), () => checkStalledDownload(engine, site)],
    [name('failure.terminal_missing'), () => checkTerminalMissing(engine, site)],
    [name('failure.bad_seed'), () => checkBadSeed(engine, site)],
    [name('failure.answer_before_ready'), () => checkAnswerBeforeReady(engine, site)],
    [name('failure.without_javascript'), () => checkWithoutJavaScript(engine, site)],
    [name('lesson.small_screen'), () => checkSmallScreen(engine, site, notes)],
    [name('lesson.accessible.desktop'), () => checkStatesAccessible(engine, site, 'desktop')],
    [name('lesson.accessible.phone'), () => checkStatesAccessible(engine, site, 'phone')],
  ];
}

module.exports = { cases };
