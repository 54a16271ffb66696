// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The worksheet view: index.html?scheda=K&seed=N shows the sheet that
// `velmora --scheda=K --seed=N` writes, made by the same program in a session
// of its own, laid out for paper: the exercises first, the solutions from a
// new page, each exercise and each column addition kept whole on one page.
// The text of the view is the program's text, byte for byte; "Scarica il
// testo" saves it as it is. Without a seed the clock picks one, and the
// address then names it, so that the link gives the same sheet to anyone.
//
// The toolbar's link "Scheda di esercizi" takes the seed along. In the sheet
// view the dialogue's parts are hidden (velmora-sheet.css).
//
// window.velmoraSheet: ready (resolves once the sheet is shown), text() the
// program's text, shownText() the text the view's blocks hold, in order.
/* global createVelmora */
import { moduleOptions, ready } from './velmora-loaded.js';

{

  const DEFAULT_COUNT = 10;
  const params = new URLSearchParams(window.location.search);

  // The heading line of each exercise, in both halves of the sheet.
  const HEADING = /^\d+\. .* su \d+ bit$/;
  // The lines of a column addition, which must stay on one page.
  const COLUMN_FIRST = "'RIPORTO': ";
  const COLUMN_LAST = "'RISULTATO: ";

  function sheetAddress(count, seed) {
    const query = new URLSearchParams({ scheda: String(count) });
    if (seed !== null) query.set('seed', String(seed));
    return `?${query}`;
  }

  // The link is in the page from the start, so that the toolbar does not
  // grow under the student's eyes; a seed in the address goes with it.
  function carrySeedInLink() {
    const link = document.getElementById('velmora-sheet-link');
    if (link) link.href = sheetAddress(DEFAULT_COUNT, params.get('seed'));
  }

  // Splits `text` into lines that keep their line ends.
  function linesOf(text) {
    return text.match(/[^\n]*\n|[^\n]+$/g) || [];
  }

  // The part's lines grouped: what comes before the first exercise, then one
  // group per exercise, from its heading to the next one.
  function groups(part) {
    const found = [[]];
    for (const line of linesOf(part)) {
      if (HEADING.test(line.replace(/\n$/, '')) && found[found.length - 1].length) found.push([]);
      found[found.length - 1].push(line);
    }
    return found.filter((lines) => lines.length);
  }

  // One <pre> per group; in a solution, each column addition is a block of
  // its own that printing never splits.
  function block(lines, kind) {
    const pre = document.createElement('pre');
    pre.className = `velmora-sheet-block velmora-sheet-${kind}`;
    let column = null;
    for (const line of lines) {
      if (line.startsWith(COLUMN_FIRST)) {
        column = document.createElement('span');
        column.className = 'velmora-column-sum';
        pre.appendChild(column);
      }
      (column || pre).appendChild(document.createTextNode(line));
      if (column && line.startsWith(COLUMN_LAST)) column = null;
    }
    return pre;
  }

  function section(label, part, kind) {
    const element = document.createElement('section');
    element.className = `velmora-sheet-part velmora-sheet-part-${kind}`;
    element.setAttribute('aria-label', label);
    for (const lines of groups(part)) element.appendChild(block(lines, kind));
    return element;
  }

  // The sheet from a program of its own: no input, its output gathered.
  async function programText(count, seed) {
    await ready;
    const written = [];
    const errors = [];
    const status = await new Promise((resolve, reject) => {
      createVelmora({
        ...moduleOptions(),
        arguments: [`--scheda=${count}`, `--seed=${seed}`],
        velmoraPage: {
          read: async () => new Uint8Array(0),
          write: (bytes) => written.push(Uint8Array.from(bytes)),
          finished: resolve,
        },
        print: () => {},
        printErr: (text) => errors.push(text),
      }).catch(reject);
    });
    const bytes = new Uint8Array(written.reduce((size, chunk) => size + chunk.length, 0));
    let at = 0;
    for (const chunk of written) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return { status, bytes, error: errors.join('\n') };
  }

  function download(bytes, seed) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    link.download = `velmora-scheda-${seed}.txt`;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function controls(count, seed, bytes) {
    const bar = document.createElement('div');
    bar.className = 'velmora-sheet-controls';
    const print = document.createElement('button');
    print.type = 'button';
    print.className = 'velmora-sheet-button';
    print.textContent = 'Stampa';
    print.addEventListener('click', () => window.print());
    const save = document.createElement('button');
    save.type = 'button';
    save.className = 'velmora-sheet-button';
    save.textContent = 'Scarica il testo';
    save.addEventListener('click', () => download(bytes, seed));
    const back = document.createElement('a');
    back.className = 'velmora-sheet-button';
    back.href = window.location.pathname;
    back.textContent = 'Torna al tutor';
    const note = document.createElement('p');
    note.className = 'velmora-sheet-seed';
    note.textContent = `Scheda di ${count} esercizi con il seme ${seed}: ` +
      'chi apre questo stesso indirizzo riceve la stessa scheda.';
    bar.append(note, print, save, back);
    return bar;
  }

  async function showSheet(view, count, seed) {
    const { status, bytes, error } = await programText(count, seed);
    view.textContent = '';
    if (status !== 0) {
      const refusal = document.createElement('p');
      refusal.setAttribute('role', 'alert');
      refusal.textContent = error || `La scheda non si può preparare (stato ${status}).`;
      view.appendChild(refusal);
      return null;
    }
    const text = new TextDecoder('latin1').decode(bytes);
    const feed = text.indexOf('\f');
    const title = document.createElement('h2');
    title.className = 'visually-hidden';
    title.textContent = 'Scheda di esercizi';
    view.append(title, controls(count, seed, bytes),
      section('Esercizi', text.slice(0, feed), 'exercises'),
      section('Soluzioni', text.slice(feed + 1), 'solutions'));
    return text;
  }

  // The text the view shows, in the program's order, the form feed between
  // the halves.
  function shownText() {
    const part = (kind) => Array.from(
      document.querySelectorAll(`.velmora-sheet-part-${kind} pre`), (pre) => pre.textContent).join('');
    return `${part('exercises')}\f${part('solutions')}`;
  }

  function open() {
    const count = params.get('scheda') || String(DEFAULT_COUNT);
    let seed = params.get('seed');
    if (seed === null) {
      // As the console program does, the clock in whole seconds.
      seed = String(Math.floor(Date.now() / 1000) % 4294967296);
      history.replaceState(null, '', sheetAddress(count, seed));
    }
    document.documentElement.classList.add('velmora-sheet-mode');
    document.title = `Velmora — scheda di esercizi (seme ${seed})`;
    const view = document.createElement('div');
    view.id = 'velmora-sheet';
    view.setAttribute('aria-live', 'polite');
    view.textContent = 'Preparazione della scheda…';
    document.querySelector('main').prepend(view);
    let text = null;
    const ready = showSheet(view, count, seed).then((shown) => {
      text = shown;
      view.removeAttribute('aria-live');
    });
    window.velmoraSheet = { ready, text: () => text, shownText };
  }

  function start() {
    carrySeedInLink();
    if (params.has('scheda')) open();
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
}
