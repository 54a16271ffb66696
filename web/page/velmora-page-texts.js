// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Where the page finds its texts. Each language's are one table, a file of
// its own (velmora-texts-it.js, velmora-texts-en.js) that registers itself
// in window.velmoraTexts: the Italian one comes with the loader (its own
// texts) and the page's script (the rest); the loader fetches the English
// one only for ?lingua=en, so an Italian visit downloads no English.
// index.html is written in Italian; in English the loader puts the English
// of each of its texts in place (STATIC_TEXTS); the modules ask pageTexts()
// for theirs when they speak. The dialogue's own words are the program's,
// and each language's program brings its own. The language in force is
// <html lang>, which the loader sets from the address.

// Columns of the dialogue's longest fixed line, in each language: what the
// terminal must hold for every menu and heading to show unbroken. Each is
// language::longestFixedLine() of that language's catalogue, which
// tests/language/page_columns_test.cpp checks against this file.
export const LONGEST_LINES = { it: 107, en: 79 };

// index.html's texts: [selector, where the text goes ('text' for the
// element's own text, otherwise an attribute), key].
export const STATIC_TEXTS = [
  ['title', 'text', 'title'],
  ['meta[name="description"]', 'content', 'description'],
  ['header p', 'text', 'intro'],
  ['#velmora-status .velmora-status-text', 'text', 'loading'],
  ['#velmora-status progress', 'aria-label', 'loadingLabel'],
  ['#velmora-status .velmora-retry', 'text', 'retry'],
  ['#velmora-reading h2', 'text', 'dialogueHeading'],
  ['label[for="velmora-answer"]', 'text', 'answer'],
  ['#velmora-send', 'text', 'send'],
  ['#velmora-keypad-toggle', 'text', 'keys'],
  ['#velmora-keypad', 'aria-label', 'keypad'],
  ['#velmora-keypad [data-key="Backspace"]', 'aria-label', 'erase'],
  ['#velmora-keypad [data-key="-"]', 'aria-label', 'minus'],
  ['#velmora-switch', 'text', 'toReading'],
  ['#velmora-download', 'text', 'saveSession'],
  ['#velmora-sheet-link', 'text', 'sheetLink'],
  ['footer a', 'text', 'licences'],
];

// The language in force: <html lang>, Italian for anything else (and
// where there is no document).
export function languageInForce() {
  return globalThis.document?.documentElement?.lang === 'en' ? 'en' : 'it';
}

// The language's table, Italian's for a language whose texts have not come.
export function pageTexts(language = languageInForce()) {
  const tables = globalThis.velmoraTexts || {};
  return tables[language] || tables.it;
}

// The other language's, for the switch.
export function otherLanguage(language) {
  return language === 'en' ? 'it' : 'en';
}

// Puts `language`'s texts in index.html's places, and the language in <html lang>.
export function translatePage(root, language) {
  root.documentElement.lang = language;
  const texts = pageTexts(language);
  for (const [selector, where, key] of STATIC_TEXTS) {
    for (const element of root.querySelectorAll(selector)) {
      if (where === 'text') element.textContent = texts[key];
      else element.setAttribute(where, texts[key]);
    }
  }
  // The note a narrow window showed before any script of the page came
  // (index.html's own, the only one shown by then, and always with its text).
  const notice = root.getElementById('velmora-notice');
  if (!notice.hidden) notice.textContent = texts.fitWidth;
}
