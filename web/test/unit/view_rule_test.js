// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The rule that picks the dialogue's view (velmora-type.js), in Node.js: the
// terminal wherever the dialogue's longest line fits whole at a readable
// type, the reading view elsewhere, with the zoom or the width as its
// reason; and that line, checked against the transcripts' longest fixed line.
//   node --test web/test/unit/view_rule_test.js
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { columns, longestFixedLine } from '../longest_line.js';

// Stryker runs this file from a copy of web/ alone: its configuration says
// where the project's transcripts are.
const ROOT = process.env.VELMORA_PROJECT_ROOT ||
  path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
// DejaVu Sans Mono's advance (1233 of 2048 units), the page's first font.
const DEJAVU = 1233 / 2048;
const SMALLEST_FONT = 13;
const PADDING = 36;

// The module as the page loads it, with the few browser objects it reads
// when it loads.
async function loadTypeModule() {
  const canvas = { getContext: () => ({ font: '', measureText: () => ({ width: 100 * DEJAVU }) }) };
  Object.assign(globalThis, {
    window: { devicePixelRatio: 1 }, document: { createElement: () => canvas },
    outerWidth: 1366, innerWidth: 1366, outerHeight: 768, innerHeight: 768,
  });
  return import('../../page/velmora-type.js');
}

test('each language\'s longest line is its transcripts\' longest fixed line', async () => {
  const { columnsOf } = await loadTypeModule();
  const { LONGEST_LINES } = await import('../../page/velmora-page-texts.js');
  assert.deepEqual(Object.keys(LONGEST_LINES).sort(), ['en', 'it']);
  for (const language of Object.keys(LONGEST_LINES)) {
    const longest = longestFixedLine(path.join(ROOT, 'tests', 'transcripts'), language);
    assert.equal(LONGEST_LINES[language], longest.columns,
      `${language}: the longest fixed line is now ${JSON.stringify(longest.line)} in ` +
      `${longest.transcript}`);
    assert.equal(columnsOf(longest.line), longest.columns);
  }
  for (const line of ['\t[Inserisci -1]', 'Ricapitolando:\t0101', 'abcdefgh\tx', '']) {
    assert.equal(columnsOf(line), columns(line), JSON.stringify(line));
  }
  assert.equal(columnsOf('ab\tc'), 9);
});

test('the view at the widths and zooms people use', async () => {
  const { chooseView } = await loadTypeModule();
  const { LONGEST_LINES } = await import('../../page/velmora-page-texts.js');
  const longest = LONGEST_LINES.it;
  // The window's width less the dialogue's margins (16 px), and the zoom.
  const cases = [
    [640, 1, 'width'], [683, 1, 'width'], [700, 1, 'width'], [760, 1, 'width'],
    [1366, 1, 'terminal'], [1024, 1, 'terminal'], [1024, 0.9, 'terminal'],
    [1366, 1.1, 'terminal'], [1366, 2, 'zoom'], [1366, 3, 'zoom'], [1024, 1.25, 'zoom'],
    // Zoomed, but too narrow even without the zoom: the width is the reason.
    [683, 1.5, 'width'],
    // A zoom this small is the browser's rounding.
    [1000, 1.03, 'terminal'], [890, 1.03, 'width'],
  ];
  for (const [window, zoom, expected] of cases) {
    const got = chooseView({ width: (window - 16) / zoom, zoom, advance: DEJAVU, columns: longest });
    assert.equal(got.view === 'terminal' ? 'terminal' : got.because, expected,
      `${window} px at ${zoom * 100}%: ${JSON.stringify(got)}`);
  }
});

test('the terminal from the narrowest width where the line fits at the smallest type', async () => {
  const { chooseView } = await loadTypeModule();
  // The 88-column error, the longest line, and a wider and a narrower font.
  for (const [lineColumns, advance] of [[88, DEJAVU], [107, DEJAVU], [107, 0.55], [107, 0.66]]) {
    const narrowest = Math.ceil(PADDING + lineColumns * advance * SMALLEST_FONT);
    const at = (width) => chooseView({ width, zoom: 1, advance, columns: lineColumns });
    assert.deepEqual(at(narrowest), { view: 'terminal' }, `${lineColumns} columns at ${narrowest} px`);
    assert.deepEqual(at(narrowest - 1), { view: 'reading', because: 'width' },
      `${lineColumns} columns at ${narrowest - 1} px`);
  }
});

test('wherever the terminal shows, the line fits whole at a readable size', async () => {
  const { chooseView, typeSize } = await loadTypeModule();
  for (const zoom of [0.8, 1, 1.1, 1.5, 2, 3]) {
    for (let window = 320; window <= 2600; window += 7) {
      const width = window / zoom;
      const got = chooseView({ width, zoom, advance: DEJAVU, columns: 107 });
      const size = typeSize(window, DEJAVU, 107);
      assert.ok(size >= SMALLEST_FONT, `${size} px at ${window} px`);
      if (got.view === 'terminal') {
        assert.ok(107 * DEJAVU * size <= width - PADDING, `${window} px at ${zoom}: the line overflows`);
      } else if (got.because === 'zoom') {
        assert.equal(chooseView({ width: window, zoom: 1, advance: DEJAVU, columns: 107 }).view,
          'terminal', `${window} px at ${zoom}: blamed on the zoom, yet too narrow without it`);
      }
    }
  }
});
