// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page as a SCORM 1.2 package in an LMS, in one engine: the package (the
// site with its manifest) served from a deep path by a server that sends
// .wasm and .gz files with a generic type, launched in a frame of a stand-in
// LMS (lms/index.html, scorm-again's run-time). A seeded session with right
// and wrong exercises of every kind is played, and what reaches the LMS is
// compared with the console's own score for the same answers (the
// transcript's "Punteggio" lines): one interaction per exercise, in order,
// with its result; the score after each; the lesson's status; the time; and
// every value within the data model's types. Then a mastery score, a
// student who comes back, an LMS that refuses values, and the page outside
// any LMS.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { serveFolder } = require('./static_server');
const { WAIT_MS } = require('./page_driver');

const ROOT = path.resolve(__dirname, '..', '..');
const PACKAGE_PATH = 'corsi/7/scorm/velmora';
const SESSION = path.join(ROOT, 'tests', 'transcripts', 'score_every_kind');
const SCORM_AGAIN = path.join(ROOT, 'web', 'node_modules', 'scorm-again', 'dist', 'scorm12.min.js');

// The data model's types, for each element the page may set.
const TYPES = [
  [/^cmi\.core\.lesson_status$/, /^(passed|completed|failed|incomplete|browsed|not attempted)$/],
  [/^cmi\.core\.exit$/, /^(time-out|suspend|logout|)$/],
  [/^cmi\.core\.score\.(raw|min|max)$/, /^(100(\.0+)?|\d{1,2}(\.\d+)?)$/],
  [/^cmi\.core\.session_time$/, /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/],
  [/^cmi\.suspend_data$/, /^[\s\S]{0,4096}$/],
  [/^cmi\.interactions\.\d+\.id$/, /^[\x21-\x7e]{1,255}$/],
  [/^cmi\.interactions\.\d+\.type$/, /^fill-in$/],
  [/^cmi\.interactions\.\d+\.(student_response|correct_responses\.0\.pattern)$/, /^[\s\S]{0,255}$/],
  [/^cmi\.interactions\.\d+\.result$/, /^(correct|wrong)$/],
];

function typeProblems(log) {
  const problems = [];
  for (const { name, args } of log) {
    if (name !== 'LMSSetValue') continue;
    const [element, value] = args;
    const type = TYPES.find(([pattern]) => pattern.test(element));
    if (!type) problems.push(`an element the page should not set: ${element}`);
    else if (typeof value !== 'string' || !type[1].test(value)) {
      problems.push(`${element} = ${JSON.stringify(value)} is not of its type`);
    }
  }
  return problems;
}

// An LMS's files: the package at a deep path, and the stand-in LMS page.
function lmsRoot(site) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-lms-'));
  const packageDir = path.join(root, ...PACKAGE_PATH.split('/'));
  fs.cpSync(site, packageDir, { recursive: true });
  const made = spawnSync('python3', [path.join(ROOT, 'scripts', 'scorm_manifest.py'), packageDir, 'test'],
    { encoding: 'utf8' });
  if (made.status !== 0) throw new Error(`scorm_manifest.py: ${made.stderr}`);
  const checked = spawnSync('python3',
    [path.join(ROOT, 'tests', 'release', 'check_scorm_package.py'), packageDir], { encoding: 'utf8' });
  if (checked.status !== 0) throw new Error(`the package as an LMS reads it: ${checked.stderr}`);
  fs.mkdirSync(path.join(root, 'lms'));
  fs.copyFileSync(path.join(__dirname, 'lms', 'index.html'), path.join(root, 'lms', 'index.html'));
  fs.copyFileSync(SCORM_AGAIN, path.join(root, 'lms', 'scorm12.min.js'));
  return root;
}

// The session's answers, and the console's score after each exercise.
function theSession() {
  const lines = fs.readFileSync(`${SESSION}.in`, 'latin1').split('\n').filter((line) => line !== '');
  const output = fs.readFileSync(`${SESSION}.out`, 'latin1');
  const scores = [...output.matchAll(/^Punteggio: (\d+) su (\d+)$/gm)].map((m) => [Number(m[1]), Number(m[2])]);
  const seed = /--seed=(\d+)/.exec(fs.readFileSync(`${SESSION}.args`, 'latin1'))[1];
  return { lines, scores, seed };
}

async function openLms(engine, base, { cmi = {}, refuse = [], query = '' } = {}) {
  const page = await engine.newPage('desktop');
  await page.setViewport({ width: 1366, height: 900 });
  const launch = `../${PACKAGE_PATH}/index.html${query}`;
  await page.goto(`${base}/lms/index.html?cmi=${encodeURIComponent(JSON.stringify(cmi))}` +
    `&refuse=${refuse.join(',')}&launch=${encodeURIComponent(launch)}`);
  await page.waitForFunction(() => {
    const inside = document.querySelector('iframe').contentWindow;
    if (!inside.velmora) return false;
    inside.velmora.ready.then(() => { inside.velmoraTestReady = true; });
    return inside.velmoraTestReady === true && inside.velmora.waitingForInput();
  }, null, { timeout: WAIT_MS });
  return page;
}

// The checks reach into the launched page through its frame, as the LMS's
// page holds it; each function runs in the LMS's page.
async function answer(page, line) {
  await page.evaluate((text) => document.querySelector('iframe').contentWindow.velmora.type(text),
    `${line}\n`);
  await page.waitForFunction(() => {
    const velmora = document.querySelector('iframe').contentWindow.velmora;
    return velmora.exitStatus() !== null || velmora.waitingForInput();
  }, null, { timeout: WAIT_MS });
}

const lmsLog = (page) => page.evaluate(() => window.lmsLog);
const shownScore = (page) => page.evaluate(() =>
  document.querySelector('iframe').contentWindow.document.getElementById('velmora-score').textContent);
const exitStatus = (page) => page.evaluate(() =>
  document.querySelector('iframe').contentWindow.velmora.exitStatus());
const workers = (page) => page.evaluate(() => {
  const inside = document.querySelector('iframe').contentWindow;
  return inside.navigator.serviceWorker ?
    inside.navigator.serviceWorker.getRegistrations().then((all) => all.length) : 0;
});

// Leaves the page as an LMS does when the student moves on: the frame goes.
async function leave(page) {
  await page.evaluate(() => document.querySelector('iframe').remove());
  return lmsLog(page);
}

const setValues = (log, element) => log
  .filter((call) => call.name === 'LMSSetValue' && call.args[0] === element)
  .map((call) => call.args[1]);

function interactions(log) {
  const found = [];
  for (const { name, args } of log) {
    const match = name === 'LMSSetValue' && /^cmi\.interactions\.(\d+)\.(.*)$/.exec(args[0]);
    if (!match) continue;
    found[Number(match[1])] = { ...found[Number(match[1])], [match[2]]: args[1] };
  }
  return found;
}

const percent = ([right, done]) => String(Math.round((10000 * right) / done) / 100);

async function playedSession(engine, base, options = {}) {
  const session = theSession();
  const page = await openLms(engine, base, { ...options, query: `?seed=${session.seed}` });
  try {
    for (const line of session.lines) await answer(page, line);
    const status = await exitStatus(page);
    const score = await shownScore(page);
    const registered = await workers(page);
    const log = await leave(page);
    return { session, status, score, workers: registered, log, problems: page.problems() };
  } finally {
    await page.close();
  }
}

function checkSession(engine, base) {
  return async () => {
    const { session, status, score, workers, log, problems } = await playedSession(engine, base);
    const last = session.scores[session.scores.length - 1];
    const results = [];
    session.scores.forEach(([right], index) => {
      const before = index === 0 ? 0 : session.scores[index - 1][0];
      results.push(right > before ? 'correct' : 'wrong');
    });
    const found = interactions(log);
    if (status !== 0) problems.push(`the session ended with ${status}, not the quit entry`);
    if (score !== `Punteggio: ${last[0]} su ${last[1]}`) problems.push(`the page shows "${score}"`);
    if (workers !== 0) problems.push(`${workers} service workers registered under the LMS`);
    if (log[0].name !== 'LMSInitialize') problems.push(`the first call was ${log[0].name}`);
    if (log[log.length - 1].name !== 'LMSFinish') problems.push('LMSFinish was not the last call');
    const refused = log.filter((call) => call.answer !== 'true' && call.name !== 'LMSGetValue');
    problems.push(...refused.map((call) => `${call.name}(${call.args.join(', ')}) answered ${call.answer}`));
    problems.push(...typeProblems(log));
    if (JSON.stringify(found.map((i) => i.result)) !== JSON.stringify(results)) {
      problems.push(`results ${found.map((i) => i.result)}, the console's ${results}`);
    }
    found.forEach((interaction, index) => {
      if (interaction.type !== 'fill-in') problems.push(`interaction ${index}: type ${interaction.type}`);
      const same = interaction.student_response === interaction['correct_responses.0.pattern'];
      if (same !== (interaction.result === 'correct')) {
        problems.push(`interaction ${index}: ${interaction.student_response} against ` +
          `${interaction['correct_responses.0.pattern']} marked ${interaction.result}`);
      }
    });
    if (new Set(found.map((i) => i.id)).size !== found.length) problems.push('interaction ids repeat');
    const raws = setValues(log, 'cmi.core.score.raw');
    if (JSON.stringify(raws) !== JSON.stringify(session.scores.map(percent))) {
      problems.push(`scores ${raws}, the console's ${session.scores.map(percent)}`);
    }
    // A commit after each exercise: between one interaction's result and the next one's id.
    const commitsAfter = log.map((call, at) => call.name === 'LMSSetValue' && /\.result$/.test(call.args[0]) &&
      log.slice(at).find((later) => later.name === 'LMSCommit' || /\.id$/.test(later.args[0] || ''))?.name);
    if (commitsAfter.filter((name) => name === 'LMSCommit').length !== session.scores.length) {
      problems.push('not every exercise was committed before the next');
    }
    const statuses = setValues(log, 'cmi.core.lesson_status');
    if (JSON.stringify(statuses) !== '["incomplete","completed"]') problems.push(`statuses ${statuses}`);
    if (setValues(log, 'cmi.core.exit').pop() !== '') problems.push('the quit entry did not end the lesson');
    return problems;
  };
}

function checkMastery(engine, base) {
  return async () => {
    const { session } = { session: theSession() };
    const last = session.scores[session.scores.length - 1];
    const score = (100 * last[0]) / last[1];
    const problems = [];
    for (const [mastery, expected] of [[Math.floor(score), 'passed'], [Math.ceil(score), 'failed']]) {
      const played = await playedSession(engine, base, { cmi: { student_data: { mastery_score: String(mastery) } } });
      problems.push(...played.problems);
      const status = setValues(played.log, 'cmi.core.lesson_status').pop();
      if (status !== expected) problems.push(`mastery ${mastery}, score ${score}: ${status}, not ${expected}`);
    }
    return problems;
  };
}

function checkResume(engine, base) {
  return async () => {
    const session = theSession();
    const page = await openLms(engine, base, {
      cmi: { core: { entry: 'resume', lesson_status: 'incomplete' }, suspend_data: '1/1 0/1 0/0 0/0 0/0' },
      query: `?seed=${session.seed}`,
    });
    const problems = [];
    try {
      const before = await shownScore(page);
      if (before !== 'Punteggio: 1 su 2') problems.push(`a returning student sees "${before}"`);
      await answer(page, session.lines[0]);
      const after = await shownScore(page);
      const log = await leave(page);
      const right = session.scores[0][0] === 1;
      if (after !== `Punteggio: ${right ? 2 : 1} su 3`) problems.push(`then "${after}"`);
      if (setValues(log, 'cmi.core.exit').pop() !== 'suspend') problems.push('an unfinished lesson was not suspended');
      const suspended = setValues(log, 'cmi.suspend_data').pop();
      if (suspended !== (right ? '2/2 0/1 0/0 0/0 0/0' : '1/2 0/1 0/0 0/0 0/0')) problems.push(`kept ${suspended}`);
      problems.push(...typeProblems(log), ...page.problems());
    } finally {
      await page.close();
    }
    return problems;
  };
}

function checkRefusals(engine, base) {
  return async () => {
    const refuse = ['cmi.core.score.raw', 'cmi.interactions.0.student_response', 'cmi.core.session_time'];
    const played = await playedSession(engine, base, { refuse });
    const problems = [...played.problems];
    if (played.status !== 0) problems.push(`with values refused the session ended with ${played.status}`);
    const last = played.session.scores[played.session.scores.length - 1];
    if (played.score !== `Punteggio: ${last[0]} su ${last[1]}`) problems.push(`the page shows "${played.score}"`);
    if (setValues(played.log, 'cmi.core.lesson_status').pop() !== 'completed') problems.push('no completion');
    if (!played.log.some((call) => call.name === 'LMSFinish')) problems.push('no LMSFinish');
    return problems;
  };
}

function checkOutsideLms(engine, base) {
  return async () => {
    const session = theSession();
    const page = await engine.newPage('desktop');
    const problems = [];
    try {
      await page.goto(`${base}/${PACKAGE_PATH}/index.html?seed=${session.seed}`);
      await page.waitForFunction(() => window.velmora !== undefined, null, { timeout: WAIT_MS });
      await page.evaluate(() => window.velmora.ready);
      await page.evaluate((line) => window.velmora.type(`${line}\n`), session.lines[0]);
      await page.waitForFunction(() => window.velmora.waitingForInput(), null, { timeout: WAIT_MS });
      const [right, done] = session.scores[0];
      const shown = await page.evaluate(() => document.getElementById('velmora-score').textContent);
      if (shown !== `Punteggio: ${right} su ${done}`) problems.push(`outside an LMS the page shows "${shown}"`);
      const adapter = await page.evaluate(() => performance.getEntriesByType('resource')
        .some((entry) => /velmora-lms/.test(entry.name)));
      if (adapter) problems.push('the LMS adapter was fetched without an LMS');
      problems.push(...page.problems());
    } finally {
      await page.close();
    }
    return problems;
  };
}

// The checks, on one server of their own over an LMS's files; `inject` as
// static_server.js takes it.
async function scormCases(engine, site, { inject = '' } = {}) {
  const root = lmsRoot(site);
  const server = await serveFolder(root, { genericTypes: true, inject });
  const base = `http://127.0.0.1:${server.address().port}`;
  const cases = [
    ['SCORM: a session reaches the LMS as the console scores it', checkSession(engine, base)],
    ['SCORM: passed or failed against the mastery score', checkMastery(engine, base)],
    ['SCORM: a returning student goes on with the same score', checkResume(engine, base)],
    ['SCORM: values the LMS refuses are never the student\'s problem', checkRefusals(engine, base)],
    ['SCORM: outside an LMS nothing is reported', checkOutsideLms(engine, base)],
  ];
  const close = () => new Promise((resolve) => server.close(resolve))
    .then(() => fs.rmSync(root, { recursive: true, force: true }));
  return { cases, close };
}

module.exports = { scormCases };
