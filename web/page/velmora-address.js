// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// What the page's address asks for: ?seed=N, the program's --seed=N, a whole
// number from 0 to 4294967295 (anything else is reported, and the program
// does not start); ?scheda=K, the worksheet view of K exercises, with the
// seed in the address or, without one, the clock's.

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
    note.textContent = `Esercizi con il seme ${seed}: ` +
      'chi apre questo stesso indirizzo riceve gli stessi esercizi.';
    return;
  }
  const address = new URL(href);
  address.searchParams.delete('seed');
  note.replaceChildren(
    `Il seme «${seed}» nell'indirizzo non è valido: serve un numero intero da 0 a ` +
      `${LARGEST_SEED}. `,
    Object.assign(document.createElement('a'), {
      href: address.href, textContent: 'Avvia senza seme',
    }));
}

// The worksheet's address for `count` exercises and `seed` (null: none).
export function sheetAddress(count, seed) {
  const query = new URLSearchParams({ scheda: String(count) });
  if (seed !== null) query.set('seed', String(seed));
  return `?${query}`;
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
