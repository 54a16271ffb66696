// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The address's parameters: ?seed= is a whole number from 0 to 4294967295 or
// is reported with a link to the address without it; ?scheda= asks for the
// worksheet, whose seed is the address's or the clock's whole seconds;
// ?lingua= is it or en, Italian for anything else (and said so), kept in
// every address the page makes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const {
  seedOf, showSeed, sheetAddress, sheetOf, languageOf, languageAddress, showLanguage, programOf,
} = await import('../../page/velmora-address.js');

test('a seed is a whole number from 0 to 4294967295, in at most ten digits', () => {
  const cases = [
    // [search, seed, valid]
    ['', null, true],
    ['?scheda=5', null, true],
    ['?seed=0', '0', true],
    ['?seed=42', '42', true],
    ['?seed=4294967295', '4294967295', true],
    ['?seed=0004294967', '0004294967', true],
    ['?seed=4294967296', '4294967296', false],
    ['?seed=9999999999', '9999999999', false],
    ['?seed=00000000001', '00000000001', false],
    ['?seed=', '', false],
    ['?seed=-1', '-1', false],
    ['?seed=+1', ' 1', false],
    ['?seed=1.5', '1.5', false],
    ['?seed=1e3', '1e3', false],
    ['?seed=0x10', '0x10', false],
    ['?seed=%201', ' 1', false],
    ['?seed=1%0A', '1\n', false],
    ['?seed=abc', 'abc', false],
    ['?seed=7&seed=x', '7', true],
  ];
  for (const [search, seed, valid] of cases) {
    assert.deepEqual(seedOf(search), { seed, valid }, search);
  }
});

test('the seed note: the seed in force, or a bad one with the address without it', () => {
  document.body.innerHTML = '<p id="note" hidden></p>';
  const note = document.getElementById('note');
  showSeed(note, { seed: null, valid: true }, 'https://velmora.test/');
  assert.equal(note.hidden, true, 'no seed, no note');

  showSeed(note, seedOf('?seed=42'), 'https://velmora.test/?seed=42');
  assert.equal(note.hidden, false);
  assert.equal(note.textContent, 'Esercizi con il seme 42: chi apre questo stesso indirizzo ' +
    'riceve gli stessi esercizi.');

  showSeed(note, seedOf('?seed=x1'), 'https://velmora.test/dir/?a=1&seed=x1&b=2#fine');
  assert.equal(note.hidden, false);
  assert.match(note.textContent, /^Il seme «x1» nell'indirizzo non è valido: serve un numero intero da 0 a 4294967295\. Avvia senza seme$/);
  const link = note.querySelector('a');
  assert.equal(link.textContent, 'Avvia senza seme');
  assert.equal(link.href, 'https://velmora.test/dir/?a=1&b=2#fine');
});

test('the worksheet\'s address carries its count and its seed', () => {
  assert.equal(sheetAddress(10, null), '?scheda=10');
  assert.equal(sheetAddress('5', '42'), '?scheda=5&seed=42');
  assert.equal(sheetAddress(10, '0'), '?scheda=10&seed=0');
  assert.equal(sheetAddress(10, '0', 'it'), '?scheda=10&seed=0', 'Italian, the default, adds nothing');
  assert.equal(sheetAddress(10, '7', 'en'), '?scheda=10&seed=7&lingua=en');
  assert.equal(sheetAddress(3, null, 'en'), '?scheda=3&lingua=en');
});

test('the worksheet asked for: its count, and the seed or the clock\'s seconds', () => {
  const now = 1700000000999;
  const cases = [
    // [search, now in ms, sheet]
    ['', now, null],
    ['?seed=3', now, null],
    ['?scheda=5&seed=3', now, { count: '5', seed: '3', chosen: false }],
    ['?scheda=&seed=3', now, { count: '10', seed: '3', chosen: false }],
    ['?scheda', now, { count: '10', seed: '1700000000', chosen: true }],
    ['?scheda=4', 4294967296000, { count: '4', seed: '0', chosen: true }],
    ['?scheda=4', 4294967295999, { count: '4', seed: '4294967295', chosen: true }],
    ['?scheda=4', 4294967297500, { count: '4', seed: '1', chosen: true }],
    ['?scheda=4&seed=', now, { count: '4', seed: '', chosen: false }],
  ];
  for (const [search, time, sheet] of cases) {
    assert.deepEqual(sheetOf(search, time), sheet, `${search} at ${time}`);
  }
});

test('the language: en asks for English; none, it or anything else is Italian', () => {
  const cases = [
    // [search, language, asked, valid]
    ['', 'it', null, true],
    ['?seed=5', 'it', null, true],
    ['?lingua=it', 'it', 'it', true],
    ['?lingua=en', 'en', 'en', true],
    ['?seed=5&lingua=en&scheda=3', 'en', 'en', true],
    ['?lingua=EN', 'it', 'EN', false],
    ['?lingua=en-GB', 'it', 'en-GB', false],
    ['?lingua=de', 'it', 'de', false],
    ['?lingua=', 'it', '', false],
    ['?lingua=fr&lingua=en', 'it', 'fr', false],
  ];
  for (const [search, language, asked, valid] of cases) {
    assert.deepEqual(languageOf(search), { language, asked, valid }, search);
  }
});

test('the program fetched: the worksheet\'s at ?scheda=, else the tutor in the language in force', () => {
  const cases = [
    ['', 'velmora'],
    ['?seed=5&lingua=it', 'velmora'],
    ['?lingua=en', 'velmora-en'],
    ['?lingua=EN', 'velmora'],
    ['?lingua=de', 'velmora'],
    ['?scheda=3', 'velmora-worksheet'],
    ['?scheda', 'velmora-worksheet'],
    ['?scheda=abc&seed=4', 'velmora-worksheet'],
    ['?lingua=en&scheda=3', 'velmora-worksheet'],
    ['?schedule=3', 'velmora'],
    ['?seed=scheda', 'velmora'],
  ];
  for (const [search, program] of cases) assert.equal(programOf(search), program, search);
});

test('the other language\'s address keeps the seed and the worksheet', () => {
  const cases = [
    // [search, language, address]
    ['', 'en', '?lingua=en'],
    ['?seed=42', 'en', '?seed=42&lingua=en'],
    ['?scheda=5&seed=42', 'en', '?scheda=5&seed=42&lingua=en'],
    ['?seed=42&lingua=en', 'it', '?seed=42'],
    ['?lingua=en', 'it', '?'],
    ['?lingua=xx&seed=1', 'en', '?seed=1&lingua=en'],
  ];
  for (const [search, language, address] of cases) {
    assert.equal(languageAddress(search, language), address, `${search} in ${language}`);
  }
});

test('a language Velmora does not speak is said, in the page\'s language', () => {
  const note = document.createElement('p');
  note.hidden = true;
  showLanguage(note, languageOf('?lingua=en'));
  assert.equal(note.hidden, true, 'nothing to say');
  showLanguage(note, languageOf('?lingua=de'));
  assert.equal(note.hidden, false);
  assert.match(note.textContent, /«de»/);
});
