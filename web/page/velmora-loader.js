// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Brings Velmora's programs to the browser and says how it is going. The large
// files travel gzipped whatever the host: each NAME.gz is fetched and
// unpacked here, so a server that compresses nothing still sends few bytes.
// Until the first prompt #velmora-status shows the progress; when the program
// cannot load it says, in Italian, what to do instead. Once the page is up, a
// service worker keeps a copy of the site for visits with no network.
//
// window.velmoraLoader.ready resolves once the scripts have run and the
// WebAssembly is fetched; moduleOptions() goes into createVelmora's options.
(function () {
  'use strict';

  const SCRIPTS = ['xterm.js', 'addon-fit.js', 'xterm-pty.js', 'velmora.js'];
  const PROGRAM = 'velmora.wasm';

  const MESSAGES = {
    file: 'Velmora non si avvia da un file aperto direttamente: i browser non lo ' +
      'permettono. Servi la cartella del sito con un server web, per esempio con ' +
      '«python3 -m http.server» eseguito nella cartella, e apri http://localhost:8000/.',
    webassembly: 'Questo browser non esegue WebAssembly, di cui Velmora ha bisogno. ' +
      'Aggiorna il browser o apri la pagina con un browser recente.',
    download: 'Non è stato possibile scaricare Velmora. Controlla la connessione a ' +
      'Internet e ricarica la pagina.',
  };

  // The status element may not be parsed yet when this script runs.
  function showStatus(text, { failed = false, fraction = null } = {}) {
    const apply = () => {
      const status = document.getElementById('velmora-status');
      if (!status) return;
      status.hidden = false;
      status.classList.toggle('velmora-failed', failed);
      status.querySelector('.velmora-status-text').textContent = text;
      const bar = status.querySelector('progress');
      bar.hidden = failed;
      if (fraction === null) bar.removeAttribute('value');
      else bar.value = fraction;
    };
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', apply);
    else apply();
  }

  function hideStatus() {
    const status = document.getElementById('velmora-status');
    if (status) status.hidden = true;
  }

  class Failure extends Error {
    constructor(kind, detail) {
      super(`${MESSAGES[kind]} (${detail})`);
      this.kind = kind;
    }
  }

  // Bytes received so far over the sizes the server announced; a file without
  // a known size counts once it has arrived.
  class Progress {
    constructor() {
      this.files = new Map();
    }

    expect(name, size) {
      this.files.set(name, { size, received: 0 });
    }

    advance(name, bytes) {
      this.files.get(name).received += bytes;
      this.show();
    }

    show() {
      let size = 0;
      let received = 0;
      for (const file of this.files.values()) {
        size += file.size || 0;
        received += file.size ? Math.min(file.received, file.size) : 0;
      }
      const fraction = size > 0 ? received / size : 0;
      showStatus(`Caricamento di Velmora: ${Math.round(fraction * 100)}% ` +
        `(${Math.round(received / 1000)} di ${Math.round(size / 1000)} kB)`, { fraction });
    }
  }

  function gzipped(bytes) {
    return bytes.length > 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
  }

  // Hosts that mark .gz files as gzip-encoded have the browser unpack them
  // already, so only bytes that still start as gzip are unpacked here.
  async function unpack(bytes) {
    if (!gzipped(bytes)) return bytes;
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  async function download(name, progress) {
    const packed = typeof DecompressionStream === 'function';
    const url = packed ? `${name}.gz` : name;
    let response;
    try {
      response = await fetch(url);
    } catch (error) {
      throw new Failure('download', `${url}: ${error.message}`);
    }
    if (!response.ok) throw new Failure('download', `${url}: HTTP ${response.status}`);
    progress.expect(name, Number(response.headers.get('Content-Length')) || 0);
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      let chunk;
      try {
        chunk = await reader.read();
      } catch (error) {
        throw new Failure('download', `${url}: ${error.message}`);
      }
      if (chunk.done) break;
      chunks.push(chunk.value);
      length += chunk.value.length;
      progress.advance(name, chunk.value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return packed ? unpack(bytes) : bytes;
  }

  // An inline script runs as soon as it is in the document, as a global
  // script, with no further request.
  function run(source) {
    const script = document.createElement('script');
    script.textContent = new TextDecoder().decode(source);
    document.head.appendChild(script);
  }

  let wasmBinary = null;

  async function load() {
    if (location.protocol === 'file:') throw new Failure('file', location.href);
    if (typeof WebAssembly !== 'object') throw new Failure('webassembly', 'no WebAssembly');
    const progress = new Progress();
    progress.show();
    const program = download(PROGRAM, progress);
    const scripts = SCRIPTS.map((name) => download(name, progress));
    // In order: each script may use what the previous ones defined. Each runs
    // in a task of its own, so the page keeps answering in between.
    for (const script of scripts) {
      run(await script);
      await new Promise((resolve) => setTimeout(resolve));
    }
    wasmBinary = await program;
    showStatus('Avvio di Velmora…', { fraction: 1 });
  }

  // After the first visit, the same files from the browser's own copy.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn(`Velmora works online only: ${error.message}`);
    });
  }

  const ready = load().catch((error) => {
    showStatus(error instanceof Failure ? MESSAGES[error.kind] : MESSAGES.download,
      { failed: true });
    throw error;
  });

  // The loading message stays until the page has its first prompt.
  ready.then(async () => {
    await new Promise((resolve) => setTimeout(resolve));
    if (window.velmora && window.velmora.ready) await window.velmora.ready;
    hideStatus();
    keepForOffline();
  }).catch(() => {});

  window.velmoraLoader = {
    ready,
    moduleOptions: () => (wasmBinary ? { wasmBinary } : {}),
  };
})();
