// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Keys as people expect them, in both views: keys that are not text never
// reach an answer, Tab moves through the page's controls, Ctrl+C copies a
// selection and Ctrl+V pastes.
'use strict';

const { waitUntilIdle, waitForPrompt, withPage } = require('./page_driver');

const PROMPT = 'scelta --> ';
const NOT_TEXT = ['Escape', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End',
  'PageUp', 'PageDown', 'Insert', 'Delete', 'F1', 'F2', 'F4', 'F9', 'Control+Q',
  'Control+S', 'Control+V', 'Control+[', 'Alt+B', 'Shift+Tab', 'Tab'];

// Which control has the focus: the terminal, the field, or a button's id.
function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    if (element.classList.contains('xterm-helper-textarea')) return 'terminal';
    return element.id || element.tagName;
  });
}

// Every key above pressed between "1" and Enter, with Tab and Shift+Tab
// bringing the focus back; the program must read exactly "1".
function checkKeysOutsideAnswers(browser, view) {
  return withPage(browser, {}, async (page, problems) => {
    await page.evaluate((name) => window.velmora.showView(name), view);
    const answer = view === 'terminal' ? 'terminal' : 'velmora-answer';
    if (view === 'reading') await page.locator('#velmora-answer').focus();
    await waitForPrompt(page);
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await page.keyboard.type('1');
    for (const key of NOT_TEXT) {
      await page.keyboard.press(key);
      if (key === 'Tab') await page.keyboard.press('Shift+Tab');
      if (key === 'Shift+Tab') await page.keyboard.press('Tab');
      if (await focused(page) !== answer) {
        problems.push(`${key} left the focus on ${await focused(page)}`);
        return;
      }
    }
    await page.keyboard.press('Enter');
    await waitUntilIdle(page);
    const session = await page.evaluate(() => window.velmora.sessionText());
    if (!session.includes(`${PROMPT}1\n`)) {
      const at = session.indexOf(PROMPT) + PROMPT.length;
      problems.push(`the program read ${JSON.stringify(session.slice(at, session.indexOf('\n', at) + 1))}`);
    }
  });
}

// Tab and Shift+Tab go through the answer, the view switch and the download.
function checkTabOrder(browser, view) {
  return withPage(browser, {}, async (page, problems) => {
    await page.evaluate((name) => window.velmora.showView(name), view);
    const answer = view === 'terminal' ? 'terminal' : 'velmora-answer';
    if (view === 'reading') await page.locator('#velmora-answer').focus();
    const forward = view === 'terminal' ? ['velmora-switch', 'velmora-download'] :
      ['velmora-send', 'velmora-switch', 'velmora-download'];
    const visited = [await focused(page)];
    for (let i = 0; i < forward.length; i++) {
      await page.keyboard.press('Tab');
      visited.push(await focused(page));
    }
    for (let i = 0; i < forward.length; i++) {
      await page.keyboard.press('Shift+Tab');
      visited.push(await focused(page));
    }
    const expected = [answer, ...forward, ...forward.slice(0, -1).reverse(), answer];
    if (visited.join(' ') !== expected.join(' ')) {
      problems.push(`Tab and Shift+Tab went ${visited.join(', ')}`);
    }
  });
}

// A selection of the welcome line dragged with the mouse, then Ctrl+C: the
// clipboard gets the text and the program nothing. Ctrl+C with nothing
// selected does nothing. Ctrl+V then pastes "4", which Enter sends.
function checkClipboard(browser, view) {
  return withPage(browser, {}, async (page, problems) => {
    await page.evaluate((name) => window.velmora.showView(name), view);
    await waitForPrompt(page);
    const before = await page.evaluate(() => window.velmora.stdout());
    if (view === 'terminal') {
      const row = await page.locator('.xterm-rows > div').nth(1).boundingBox();
      await page.mouse.move(row.x + 2, row.y + row.height / 2);
      await page.mouse.down();
      await page.mouse.move(row.x + row.width / 2, row.y + row.height / 2, { steps: 5 });
      await page.mouse.up();
    } else {
      await page.locator('#velmora-transcript').selectText();
    }
    await page.keyboard.press('Control+C');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    if (!copied.includes('Benvenuto')) problems.push(`Ctrl+C copied ${JSON.stringify(copied)}`);
    if (view === 'terminal') {
      await page.mouse.click(5, 5);
      await page.locator('#terminal').click();
    } else {
      await page.locator('#velmora-answer').focus();
    }
    await page.keyboard.press('Control+C');
    // Whatever the key set going has run after two frames.
    await page.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(resolve))));
    if (await page.evaluate(() => window.velmora.stdout()) !== before ||
        !(await page.evaluate(() => window.velmora.waitingForInput()))) {
      problems.push('Ctrl+C reached the program');
    }
    await page.evaluate(() => navigator.clipboard.writeText('4'));
    await page.keyboard.press('Control+V');
    await page.keyboard.press('Enter');
    if (await waitUntilIdle(page) !== 0) problems.push('Ctrl+V did not paste the quit entry');
    const session = await page.evaluate(() => window.velmora.sessionText());
    if (!session.endsWith(`${PROMPT}4\n`) && !session.includes(`${PROMPT}4\n`)) {
      problems.push('the pasted line is not what the program read');
    }
  });
}

function cases(browser) {
  const all = [];
  for (const view of ['terminal', 'reading']) {
    all.push([`keys.${view}.outside_answers`, () => checkKeysOutsideAnswers(browser, view)]);
    all.push([`keys.${view}.tab_order`, () => checkTabOrder(browser, view)]);
    all.push([`keys.${view}.clipboard`, () => checkClipboard(browser, view)]);
  }
  return all;
}

module.exports = { cases };
