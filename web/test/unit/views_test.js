// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Which view shows the session: the student's switch, the terminal's files
// (and the reading view when they do not come), the focus, and the fit rule
// (a table of widths and zoom factors). The canvas of dom.js measures a digit
// at 0.6 of the type size, so the longest line's 107 columns at 13 px take
// 834.6 px, and the terminal's padding 36 px more.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage, setSizes } from './dom.js';

installPage();
const { Views } = await import('../../page/velmora-views.js');

const settle = () => new Promise((resolve) => setImmediate(resolve));

// Views over a page and fake views that note what is asked of them.
function views({ first = 'terminal', files = Promise.resolve(), touch = false, width = 1000 } = {}) {
  document.body.innerHTML = `<div id="dialogue"></div><input id="answer">
    <button id="switch"></button><p id="notice" hidden></p>`;
  const get = (id) => document.getElementById(id);
  const dialogue = get('dialogue');
  Object.defineProperty(dialogue, 'clientWidth', { get: () => state.width, configurable: true });
  const log = [];
  const fake = (name) => new Proxy({}, { get: (_, method) => () => log.push(`${name}.${method}`) });
  let fetched = 0;
  const page = { body: document.body, dialogue, answer: get('answer'),
    viewSwitch: get('switch'), notice: get('notice') };
  const state = { width, log, page };
  state.views = new Views(page, {
    reading: fake('reading'),
    terminal: fake('terminal'),
    terminalFiles: () => { fetched += 1; return files; },
    touch: () => touch,
    terminalOpened: () => log.push('opened'),
  }, first);
  state.fetched = () => fetched;
  page.answer.focus = () => log.push('answer.focus');
  return state;
}

test('each view marks the page, names the other on the switch and shows its latest line', async () => {
  const { views: shown, page, log, fetched } = views();
  await shown.show('reading');
  assert.deepEqual([...page.body.classList], ['reading-view']);
  assert.equal(page.viewSwitch.textContent, 'Passa alla vista terminale');
  assert.deepEqual(log, ['reading.showLatest']);
  assert.equal(fetched(), 0, 'the reading view needs no terminal files');
  log.length = 0;
  await shown.show('terminal');
  assert.deepEqual([...page.body.classList], ['terminal-view']);
  assert.equal(page.viewSwitch.textContent, 'Passa alla vista di lettura');
  assert.deepEqual(log, ['terminal.showLatest', 'terminal.fit', 'terminal.open', 'opened',
    'terminal.fit', 'terminal.focus']);
  log.length = 0;
  await shown.show('reading');
  await shown.show('terminal');
  assert.equal(fetched(), 1, 'the terminal opens once');
  assert.deepEqual(log, ['reading.showLatest', 'terminal.showLatest', 'terminal.fit']);
});

test('the terminal opened while the reading view shows takes no focus', async () => {
  const { views: shown, log } = views({ first: 'reading' });
  await shown.openTerminal();
  assert.deepEqual(log, ['terminal.open', 'opened']);
});

test('without the terminal\'s files the reading view shows, and the page says so', async () => {
  let fail;
  const files = new Promise((resolve, reject) => { fail = reject; });
  const { views: shown, page, log, fetched } = views({ files });
  const ready = shown.show('terminal');
  fail(new Error('offline'));
  await assert.rejects(ready);
  await settle();
  assert.equal(shown.current, 'reading');
  assert.equal(page.notice.hidden, false);
  assert.equal(page.notice.textContent, 'La vista terminale non è disponibile: i suoi file ' +
    'non sono arrivati. La vista di lettura funziona.');
  assert.ok(!log.includes('terminal.open'));
  shown.followFit();
  assert.equal(page.notice.hidden, false, 'the lines fit, but this notice is not the fit\'s');
  shown.show('terminal').catch(() => {});
  assert.equal(fetched(), 2, 'asked again at the next switch');
});

test('the answer\'s focus: the field, but not on a touch screen; or the terminal', () => {
  const cases = [
    ['reading', false, ['answer.focus']],
    ['reading', true, []],
    ['terminal', false, ['terminal.focus']],
    ['terminal', true, ['terminal.focus']],
  ];
  for (const [first, touch, focused] of cases) {
    const { views: shown, log } = views({ first, touch });
    shown.focusAnswer();
    assert.deepEqual(log, focused, `${first}, touch ${touch}`);
  }
});

test('the switch shows the other view and puts the focus in it', async () => {
  const { views: shown, log, page } = views({ first: 'reading' });
  shown.switched();
  assert.equal(shown.current, 'terminal');
  assert.equal(page.notice.hidden, true, 'where the lines fit the switch has nothing to say');
  await settle();
  assert.deepEqual(log.filter((entry) => entry.endsWith('focus')), ['terminal.focus',
    'terminal.focus', 'terminal.focus']);
  log.length = 0;
  shown.switched();
  await settle();
  assert.equal(shown.current, 'reading');
  assert.deepEqual(log.filter((entry) => entry.endsWith('focus')), ['answer.focus', 'answer.focus']);
});

const NOTICES = {
  zoom: 'Con questo ingrandimento le righe non stanno nel terminale: la pagina mostra la vista ' +
    'di lettura.',
  width: 'Con questa larghezza le righe non stanno nel terminale: la pagina mostra la vista di ' +
    'lettura.',
  chosen: 'Qui il terminale va a capo anche a metà parola: la vista di lettura mostra le righe ' +
    'intere.',
};

// The zoom is devicePixelRatio over the one the page opened with (1).
test('where the longest line does not fit, the reading view and why; where it fits, the terminal', async () => {
  const cases = [
    // [view before, zoom, width in CSS px, view after, notice shown]
    ['terminal', 1, 1000, 'terminal', null],
    ['terminal', 1, 871, 'terminal', null],
    ['terminal', 1, 870, 'reading', 'width'],
    ['terminal', 1, 683, 'reading', 'width'],
    ['terminal', 1.04, 700, 'reading', 'width'],
    ['terminal', 1.2, 1000, 'reading', 'zoom'],
    ['terminal', 1.2, 1250, 'terminal', null],
    ['terminal', 2, 800, 'reading', 'zoom'],
    ['terminal', 2, 400, 'reading', 'width'],
    ['terminal', 2, 1833, 'reading', 'zoom'],
    ['terminal', 2, 1834, 'terminal', null],
    ['terminal', 0.5, 1000, 'terminal', null],
    // A touch screen's reading view is its own.
    ['reading', 2, 800, 'reading', null],
    ['reading', 1, 1000, 'reading', null],
    ['reading', 1, 683, 'reading', null],
  ];
  for (const [before, zoom, width, after, notice] of cases) {
    setSizes({ devicePixelRatio: zoom });
    const { views: shown, page } = views({ first: before, width, touch: before === 'reading' });
    await shown.show(before);
    shown.followFit();
    const name = `${before} at ${zoom * 100}%, ${width} px`;
    assert.equal(shown.current, after, name);
    assert.equal(page.notice.hidden, notice === null, name);
    if (notice) assert.equal(page.notice.textContent, NOTICES[notice], name);
  }
  setSizes({ devicePixelRatio: 1 });
});

test('the terminal comes back when the fit took it away, never when the student did', async () => {
  setSizes({ devicePixelRatio: 2 });
  const zoomed = views({ width: 1000 });
  await zoomed.views.show('terminal');
  zoomed.views.followFit();
  assert.equal(zoomed.views.current, 'reading');
  zoomed.views.followFit();
  assert.equal(zoomed.views.current, 'reading', 'still zoomed');
  setSizes({ devicePixelRatio: 1 });
  zoomed.views.followFit();
  assert.equal(zoomed.views.current, 'terminal');
  assert.equal(zoomed.page.notice.hidden, true);

  const narrowed = views({ width: 1000 });
  await narrowed.views.show('terminal');
  narrowed.width = 683;
  narrowed.views.followFit();
  assert.equal(narrowed.views.current, 'reading', 'the window was made narrower');
  assert.equal(narrowed.page.notice.textContent, NOTICES.width);
  narrowed.width = 1366;
  narrowed.views.followFit();
  assert.equal(narrowed.views.current, 'terminal', 'and wide again');
  assert.equal(narrowed.page.notice.hidden, true);

  setSizes({ devicePixelRatio: 2 });
  const chosen = views({ width: 1000 });
  await chosen.views.show('terminal');
  chosen.views.followFit();
  chosen.views.switched();
  chosen.views.switched();
  assert.equal(chosen.views.current, 'reading', 'the student chose the reading view');
  setSizes({ devicePixelRatio: 1 });
  chosen.views.followFit();
  assert.equal(chosen.views.current, 'reading');

  const widened = views({ width: 800 });
  setSizes({ devicePixelRatio: 2 });
  await widened.views.show('terminal');
  widened.views.followFit();
  widened.width = 1834;
  widened.views.followFit();
  assert.equal(widened.views.current, 'terminal', 'the window grew');
  setSizes({ devicePixelRatio: 1 });
});

test('a window opened too narrow widens into the terminal; a touch screen keeps its reading view', async () => {
  for (const [touch, after] of [[false, 'terminal'], [true, 'reading']]) {
    const opened = views({ first: 'reading', touch, width: 683 });
    await opened.views.show('reading');
    opened.views.followFit();
    assert.equal(opened.page.notice.hidden, touch, `touch ${touch}: the page says why`);
    opened.width = 1366;
    opened.views.followFit();
    assert.equal(opened.views.current, after, `touch ${touch}`);
  }
});

test('index.html says why a narrow window opens in the reading view, in the page\'s words', async () => {
  const FIT_NOTICES = (await import('../../page/velmora-views.js')).fitNotices();
  const html = await import('node:fs').then((fs) => fs.readFileSync(
    new URL('../../page/index.html', import.meta.url), 'utf8'));
  const said = /notice\.textContent = ('[^']*' \+\s*'[^']*');/.exec(html);
  assert.ok(said, 'index.html sets the notice');
  assert.equal(said[1].split(/'\s*\+\s*'/).join('').replace(/^'|'$/g, ''), FIT_NOTICES.width);
  assert.match(html, /if \(matchMedia\(document\.documentElement\.dataset\.readingFirst\)\.matches &&/);
});

test('index.html starts in the reading view just where each language\'s longest line does not fit', async () => {
  const { chooseView } = await import('../../page/velmora-type.js');
  const { LONGEST_LINES } = await import('../../page/velmora-page-texts.js');
  const html = await import('node:fs').then((fs) => fs.readFileSync(
    new URL('../../page/index.html', import.meta.url), 'utf8'));
  // DejaVu Sans Mono, the terminal's first font: 1233 of 2048 units a character.
  const ADVANCE = 1233 / 2048;
  // The window's width less the dialogue's margins.
  const MARGINS = 16;
  for (const [language, attribute] of [['it', 'data-reading-first'], ['en', 'data-reading-first-en']]) {
    const query = new RegExp(`${attribute}="\\(max-width: (\\d+)px\\), \\(pointer: coarse\\)"`).exec(html);
    assert.ok(query, attribute);
    const widest = Number(query[1]);
    const view = (window) => chooseView({ width: window - MARGINS, zoom: 1, advance: ADVANCE,
      columns: LONGEST_LINES[language] }).view;
    assert.equal(view(widest), 'reading', `${language} at ${widest} px`);
    assert.equal(view(widest + 1), 'terminal', `${language} at ${widest + 1} px`);
  }
});

test('a terminal the student chose where lines do not fit stays, and the page says so', async () => {
  const { views: shown, page } = views({ first: 'reading', width: 683 });
  await shown.show('reading');
  shown.switched();
  assert.equal(shown.current, 'terminal');
  assert.equal(page.notice.textContent, NOTICES.chosen);
  assert.equal(page.notice.hidden, false);
  shown.followFit();
  assert.equal(shown.current, 'terminal', 'the choice holds while nothing changes');
  shown.switched();
  assert.equal(page.notice.hidden, true, 'the reading view needs no word');
});

test('the fit\'s notice: said once while its reason holds, changed with the reason; a reading view kept is not shown again', async () => {
  setSizes({ devicePixelRatio: 2 });
  const state = views({ width: 800 });
  const { views: shown, page, log } = state;
  await shown.show('terminal');
  shown.followFit();
  assert.equal(page.notice.textContent, NOTICES.zoom);
  const changes = [];
  new window.MutationObserver((records) => changes.push(...records)).observe(page.notice,
    { childList: true, characterData: true, subtree: true, attributes: true });
  log.length = 0;
  shown.followFit();
  await settle();
  assert.deepEqual(changes, [], 'a screen reader hears it once');
  assert.deepEqual(log, [], 'the reading view shown already is not shown again');
  // Narrower still: the width is now the reason.
  state.width = 400;
  shown.followFit();
  assert.equal(page.notice.textContent, NOTICES.width);
  assert.equal(page.notice.hidden, false);
  setSizes({ devicePixelRatio: 1 });
});

test('a window too narrow at opening: the reading view for the fit, not shown again as it narrows', async () => {
  const { views: shown, page, log } = views({ first: 'reading', width: 683 });
  await shown.show('reading');
  log.length = 0;
  shown.followFit();
  assert.deepEqual(log, []);
  assert.equal(page.notice.textContent, NOTICES.width);
});

test('where the terminal\'s files did not come, the fit does not ask for them again', async () => {
  // A desktop that opened in the terminal view, and one whose terminal the fit
  // took away and brought back, before the files failed.
  for (const zoomedFirst of [false, true]) {
    let fail;
    const files = new Promise((resolve, reject) => { fail = reject; });
    const { views: shown, fetched } = views({ files, width: 1000 });
    if (zoomedFirst) {
      setSizes({ devicePixelRatio: 2 });
      shown.followFit();
      setSizes({ devicePixelRatio: 1 });
      shown.followFit();
    } else {
      shown.show('terminal').catch(() => {});
    }
    fail(new Error('offline'));
    await settle();
    assert.equal(shown.current, 'reading', `zoomed first: ${zoomedFirst}`);
    const asked = fetched();
    shown.followFit();
    await settle();
    assert.equal(shown.current, 'reading', `zoomed first: ${zoomedFirst}: the lines fit, still no files`);
    assert.equal(fetched(), asked, `zoomed first: ${zoomedFirst}`);
  }
});
