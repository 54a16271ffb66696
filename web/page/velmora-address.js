// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// What the page's address asks for: ?seed=N, the program's --seed=N, a whole
// number from 0 to 4294967295 (anything else is reported, and the program
// does not start); ?scheda=K, the worksheet view of K exercises, with the
// seed in the address or, without one, the clock's; ?lingua=en, the page
// and the program in English (?lingua=it or none: Italian; anything else is
// reported, and the page stays Italian). The language goes along in every
// address the page makes.
import { pageTexts } from './velmora-page-texts.js';

const LARGEST_SEED = 4294967295;
export const DEFAULT_SHEET_COUNT = 10;

// The seed in the address (null for none), and whether it is one.
export function seedOf(search) {
  const seed = new URLSearchParams(search).get('seed');
  const valid = seed === null || (/^[0-9]{1,10}$/.test(seed) && Number(seed) <= LARGEST_SEED);
  return { seed, valid };
}

// Says, in `note`, which seed is in force, or that the one in the address
// (`href`) is not a seed, with a link to the address without it.
export function showSeed(note, { seed, valid }, href) {
  if (seed === null) return;
  note.hidden = false;
  if (valid) {
    note.textContent = pageTexts().seedNote(seed);
    return;
  }
  const address = new URL(href);
  address.searchParams.delete('seed');
  note.replaceChildren(
    pageTexts().badSeed(seed, LARGEST_SEED),
    Object.assign(document.createElement('a'), {
      href: address.href, textContent: pageTexts().withoutSeed,
    }));
}

// The language the address asks for: `language`, 'it' or 'en', the one
// in force; `asked`, what ?lingua= says (null for nothing); `valid`,
// whether Velmora speaks it.
export function languageOf(search) {
  const asked = new URLSearchParams(search).get('lingua');
  const valid = asked === null || asked === 'it' || asked === 'en';
  return { language: asked === 'en' ? 'en' : 'it', asked, valid };
}

// The query that adds `language` to `query` (a URLSearchParams): Italian,
// the default, adds nothing.
function withLanguage(query, language) {
  query.delete('lingua');
  if (language === 'en') query.set('lingua', 'en');
  return query;
}

// The worksheet's address for `count` exercises and `seed` (null: none),
// in `language` (none: Italian).
export function sheetAddress(count, seed, language) {
  const query = new URLSearchParams({ scheda: String(count) });
  if (seed !== null) query.set('seed', String(seed));
  return `?${withLanguage(query, language)}`;
}

// The address `search` asks for, in `language`: the same seed, worksheet
// and everything else.
export function languageAddress(search, language) {
  return `?${withLanguage(new URLSearchParams(search), language)}`;
}

// Says, in `note`, that the language the address asks for is not one
// Velmora speaks.
export function showLanguage(note, { asked, valid }) {
  if (valid) return;
  note.hidden = false;
  note.textContent = pageTexts().badLanguage(asked);
}

// The worksheet the address asks for, or null: its count, and its seed,
// the clock's whole seconds at `now` (ms) when the address names none, as
// the console program does.
export function sheetOf(search, now) {
  const params = new URLSearchParams(search);
  if (!params.has('scheda')) return null;
  const count = params.get('scheda') || String(DEFAULT_SHEET_COUNT);
  const seed = params.get('seed');
  if (seed !== null) return { count, seed, chosen: false };
  return { count, seed: String(Math.floor(now / 1000) % (LARGEST_SEED + 1)), chosen: true };
}

// The program the address needs, by its name without .js or .wasm: at
// ?scheda= the one that writes worksheets (in either language); otherwise
// the tutor in the address's language, so that a visit downloads no other
// language's catalogue and no sheet's code. (index.html's first script holds
// the same rule, to ask for the program before this module arrives.)
export function programOf(search) {
  if (new URLSearchParams(search).has('scheda')) return 'velmora-worksheet';
  const { language } = languageOf(search);
  return language === 'it' ? 'velmora' : `velmora-${language}`;
}
