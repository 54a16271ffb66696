// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The type size and the zoom: the size for each width and zoom, its bounds,
// whether the longest lines fit, and the zoom as each engine reports it. The
// canvas of dom.js measures a digit at 0.6 of the type size, so the longest
// line's 107 columns of 13 px type take 834.6 px, and the terminal's
// padding 36 px more.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage, setSizes } from './dom.js';

installPage();
const { LONGEST_LINES } = await import('../../page/velmora-page-texts.js');
let instance = 0;
// The module as a page opened with the given sizes sees it.
async function openedWith(sizes) {
  setSizes({ innerWidth: 1280, innerHeight: 720, outerWidth: 1280, outerHeight: 800,
    devicePixelRatio: 1, visualViewport: null, ...sizes });
  instance += 1;
  return import(`../../page/velmora-type.js?opened=${instance}`);
}

test('the type size: 60% of the filling size and 40% of 13 px, from 13 to 28 px', async () => {
  const type = await openedWith({});
  const cases = [
    // [width in CSS px, size in px]
    [0, 13], [320, 13], [870.6, 13], [871, 13], [880, 13.1], [1000, 14.2],
    [1280, 16.8], [1366, 17.6],
    // Each side of a rounding, a pixel from it: the padding is 36 px.
    [1089.5, 15], [1090.4, 15.1], [1500, 18.9], [2450, 27.8], [2475.6, 28], [4000, 28],
  ];
  for (const [width, size] of cases) assert.equal(type.fontSizeFor(width), size, `${width} px`);
});

test('zoomed, the size is the one for the width before the zoom', async () => {
  const cases = [
    // [devicePixelRatio at open, now, width in CSS px, size in px]
    [1, 2, 500, 14.2],
    [1, 1.5, 640, 13.8],
    [1, 0.5, 1000, 13],
    [1, 3, 650, 23.1],
    [2, 2, 1000, 14.2],
    [2, 4, 500, 14.2],
    [2, 1, 2000, 14.2],
  ];
  for (const [opened, ratio, width, size] of cases) {
    const type = await openedWith({ devicePixelRatio: opened });
    setSizes({ devicePixelRatio: ratio });
    assert.equal(type.zoom(), ratio / opened, `${opened} to ${ratio}`);
    assert.equal(type.fontSizeFor(width), size, `${opened} to ${ratio}, ${width} px`);
  }
});

test('the longest line fits a width at its type size, zoomed or not', async () => {
  const cases = [
    // [zoom, width in CSS px, fits]
    [1, 320, false], [1, 870, false], [1, 871, true], [1, 1000, true], [1, 1280, true],
    [1, 4000, true],
    [1.2, 1000, false], [1.2, 1236, false], [1.2, 1250, true], [1.2, 1500, true],
    [1.5, 640, false], [1.5, 1833, false], [1.5, 1834, true],
    [2, 1000, false], [2, 1833, false], [2, 1834, true], [3, 1834, true],
    [0.5, 1000, true], [0.5, 870, false],
  ];
  for (const [zoom, width, fits] of cases) {
    const type = await openedWith({});
    setSizes({ devicePixelRatio: zoom });
    assert.equal(type.viewFor(width).view === 'terminal', fits, `${width} px at ${zoom * 100}%`);
  }
});

// WebKit keeps devicePixelRatio and narrows the viewport inside a window of
// the same size: the window opened 1280x800 round a 1280x720 viewport.
test('WebKit\'s zoom: the window over the viewport, when width and height agree', async () => {
  const cases = [
    // [sizes now, zoom]
    [{}, 1],
    [{ innerWidth: 640, innerHeight: 360 }, 2],
    [{ innerWidth: 853.33, innerHeight: 480 }, 1280 / 853.33],
    [{ innerWidth: 1000, innerHeight: 720 }, 1],
    [{ innerWidth: 1280, innerHeight: 500 }, 1],
    [{ outerWidth: 1000, innerWidth: 1000, outerHeight: 600, innerHeight: 520 }, 1],
    [{ innerWidth: 1255, innerHeight: 706 }, 1],
    [{ innerWidth: 1240, innerHeight: 697 }, 1280 / 1240],
    // 2% larger both ways is still the browser's rounding.
    [{ outerWidth: 1020, innerWidth: 1000, outerHeight: 794, innerHeight: 700 }, 1],
    [{ innerWidth: 1600, innerHeight: 900 }, 1],
    [{ innerWidth: 640, innerHeight: 400 }, 1],
    [{ outerWidth: 0, outerHeight: 0 }, 1],
    // Within 5% of each other width and height agree; 5% apart they do not.
    [{ innerWidth: 640, innerHeight: 369 }, 2],
    [{ innerWidth: 342, innerHeight: 360, outerHeight: 1360 }, 1],
  ];
  for (const [sizes, zoom] of cases) {
    const type = await openedWith({});
    setSizes(sizes);
    assert.ok(Math.abs(type.zoom() - zoom) < 1e-9, `${JSON.stringify(sizes)}: ${type.zoom()}`);
  }
});

test('the frame is the one measured at open; a window that gives no size tells no zoom', async () => {
  // A sidebar 20 px wide beside the viewport, then a zoom to 200%.
  let type = await openedWith({ outerWidth: 1300 });
  setSizes({ innerWidth: 640, innerHeight: 360 });
  assert.equal(type.zoom(), 2);
  // Windows that report no size of their own (0) give both ratios alike.
  type = await openedWith({ outerWidth: 0, outerHeight: 0 });
  setSizes({ innerWidth: 640, innerHeight: 360 });
  assert.equal(type.zoom(), 1);
});

test('a character\'s advance is a digit of the dialogue\'s font measured at 100 px, else 0.6', async () => {
  const cases = [
    // [the digit's width at 100 px, the advance the size follows]
    [50, 0.5],
    [0, 0.6],
  ];
  for (const [measured, advance] of cases) {
    installPage();
    const fonts = [];
    window.HTMLCanvasElement.prototype.getContext = (kind) => (kind !== '2d' ? null : {
      font: '10px sans-serif',
      measureText(text) {
        fonts.push(this.font);
        const right = text === '0' && /^100px "DejaVu Sans Mono", .*, monospace$/.test(this.font);
        return { width: right ? measured : 70 * text.length };
      },
    });
    const type = await openedWith({});
    assert.equal(fonts.length, 1);
    for (const width of [1000, 1500]) {
      assert.equal(type.fontSizeFor(width), type.typeSize(width, advance, LONGEST_LINES.it),
        `${measured}: ${width} px`);
    }
  }
  installPage();
});

test('lines that fill the width exactly fit; a 5% zoom is a person\'s', () => {
  return openedWith({}).then((type) => {
    // 100 columns of half the size wide: 13 px type fills 650 px, 686 with the padding.
    const cases = [
      [{ width: 686, zoom: 1 }, { view: 'terminal' }],
      [{ width: 685, zoom: 1 }, { view: 'reading', because: 'width' }],
      [{ width: 686, zoom: 1.05 }, { view: 'reading', because: 'zoom' }],
      [{ width: 686, zoom: 1.04 }, { view: 'reading', because: 'width' }],
    ];
    for (const [sizes, view] of cases) {
      assert.deepEqual(type.chooseView({ ...sizes, advance: 0.5, columns: 100 }), view,
        JSON.stringify(sizes));
    }
  });
});

test('a changed devicePixelRatio tells the zoom alone', async () => {
  const type = await openedWith({});
  setSizes({ devicePixelRatio: 1.25, innerWidth: 640, innerHeight: 360 });
  assert.equal(type.zoom(), 1.25);
});

test('pinching keeps the zoom the window had', async () => {
  const type = await openedWith({});
  setSizes({ innerWidth: 640, innerHeight: 360 });
  assert.equal(type.zoom(), 2);
  setSizes({ visualViewport: { scale: 3 }, innerWidth: 320, innerHeight: 180 });
  assert.equal(type.zoom(), 2);
  setSizes({ visualViewport: { scale: 1 } });
  assert.equal(type.zoom(), 4);
});

test('followWidth sets the shared size at once and on each resize, then calls back', async () => {
  const type = await openedWith({});
  const observed = [];
  const frames = [];
  globalThis.ResizeObserver = class {
    constructor(callback) { this.callback = callback; }
    observe(element) { observed.push([element, this.callback]); }
  };
  globalThis.requestAnimationFrame = (callback) => frames.push(callback);
  const element = { clientWidth: 1000 };
  let changes = 0;
  type.followWidth(element, () => { changes += 1; });
  const size = () => document.documentElement.style.getPropertyValue('--velmora-font-size');
  assert.equal(size(), '14.2px');
  assert.equal(changes, 1);
  assert.equal(observed[0][0], element);
  element.clientWidth = 320;
  observed[0][1]();
  assert.equal(changes, 1, 'waits for the next frame');
  frames.shift()();
  assert.equal(size(), '13px');
  assert.equal(changes, 2);
});
