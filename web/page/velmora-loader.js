// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Brings Velmora's programs to the browser and says how it is going. The large
// files travel gzipped whatever the host: each NAME.gz is fetched and
// unpacked here, so a server that compresses nothing still sends few bytes.
// The WebAssembly is compiled while it arrives. The terminal's files (xterm.js
// and its companions) come only for the terminal view: a phone, which starts
// in the reading view, never waits for them. The page's own script (one
// bundle of its modules) comes gzipped too, and runs once the document is
// parsed. Until the first prompt
// #velmora-status shows the progress; when a file cannot load it says, in
// Italian, what to do instead. Once the page is up, a service worker keeps a
// copy of the site for visits with no network.
//
// The page's modules reach the loader through window.velmoraLoader
// (velmora-loaded.js): `ready` resolves once velmora.js has run and the
// program is compiled; moduleOptions() goes into createVelmora's options;
// terminal() resolves once the terminal's files are in the page (fetched at
// most once); started(promise) tells the loader when the page shows its first
// prompt. This file is a classic script, wrapped in a function when built.
const PROGRAM_SCRIPT = 'velmora.js';
const PROGRAM = 'velmora.wasm';
const PAGE_SCRIPT = 'velmora-page.js';
const TERMINAL_STYLE = 'xterm.css';
const TERMINAL_SCRIPTS = ['xterm.js', 'addon-fit.js', 'xterm-pty.js'];
// The page's own choice of its first view (see velmora-page.js).
const READING_FIRST = document.documentElement.dataset.readingFirst;

const MESSAGES = {
  webassembly: 'Questo browser non esegue WebAssembly, di cui Velmora ha bisogno. ' +
    'Aggiorna il browser o apri la pagina con un browser recente.',
  download: 'Non è stato possibile scaricare Velmora. Controlla la connessione a ' +
    'Internet e riprova.',
  stalled: 'Il download di Velmora si è fermato da 20 secondi. Controlla la ' +
    'connessione a Internet e riprova.',
};

// No progress for this long and the download counts as stalled.
const STALL_MS = 20000;

// The first failure stays: it says what to do, and no progress replaces it.
let failureShown = false;

function statusElement() {
  return document.getElementById('velmora-status');
}

function showStatus(text, { failed = false, fraction = null, retry = false } = {}) {
  if (failureShown) return;
  failureShown = failed;
  const status = statusElement();
  status.hidden = false;
  status.classList.toggle('velmora-failed', failed);
  status.querySelector('.velmora-status-text').textContent = text;
  const bar = status.querySelector('progress');
  bar.hidden = failed;
  if (fraction === null) bar.removeAttribute('value');
  else bar.value = fraction;
  status.querySelector('.velmora-retry').hidden = !retry;
}

function showFailure(error) {
  const kind = error instanceof Failure ? error.kind : 'download';
  // index.html's own script has said what to do.
  if (kind === 'file') return;
  showStatus(MESSAGES[kind], { failed: true, retry: kind === 'download' || kind === 'stalled' });
}

function hideStatus() {
  statusElement().hidden = true;
}

class Failure extends Error {
  constructor(kind, detail) {
    super(`${MESSAGES[kind] || kind} (${detail})`);
    this.kind = kind;
  }
}

// Bytes received so far over the sizes the server announced; a file without
// a known size counts once it has arrived.
class Progress {
  constructor(label) {
    this.label = label;
    this.files = new Map();
    this.watchdog = null;
    this.finished = false;
    this.stalled = new Promise((resolve, reject) => { this.reportStall = reject; });
    this.stalled.catch(() => {});
    this.stillMoving();
  }

  // Rejects `stalled` when nothing arrives for STALL_MS until done().
  stillMoving() {
    clearTimeout(this.watchdog);
    if (this.finished) return;
    this.watchdog = setTimeout(() => this.reportStall(new Failure('stalled', this.label)),
      STALL_MS);
  }

  // Files still arriving after this (the terminal's, beside a program
  // already running) no longer touch the status.
  done() {
    clearTimeout(this.watchdog);
    this.finished = true;
  }

  expect(name, size) {
    this.files.set(name, { size, received: 0 });
  }

  advance(name, bytes) {
    this.files.get(name).received += bytes;
    this.stillMoving();
    this.show();
  }

  show() {
    if (this.finished) return;
    let size = 0;
    let received = 0;
    for (const file of this.files.values()) {
      size += file.size || 0;
      received += file.size ? Math.min(file.received, file.size) : 0;
    }
    const fraction = size > 0 ? received / size : 0;
    showStatus(`${this.label}: ${Math.round(fraction * 100)}% ` +
      `(${Math.round(received / 1000)} di ${Math.round(size / 1000)} kB)`, { fraction });
  }
}

function gzipped(bytes) {
  return bytes.length > 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
}

const packed = typeof DecompressionStream === 'function';

// What this visit fetched, for the service worker's first install: an
// engine that keeps no HTTP cache (or keeps it apart from the worker's)
// would otherwise download every file again. The worker checks each
// file's digest before it keeps it, and deletes this cache once active.
const INCOMING = `velmora ${new URL('./', location.href).href} incoming`;
const handedOver = [];
function handOver(url, response) {
  // Only on a visit that no service worker serves yet.
  if (typeof caches !== 'object' || !/^https?:$/.test(location.protocol) ||
      !('serviceWorker' in navigator) || navigator.serviceWorker.controller) return;
  const copy = response.clone();
  handedOver.push(caches.open(INCOMING).then((cache) => cache.put(url, copy)).catch(() => {}));
}

async function open(name, progress) {
  const url = packed ? `${name}.gz` : name;
  let response;
  try {
    response = await fetch(url);
  } catch (error) {
    throw new Failure('download', `${url}: ${error.message}`);
  }
  if (!response.ok) throw new Failure('download', `${url}: HTTP ${response.status}`);
  progress.expect(name, Number(response.headers.get('Content-Length')) || 0);
  handOver(url, response);
  return { url, response };
}

// The file's bytes as they arrive, counted, and unpacked when they are
// gzip: hosts that mark .gz files as gzip-encoded have the browser unpack
// them already, so the first bytes decide.
async function contents(name, progress) {
  const { url, response } = await open(name, progress);
  const reader = response.body.getReader();
  const next = async () => {
    try {
      const chunk = await reader.read();
      if (!chunk.done) progress.advance(name, chunk.value.length);
      return chunk;
    } catch (error) {
      throw new Failure('download', `${url}: ${error.message}`);
    }
  };
  const first = await next();
  const stream = new ReadableStream({
    start(controller) {
      if (first.done) controller.close();
      else controller.enqueue(first.value);
    },
    async pull(controller) {
      const chunk = await next();
      if (chunk.done) controller.close();
      else controller.enqueue(chunk.value);
    },
  });
  if (!packed || first.done || !gzipped(first.value)) return stream;
  return stream.pipeThrough(new DecompressionStream('gzip'));
}

async function download(name, progress) {
  const stream = await contents(name, progress);
  try {
    return new Uint8Array(await new Response(stream).arrayBuffer());
  } catch (error) {
    throw error instanceof Failure ? error : new Failure('download', `${name}: ${error.message}`);
  }
}

// Compiled as it arrives, on the browser's own threads.
async function compile(name, progress) {
  const stream = await contents(name, progress);
  const wasm = new Response(stream, { headers: { 'Content-Type': 'application/wasm' } });
  try {
    if (typeof WebAssembly.compileStreaming === 'function') {
      return await WebAssembly.compileStreaming(wasm);
    }
    return await WebAssembly.compile(await wasm.arrayBuffer());
  } catch (error) {
    throw error instanceof Failure ? error : new Failure('download', `${name}: ${error.message}`);
  }
}

// An inline script runs as soon as it is in the document, as a global
// script, with no further request; each in a task of its own, so the page
// keeps answering in between.
async function runScript(source) {
  const script = document.createElement('script');
  script.textContent = new TextDecoder().decode(source);
  document.head.appendChild(script);
  await new Promise((resolve) => setTimeout(resolve));
}

// Before the page's own style, which adjusts the terminal's.
function addStyle(source) {
  const style = document.createElement('style');
  style.textContent = new TextDecoder().decode(source);
  document.head.prepend(style);
}

let progress = null;
let program = null;

async function load() {
  if (location.protocol === 'file:') throw new Failure('file', location.href);
  if (typeof WebAssembly !== 'object') throw new Failure('webassembly', 'no WebAssembly');
  progress = new Progress('Caricamento di Velmora');
  progress.show();
  const compiled = compile(PROGRAM, progress);
  const script = download(PROGRAM_SCRIPT, progress);
  // Both fail the same way; the first failure is the one shown.
  compiled.catch(() => {});
  await Promise.race([runScript(await script), progress.stalled]);
  program = await Promise.race([compiled, progress.stalled]);
  progress.done();
  showStatus('Avvio di Velmora…', { fraction: 1 });
}

let terminalFiles = null;
let pageStarted = false;  // the first prompt is on screen

async function loadTerminal(counted, late) {
  const style = download(TERMINAL_STYLE, counted);
  const scripts = TERMINAL_SCRIPTS.map((name) => download(name, counted));
  for (const file of [style, ...scripts]) file.catch(() => {});
  addStyle(await style);
  for (const script of scripts) await runScript(await script);
  if (late) {
    counted.done();
    hideStatus();
  }
}

// In order: each script may use what the previous ones defined. Fetched
// after the first prompt (the view switched), the status shows them too.
// A failure is the page's to explain: the reading view works without them.
function terminal() {
  if (terminalFiles) return terminalFiles;
  if (!progress) return Promise.reject(new Failure('download', 'no program'));
  const late = pageStarted;
  const counted = late ? new Progress('Caricamento del terminale') : progress;
  if (late) counted.show();
  terminalFiles = Promise.race([loadTerminal(counted, late), counted.stalled]);
  terminalFiles.catch(() => {
    if (late) {
      counted.done();
      hideStatus();
    }
  });
  return terminalFiles;
}

// After the first visit, the same files from the browser's own copy.
async function keepForOffline() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  await Promise.all(handedOver);
  navigator.serviceWorker.register('service-worker.js').catch((error) => {
    console.warn(`Velmora works online only: ${error.message}`);
  });
}

const ready = load().catch((error) => {
  showFailure(error);
  throw error;
});

const parsed = new Promise((resolve) => {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', resolve);
  else resolve();
});

// The page's script, at once (load() has its progress by now), to run where
// a module script would: once the document is parsed.
if (progress) {
  download(PAGE_SCRIPT, progress).then(async (source) => {
    await parsed;
    await runScript(source);
  }).catch(showFailure);
}

// The loading message stays until the page has its first prompt (the
// terminal's files, when they came with the program, count too).
function started(firstPrompt) {
  firstPrompt.then(async () => {
    if (terminalFiles) await terminalFiles.catch(() => {});
    pageStarted = true;
    hideStatus();
    keepForOffline();
  }).catch(() => {});
}

if (location.protocol !== 'file:' && !(READING_FIRST && window.matchMedia(READING_FIRST).matches)) {
  terminal();
}

statusElement().querySelector('.velmora-retry').addEventListener('click', () => location.reload());

// A fresh instance of the compiled program for each session.
function instantiateWasm(imports, receiveInstance) {
  WebAssembly.instantiate(program, imports).then(
    (instance) => receiveInstance(instance, program),
    (error) => {
      showFailure(error);
      console.error(error);
    });
  return {};
}

function moduleOptions() {
  return program ? { instantiateWasm } : {};
}

window.velmoraLoader = { ready, moduleOptions, terminal, started };
