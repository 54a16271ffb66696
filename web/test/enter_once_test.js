// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// One press of Enter is one answer, whatever events an engine or an
// on-screen keyboard fires for it and in whatever order: Firefox fires
// beforeinput (insertLineBreak) and then the form's submit, WebKit on iOS
// keydown, keypress and submit, Android keyboards keydown 229 with text. Each
// press below is made of such events, created together as one press makes
// them and dispatched in the order given, to the reading view's field. After
// the quit entry, an event left over from the quitting press must not start
// a new session; a deliberate Enter or "Invio" once the note is up must.
'use strict';

const { WAIT_MS, waitUntilIdle, waitForPrompt, withPage } = require('./page_driver');

const PROMPT = 'Inserisci il numero corrispondente alla tua scelta --> ';
const CLOSING = '[Velmora terminato';

const ORDERS = {
  firefox: ['keydown', 'beforeinput', 'submit'],
  firefox_without_keydown: ['beforeinput', 'submit'],
  submit_first: ['submit', 'beforeinput'],
  webkit: ['keydown', 'keypress', 'submit', 'keyup'],
  android_229: ['keydown229', 'beforeinput', 'keyup229', 'submit'],
  text_line_end: ['keydown229', 'insertTextLineEnd', 'submit'],
  submit_twice: ['submit', 'submit'],
};

// Makes the events of one press (all at once, so they share its time) and
// dispatches the first `now` of them; the rest are kept in window.heldEvents.
function press(order, now) {
  const field = document.getElementById('velmora-answer');
  const key = (type, keyCode) => new KeyboardEvent(type, {
    key: keyCode === 229 ? 'Unidentified' : 'Enter', code: 'Enter', keyCode,
    bubbles: true, cancelable: true,
  });
  const input = (inputType, data = null) => new InputEvent('beforeinput',
    { inputType, data, bubbles: true, cancelable: true });
  const make = {
    keydown: () => key('keydown', 13),
    keypress: () => key('keypress', 13),
    keyup: () => key('keyup', 13),
    keydown229: () => key('keydown', 229),
    keyup229: () => key('keyup', 229),
    beforeinput: () => input('insertLineBreak'),
    insertTextLineEnd: () => input('insertText', '\n'),
    submit: () => new SubmitEvent('submit', { bubbles: true, cancelable: true }),
  };
  const events = order.map((name) => [name === 'submit' ? field.form : field, make[name]()]);
  for (const [target, event] of events.slice(0, now)) target.dispatchEvent(event);
  window.heldEvents = events.slice(now);
}

function answersRead(session) {
  return session.split('\n').filter((line) => line.startsWith(PROMPT))
    .map((line) => line.slice(PROMPT.length));
}

// Five refused menu choices, each one press; the program must read exactly
// those five lines.
function checkOrder(browser, name) {
  const order = ORDERS[name];
  return withPage(browser, { device: 'phone' }, async (page, problems) => {
    const answers = ['101', '102', '103', '104', '105'];
    for (const answer of answers) {
      await waitForPrompt(page);
      await page.locator('#velmora-answer').fill(answer);
      await page.evaluate(`(${press})(${JSON.stringify(order)}, ${order.length})`);
      await page.waitForTimeout(50);
    }
    await waitForPrompt(page);
    const read = answersRead(await page.evaluate(() => window.velmora.sessionText()));
    const expected = [...answers, ''];
    if (read.join(',') !== expected.join(',')) {
      problems.push(`${order.join(', ')}: the program read ${JSON.stringify(read)}`);
    }
  });
}

// The quit entry sent by the first event of a Firefox press; the rest of
// that press arrives after the closing note and must not restart. A real
// Enter then does, and so, after quitting again, does a tap on "Invio".
function checkRestartOnlyDeliberately(browser) {
  return withPage(browser, { device: 'phone' }, async (page, problems) => {
    const note = () => page.waitForFunction((text) =>
      document.getElementById('velmora-transcript').textContent.includes(text), CLOSING,
    { timeout: WAIT_MS });
    await waitForPrompt(page);
    await page.locator('#velmora-answer').fill('4');
    await page.evaluate(`(${press})(${JSON.stringify(ORDERS.firefox_without_keydown)}, 1)`);
    if (await waitUntilIdle(page) !== 0) problems.push('the quit entry did not end the session');
    await note();
    const before = await page.evaluate(() => window.velmora.stdout());
    await page.evaluate(() => {
      for (const [target, event] of window.heldEvents) target.dispatchEvent(event);
    });
    await page.waitForTimeout(300);
    if (await page.evaluate(() => window.velmora.exitStatus()) !== 0 ||
        await page.evaluate(() => window.velmora.stdout()) !== before) {
      problems.push('what was left of the quitting press started a new session');
    }
    await page.locator('#velmora-answer').press('Enter');
    await waitForPrompt(page).catch(() => problems.push('Enter after the note did not restart'));
    await page.locator('#velmora-answer').fill('4');
    await page.locator('#velmora-answer').press('Enter');
    await waitUntilIdle(page);
    await note();
    await page.getByRole('button', { name: 'Invio', exact: true }).tap();
    await waitForPrompt(page).catch(() => problems.push('"Invio" after the note did not restart'));
  });
}

function cases(browser) {
  return [
    ...Object.keys(ORDERS).map((name) => [`enter.${name}`, () => checkOrder(browser, name)]),
    ['enter.restart_only_deliberately', () => checkRestartOnlyDeliberately(browser)],
  ];
}

module.exports = { cases };
