// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The size of the dialogue's type, shared by both views: large enough to
// read, small enough for the longest lines to fit the width.

export const FONT_FAMILY = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
// The dialogue's longest line, and the bounds of the type that shows it.
const COLUMNS = 84;
const SMALLEST_FONT = 13;
const LARGEST_FONT = 28;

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

// The size at which the longest lines just fill the width (less the
// terminal's padding and scroll bar), pulled a little towards the smallest,
// for the width the window had before any zoom: zooming then leaves the size
// in CSS pixels as it is, so the type on screen grows as much as the zoom.
function sizeForWidth(width) {
  const filling = (width - 36) / (COLUMNS * advance);
  const size = 0.4 * SMALLEST_FONT + 0.6 * filling;
  return Math.round(Math.min(LARGEST_FONT, Math.max(SMALLEST_FONT, size)) * 10) / 10;
}

// The type size for an element `width` CSS pixels wide.
export function fontSizeFor(width) {
  return sizeForWidth(width * zoom());
}

// Whether the longest lines fit `width` at the type size for it.
export function linesFit(width) {
  return width - 36 >= COLUMNS * advance * fontSizeFor(width);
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
