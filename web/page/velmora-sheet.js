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
// This module wires the view: the address's rule is velmora-address.js's,
// the layout velmora-sheet-layout.js's, the download velmora-download.js's.
// The page fetches this module, a bundle of its own, only at ?scheda=
// (velmora-sheet-start.js); the dialogue's parts are hidden from the first
// paint (index.html, velmora-page.css).
//
// window.velmoraSheet: ready (resolves once the sheet is shown), text() the
// program's text, shownText() the text the view's blocks hold, in order.
/* global createVelmora */
import { moduleOptions, ready } from './velmora-loaded.js';
import { languageAddress, languageOf, sheetAddress, sheetOf } from './velmora-address.js';
import { pageTexts } from './velmora-page-texts.js';
import { concatenate, saveBytes } from './velmora-download.js';
import { section, shownText } from './velmora-sheet-layout.js';

{
  const { language } = languageOf(window.location.search);
  const texts = pageTexts(language);

  // The sheet from a program of its own: no input, its output gathered.
  async function programText(count, seed) {
    await ready;
    const written = [];
    const errors = [];
    const status = await new Promise((resolve, reject) => {
      createVelmora({
        ...moduleOptions(),
        arguments: [`--scheda=${count}`, `--seed=${seed}`,
          ...(language === 'it' ? [] : [`--lingua=${language}`])],
        velmoraPage: {
          read: async () => new Uint8Array(0),
          write: (bytes) => written.push(Uint8Array.from(bytes)),
          finished: resolve,
        },
        print: () => {},
        printErr: (text) => errors.push(text),
      }).catch(reject);
    });
    return { status, bytes: concatenate(written), error: errors.join('\n') };
  }

  function controls(count, seed, bytes) {
    const bar = document.createElement('div');
    bar.className = 'velmora-sheet-controls';
    const print = document.createElement('button');
    print.type = 'button';
    print.className = 'velmora-sheet-button';
    print.textContent = texts.print;
    print.addEventListener('click', () => window.print());
    const save = document.createElement('button');
    save.type = 'button';
    save.className = 'velmora-sheet-button';
    save.textContent = texts.saveSheet;
    save.addEventListener('click', () => saveBytes(bytes, texts.sheetFile(seed)));
    const back = document.createElement('a');
    back.className = 'velmora-sheet-button';
    back.href = window.location.pathname + (language === 'it' ? '' : languageAddress('', language));
    back.textContent = texts.backToTutor;
    const note = document.createElement('p');
    note.className = 'velmora-sheet-seed';
    note.textContent = texts.sheetNote(count, seed);
    bar.append(note, print, save, back);
    return bar;
  }

  async function showSheet(view, count, seed) {
    const { status, bytes, error } = await programText(count, seed);
    view.textContent = '';
    if (status !== 0) {
      const refusal = document.createElement('p');
      refusal.setAttribute('role', 'alert');
      refusal.textContent = error || texts.sheetRefused(status);
      view.appendChild(refusal);
      return null;
    }
    const text = new TextDecoder('latin1').decode(bytes);
    const feed = text.indexOf('\f');
    const title = document.createElement('h2');
    title.className = 'visually-hidden';
    title.textContent = texts.sheetLink;
    view.append(title, controls(count, seed, bytes),
      section(texts.exercises, text.slice(0, feed), 'exercises'),
      section(texts.solutions, text.slice(feed + 1), 'solutions'));
    return text;
  }

  function open({ count, seed, chosen }) {
    // The address names the seed, so that the link gives the same sheet.
    // Stryker disable next-line StringLiteral: browsers ignore replaceState's title
    if (chosen) history.replaceState(null, '', sheetAddress(count, seed, language));
    document.documentElement.classList.add('velmora-sheet-mode');
    document.title = texts.sheetTitle(seed);
    const view = document.createElement('div');
    view.id = 'velmora-sheet';
    view.setAttribute('aria-live', 'polite');
    view.textContent = texts.sheetPreparing;
    document.querySelector('main').prepend(view);
    let text = null;
    const ready = showSheet(view, count, seed).then((shown) => {
      text = shown;
      view.removeAttribute('aria-live');
    });
    window.velmoraSheet = { ready, text: () => text, shownText: () => shownText(document) };
  }

  function start() {
    const sheet = sheetOf(window.location.search, Date.now());
    if (sheet) open(sheet);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
}
