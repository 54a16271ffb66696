// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The browser edition's figures, from the host a teacher would use
// (python3 -m http.server): the bytes a first visit transfers, Lighthouse's
// scores on a phone and on a desktop, and the time from navigation to the
// first prompt on a slow network and CPU (150 ms round trip, 1.6 Mbit/s down,
// 750 kbit/s up, a CPU four times slower), on a phone and on a desktop, the
// median of five cold visits each. Timings and the performance score are
// figures (the byte budget is checked by the browser tests); an accessibility,
// best-practices or SEO score under 100 fails.
//
//   node web/bench/web_bench.js [--site DIR] [--runs N] [--versus DIR]
//
// --versus DIR compares two builds of the site instead: cold phone visits
// alternating between the two, each build on a host of its own, and the
// medians of both with their ratio, so that a change is measured against a
// floor taken in the same minutes on the same machine.
'use strict';

const { execFile } = require('child_process');
const { promisify } = require('util');
const fs = require('fs');
const os = require('os');
const path = require('path');

const ROOT = path.resolve(__dirname, '..', '..');
const { chromium } = require(path.join(ROOT, 'web', 'node_modules', 'playwright-core'));
const { servePython } = require(path.join(ROOT, 'web', 'test', 'python_host'));

const CHROMIUM = '/usr/bin/chromium';
const CHROMIUM_ARGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];
const LIGHTHOUSE = path.join(__dirname, 'node_modules', '.bin', 'lighthouse');
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const SLOW_PHONE = {
  latency: 150,
  downloadThroughput: 1.6e6 / 8,
  uploadThroughput: 750e3 / 8,
  cpuSlowdown: 4,
};
const WAIT_MS = 60000;

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Asks the page over the DevTools protocol, a small expression every
// POLL_MS, whether its first prompt is up. Playwright's waitForFunction would
// first compile its injected script in the page and then poll on every
// animation frame: on the slow CPU that is work on the page's main thread,
// beside the page's own, before the prompt it waits for (about 100 ms of it
// in a trace). The time itself is the page's own record, not the moment the
// answer came.
const POLL_MS = 100;
async function firstPromptReached(page) {
  const cdp = await page.context().newCDPSession(page);
  // Waiting is not enough: the terminal view's prompt is up once its files are in too.
  const expression = '((v) => v !== undefined && v.waitingForInput() && ' +
    'v.timings().firstPrompt !== null)(window.velmora)';
  const deadline = Date.now() + WAIT_MS;
  try {
    for (;;) {
      const { result } = await cdp.send('Runtime.evaluate', { expression, returnByValue: true });
      if (result.value === true) return;
      if (Date.now() > deadline) throw new Error(`no first prompt within ${WAIT_MS} ms`);
      await new Promise((resolve) => setTimeout(resolve, POLL_MS));
    }
  } finally {
    await cdp.detach();
  }
}

// A first visit, until the service worker holds its copy of the site.
async function bytesOnFirstVisit(browser, site) {
  const host = await servePython(site);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${host.url}/`);
    await firstPromptReached(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The worker has fetched what it keeps before it controls the page.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    return host.received();
  } finally {
    await context.close();
    host.stop();
  }
}

// Where the first prompt is measured: a phone, which starts in the reading
// view, and a desktop window, which starts in the terminal view and so also
// waits for the terminal's files.
const SCREENS = {
  phone: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
  desktop: { viewport: { width: 1280, height: 800 } },
};

// Where the time went, in milliseconds from navigation, run in the page: each
// file's last byte, the first paint, the loader's marks (the program's script
// run, the program compiled, the page's script run) and the first prompt.
function trace() {
  const at = {};
  for (const entry of performance.getEntriesByType('navigation')) at['index.html'] = entry.responseEnd;
  for (const entry of performance.getEntriesByType('resource')) {
    at[new URL(entry.name).pathname.replace(/^.*\//, '')] = entry.responseEnd;
  }
  for (const entry of performance.getEntriesByType('paint')) at[entry.name] = entry.startTime;
  for (const entry of performance.getEntriesByType('mark')) at[entry.name] = entry.startTime;
  at['first prompt'] = window.velmora.timings().firstPrompt;
  return at;
}

// The steps of `traces` in the order they came, each the median of the runs.
function medianTrace(traces) {
  const names = Object.keys(traces[0]).filter((name) => traces.every((t) => name in t));
  return names.map((name) => [name, median(traces.map((t) => t[name]))])
    .sort((a, b) => a[1] - b[1]);
}

// A cold visit each time: the trace of that visit (trace() above).
async function throttledFirstPrompt(browser, url, screen) {
  const context = await browser.newContext(SCREENS[screen]);
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: SLOW_PHONE.latency,
      downloadThroughput: SLOW_PHONE.downloadThroughput,
      uploadThroughput: SLOW_PHONE.uploadThroughput,
    });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOW_PHONE.cpuSlowdown });
    await page.goto(url, { timeout: WAIT_MS });
    await firstPromptReached(page);
    return await page.evaluate(trace);
  } finally {
    await context.close();
  }
}

// Lighthouse's four scores out of 100, on its emulated phone or its desktop.
// It runs beside this process, whose relay serves the site meanwhile.
async function lighthouse(url, desktop) {
  const report = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-lighthouse-')),
    'report.json');
  const args = [url, '--quiet', '--output=json', `--output-path=${report}`,
    `--only-categories=${CATEGORIES.join(',')}`,
    // Lighthouse needs the new headless mode, and loses its page with some of
    // the flags the tests use.
    '--chrome-flags=--headless=new --no-sandbox --disable-gpu'];
  if (desktop) args.push('--preset=desktop');
  await promisify(execFile)(LIGHTHOUSE, args, { env: { ...process.env, CHROME_PATH: CHROMIUM } });
  const result = JSON.parse(fs.readFileSync(report, 'utf8'));
  fs.rmSync(path.dirname(report), { recursive: true, force: true });
  const scores = {};
  for (const category of CATEGORIES) scores[category] = Math.round(result.categories[category].score * 100);
  const failing = Object.values(result.audits)
    .filter((audit) => audit.score !== null && audit.score < 0.9 &&
      ['binary', 'numeric', 'metricSavings'].includes(audit.scoreDisplayMode))
    .map((audit) => audit.id);
  return { scores, failing };
}

// Shows the scores, and says which of those that do not depend on timing
// fall short of 100: a fault of the page, not of the machine.
function showScores(name, { scores, failing }) {
  console.log(`Lighthouse ${name}: ${CATEGORIES.map((c) => `${c} ${scores[c]}`).join(', ')}` +
    (failing.length ? ` (below 0.9: ${failing.join(', ')})` : ''));
  return CATEGORIES.filter((c) => c !== 'performance' && scores[c] < 100)
    .map((c) => `Lighthouse ${name}: ${c} ${scores[c]}, not 100`);
}

// The phone's first prompt on `site` and on `other`, visits alternating.
async function compare(browser, site, other, runs) {
  const hosts = [await servePython(site), await servePython(other)];
  try {
    const times = [[], []];
    for (let run = 0; run < runs; run++) {
      for (const [i, host] of hosts.entries()) {
        times[i].push((await throttledFirstPrompt(browser, `${host.url}/`, 'phone'))['first prompt']);
      }
    }
    for (const [i, folder] of [site, other].entries()) {
      console.log(`first prompt, phone, ${folder}: median ${median(times[i]).toFixed(0)} ms of ` +
        `${runs} (${times[i].map((t) => t.toFixed(0)).join(', ')})`);
    }
    console.log(`ratio: ${(median(times[0]) / median(times[1])).toFixed(3)}`);
  } finally {
    for (const host of hosts) host.stop();
  }
}

async function main() {
  const site = path.resolve(option('--site', path.join(ROOT, 'build-web', 'site')));
  const runs = Number(option('--runs', '5'));
  const versus = option('--versus', null);
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: CHROMIUM_ARGS });
  if (versus !== null) {
    try {
      await compare(browser, site, path.resolve(versus), runs);
    } finally {
      await browser.close();
    }
    return;
  }
  const host = await servePython(site);
  try {
    console.log(`bytes on the wire, first visit from python3 -m http.server: ` +
      `${await bytesOnFirstVisit(browser, site)}`);
    for (const [screen, view] of [['phone', 'reading view'], ['desktop', 'terminal view']]) {
      const traces = [];
      for (let run = 0; run < runs; run++) {
        traces.push(await throttledFirstPrompt(browser, `${host.url}/`, screen));
      }
      const times = traces.map((t) => t['first prompt']);
      console.log(`first prompt, ${screen} (${view}) on a slow network and CPU ` +
        `(150 ms, 1.6 Mbit/s, CPU x4): median ${median(times).toFixed(0)} ms of ${runs} ` +
        `(${times.map((t) => t.toFixed(0)).join(', ')})`);
      console.log(`  where the time went (ms from navigation, median of ${runs}): ` +
        medianTrace(traces).map(([name, time]) => `${name} ${time.toFixed(0)}`).join(', '));
    }
    const faults = [
      ...showScores('mobile', await lighthouse(`${host.url}/`, false)),
      ...showScores('desktop', await lighthouse(`${host.url}/`, true)),
    ];
    for (const fault of faults) console.error(fault);
    if (faults.length > 0) process.exitCode = 1;
  } finally {
    await browser.close();
    host.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
