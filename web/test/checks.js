// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The one runner of the browser checks. A check is a name and a function that
// resolves to its problems (none when it passes) or throws; each is run in
// turn, with the arguments given, and gets one line: PASS with its time, or
// FAIL with its problems indented below.
'use strict';

async function runChecks(cases, ...args) {
  let passed = 0;
  let failed = 0;
  for (const [name, check] of cases) {
    const began = Date.now();
    let problems;
    try {
      problems = await check(...args);
    } catch (error) {
      problems = [error.message];
    }
    if (problems.length === 0) {
      passed++;
      console.log(`PASS ${name} (${((Date.now() - began) / 1000).toFixed(1)} s)`);
    } else {
      failed++;
      console.log(`FAIL ${name}\n  ${problems.join('\n  ')}`);
    }
  }
  return { passed, failed };
}

module.exports = { runChecks };
