// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Runs sessions through the browser edition's own programs (velmora.js and
// velmora.wasm; for English velmora-en.js and velmora-en.wasm; for a
// worksheet velmora-worksheet.js and .wasm) in Node, with no browser: each
// session is a fresh instance made by createVelmora(), given the same
// Module.velmoraPage interface the page gives (read, write, marked,
// finished), fed its input one line at a time as the page's line discipline
// hands it over, and ended by an empty read, as Ctrl-D does.
//
//   node web_runner.js SITE_DIR SESSIONS.json RESULTS.json
// SESSIONS.json: [{"arguments": [...], "input": base64}, ...]
// RESULTS.json:  [{"status": N, "output": base64}, ...], in the same order.
'use strict';

const fs = require('fs');
const path = require('path');

const [siteDir, sessionsFile, resultsFile] = process.argv.slice(2);

// The site has a tutor per language, as the page fetches them: velmora.js
// and velmora.wasm speak Italian alone, velmora-en.js and velmora-en.wasm
// English too; velmora-worksheet.js and .wasm write the worksheets. velmora.js is built for the page; evaluated here it defines
// createVelmora the way a script tag would.
function loadFactory(name) {
  const code = fs.readFileSync(path.join(siteDir, `${name}.js`), 'utf8');
  const module = { exports: {} };
  const factory = new Function('module', 'exports', 'require',
    `${code}\nreturn typeof createVelmora === 'function' ? createVelmora : module.exports;`);
  return factory(module, module.exports, require);
}

// Each compiled once; every session instantiates its language's afresh.
function loadProgram(name) {
  return {
    createVelmora: loadFactory(name),
    wasm: new WebAssembly.Module(fs.readFileSync(path.join(siteDir, `${name}.wasm`))),
  };
}
const PROGRAMS = {
  it: loadProgram('velmora'), en: loadProgram('velmora-en'), sheet: loadProgram('velmora-worksheet'),
};

// The program the page would fetch for a session with these arguments: at
// ?scheda= the one that writes worksheets, whatever the language.
function programFor(args) {
  if (args.some((arg) => arg.startsWith('--scheda'))) return PROGRAMS.sheet;
  return args.includes('--lingua=en') ? PROGRAMS.en : PROGRAMS.it;
}

function lines(bytes) {
  const pending = [];
  let start = 0;
  for (let i = 0; i < bytes.length; i++) {
    if (bytes[i] === 10) {
      pending.push(bytes.subarray(start, i + 1));
      start = i + 1;
    }
  }
  if (start < bytes.length) pending.push(bytes.subarray(start));
  return pending;
}

function run(session) {
  const pending = lines(Buffer.from(session.input, 'base64'));
  const written = [];
  return new Promise((resolve, reject) => {
    const page = {
      async read(capacity) {
        if (pending.length === 0) return new Uint8Array(0);
        const taken = pending[0].subarray(0, capacity);
        pending[0] = pending[0].subarray(taken.length);
        if (pending[0].length === 0) pending.shift();
        return Uint8Array.from(taken);
      },
      write(bytes) {
        written.push(Buffer.from(bytes));
      },
      // The page keeps its score from these; the editions are compared by
      // their output, where --punteggio prints the same score.
      marked() {},
      finished(status) {
        resolve({ status, output: Buffer.concat(written).toString('base64') });
      },
    };
    const { createVelmora, wasm } = programFor(session.arguments);
    createVelmora({
      arguments: session.arguments,
      velmoraPage: page,
      print: () => {},
      printErr: () => {},
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(wasm, imports).then((instance) => done(instance, wasm), reject);
        return {};
      },
    }).catch(reject);
  });
}

async function main() {
  const sessions = JSON.parse(fs.readFileSync(sessionsFile, 'utf8'));
  const results = new Array(sessions.length);
  // Sessions wait on promises, not on the processor: many at once keep it busy.
  const batch = 64;
  for (let first = 0; first < sessions.length; first += batch) {
    const chunk = sessions.slice(first, first + batch);
    const done = await Promise.all(chunk.map(run));
    done.forEach((result, i) => { results[first + i] = result; });
  }
  fs.writeFileSync(resultsFile, JSON.stringify(results));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
