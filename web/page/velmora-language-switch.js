// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The toolbar's link to the other language: the same address (seed,
// worksheet) in the other language, opened as a new page, so the new
// language's program comes with it and a new session starts. Answers
// already given are not carried over: with any, the student confirms first,
// and without the confirmation nothing changes.
import { languageAddress } from './velmora-address.js';
import { otherLanguage, pageTexts } from './velmora-page-texts.js';

// Whether to leave for the other language: at once with no answers given,
// otherwise only if `ask(question)` says yes.
export function switchAllowed(hasAnswers, ask, question) {
  return !hasAnswers || ask(question) === true;
}

export class LanguageSwitch {
  // `link` the toolbar's <a>; `language` the page's; `search` its address's
  // query; `hasAnswers()` whether leaving loses answers; `ask(question)`
  // the student's yes or no.
  constructor(link, { language, search, hasAnswers, ask }) {
    // Once the student said yes, leaving asks nothing more.
    this.confirmed = false;
    const other = otherLanguage(language);
    link.href = languageAddress(search, other);
    link.lang = other;
    link.hreflang = other;
    link.textContent = pageTexts(language).otherLanguage;
    link.addEventListener('click', (event) => {
      if (switchAllowed(hasAnswers(), ask, pageTexts(language).confirmSwitch)) {
        this.confirmed = true;
      } else {
        event.preventDefault();
      }
    });
  }
}
