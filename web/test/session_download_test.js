// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// "Scarica la sessione": the file must hold what `velmora --echo` writes for
// the same lines, the program's output with each line of input where the
// program first read from it, and nothing of the page's own.
'use strict';

const fs = require('fs');
const { spawnSync } = require('child_process');
const { waitUntilIdle, withPage } = require('./page_driver');

// The console program's --echo output for an input, or, from a program that
// does not know --echo yet, a check of the rule itself.
function echoOracle(velmora) {
  const run = (input, args = []) => spawnSync(velmora,
    ['--echo', ...args.filter((arg) => arg !== '--echo')], { input, timeout: 10000 });
  const probe = fs.existsSync(velmora) ? run('4\n') : null;
  if (probe && probe.status === 0 && probe.stdout.toString('latin1').includes('--> 4\n')) {
    return {
      description: `downloads compared with ${velmora} --echo`,
      expected: (input, args) => run(input, args).stdout,
    };
  }
  return {
    description: `${velmora} has no --echo: downloads checked against the rule alone`,
    expected: () => null,
  };
}

// The lines of input as --echo shows them: each with a line end, CR LF read
// as LF, the last given one if it lacks it.
function echoedLines(input) {
  const lines = input.toString('latin1').split(/\r?\n/).map((line) => `${line}\n`);
  if (lines[lines.length - 1] === '\n') lines.pop();
  return lines;
}

// Whether `session` is `stdout` with the first few of `lines`, in order and
// whole, each inserted somewhere. Every state is (position in the session,
// lines placed so far); the position in stdout follows from them.
function followsEchoRule(session, stdout, lines) {
  const placed = [0];
  for (const line of lines) placed.push(placed[placed.length - 1] + line.length);
  const seen = new Set();
  const pending = [[0, 0]];
  while (pending.length) {
    const [at, count] = pending.pop();
    const key = at * (lines.length + 1) + count;
    if (seen.has(key)) continue;
    seen.add(key);
    const out = at - placed[count];
    if (at === session.length && out === stdout.length) return true;
    if (out < stdout.length && session[at] === stdout[out]) pending.push([at + 1, count]);
    if (count < lines.length && session.startsWith(lines[count], at)) {
      pending.push([at + lines[count].length, count + 1]);
    }
  }
  return false;
}

// The session against --echo for a transcript's input and arguments.
async function compareWithEcho(page, echo, { input, args = [] }, problems) {
  const session = await page.evaluate(() => window.velmora.sessionText());
  // The page's Enter is LF: the console gets the lines as the page sends them.
  const lines = Buffer.from(input.toString('latin1').replace(/\r\n/g, '\n'), 'latin1');
  const expected = echo.expected(lines, args);
  if (expected !== null) {
    if (session !== expected.toString('latin1')) {
      let at = 0;
      const want = expected.toString('latin1');
      while (at < session.length && session[at] === want[at]) at++;
      problems.push(`the session differs from --echo at byte ${at}: ` +
        `${JSON.stringify(session.slice(at - 30, at + 30))} against ` +
        `${JSON.stringify(want.slice(at - 30, at + 30))}`);
    }
    return;
  }
  const stdout = await page.evaluate(() => window.velmora.stdout());
  if (!followsEchoRule(session, stdout, echoedLines(input))) {
    problems.push('the session is not the output with the lines of input inserted in order');
  }
}

// A whole session downloaded with the page's own control: answers several to
// a line, lines pasted together (each must still show where it was read, not
// where it was pasted) and a last one cut short by Ctrl-D.
function checkDownload(browser, echo, device) {
  const typed = '1 1 8 -5\n';
  const pasted = '1\n2\n1011\n\n5\n';
  const input = Buffer.from(`${typed}${pasted}4`, 'latin1');
  return withPage(browser, { device }, async (page, problems) => {
    const field = page.locator('#velmora-answer');
    if (device === 'phone') await field.focus();
    await page.keyboard.type(typed.trim());
    await page.keyboard.press('Enter');
    await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
    await page.keyboard.press('Control+V');
    await page.keyboard.type('4');
    await page.keyboard.press('Control+D');
    // The 4 cut short waits for more until the end of input.
    let status = await waitUntilIdle(page);
    for (let presses = 0; status === null && presses < 3; presses++) {
      if (device === 'phone') await field.press('Control+D');
      else await page.keyboard.press('Control+D');
      status = await waitUntilIdle(page);
    }
    if (status !== 0) problems.push(`the session ended with status ${status}, not the quit entry's`);
    const control = page.getByRole('button', { name: /^Scarica/ });
    const [file] = await Promise.all([
      page.waitForEvent('download'),
      device === 'phone' ? control.tap() : control.click(),
    ]);
    if (file.suggestedFilename() !== 'velmora-sessione.txt') {
      problems.push(`the file is called ${file.suggestedFilename()}`);
    }
    const bytes = fs.readFileSync(await file.path());
    const text = bytes.toString('latin1');
    if (text !== await page.evaluate(() => window.velmora.sessionText())) {
      problems.push('the file is not the session the page holds');
    }
    if (text.includes('\r')) problems.push('the file has CR characters');
    if (text.includes('Velmora terminato')) problems.push('the file has the page\'s closing note');
    if (!text.includes('scelta --> 1 1 8 -5\n') || !text.includes('scelta --> 4\n')) {
      problems.push('the answers are not where the program read them');
    }
    await compareWithEcho(page, echo, { input }, problems);
  });
}

function cases(browser, echo) {
  return [
    ['download.terminal', () => checkDownload(browser, echo, 'desktop')],
    ['download.reading_view', () => checkDownload(browser, echo, 'phone')],
  ];
}

module.exports = { echoOracle, compareWithEcho, cases };
