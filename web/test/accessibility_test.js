// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// What a screen reader gets, on a desktop in the terminal view and on a
// phone in the reading view: the dialogue in the accessibility tree, each
// answer's output announced once by the live region, the focus kept on the
// answer, and no violation that axe-core finds, before and after a session;
// the page at ?lingua=en, with no violation either, marked as English, and
// with none of the page's Italian texts left in what it shows or names.
'use strict';

const fs = require('fs');
const { WAIT_MS, waitForPrompt, withPage } = require('./page_driver');

const path = require('path');

const AXE = require.resolve('axe-core/axe.min.js');
const RESULT = 'Dec: -5 --> Ca2: 11111011';

// Works on any engine's page (engines.js): axe-core goes in as a script
// element, as a driver's own script-adding call would put it.
async function axeViolations(page, when) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) {
    await page.evaluate((source) => {
      const script = document.createElement('script');
      script.textContent = source;
      document.head.appendChild(script);
    }, fs.readFileSync(AXE, 'utf8'));
  }
  const violations = await page.evaluate(async () =>
    (await window.axe.run(document, { resultTypes: ['violations'] })).violations
      .map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
  return violations.map((v) => `axe ${when}: ${v}`);
}

// Every name and value in the page's accessibility tree, as CDP gives it.
async function accessibleTexts(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored)
    .map((node) => `${node.name ? node.name.value : ''}\n${node.value ? node.value.value : ''}`);
}

// Everything the live region said, one entry per change made to it (text
// added or text changed), however many changes one task makes.
function recordAnnouncements(page) {
  return page.evaluate(() => {
    // The page's loading message is a status too, hidden once the program
    // runs; the score is one of its own, which changes only with an exercise.
    const region = Array.from(document.querySelectorAll(
      '[aria-live="polite"], [role="log"], [role="status"]'))
      .find((r) => !r.closest('[hidden]') && r.id !== 'velmora-score');
    window.announced = [];
    new MutationObserver((records) => {
      for (const record of records) {
        const text = record.type === 'characterData' ? record.target.data :
          Array.from(record.addedNodes, (node) => node.textContent).join('');
        if (text) window.announced.push(text);
      }
    }).observe(region, { childList: true, subtree: true, characterData: true });
    return region.getAttribute('aria-live') || region.getAttribute('role');
  });
}

async function answer(page, device, text) {
  await waitForPrompt(page);
  if (device === 'phone') {
    const field = page.getByRole('textbox', { name: /^(Risposta|Answer)/ });
    await field.fill(text);
    await field.press('Enter');
  } else {
    await page.keyboard.type(text);
    await page.keyboard.press('Enter');
  }
}

function checkScreenReader(browser, device) {
  return withPage(browser, { device }, async (page, problems) => {
    await waitForPrompt(page);
    problems.push(...await axeViolations(page, 'on a fresh page'));
    if (await page.evaluate(() => document.documentElement.lang) !== 'it') {
      problems.push('the page is not marked as Italian');
    }
    const live = await recordAnnouncements(page);
    if (live !== 'polite' && live !== 'log') problems.push(`the live region is ${live}`);
    for (const text of ['1', '1', '8', '-5']) await answer(page, device, text);
    await waitForPrompt(page);
    // The accessibility tree follows the document a little later.
    let texts = [];
    for (const until = Date.now() + WAIT_MS; Date.now() < until;) {
      texts = await accessibleTexts(page);
      if (texts.some((text) => text.includes(RESULT))) break;
    }
    if (!texts.some((text) => text.includes(RESULT))) {
      problems.push(`"${RESULT}" is not in the accessibility tree`);
    }
    if (!texts.some((text) => text.includes('Benvenuto'))) {
      problems.push('the start of the dialogue is not in the accessibility tree');
    }
    const announced = await page.evaluate(() => window.announced);
    const withResult = announced.filter((text) => text.includes(RESULT));
    if (withResult.length !== 1 || withResult[0].split(RESULT).length !== 2) {
      problems.push(`the live region said "${RESULT}" ${withResult.length} times: ` +
        JSON.stringify(announced));
    } else if (withResult[0].includes('Benvenuto')) {
      problems.push('the live region repeats the whole history');
    }
    if (announced.length > 4) {
      problems.push(`${announced.length} announcements for 4 answers: ${JSON.stringify(announced)}`);
    }
    const expectedFocus = device === 'phone' ? 'velmora-answer' : 'xterm-helper-textarea';
    if (!(await page.evaluate((name) => document.activeElement.id === name ||
        document.activeElement.classList.contains(name), expectedFocus))) {
      problems.push('the focus left the answer');
    }
    problems.push(...await axeViolations(page, 'after a session'));
  });
}

// The Italian texts of the page that must not show on the English page:
// every text of velmora-texts-it.js and velmora-loader-texts-it.js (formats with placeholder values cut at
// them), and the dialogue's first line. A text the same in both languages
// is not Italian's alone.
async function italianTexts() {
  const load = (name) => import(path.join(__dirname, '..', 'page', name));
  const italian = { ...(await load('velmora-loader-texts-it.js')).default,
    ...(await load('velmora-texts-it.js')).default };
  const english = (await load('velmora-texts-en.js')).default;
  const texts = ['Benvenuto'];
  for (const [key, text] of Object.entries(italian)) {
    const said = typeof text === 'function' ? text('\u0001', '\u0001', '\u0001', '\u0001') : text;
    const alike = typeof text === 'function' ? english[key]('\u0001', '\u0001', '\u0001', '\u0001') : english[key];
    if (said === alike) continue;
    texts.push(...said.split('\u0001').map((part) => part.trim()).filter((part) => part.length >= 4));
  }
  return texts;
}

// Everything the page shows or names, as a person or a screen reader gets
// it: the text of what is not hidden, the title, every label and name in the
// accessibility tree. The switch to Italian says "Italiano" on purpose.
function pageWords(page) {
  return page.evaluate(() => {
    const shown = [document.title];
    for (const element of document.body.querySelectorAll('*')) {
      if (element.closest('[lang="it"], script, noscript, style') || element.getClientRects().length === 0) continue;
      for (const node of element.childNodes) if (node.nodeType === 3) shown.push(node.data);
      for (const name of ['aria-label', 'title', 'placeholder', 'alt']) {
        if (element.hasAttribute(name)) shown.push(element.getAttribute(name));
      }
    }
    return shown;
  });
}

function checkEnglishPage(browser, device) {
  return withPage(browser, { device, query: '?lingua=en' }, async (page, problems) => {
    await waitForPrompt(page);
    const lang = await page.evaluate(() => document.documentElement.lang);
    if (lang !== 'en') problems.push(`the English page says <html lang="${lang}">`);
    problems.push(...await axeViolations(page, 'on the English page'));
    for (const text of ['1', '1', '8', '-5']) await answer(page, device, text);
    await waitForPrompt(page);
    // The other view's switch and its notes, then the end's closing note.
    await page.click('#velmora-switch');
    await page.click('#velmora-switch');
    await page.keyboard.press('Control+D').catch(() => {});
    const italian = await italianTexts();
    let shown = [];
    for (const until = Date.now() + WAIT_MS; Date.now() < until;) {
      shown = [...await pageWords(page), ...await accessibleTexts(page)];
      if (shown.some((text) => text.includes('Welcome'))) break;
    }
    if (!shown.some((text) => text.includes('2C: 11111011'))) {
      problems.push('the English dialogue is not on the page');
    }
    const left = italian.filter((text) => shown.some((said) => said.includes(text)));
    if (left.length) problems.push(`Italian left on the English page: ${JSON.stringify(left)}`);
    problems.push(...await axeViolations(page, 'on the English page after a session'));
  });
}

function cases(browser) {
  return [
    ['accessibility.desktop', () => checkScreenReader(browser, 'desktop')],
    ['accessibility.phone', () => checkScreenReader(browser, 'phone')],
    ['accessibility.english.desktop', () => checkEnglishPage(browser, 'desktop')],
    ['accessibility.english.phone', () => checkEnglishPage(browser, 'phone')],
  ];
}

module.exports = { cases, axeViolations };
