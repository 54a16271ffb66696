// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The Italian texts the loader says before the page's script has come:
// the loading status and its failures. They are part of the page's Italian
// table (velmora-texts-it.js has the rest, under the same keys as
// velmora-texts-en.js), apart only so that the loader, which the browser
// fetches as it is, not gzipped, carries no more than it says.
const LOADER_ITALIAN = {
  loadingProgram: 'Caricamento di Velmora',
  loadingTerminal: 'Caricamento del terminale',
  starting: 'Avvio di Velmora…',
  progress: (label, percent, received, size) => `${label}: ${percent}% (${received} di ${size} kB)`,
  webassembly: 'Questo browser non esegue WebAssembly, di cui Velmora ha bisogno. ' +
    'Aggiorna il browser o apri la pagina con un browser recente.',
  download: 'Non è stato possibile scaricare Velmora. Controlla la connessione a ' +
    'Internet e riprova.',
  stalled: 'Il download di Velmora si è fermato da 20 secondi. Controlla la ' +
    'connessione a Internet e riprova.',
};

const tables = (globalThis.velmoraTexts ||= {});
tables.it = { ...tables.it, ...LOADER_ITALIAN };
export default LOADER_ITALIAN;
