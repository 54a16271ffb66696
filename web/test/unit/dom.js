// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// A page for the unit tests: happy-dom's window, its document and the
// browser's globals the page's modules use, installed before they are
// imported. Layout and the canvas are not happy-dom's to give: the tests set
// the sizes they need, and the canvas measures every monospace digit at 0.6
// of the type size. happy-dom's setRangeText puts the caret past the end of
// the whole value rather than of the text put in: the field's here is the
// HTML standard's, as browsers have it.
import { Window } from 'happy-dom';
// The page's texts in both languages, as the loader brings them.
import '../../page/velmora-loader-texts-it.js';
import '../../page/velmora-texts-it.js';
import '../../page/velmora-texts-en.js';

const GLOBALS = ['document', 'navigator', 'location', 'history', 'Event', 'KeyboardEvent',
  'InputEvent', 'MouseEvent', 'HTMLElement', 'Node', 'Blob', 'ResizeObserver',
  'requestAnimationFrame', 'matchMedia', 'getComputedStyle'];

// The window's sizes the type rule reads, settable by the tests.
const SIZES = ['innerWidth', 'innerHeight', 'outerWidth', 'outerHeight', 'devicePixelRatio',
  'scrollY', 'visualViewport'];

export function installPage(url = 'https://velmora.test/') {
  const window = new Window({ url, width: 1280, height: 720,
    settings: { disableJavaScriptEvaluation: true, disableJavaScriptFileLoading: true,
      disableCSSFileLoading: true } });
  globalThis.window = window;
  window.velmoraTexts = globalThis.velmoraTexts;
  for (const name of GLOBALS) {
    const value = window[name];
    globalThis[name] = typeof value === 'function' && !/^[A-Z]/.test(name) ?
      value.bind(window) : value;
  }
  window.HTMLInputElement.prototype.setRangeText = setRangeText;
  window.HTMLCanvasElement.prototype.getContext = () => ({
    font: '',
    measureText: () => ({ width: 60 }),
  });
  setSizes({ innerWidth: 1280, innerHeight: 720, outerWidth: 1280, outerHeight: 800,
    devicePixelRatio: 1, scrollY: 0, visualViewport: null });
  return window;
}

function setRangeText(replacement, start = this.selectionStart, end = this.selectionEnd,
  mode = 'preserve') {
  const value = this.value;
  if (start > end) throw new window.DOMException('start after end', 'IndexSizeError');
  start = Math.min(start, value.length);
  end = Math.min(end, value.length);
  const [oldStart, oldEnd] = [this.selectionStart, this.selectionEnd];
  this.value = value.slice(0, start) + replacement + value.slice(end);
  const newEnd = start + replacement.length;
  const delta = replacement.length - (end - start);
  const kept = (at, inside) => (at > end ? at + delta : at > start ? inside : at);
  const range = {
    select: [start, newEnd],
    start: [start, start],
    end: [newEnd, newEnd],
    preserve: [kept(oldStart, start), kept(oldEnd, newEnd)],
  }[mode];
  this.setSelectionRange(...range);
}

// Sets the window's sizes both as window.NAME and as the bare global.
export function setSizes(sizes) {
  for (const [name, value] of Object.entries(sizes)) {
    if (!SIZES.includes(name)) throw new Error(`no size ${name}`);
    Object.defineProperty(window, name, { value, configurable: true, writable: true });
    Object.defineProperty(globalThis, name, { value, configurable: true, writable: true });
  }
}

// An event as an engine fires it, at the given time (ms since the page opened).
export function fire(target, event, timeStamp = 0) {
  Object.defineProperty(event, 'timeStamp', { value: timeStamp });
  target.dispatchEvent(event);
  return event;
}
