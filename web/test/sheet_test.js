// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page's worksheet (index.html?scheda=K&seed=N) in Debian's chromium:
// its text, as the program wrote it and as the view shows it, equals
// `velmora --scheda=K --seed=N`; printed to PDF on A4 and on Letter, the
// solutions start a new page and no column addition is split between two
// pages; axe-core finds nothing to fault; the link from the tutor and the
// download work.
//
//   node web/test/sheet_test.js [--site DIR] [--velmora PATH]
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { spawnSync } = require('child_process');
const { chromium } = require('playwright-core');
const { serveFolder } = require('./static_server');
const { runChecks } = require('./checks');

const ROOT = path.resolve(__dirname, '..', '..');
const WAIT_MS = 30000;
// Many column additions and 16-bit procedures, so that pages break often.
const SHEETS = [{ count: 40, seed: 7 }, { count: 100, seed: 4294967295 }];

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}

// ---- Text out of Chromium's PDF ---------------------------------------------
// Enough of PDF for what Chromium writes: objects in the clear, Flate
// streams, Type0 fonts whose ToUnicode maps hex glyph strings to text.

function objectsOf(pdf) {
  const text = pdf.toString('latin1');
  const objects = new Map();
  const pattern = /(\d+) 0 obj\b([\s\S]*?)endobj/g;
  for (let match; (match = pattern.exec(text));) {
    const body = match[2];
    const streamAt = body.indexOf('stream');
    const object = { dict: streamAt >= 0 ? body.slice(0, streamAt) : body, stream: null };
    if (streamAt >= 0) {
      let start = streamAt + 'stream'.length;
      if (body[start] === '\r') start++;
      if (body[start] === '\n') start++;
      const end = body.lastIndexOf('endstream');
      let bytes = Buffer.from(body.slice(start, end), 'latin1');
      if (/\/FlateDecode/.test(object.dict)) bytes = zlib.inflateSync(bytes);
      object.stream = bytes.toString('latin1');
    }
    objects.set(Number(match[1]), object);
  }
  return objects;
}

function referenced(dict, key) {
  const match = new RegExp(`/${key}\\s+(\\d+) 0 R`).exec(dict);
  return match ? Number(match[1]) : null;
}

// Glyph code (hex) to text, from a ToUnicode CMap.
function cmapOf(source) {
  const map = new Map();
  const hexText = (hex) => String.fromCodePoint(...(hex.match(/..../g) || [])
    .map((unit) => parseInt(unit, 16)));
  for (const section of source.matchAll(/beginbfchar([\s\S]*?)endbfchar/g)) {
    for (const [, code, text] of section[1].matchAll(/<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>/g)) {
      map.set(code.toUpperCase(), hexText(text));
    }
  }
  for (const section of source.matchAll(/beginbfrange([\s\S]*?)endbfrange/g)) {
    const ranges = section[1].matchAll(/<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>/g);
    for (const [, low, high, first] of ranges) {
      const width = low.length;
      for (let code = parseInt(low, 16), at = 0; code <= parseInt(high, 16); code++, at++) {
        map.set(code.toString(16).toUpperCase().padStart(width, '0'),
          String.fromCodePoint(parseInt(first, 16) + at));
      }
    }
  }
  return map;
}

// The pages in order, each the list of its text runs.
function pagesOf(pdf) {
  const objects = objectsOf(pdf);
  const fonts = new Map();
  const fontOf = (number) => {
    if (!fonts.has(number)) {
      const unicode = referenced(objects.get(number).dict, 'ToUnicode');
      fonts.set(number, unicode === null ? new Map() : cmapOf(objects.get(unicode).stream));
    }
    return fonts.get(number);
  };
  const root = [...objects.values()].find((o) => /\/Type\s*\/Pages\b/.test(o.dict) &&
    !/\/Parent\b/.test(o.dict));
  const leaves = [];
  const walk = (node) => {
    const kids = /\/Kids\s*\[([^\]]*)\]/.exec(node.dict);
    if (!kids) {
      leaves.push(node);
      return;
    }
    for (const [, number] of kids[1].matchAll(/(\d+) 0 R/g)) walk(objects.get(Number(number)));
  };
  walk(root);
  return leaves.map((page) => {
    let resources = page.dict;
    const resourcesRef = referenced(page.dict, 'Resources');
    if (resourcesRef !== null) resources = objects.get(resourcesRef).dict;
    let fontDict = /\/Font\s*<<([^>]*)>>/.exec(resources);
    if (!fontDict) {
      const fontRef = referenced(resources, 'Font');
      fontDict = fontRef === null ? null : [null, objects.get(fontRef).dict];
    }
    const fontNames = new Map();
    if (fontDict) {
      for (const [, name, number] of fontDict[1].matchAll(/\/([^\s/]+)\s+(\d+) 0 R/g)) {
        fontNames.set(name, Number(number));
      }
    }
    const contents = /\/Contents\s*(\[[^\]]*\]|\d+ 0 R)/.exec(page.dict)[1];
    const streams = [...contents.matchAll(/(\d+) 0 R/g)]
      .map(([, number]) => objects.get(Number(number)).stream).join('\n');
    const runs = [];
    let font = new Map();
    // Chromium places each glyph with its own Td; a line starts with Tm, or
    // with a Td that moves down.
    const tokens = /\/([^\s/<>[\]()]+)\s+[\d.]+\s+Tf|\[([^\]]*)\]\s*TJ|<([0-9A-Fa-f]*)>\s*Tj|[-\d.]+\s+([-\d.]+)\s+T[dD]\b|\b(BT|Tm|T\*)\b/g;
    let run = '';
    const decode = (hex) => {
      let text = '';
      const unit = 4;
      for (let at = 0; at < hex.length; at += unit) {
        text += font.get(hex.slice(at, at + unit).toUpperCase()) || '';
      }
      return text;
    };
    for (const match of streams.matchAll(tokens)) {
      if (match[1]) {
        font = fontNames.has(match[1]) ? fontOf(fontNames.get(match[1])) : new Map();
      } else if (match[2] !== undefined) {
        for (const [, hex] of match[2].matchAll(/<([0-9A-Fa-f]*)>/g)) run += decode(hex);
      } else if (match[3] !== undefined) {
        run += decode(match[3]);
      } else if (match[4] !== undefined && Number(match[4]) === 0) {
        // Along the same line.
      } else if (run) {
        runs.push(run);
        run = '';
      }
    }
    if (run) runs.push(run);
    return runs;
  });
}

// ---- The checks ---------------------------------------------------------------

function firstDifference(actual, expected) {
  let at = 0;
  while (at < actual.length && actual[at] === expected[at]) at++;
  return `at character ${at} (got ${actual.length}, expected ${expected.length}): ` +
    `${JSON.stringify(actual.slice(at - 30, at + 30))} against ` +
    `${JSON.stringify(expected.slice(at - 30, at + 30))}`;
}

async function openSheet(context, base, query) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  await page.goto(`${base}/index.html${query}`);
  await page.waitForFunction(() => window.velmoraSheet && window.velmoraSheet.text() !== null,
    null, { timeout: WAIT_MS });
  return { page, problems };
}

// Each printed paper: the solutions begin a page of their own, after every
// exercise, and each column addition's four lines share one page.
function checkPrinted(pages, expected, paper, problems) {
  const joined = pages.map((runs) => runs.join('\n'));
  const keyPage = joined.findIndex((text) => text.includes('Soluzioni'));
  const expectedSums = (expected.match(/'RIPORTO': /g) || []).length;
  const foundSums = joined.reduce((n, text) => n + (text.match(/'RIPORTO':/g) || []).length, 0);
  if (pages.length < 3 || keyPage < 1) {
    problems.push(`${paper}: ${pages.length} pages, the solutions on page ${keyPage + 1}`);
    return;
  }
  if (foundSums !== expectedSums) {
    problems.push(`${paper}: ${foundSums} column additions read from the PDF, ` +
      `${expectedSums} in the sheet`);
  }
  if (!pages[keyPage][0].startsWith('Soluzioni')) {
    problems.push(`${paper}: page ${keyPage + 1} begins with ${JSON.stringify(pages[keyPage][0])}, ` +
      'not with the solutions');
  }
  if (joined.slice(0, keyPage).some((text) => text.includes('Risposta:'))) {
    problems.push(`${paper}: a solution is printed before the solutions' page`);
  }
  const lastExercise = /(\d+)\. [^\n]* su \d+ bit/g;
  const numbers = [...joined.slice(0, keyPage).join('\n').matchAll(lastExercise)];
  const count = (expected.match(/^Esercizi: (\d+)$/m) || [])[1];
  if (!numbers.length || numbers[numbers.length - 1][1] !== count) {
    problems.push(`${paper}: the pages before the solutions do not end with exercise ${count}`);
  }
  const rows = ['RIPORTO', 'OPERANDO 1', 'OPERANDO 2', 'RISULTATO'];
  joined.forEach((text, index) => {
    const found = [...text.matchAll(/'(RIPORTO|OPERANDO 1|OPERANDO 2|RISULTATO)/g)]
      .map((match) => match[1]);
    if (found.length % rows.length || found.some((row, at) => row !== rows[at % rows.length])) {
      problems.push(`${paper}: page ${index + 1} splits a column addition: ${found.join(', ')}`);
    }
  });
}

async function checkSheet(context, base, velmora, { count, seed }) {
  const problems = [];
  const native = spawnSync(velmora, [`--scheda=${count}`, `--seed=${seed}`], { timeout: 10000 });
  const expected = native.stdout.toString('latin1');
  if (native.status !== 0 || !expected.includes('\f')) {
    return [`${velmora} --scheda=${count} --seed=${seed} ended with status ${native.status}`];
  }
  const { page, problems: pageProblems } = await openSheet(context, base,
    `?scheda=${count}&seed=${seed}`);
  try {
    const text = await page.evaluate(() => window.velmoraSheet.text());
    if (text !== expected) problems.push(`the program's sheet differs ${firstDifference(text, expected)}`);
    const shown = await page.evaluate(() => window.velmoraSheet.shownText());
    if (shown !== expected) problems.push(`the view's text differs ${firstDifference(shown, expected)}`);
    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
    const violations = await page.evaluate(async () =>
      (await window.axe.run(document, { resultTypes: ['violations'] })).violations
        .map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
    problems.push(...violations.map((v) => `axe: ${v}`));
    const seedShown = await page.locator('.velmora-sheet-seed').textContent();
    if (!seedShown.includes(String(seed))) problems.push('the view does not show the seed');
    for (const name of ['Stampa', 'Scarica il testo']) {
      if (await page.getByRole('button', { name }).count() !== 1) problems.push(`no button ${name}`);
    }
    const [saved] = await Promise.all([
      page.waitForEvent('download', { timeout: WAIT_MS }),
      page.getByRole('button', { name: 'Scarica il testo' }).click(),
    ]);
    const savedText = fs.readFileSync(await saved.path(), 'latin1');
    if (savedText !== expected) problems.push(`the download differs ${firstDifference(savedText, expected)}`);
    for (const format of ['A4', 'Letter']) {
      const pdf = await page.pdf({ format, printBackground: false });
      checkPrinted(pagesOf(pdf), expected, `${format}, ${count} exercises`, problems);
    }
  } finally {
    await page.close();
  }
  return [...problems, ...pageProblems];
}

// The tutor links to a sheet; without a seed the page picks one and puts it
// in the address, so the link can be shared.
async function checkLink(context, base) {
  const page = await context.newPage();
  const problems = [];
  try {
    await page.goto(`${base}/index.html`);
    await page.getByRole('link', { name: 'Scheda di esercizi' }).click();
    await page.waitForFunction(() => window.velmoraSheet && window.velmoraSheet.text() !== null,
      null, { timeout: WAIT_MS });
    const address = new URL(page.url());
    const seed = address.searchParams.get('seed');
    if (address.searchParams.get('scheda') !== '10' || !/^\d+$/.test(seed || '')) {
      problems.push(`the sheet's address names no seed: ${page.url()}`);
    }
    const text = await page.evaluate(() => window.velmoraSheet.text());
    if (!text.startsWith(`Velmora: scheda di esercizi\nSeme: ${seed}\nEsercizi: 10\n`)) {
      problems.push(`the sheet does not begin with its seed ${seed}`);
    }
  } finally {
    await page.close();
  }
  return problems;
}

async function main() {
  const site = path.resolve(option('--site', path.join(ROOT, 'build-web', 'site')));
  const velmora = option('--velmora', path.join(ROOT, 'build', 'velmora'));
  if (!fs.existsSync(velmora)) throw new Error(`no ${velmora} to compare the sheets with`);
  const server = await serveFolder(site);
  const base = `http://127.0.0.1:${server.address().port}`;
  const chrome = await chromium.launch({
    executablePath: '/usr/bin/chromium', headless: true, args: ['--headless', '--no-sandbox'],
  });
  const context = await chrome.newContext({ acceptDownloads: true, viewport: { width: 1000, height: 700 } });
  const cases = SHEETS.map((sheet) => [`sheet.${sheet.count}.${sheet.seed}`,
    () => checkSheet(context, base, velmora, sheet)]);
  cases.push(['sheet.link', () => checkLink(context, base)]);
  let failed = 0;
  try {
    ({ failed } = await runChecks(cases));
  } finally {
    await chrome.close();
    server.close();
  }
  console.log(`sheet: ${cases.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
