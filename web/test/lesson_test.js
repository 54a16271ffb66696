// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page as a student meets it when things matter: the program's reply in
// view after each answer (the verdict and the procedure's start, not the
// next menu), every session of the visit in the download, a question before
// leaving with answers given, and each failure explained in Italian with a
// way on (the failures made by routing the page's requests).
'use strict';

const fs = require('fs');
const path = require('path');
const { DEVICES, WAIT_MS, waitUntilIdle, waitForPrompt, withPage } = require('./page_driver');

const { axeViolations } = require('./accessibility_test');

const TRANSCRIPTS = path.resolve(__dirname, '..', '..', 'tests', 'transcripts');
const CLOSING = '[Velmora terminato';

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
function checkReplyInView(browser, device, viewport) {
  const lines = fs.readFileSync(path.join(TRANSCRIPTS, 'seeded_exercises.in'), 'latin1')
    .split('\n').filter(Boolean);
  return withPage(browser, { device, viewport, query: '?seed=2026' }, async (page, problems) => {
    const view = await page.evaluate(() => window.velmora.view());
    for (const answer of lines) {
      await waitForPrompt(page);
      const before = await page.evaluate(() => window.velmora.stdout());
      const from = await page.evaluate(
        () => document.getElementById('velmora-transcript').textContent.length);
      if (view === 'reading') {
        await page.locator('#velmora-answer').fill(answer);
        await page.locator('#velmora-answer').press('Enter');
      } else {
        await page.keyboard.type(answer);
        await page.keyboard.press('Enter');
      }
      if (await waitUntilIdle(page) !== null) break;
      await page.waitForTimeout(100);
      const first = firstLineAfter(before, await page.evaluate(() => window.velmora.stdout()));
      if (view === 'terminal') {
        if (!(await page.evaluate(() => window.velmora.screen())).includes(first)) {
          problems.push(`after "${answer}": "${first}" is not on the terminal's screen`);
        }
        continue;
      }
      const place = await page.evaluate(placeInReadingView, [first, from]);
      if (place.top < -1 || place.bottom > place.limit + 1) {
        problems.push(`after "${answer}": "${first}" is out of sight (${JSON.stringify(place)})`);
      } else if (place.promptBottom - place.top <= place.limit &&
          place.promptBottom > place.limit + 1) {
        problems.push(`after "${answer}": a short reply hides the question below it`);
      }
    }
  });
}

// Two sessions in one visit: the download holds both, in order, each as
// --echo writes it, and the one the page shows now is the second.
function checkVisitDownload(browser, echo) {
  return withPage(browser, {}, async (page, problems) => {
    await waitForPrompt(page);
    await page.keyboard.type('4');
    await page.keyboard.press('Enter');
    await waitUntilIdle(page);
    await page.waitForFunction((text) => window.velmora.screen().includes(text), CLOSING,
      { timeout: WAIT_MS });
    const first = await page.evaluate(() => window.velmora.sessionText());
    await page.keyboard.press('Enter');
    await waitForPrompt(page);
    await page.keyboard.type('1 1 8 -5');
    await page.keyboard.press('Enter');
    await waitForPrompt(page);
    const second = await page.evaluate(() => window.velmora.sessionText());
    const expectedFirst = echo.expected(Buffer.from('4\n'), []);
    if (expectedFirst !== null && first !== expectedFirst.toString('latin1')) {
      problems.push('the first session is not what --echo writes');
    }
    const [file] = await Promise.all([page.waitForEvent('download'),
      page.getByRole('button', { name: /^Scarica/ }).click()]);
    const text = fs.readFileSync(await file.path()).toString('latin1');
    if (text !== first + second) {
      problems.push(`the download holds ${text.length} bytes, not the two sessions' ` +
        `${first.length} and ${second.length}`);
    }
  });
}

// With answers given, closing or reloading asks first (the browser's own
// question); a page with nothing answered closes without one.
function checkLeavingAsks(browser) {
  const closeAndSee = async (page) => {
    let asked = false;
    page.once('dialog', async (dialog) => {
      asked = dialog.type() === 'beforeunload';
      await dialog.dismiss();
    });
    await page.close({ runBeforeUnload: true });
    await new Promise((resolve) => setTimeout(resolve, 500));
    return asked;
  };
  return withPage(browser, {}, async (page, problems) => {
    // The browser asks only on a page the person has used.
    await waitForPrompt(page);
    const fresh = await browser.open({});
    await waitForPrompt(fresh.page);
    await fresh.page.locator('h1').click();
    if (await closeAndSee(fresh.page)) problems.push('a page with no answer asks before closing');
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await waitForPrompt(page);
    if (!(await closeAndSee(page))) problems.push('a page with answers closes without asking');
    if (page.isClosed()) problems.push('dismissing the question closed the page anyway');
  });
}

// Opens the page, in a context of its own where no service worker answers
// for the network, with `route` in charge of the requests whose names match
// `pattern`; the page may never become ready, so it is not waited for.
async function openRouted(browser, { device = 'desktop', query = '', pattern, route, js = true }) {
  const context = await browser.contexts[device].browser().newContext(
    { ...DEVICES[device], serviceWorkers: 'block', javaScriptEnabled: js });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  if (pattern) await page.route(pattern, route);
  await page.goto(`${browser.base}/index.html${query}`);
  return { page, problems, context };
}

async function routed(browser, options, check) {
  const { page, problems, context } = await openRouted(browser, options);
  try {
    await check(page, problems);
  } finally {
    await context.close();
  }
  return problems;
}

const statusText = (page) => page.locator('#velmora-status').innerText();

// The program's file never finishes: after 20 s without progress the page
// says so and offers "Riprova", which loads the page again.
function checkStalledDownload(browser) {
  let stall = true;
  const route = (held) => (stall ? undefined : held.continue());
  return routed(browser, { pattern: /velmora\.wasm/, route }, async (page, problems) => {
    await page.waitForTimeout(21000);
    const text = await statusText(page);
    if (!/si è fermato/.test(text)) problems.push(`after 21 s the page says "${text}"`);
    problems.push(...await axeViolations(page, 'after a stalled download'));
    const retry = page.getByRole('button', { name: 'Riprova' });
    if (!(await retry.isVisible())) {
      problems.push('no "Riprova" after a stalled download');
      return;
    }
    stall = false;
    await retry.click();
    await page.waitForFunction(() => window.velmora && window.velmora.waitingForInput(), null,
      { timeout: WAIT_MS }).catch(() => problems.push('"Riprova" did not bring the program'));
  });
}

// Without the terminal's files the reading view takes over, says why, and works.
function checkTerminalMissing(browser) {
  // The other files of the terminal come late, after the program runs.
  const route = async (held) => {
    if (/xterm\.js/.test(held.request().url())) {
      await held.fulfill({ status: 404, body: 'not here' });
    } else {
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await held.continue();
    }
  };
  return routed(browser, { pattern: /xterm|addon-fit/, route }, async (page, problems) => {
    await page.waitForFunction(() => window.velmora && window.velmora.waitingForInput() &&
      window.velmora.view() === 'reading', null, { timeout: WAIT_MS })
      .catch(() => problems.push('the reading view did not take over'));
    const notice = await page.locator('#velmora-notice').innerText().catch(() => '');
    if (!/vista terminale non è disponibile/.test(notice)) {
      problems.push(`the page says "${notice}" about the terminal`);
    }
    // The terminal's other files may still arrive; none brings the status back.
    await page.waitForTimeout(1000);
    const status = page.locator('#velmora-status');
    if (await status.isVisible()) problems.push(`the status still says "${await statusText(page)}"`);
    problems.push(...await axeViolations(page, 'without the terminal'));
    await page.locator('#velmora-answer').fill('1');
    await page.locator('#velmora-answer').press('Enter');
    await waitForPrompt(page);
    if (!(await page.evaluate(() => window.velmora.stdout())).includes('Quale conversione vuoi effettuare?')) {
      problems.push('the reading view does not take answers without the terminal');
    }
  });
}

// A seed the program would refuse: the page says so in its own words and
// offers the address without it; the console's usage line never shows.
function checkBadSeed(browser) {
  return routed(browser, { query: '?seed=abc' }, async (page, problems) => {
    const note = page.locator('#velmora-seed');
    await note.waitFor({ timeout: WAIT_MS });
    if (!/non è valido/.test(await note.innerText())) {
      problems.push(`the page says "${await note.innerText()}" about ?seed=abc`);
    }
    await page.waitForTimeout(500);
    if (/--help|velmora:/.test(await page.locator('#velmora-dialogue').innerText())) {
      problems.push('the console\'s usage error shows');
    }
    problems.push(...await axeViolations(page, 'with a bad seed'));
    await page.getByRole('link', { name: 'Avvia senza seme' }).click();
    await page.waitForFunction(() => window.velmora && window.velmora.waitingForInput(), null,
      { timeout: WAIT_MS }).catch(() => problems.push('"Avvia senza seme" did not start'));
    if (page.url().includes('seed')) problems.push(`"Avvia senza seme" went to ${page.url()}`);
  });
}

// An answer given while the program is still on its way is read once it runs.
function checkAnswerBeforeReady(browser) {
  const route = async (held) => {
    await new Promise((resolve) => setTimeout(resolve, 5000));
    await held.continue();
  };
  return routed(browser, { device: 'phone', pattern: /velmora\.wasm/, route },
    async (page, problems) => {
      await page.locator('#velmora-answer').fill('1');
      await page.getByRole('button', { name: 'Invio', exact: true }).tap();
      if (await page.evaluate(() => window.velmora.waitingForInput())) {
        problems.push('the program was ready before the answer: the check proves nothing');
      }
      problems.push(...await axeViolations(page, 'while loading'));
      await page.waitForFunction(() => window.velmora.stdout().includes('Quale conversione vuoi effettuare?'), null,
        { timeout: WAIT_MS }).catch(() => problems.push('the early answer was dropped'));
    });
}

// With JavaScript off only the noscript message shows: no loading text, no bar.
function checkWithoutJavaScript(browser) {
  return routed(browser, { js: false }, async (page, problems) => {
    const shown = await page.locator('#velmora-status').innerText();
    if (!/ha bisogno di JavaScript/.test(shown) || /Caricamento/.test(shown)) {
      problems.push(`without JavaScript the status says "${shown}"`);
    }
    if (await page.locator('#velmora-status progress').isVisible()) {
      problems.push('without JavaScript the loading bar shows');
    }
  });
}

// axe-core after quitting, in both views; the answer field described by
// the question it answers; a focus ring on the terminal, and its scroll bar
// in the page's dark scheme.
function checkStatesAccessible(browser, device) {
  return withPage(browser, { device }, async (page, problems) => {
    await waitForPrompt(page);
    if (device === 'phone') {
      const field = page.locator('#velmora-answer');
      const described = async () => page.evaluate(() => {
        const ids = document.getElementById('velmora-answer').getAttribute('aria-describedby');
        return (ids || '').split(' ').map((id) => document.getElementById(id))
          .filter(Boolean).map((node) => node.textContent).join(' ');
      });
      if (!(await described()).includes('Inserisci il numero corrispondente alla tua scelta')) {
        problems.push(`the field is described as "${await described()}" at the menu`);
      }
      await field.fill('1');
      await field.press('Enter');
      await field.fill('1');
      await field.press('Enter');
      await waitForPrompt(page);
      if (!/bit/i.test(await described())) {
        problems.push(`the field is described as "${await described()}" when asked for bits`);
      }
      problems.push(...await axeViolations(page, 'after an answer'));
      await field.fill('-1');
      await field.press('Control+D');
      await field.press('Control+D');
    } else {
      const ring = await page.evaluate(() => getComputedStyle(document.getElementById('terminal'))
        .outlineStyle);
      if (ring === 'none') problems.push('the focused terminal shows no focus ring');
      const scheme = await page.evaluate(() =>
        getComputedStyle(document.querySelector('#terminal .xterm-viewport')).colorScheme);
      if (scheme !== 'dark') problems.push(`the terminal's scroll bar is in the ${scheme} scheme`);
      await page.keyboard.type('4');
      await page.keyboard.press('Enter');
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

// A 320x568 phone: the page opens at its top, the answer form with its
// keypad takes at most a quarter of the height and folds its keypad away,
// no heading breaks inside its dashes, and tab-indented lines that wrap
// keep their indent.
function checkSmallScreen(browser) {
  const viewport = { width: 320, height: 568 };
  return withPage(browser, { device: 'phone', viewport }, async (page, problems) => {
    await waitForPrompt(page);
    await page.waitForTimeout(200);
    const scrolled = await page.evaluate(() => window.scrollY);
    if (scrolled !== 0) problems.push(`the page opens scrolled ${scrolled} px`);
    const formHeight = () => page.evaluate(
      () => document.getElementById('velmora-answer-form').getBoundingClientRect().height);
    const height = await formHeight();
    if (height > viewport.height / 4) problems.push(`the answer form is ${height} px tall`);
    const toggle = page.getByRole('button', { name: 'Tasti' });
    await toggle.tap();
    if (await page.getByRole('button', { name: 'meno' }).isVisible() ||
        await toggle.getAttribute('aria-expanded') !== 'false') {
      problems.push('"Tasti" does not fold the keypad away');
    }
    const folded = await formHeight();
    if (folded > 70) problems.push(`the folded form is still ${folded} px tall`);
    await toggle.tap();
    const field = page.locator('#velmora-answer');
    for (const answer of ['1', '1', '8', '-5']) {
      await waitForPrompt(page);
      await field.fill(answer);
      await field.press('Enter');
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

function cases(browser, echo) {
  return [
    ['lesson.reply_in_view.phone', () => checkReplyInView(browser, 'phone', null)],
    ['lesson.reply_in_view.small_phone',
      () => checkReplyInView(browser, 'phone', { width: 320, height: 568 })],
    ['lesson.reply_in_view.terminal', () => checkReplyInView(browser, 'desktop', null)],
    ['lesson.visit_download', () => checkVisitDownload(browser, echo)],
    ['lesson.leaving_asks', () => checkLeavingAsks(browser)],
    ['failure.stalled_download', () => checkStalledDownload(browser)],
    ['failure.terminal_missing', () => checkTerminalMissing(browser)],
    ['failure.bad_seed', () => checkBadSeed(browser)],
    ['failure.answer_before_ready', () => checkAnswerBeforeReady(browser)],
    ['failure.without_javascript', () => checkWithoutJavaScript(browser)],
    ['lesson.small_screen', () => checkSmallScreen(browser)],
    ['lesson.accessible.desktop', () => checkStatesAccessible(browser, 'desktop')],
    ['lesson.accessible.phone', () => checkStatesAccessible(browser, 'phone')],
  ];
}

module.exports = { cases };
