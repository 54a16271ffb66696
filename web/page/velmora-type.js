// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The size of the dialogue's type, shared by both views: large enough to
// read, small enough for the longest lines to fit the width; and the view
// that shows those lines whole.
import { LONGEST_LINES, languageInForce } from './velmora-page-texts.js';

export const FONT_FAMILY = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
// The columns of the dialogue's longest fixed line in the page's language,
// as its catalogue measures it (LONGEST_LINES). Lines that grow with the
// bits (procedures, carry rows) cannot fit every width and wrap in any view;
// every other line fits wherever this one does. web/test/unit/
// view_rule_test.js checks each language's against its transcripts' longest
// such line, so a longer text in the program fails there, naming the line.
// The bounds of the type, the smallest being the smallest that reads well.
const SMALLEST_FONT = 13;
const LARGEST_FONT = 28;
// Zooms below this are the browser's rounding, not a person's.
const LEAST_ZOOM = 1.05;

// A line's width in a terminal's columns: a tab goes to the next multiple of 8.
export function columnsOf(line) {
  let column = 0;
  for (const character of line) column = character === '\t' ? (Math.floor(column / 8) + 1) * 8 : column + 1;
  return column;
}
const COLUMNS = LONGEST_LINES[languageInForce()];

function monospaceAdvance() {
  const context = document.createElement('canvas').getContext('2d');
  context.font = `100px ${FONT_FAMILY}`;
  return context.measureText('0').width / 100 || 0.6;
}
const advance = monospaceAdvance();

// The browser's zoom since the page opened. Zooming changes the CSS pixel's
// size: Chromium and Firefox change devicePixelRatio with it, and then that
// alone tells the zoom. WebKit leaves devicePixelRatio as it is and shrinks
// the viewport, in CSS pixels, inside a window that keeps its size; so while
// devicePixelRatio stays put, the zoom is the window's size, less the frame
// measured at open, over the viewport's. A resize moves window and viewport
// alike; a sidebar, a bar or a panel docked at one side changes only one of
// width and height, where a zoom changes both by the same factor. A page
// opened already zoomed takes that zoom as its 100%, and WebKit's window is
// never taken for zoomed out below it.
const baseRatio = window.devicePixelRatio || 1;
const frame = { width: outerWidth - innerWidth, height: outerHeight - innerHeight };
let lastWindowZoom = 1;

function windowZoom() {
  // Pinching magnifies the page as it is: the type need not grow for it.
  if (window.visualViewport && window.visualViewport.scale !== 1) return lastWindowZoom;
  const across = (outerWidth - frame.width) / innerWidth;
  const down = (outerHeight - frame.height) / innerHeight;
  const same = outerWidth > 0 && Math.abs(across - down) < 0.05 * across;
  lastWindowZoom = same && across > 1.02 ? across : 1;
  return lastWindowZoom;
}

export function zoom() {
  const ratio = window.devicePixelRatio || 1;
  return ratio !== baseRatio ? ratio / baseRatio : windowZoom();
}

// The size at which `columns` columns of `advance` (a character's width
// over the type's size) just fill `width` (less the terminal's padding and
// scroll bar), pulled a little towards the smallest, for the width the
// window had before any zoom: zooming then leaves the size in CSS pixels as
// it is, so the type on screen grows as much as the zoom.
export function typeSize(width, advance, columns) {
  const filling = (width - 36) / (columns * advance);
  const size = 0.4 * SMALLEST_FONT + 0.6 * filling;
  return Math.round(Math.min(LARGEST_FONT, Math.max(SMALLEST_FONT, size)) * 10) / 10;
}

function fits(width, zoomNow, advance, columns) {
  return width - 36 >= columns * advance * typeSize(width * zoomNow, advance, columns);
}

// The view for an element `width` CSS pixels wide at `zoom` (1 for none):
// the terminal only where lines of `columns` columns fit it whole, since the
// terminal breaks a line anywhere, in the middle of a word; otherwise the
// reading view, which breaks between words, `because` of the zoom (at the
// width the window had before it they would fit) or of the width.
export function chooseView({ width, zoom: zoomNow, advance, columns }) {
  if (fits(width, zoomNow, advance, columns)) return { view: 'terminal' };
  const unzoomed = zoomNow >= LEAST_ZOOM && fits(width * zoomNow, 1, advance, columns);
  return { view: 'reading', because: unzoomed ? 'zoom' : 'width' };
}

// The type size for an element `width` CSS pixels wide.
export function fontSizeFor(width) {
  return typeSize(width * zoom(), advance, COLUMNS);
}

// chooseView() for an element `width` CSS pixels wide, as the page is now.
export function viewFor(width) {
  return chooseView({ width, zoom: zoom(), advance, columns: COLUMNS });
}

// Keeps the CSS variable both views read in step with the element's width,
// then calls `changed()`. The new size, or the view that `changed()` shows,
// may resize the element again: that waits for the next frame, not to run
// into ResizeObserver's loop limit (an error in the page).
export function followWidth(element, changed) {
  const apply = () => {
    document.documentElement.style.setProperty('--velmora-font-size',
      `${fontSizeFor(element.clientWidth)}px`);
    changed();
  };
  apply();
  new ResizeObserver(() => requestAnimationFrame(apply)).observe(element);
}
