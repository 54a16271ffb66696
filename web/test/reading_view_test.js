// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The reading view on a phone held upright (390x844, touch): every way a
// soft keyboard delivers text and Enter, each reaching the program once and
// in order. (engines_test.js plays the transcripts through the field and the
// keypad.)
'use strict';

const { waitForPrompt, withPage } = require('./page_driver');

// Twenty refused menu choices, each sent one way; the session must show
// exactly those twenty answers, in order, each after its own prompt.
const PROMPT = 'Inserisci il numero corrispondente alla tua scelta --> ';
const ANSWERS = Array.from({ length: 20 }, (_, i) => String(100 + i));

const INPUT_METHODS = {
  // Text committed by a keyboard without key events, then the Enter key.
  async insert_text(page, cdp, answer) {
    await cdp.send('Input.insertText', { text: answer });
    await page.keyboard.press('Enter');
  },
  // An input method composing the word, then committing it.
  async composition(page, cdp, answer) {
    for (let i = 1; i <= answer.length; i++) {
      await cdp.send('Input.imeSetComposition',
        { text: answer.slice(0, i), selectionStart: i, selectionEnd: i });
    }
    await cdp.send('Input.insertText', { text: answer });
    await page.keyboard.press('Enter');
  },
  // Android: each key is keydown 229 ("being composed") followed by its text.
  async keydown_229(page, cdp, answer) {
    const key = { windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229, key: 'Unidentified' };
    for (const character of [...answer, '\n']) {
      await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
      await cdp.send('Input.insertText', { text: character });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    }
  },
  // Enter arriving as an edit of the field rather than as a key.
  async insert_line_break(page, cdp, answer) {
    await cdp.send('Input.insertText', { text: answer });
    await page.locator('#velmora-answer').evaluate((field) => field.dispatchEvent(
      new InputEvent('beforeinput', { inputType: 'insertLineBreak', bubbles: true, cancelable: true })));
  },
};

function checkInputMethod(browser, method) {
  return withPage(browser, { device: 'phone' }, async (page, problems) => {
    const cdp = await page.context().newCDPSession(page);
    await page.locator('#velmora-answer').focus();
    for (const answer of ANSWERS) {
      await waitForPrompt(page);
      await INPUT_METHODS[method](page, cdp, answer);
    }
    await waitForPrompt(page);
    const session = await page.evaluate(() => window.velmora.sessionText());
    const answered = session.split('\n').filter((line) => line.startsWith(PROMPT))
      .map((line) => line.slice(PROMPT.length));
    const expected = [...ANSWERS, ''];
    if (answered.join(',') !== expected.join(',')) {
      problems.push(`the program read ${JSON.stringify(answered)}`);
    }
    const refusals = (await page.evaluate(() => window.velmora.stdout())).split('Scelta errata').length - 1;
    if (refusals !== ANSWERS.length) problems.push(`${refusals} refusals for ${ANSWERS.length} answers`);
    if (await page.evaluate(() => document.activeElement.id) !== 'velmora-answer') {
      problems.push('the answer field lost the focus');
    }
  });
}

// The keypad: every key at least 44x44 CSS pixels, and editing the field.
function checkKeypad(browser) {
  return withPage(browser, { device: 'phone' }, async (page, problems) => {
    const names = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'meno', 'Cancella', 'Invio'];
    for (const name of names) {
      const box = await page.getByRole('button', { name, exact: true }).boundingBox();
      if (!box || box.width < 44 || box.height < 44) {
        problems.push(`the key "${name}" is ${box ? `${box.width}x${box.height}` : 'missing'}`);
      }
    }
    await waitForPrompt(page);
    await page.locator('#velmora-answer').focus();
    for (const name of ['9', 'meno', '1', 'Cancella', 'Cancella', '4']) {
      await page.getByRole('button', { name, exact: true }).tap();
    }
    if (await page.evaluate(() => document.activeElement.id) !== 'velmora-answer') {
      problems.push('a tap on the keypad took the focus from the field');
    }
    const value = await page.locator('#velmora-answer').inputValue();
    if (value !== '94') problems.push(`9, meno, 1, Cancella, Cancella, 4 gave "${value}"`);
    await page.getByRole('button', { name: 'Invio', exact: true }).tap();
    await waitForPrompt(page);
    const session = await page.evaluate(() => window.velmora.sessionText());
    if (!session.includes(`${PROMPT}94\n`)) problems.push('Invio did not send "94"');
    // The latest prompt stays in sight, above the field and the keypad, once
    // the session is longer than the window.
    for (const key of ['5', '6', '7']) {
      await page.getByRole('button', { name: key, exact: true }).tap();
      await page.getByRole('button', { name: 'Invio', exact: true }).tap();
      await waitForPrompt(page);
    }
    const prompt = await page.evaluate(() => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('velmora-transcript'));
      const rows = range.getClientRects();
      const last = rows[rows.length - 1];
      return { top: last.top, bottom: last.bottom,
        form: document.getElementById('velmora-answer-form').getBoundingClientRect().top };
    });
    if (prompt.top < 0 || prompt.bottom > prompt.form + 1) {
      problems.push(`the latest prompt is out of sight (${JSON.stringify(prompt)})`);
    }
  });
}

async function takeScreenshot(browser, file) {
  await withPage(browser, { device: 'phone' }, async (page) => {
    // The addition that overflows, as in the terminal's picture.
    const field = page.locator('#velmora-answer');
    for (const answer of ['2', '2', '4', '0101', '0011', '1']) {
      await waitForPrompt(page);
      await field.fill(answer);
      await field.press('Enter');
    }
    await waitForPrompt(page);
    await page.evaluate(() => document.activeElement.blur());
    // Drawn by the next two frames.
    await page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.screenshot({ path: file });
  });
}

function cases(browser) {
  return [
    ['phone.keypad', () => checkKeypad(browser)],
    ...Object.keys(INPUT_METHODS).map((method) =>
      [`phone.${method}`, () => checkInputMethod(browser, method)]),
  ];
}

module.exports = { cases, takeScreenshot };
