// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Brings Velmora's programs to the browser: the page's start. The program's
// script and WebAssembly come first; the terminal's files (xterm.js and its
// companions) come only for the terminal view, so a phone, which starts in
// the reading view, never waits for them. The page's own script (one bundle
// of its modules) comes gzipped too, and runs once the document is parsed.
// How the files travel is velmora-loader-transport.js's; what the status says,
// velmora-loader-status.js's; the copy kept for visits with no network,
// velmora-loader-offline.js's.
//
// The page's modules reach the loader through window.velmoraLoader
// (velmora-loaded.js): `ready` resolves once velmora.js has run and the
// program is compiled; moduleOptions() goes into createVelmora's options;
// terminal() resolves once the terminal's files are in the page (fetched at
// most once); started(promise) tells the loader when the page shows its first
// prompt. Built by esbuild into one classic script.
import { Failure, Progress, Status } from './velmora-loader-status.js';
import { addStyle, compile, download, runScript } from './velmora-loader-transport.js';
import { keepForOffline } from './velmora-loader-offline.js';
import { languageOf, programOf } from './velmora-address.js';
import { pageTexts } from './velmora-page-texts.js';
import './velmora-loader-texts-it.js';

// The page speaks the address's language, and fetches only that language's
// texts and program: an Italian visit downloads no English. Another
// language's page script (velmora-page-en.js) comes first, small, and puts
// its words in the page; until then, and if it cannot come, they stay
// Italian.
const { language } = languageOf(location.search);
const texts = () => pageTexts(language);
const quietly = { expect() {}, advance() {} };
// (A page opened from disk fetches nothing: index.html says so, in Italian.)
const textsReady = language === 'it' || location.protocol === 'file:' ? Promise.resolve() :
  download(`velmora-page-${language}.js`, quietly).then(runScript);
textsReady.catch(() => {});
const PROGRAM_NAME = programOf(location.search);
const PROGRAM_SCRIPT = `${PROGRAM_NAME}.js`;
const PROGRAM = `${PROGRAM_NAME}.wasm`;
const PAGE_SCRIPT = 'velmora-page.js';
const TERMINAL_STYLE = 'xterm.css';
const TERMINAL_SCRIPTS = ['xterm.js', 'addon-fit.js', 'xterm-pty.js'];
// The page's own choice of its first view (see velmora-page.js).
const READING_FIRST = document.documentElement.dataset.readingFirst;

const status = new Status(document.getElementById('velmora-status'));
let progress = null;
let program = null;

async function load() {
  if (location.protocol === 'file:') throw new Failure('file', location.href);
  if (typeof WebAssembly !== 'object') throw new Failure('webassembly', 'no WebAssembly');
  progress = new Progress(() => texts().loadingProgram, status);
  progress.show();
  const compiled = compile(PROGRAM, progress);
  const script = download(PROGRAM_SCRIPT, progress);
  // Both fail the same way; the first failure is the one shown.
  compiled.catch(() => {});
  await Promise.race([runScript(await script), progress.stalled]);
  // Where the time goes before the first prompt (web/bench/web_bench.js reads them).
  performance.mark('velmora-program-script');
  program = await Promise.race([compiled, progress.stalled]);
  performance.mark('velmora-program-compiled');
  progress.done();
  await textsReady;
  status.show(texts().starting, { fraction: 1 });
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
    status.hide();
  }
}

// In order: each script may use what the previous ones defined. Fetched
// after the first prompt (the view switched), the status shows them too.
// A failure is the page's to explain: the reading view works without them.
function terminal() {
  if (terminalFiles) return terminalFiles;
  if (!progress) return Promise.reject(new Failure('download', 'no program'));
  const late = pageStarted;
  const counted = late ? new Progress(() => texts().loadingTerminal, status) : progress;
  // Stryker disable next-line ConditionalExpression: the program's progress is on screen already, or done
  if (late) counted.show();
  terminalFiles = Promise.race([loadTerminal(counted, late), counted.stalled]);
  terminalFiles.catch(() => {
    if (late) {
      counted.done();
      status.hide();
    }
  });
  return terminalFiles;
}

// A failure stays on screen: nothing can stall after it.
const ready = load().catch((error) => {
  // Stryker disable next-line ConditionalExpression: the status keeps its first failure anyway
  if (progress) progress.done();
  status.fail(error);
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
    await textsReady;
    await runScript(source);
    performance.mark('velmora-page-script');
  }).catch((error) => status.fail(error));
}

// The loading message stays until the page has its first prompt (the
// terminal's files, when they came with the program, count too).
function started(firstPrompt) {
  firstPrompt.then(async () => {
    if (terminalFiles) await terminalFiles.catch(() => {});
    pageStarted = true;
    status.hide();
    keepForOffline();
  }).catch(() => {}).then(showIcon);
}

// The tab's icon, which index.html leaves empty until the first prompt (or
// the failure that the status explains).
function showIcon() {
  const icon = document.querySelector('link[rel="icon"][data-later]');
  if (icon) icon.href = icon.dataset.later;
}

// Without the program there are no terminal files either: the page says
// so when it asks for them.
if (!(READING_FIRST && window.matchMedia(READING_FIRST).matches)) {
  terminal().catch(() => {});
}

status.element.querySelector('.velmora-retry').addEventListener('click', () => location.reload());

// A fresh instance of the compiled program for each session.
function instantiateWasm(imports, receiveInstance) {
  WebAssembly.instantiate(program, imports).then(
    (instance) => receiveInstance(instance, program),
    (error) => {
      status.fail(error);
      console.error(error);
    });
  return {};
}

function moduleOptions() {
  return program ? { instantiateWasm } : {};
}

window.velmoraLoader = { ready, moduleOptions, terminal, started };
