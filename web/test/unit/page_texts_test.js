// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page's texts in both languages: every Italian text has its English
// one, of the same kind (a format takes the same values and shows each of
// them); index.html's texts all have their place in the table, and in
// English none of the Italian is left; the switch to the other language
// asks first when answers would be lost, and without a yes nothing changes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { installPage } from './dom.js';

installPage();
const { STATIC_TEXTS, pageTexts, translatePage } = await import('../../page/velmora-page-texts.js');
const { LanguageSwitch, switchAllowed } = await import('../../page/velmora-language-switch.js');
const INDEX = fs.readFileSync(new URL('../../page/index.html', import.meta.url), 'utf8');

const italian = pageTexts('it');
const english = pageTexts('en');

test('every Italian text has its English one, and no other', () => {
  assert.deepEqual(Object.keys(english).sort(), Object.keys(italian).sort());
  for (const [key, text] of Object.entries(italian)) {
    assert.equal(typeof english[key], typeof text, key);
    if (typeof text === 'string') {
      assert.ok(english[key].trim() !== '' && english[key] !== text, key);
      continue;
    }
    assert.equal(english[key].length, text.length, `${key} takes as many values`);
    // Distinct values, each of which must show in both languages.
    const values = Array.from({ length: text.length }, (_, i) => `${9173 + i * 311}`);
    for (const value of values) {
      assert.ok(text(...values).includes(value), `${key}: Italian shows ${value}`);
      assert.ok(english[key](...values).includes(value), `${key}: English shows ${value}`);
    }
    assert.notEqual(english[key](...values), text(...values), key);
  }
});

// The words of index.html's texts (and its inline scripts' notices) that
// only Italian has.
function italianWords(text) {
  return (text.match(/\b(di|della|del|il|la|le|Caricamento|Riprova|Dialogo|Risposta|Invio|Tasti|Tastierino|Cancella|meno|Passa|vista|Scarica|sessione|Scheda|esercizi|licenze|complemento|tutor dell)\b/g) || []);
}

test('index.html in English: every text in its place, no Italian left', () => {
  document.write(INDEX);
  const notice = document.getElementById('velmora-notice');
  notice.textContent = italian.fitWidth;
  notice.hidden = false;
  for (const [selector] of STATIC_TEXTS) {
    assert.ok(document.querySelector(selector), `${selector} is in index.html`);
  }
  translatePage(document, 'en');
  assert.equal(document.documentElement.lang, 'en');
  assert.equal(document.title, english.title);
  assert.equal(notice.textContent, english.fitWidth, 'the early notice too');
  // What a browser running scripts shows: no <noscript>, no script's source.
  for (const hidden of document.querySelectorAll('noscript, script')) hidden.remove();
  const shown = [document.title, document.querySelector('meta[name="description"]').content];
  for (const element of document.querySelectorAll('header, #velmora-status, main form, .toolbar, footer')) {
    // The switch to Italian says "Italiano", in Italian on purpose.
    if (element.closest('[lang="it"]') === null) shown.push(element.textContent);
  }
  for (const element of document.querySelectorAll('[aria-label]')) shown.push(element.getAttribute('aria-label'));
  assert.deepEqual(shown.flatMap(italianWords), [], 'no Italian left');
  translatePage(document, 'it');
  assert.equal(document.documentElement.lang, 'it');
  assert.equal(document.querySelector('#velmora-send').textContent, italian.send);
});

test('the switch: at once without answers, otherwise only with a yes', () => {
  const cases = [
    // [has answers, the student's reply (null: not asked), leaves]
    [false, null, true],
    [true, true, true],
    [true, false, false],
    [true, undefined, false],
  ];
  for (const [hasAnswers, reply, leaves] of cases) {
    const asked = [];
    const ask = (question) => {
      asked.push(question);
      return reply;
    };
    assert.equal(switchAllowed(hasAnswers, ask, 'Q?'), leaves, `${hasAnswers} ${reply}`);
    assert.deepEqual(asked, reply === null ? [] : ['Q?'], 'asked only with answers');
  }
});

test('the switch\'s link: the other language, the same seed; a no keeps the page', () => {
  for (const [language, search, href, text] of [
    ['it', '?seed=42', '?seed=42&lingua=en', 'English'],
    ['en', '?seed=42&lingua=en', '?seed=42', 'Italiano'],
  ]) {
    document.body.innerHTML = '<a id="switch" href="?lingua=en">English</a>';
    const link = document.getElementById('switch');
    let answered = true;
    const questions = [];
    const shown = new LanguageSwitch(link, {
      language, search, hasAnswers: () => answered,
      ask: (question) => { questions.push(question); return false; },
    });
    assert.equal(link.getAttribute('href'), href);
    assert.equal(link.textContent, text);
    assert.equal(link.lang, language === 'it' ? 'en' : 'it');
    const refused = new window.MouseEvent('click', { cancelable: true });
    link.dispatchEvent(refused);
    assert.equal(refused.defaultPrevented, true, 'a no: nothing changes');
    assert.deepEqual(questions, [pageTexts(language).confirmSwitch]);
    assert.equal(shown.confirmed, false);
    answered = false;
    const free = new window.MouseEvent('click', { cancelable: true });
    link.dispatchEvent(free);
    assert.equal(free.defaultPrevented, false, 'no answers: the link is followed');
    assert.equal(shown.confirmed, true, 'and leaving asks nothing more');
  }
});
