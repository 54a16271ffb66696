// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// What every visit needs of the worksheet: the toolbar's link, which takes
// the address's seed along. The worksheet view itself (velmora-sheet.js) and
// its style come over the network only at ?scheda=, so that a visit to the
// tutor does not pay for them; the service worker keeps them once fetched.
import { DEFAULT_SHEET_COUNT, languageOf, sheetAddress } from './velmora-address.js';
import { pageTexts } from './velmora-page-texts.js';

// The link is in the page from the start, so that the toolbar does not grow
// under the student's eyes; the seed and the language go with it.
export function carrySeedInLink(document, params) {
  const link = document.getElementById('velmora-sheet-link');
  const { language } = languageOf(params.toString());
  // Stryker disable next-line ConditionalExpression: index.html, the tutor's page and the sheet's, always has the link
  if (link) link.href = sheetAddress(DEFAULT_SHEET_COUNT, params.get('seed'), language);
}

function addStyle(document, name) {
  const style = document.createElement('link');
  style.rel = 'stylesheet';
  style.href = name;
  document.head.appendChild(style);
}


// Where the sheet would have been, the reason it is not.
function refuse(document) {
  const refusal = document.createElement('p');
  refusal.id = 'velmora-sheet';
  refusal.setAttribute('role', 'alert');
  refusal.textContent = pageTexts().sheetUnavailable;
  document.querySelector('main').prepend(refusal);
}

// `load` imports a module by its address (the view is a bundle of its own,
// which resolves its own imports). Resolves once the view's module has run,
// at once without ?scheda=.
export function startSheet(document, location, load) {
  const params = new URLSearchParams(location.search);
  carrySeedInLink(document, params);
  if (!params.has('scheda')) return Promise.resolve();
  addStyle(document, 'velmora-sheet.css');
  return load(new URL('velmora-sheet.js', document.baseURI).href)
    .then(() => undefined, () => refuse(document));
}
