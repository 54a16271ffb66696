// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Every text of the page, one table per language: index.html is written in
// Italian, and for ?lingua=en the loader puts the English of each of its
// texts in place (STATIC_TEXTS) before anything is shown; the modules ask
// pageTexts() for theirs when they speak. The dialogue's own words are the
// program's, and each language's program brings its own. The language in
// force is <html lang>, which the loader sets from the address.

// Columns of the dialogue's longest fixed line, in each language: what the
// terminal must hold for every menu and heading to show unbroken. Each is
// language::longestFixedLine() of that language's catalogue, which
// tests/language/page_columns_test.cpp checks against this file.
export const LONGEST_LINES = { it: 107, en: 79 };

export const TEXTS = {
  it: {
    title: 'Velmora — aritmetica in complemento a 2',
    description: 'Velmora, il tutor dell\'aritmetica dei numeri interi in complemento a 2: ' +
      'conversioni, somme e sottrazioni a 4, 8 e 16 bit, con esercizi. Funziona anche senza rete.',
    intro: 'Il tutor dell\'aritmetica dei numeri interi in complemento a 2: scrivi la ' +
      'risposta e premi Invio.',
    loading: 'Caricamento di Velmora…',
    loadingLabel: 'Caricamento',
    loadingProgram: 'Caricamento di Velmora',
    loadingTerminal: 'Caricamento del terminale',
    starting: 'Avvio di Velmora…',
    progress: (label, percent, received, size) => `${label}: ${percent}% (${received} di ${size} kB)`,
    retry: 'Riprova',
    fromFile: 'Velmora non si avvia da un file aperto direttamente: i browser non lo ' +
      'permettono. Servi la cartella del sito con un server web, per esempio con ' +
      '«python3 -m http.server» eseguito nella cartella, e apri http://localhost:8000/.',
    webassembly: 'Questo browser non esegue WebAssembly, di cui Velmora ha bisogno. ' +
      'Aggiorna il browser o apri la pagina con un browser recente.',
    download: 'Non è stato possibile scaricare Velmora. Controlla la connessione a ' +
      'Internet e riprova.',
    stalled: 'Il download di Velmora si è fermato da 20 secondi. Controlla la ' +
      'connessione a Internet e riprova.',
    notStarted: 'Velmora non si avvia: la pagina va aperta da un server web ' +
      '(per esempio python3 -m http.server nella sua cartella).',
    dialogueHeading: 'Dialogo',
    answer: 'Risposta',
    send: 'Invio',
    keys: 'Tasti',
    keypad: 'Tastierino',
    erase: 'Cancella',
    minus: 'meno',
    terminalAnswer: 'Risposta nel terminale',
    toReading: 'Passa alla vista di lettura',
    toTerminal: 'Passa alla vista terminale',
    saveSession: 'Scarica la sessione',
    sessionFile: 'velmora-sessione.txt',
    sheetLink: 'Scheda di esercizi',
    score: (right, done) => `Punteggio: ${right} su ${done}`,
    licences: 'licenze',
    closing: 'Velmora terminato \u2014 premi Invio per ricominciare',
    fitZoom: 'Con questo ingrandimento le righe non stanno nel terminale: ' +
      'la pagina mostra la vista di lettura.',
    fitWidth: 'Con questa larghezza le righe non stanno nel terminale: ' +
      'la pagina mostra la vista di lettura.',
    fitChosen: 'Qui il terminale va a capo anche a metà parola: ' +
      'la vista di lettura mostra le righe intere.',
    noTerminal: 'La vista terminale non è disponibile: i suoi file non sono arrivati. ' +
      'La vista di lettura funziona.',
    seedNote: (seed) => `Esercizi con il seme ${seed}: ` +
      'chi apre questo stesso indirizzo riceve gli stessi esercizi.',
    badSeed: (seed, largest) => `Il seme «${seed}» nell'indirizzo non è valido: serve un ` +
      `numero intero da 0 a ${largest}. `,
    withoutSeed: 'Avvia senza seme',
    badLanguage: (asked) => `La lingua «${asked}» nell'indirizzo non c'è: Velmora parla ` +
      'italiano (lingua=it) e inglese (lingua=en). ',
    otherLanguage: 'English',
    confirmSwitch: 'In inglese Velmora ricomincia da capo: le risposte di questa sessione ' +
      'non passano alla nuova. Cambiare lingua?',
    print: 'Stampa',
    saveSheet: 'Scarica il testo',
    backToTutor: 'Torna al tutor',
    sheetNote: (count, seed) => `Scheda di ${count} esercizi con il seme ${seed}: ` +
      'chi apre questo stesso indirizzo riceve la stessa scheda.',
    sheetRefused: (status) => `La scheda non si può preparare (stato ${status}).`,
    sheetTitle: (seed) => `Velmora — scheda di esercizi (seme ${seed})`,
    sheetPreparing: 'Preparazione della scheda…',
    exercises: 'Esercizi',
    solutions: 'Soluzioni',
    sheetFile: (seed) => `velmora-scheda-${seed}.txt`,
  },
  en: {
    title: 'Velmora — two\'s complement arithmetic',
    description: 'Velmora, the tutor of integer arithmetic in two\'s complement: conversions, ' +
      'additions and subtractions on 4, 8 and 16 bits, with exercises. Works offline too.',
    intro: 'The tutor of integer arithmetic in two\'s complement: type your answer and ' +
      'press Enter.',
    loading: 'Loading Velmora…',
    loadingLabel: 'Loading',
    loadingProgram: 'Loading Velmora',
    loadingTerminal: 'Loading the terminal',
    starting: 'Starting Velmora…',
    progress: (label, percent, received, size) => `${label}: ${percent}% (${received} of ${size} kB)`,
    retry: 'Try again',
    fromFile: 'Velmora does not start from a file opened directly: browsers do not allow ' +
      'it. Serve the site\'s folder with a web server, for example with ' +
      '"python3 -m http.server" run in the folder, and open http://localhost:8000/.',
    webassembly: 'This browser does not run WebAssembly, which Velmora needs. ' +
      'Update the browser or open the page in a recent one.',
    download: 'Velmora could not be downloaded. Check the Internet connection and try again.',
    stalled: 'The download of Velmora has been stuck for 20 seconds. Check the Internet ' +
      'connection and try again.',
    notStarted: 'Velmora does not start: the page must be opened from a web server ' +
      '(for example python3 -m http.server in its folder).',
    dialogueHeading: 'Dialogue',
    answer: 'Answer',
    send: 'Enter',
    keys: 'Keys',
    keypad: 'Keypad',
    erase: 'Delete',
    minus: 'minus',
    terminalAnswer: 'Answer in the terminal',
    toReading: 'Switch to the reading view',
    toTerminal: 'Switch to the terminal view',
    saveSession: 'Download the session',
    sessionFile: 'velmora-session.txt',
    sheetLink: 'Exercise worksheet',
    score: (right, done) => `Score: ${right} of ${done}`,
    licences: 'licences',
    closing: 'Velmora ended \u2014 press Enter to start again',
    fitZoom: 'At this zoom the lines do not fit the terminal: the page shows the reading view.',
    fitWidth: 'At this width the lines do not fit the terminal: the page shows the reading view.',
    fitChosen: 'Here the terminal breaks lines even in the middle of a word: ' +
      'the reading view shows whole lines.',
    noTerminal: 'The terminal view is not available: its files did not arrive. ' +
      'The reading view works.',
    seedNote: (seed) => `Exercises with the seed ${seed}: ` +
      'whoever opens this same address gets the same exercises.',
    badSeed: (seed, largest) => `The seed "${seed}" in the address is not valid: it must be ` +
      `a whole number from 0 to ${largest}. `,
    withoutSeed: 'Start without a seed',
    badLanguage: (asked) => `The language "${asked}" in the address is not one Velmora ` +
      'speaks: Italian (lingua=it) and English (lingua=en). ',
    otherLanguage: 'Italiano',
    confirmSwitch: 'In Italian Velmora starts again from the beginning: the answers of this ' +
      'session do not carry over to the new one. Change language?',
    print: 'Print',
    saveSheet: 'Download the text',
    backToTutor: 'Back to the tutor',
    sheetNote: (count, seed) => `Worksheet of ${count} exercises with the seed ${seed}: ` +
      'whoever opens this same address gets the same worksheet.',
    sheetRefused: (status) => `The worksheet cannot be prepared (status ${status}).`,
    sheetTitle: (seed) => `Velmora — exercise worksheet (seed ${seed})`,
    sheetPreparing: 'Preparing the worksheet…',
    exercises: 'Exercises',
    solutions: 'Solutions',
    sheetFile: (seed) => `velmora-worksheet-${seed}.txt`,
  },
};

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

export function pageTexts(language = languageInForce()) {
  return TEXTS[language];
}

// The other language's, for the switch.
export function otherLanguage(language) {
  return language === 'en' ? 'it' : 'en';
}

// Puts `language`'s texts in index.html's places, and the language in <html lang>.
export function translatePage(root, language) {
  root.documentElement.lang = language;
  const texts = TEXTS[language];
  for (const [selector, where, key] of STATIC_TEXTS) {
    for (const element of root.querySelectorAll(selector)) {
      if (where === 'text') element.textContent = texts[key];
      else element.setAttribute(where, texts[key]);
    }
  }
  // The note a narrow window showed before any script of the page came.
  const notice = root.getElementById('velmora-notice');
  if (notice && notice.textContent === TEXTS.it.fitWidth) notice.textContent = texts.fitWidth;
}
