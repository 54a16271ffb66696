// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// StrykerJS over every module of the page, against the unit tests: run by
// `sh build.sh web-mutants` (docs/testing.md). Each test file is one test for
// the tap runner, so a mutant runs only the files that reach its line. A
// mutant that no test kills fails the run, unless the line above it explains
// it (`// Stryker disable next-line MUTATOR: why`).
import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

// view_rule_test.js checks the longest line against the transcripts, which
// are outside the copy of web/ that Stryker runs the tests in; the test
// runners inherit this.
process.env.VELMORA_PROJECT_ROOT = fileURLToPath(new URL('..', import.meta.url));

// docs_test.js reads docs/, which is not in Stryker's copy of web/.
const unitTests = readdirSync(new URL('test/unit/', import.meta.url))
  .filter((name) => name.endsWith('_test.js') && name !== 'docs_test.js')
  .map((name) => `test/unit/${name}`);

export default {
  testRunner: 'tap',
  plugins: ['@stryker-mutator/tap-runner'],
  tap: { testFiles: unitTests },
  mutate: ['page/**/*.js'],
  coverageAnalysis: 'perTest',
  concurrency: 2,
  timeoutMS: 10000,
  reporters: ['clear-text', 'progress', 'html', 'json'],
  clearTextReporter: { allowColor: false, logTests: false },
  htmlReporter: { fileName: '../build-web-mutants/report.html' },
  jsonReporter: { fileName: '../build-web-mutants/report.json' },
  thresholds: { high: 100, low: 100, break: 100 },
  // Mutants whose code and tests are as they were keep their result.
  incremental: true,
  incrementalFile: '../build-web-mutants/incremental.json',
  tempDirName: '.stryker-tmp',
  cleanTempDir: 'always',
};
