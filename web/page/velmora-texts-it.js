// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page's texts in Italian, the page's default, in the page's script;
// the loader's own are in velmora-loader-texts-it.js. Each language's
// texts have the same keys (velmora-page-texts.js says how the page finds
// them).
const ITALIAN = {
  title: 'Velmora — aritmetica in complemento a 2',
  description: 'Velmora, il tutor dell\'aritmetica dei numeri interi in complemento a 2: ' +
    'conversioni, somme e sottrazioni a 4, 8 e 16 bit, con esercizi. Funziona anche senza rete.',
  intro: 'Il tutor dell\'aritmetica dei numeri interi in complemento a 2: scrivi la ' +
    'risposta e premi Invio.',
  loading: 'Caricamento di Velmora…',
  loadingLabel: 'Caricamento',
  retry: 'Riprova',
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
  sheetUnavailable: 'La scheda non si può preparare: non è stato possibile ' +
    'scaricarla. Controlla la connessione a Internet e riprova.',
  exercises: 'Esercizi',
  solutions: 'Soluzioni',
  sheetFile: (seed) => `velmora-scheda-${seed}.txt`,
};

const tables = (globalThis.velmoraTexts ||= {});
tables.it = { ...tables.it, ...ITALIAN };
export default ITALIAN;
