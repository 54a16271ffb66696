// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page's texts in both languages: every Italian text has its English
// one, of the same kind (a format takes the same values and shows each of
// them) and the same outline; index.html is written in the Italian table's
// words, its texts all have their place in the table, and in English none of
// the Italian is left; the score reads as the console's; the switch to the
// other language asks first when answers would be lost, and without a yes
// nothing changes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { installPage } from './dom.js';

// Stryker runs this file from a copy of web/ alone: its configuration says
// where the project is.
const ROOT = process.env.VELMORA_PROJECT_ROOT ||
  path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');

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
      assert.ok(text.trim() !== '' && english[key].trim() !== '' && english[key] !== text, key);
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

// What a text shows: a format's, with distinct values.
function shownText(text) {
  return typeof text === 'string' ? text :
    text(...Array.from({ length: text.length }, (_, i) => `${9173 + i * 311}`));
}

// A text's outline: its sentences, whether it opens with a capital, the mark
// it closes with. A translation keeps it; a text cut short or run together
// with the next does not.
function outline(text) {
  return {
    sentences: (text.match(/[.?!…](?=\s|$)/g) || []).length,
    capital: /^\p{Lu}/u.test(text),
    closing: (/[.?!…:)]$/.exec(text.trimEnd()) || [''])[0],
  };
}

test('each text has the same outline in both languages: sentences, capital, closing mark', () => {
  for (const key of Object.keys(italian)) {
    assert.deepEqual(outline(shownText(english[key])), outline(shownText(italian[key])), key);
  }
});

test('the score reads as the console\'s summary, in each language', () => {
  const folder = path.join(ROOT, 'tests', 'transcripts');
  const summary = /^(?:Punteggio: (\d+) su (\d+)|Score: (\d+) of (\d+))$/gm;
  const seen = { it: 0, en: 0 };
  for (const name of fs.readdirSync(folder).filter((file) => file.endsWith('.out'))) {
    const language = name.startsWith('english_') ? 'en' : 'it';
    for (const [line, ...counts] of fs.readFileSync(path.join(folder, name), 'latin1').matchAll(summary)) {
      const [right, done] = counts.filter((count) => count !== undefined).map(Number);
      assert.equal(pageTexts(language).score(right, done), line, name);
      seen[language] += 1;
    }
  }
  assert.ok(seen.it > 0 && seen.en > 0, JSON.stringify(seen));
});

// index.html as a narrow window has it before the page's script: with the
// early notice its inline script shows.
function narrowIndex() {
  const page = new window.DOMParser().parseFromString(INDEX, 'text/html');
  const [, early] = /notice\.textContent = ([^;]*);/.exec(INDEX);
  const notice = page.getElementById('velmora-notice');
  notice.textContent = [...early.matchAll(/'([^']*)'/g)].map(([, part]) => part).join('');
  notice.hidden = false;
  return page;
}

test('index.html is the Italian page: translated into Italian, nothing changes', () => {
  const page = narrowIndex();
  assert.equal(page.getElementById('velmora-notice').textContent, italian.fitWidth,
    'the early notice is the page\'s own');
  assert.equal(page.getElementById('velmora-score').textContent, italian.score(0, 0));
  const written = page.documentElement.outerHTML;
  translatePage(page, 'it');
  assert.equal(page.documentElement.outerHTML, written);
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
  const page = narrowIndex();
  const written = page.documentElement.outerHTML;
  translatePage(page, 'en');
  assert.notEqual(page.documentElement.outerHTML, written);
  translatePage(page, 'it');
  assert.equal(page.documentElement.outerHTML, written, 'and back in Italian, as it was');
  // A wide window: the notice not shown stays empty.
  const wide = new window.DOMParser().parseFromString(INDEX, 'text/html');
  translatePage(wide, 'en');
  assert.equal(wide.getElementById('velmora-notice').textContent, '');
});

test('the texts in force: <html lang>\'s, Italian\'s for any other, without a page, or before English came', () => {
  for (const [lang, texts] of [['en', english], ['it', italian], ['fr', italian], ['', italian]]) {
    document.documentElement.lang = lang;
    assert.equal(pageTexts(), texts, `<html lang="${lang}">`);
  }
  const page = globalThis.document;
  delete globalThis.document;
  try {
    assert.equal(pageTexts(), italian, 'no page (the tests of a module alone)');
  } finally {
    globalThis.document = page;
  }
  delete globalThis.velmoraTexts.en;
  try {
    assert.equal(pageTexts('en'), italian, 'the English table not come');
  } finally {
    globalThis.velmoraTexts.en = english;
  }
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
    assert.equal(link.getAttribute('hreflang'), link.lang);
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

test('the English page\'s script: index.html in English', async () => {
  installPage('https://velmora.test/?lingua=en');
  document.write(INDEX);
  await import('../../page/velmora-page-en.js');
  assert.equal(document.documentElement.lang, 'en');
  assert.equal(document.title, english.title);
  assert.equal(document.querySelector('#velmora-send').textContent, english.send);
});
