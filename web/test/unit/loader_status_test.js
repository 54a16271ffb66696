// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The loader's status: the progress in per cent and kB, the first failure
// kept with what to do and, where trying again may help, "Riprova"; a
// download with no progress for 20 s is stalled.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const { Failure, messageOf, Progress, STALL_MS, Status } =
  await import('../../page/velmora-loader-status.js');
const MESSAGES = Object.fromEntries(['webassembly', 'download', 'stalled']
  .map((kind) => [kind, messageOf(kind)]));

function status() {
  document.body.innerHTML = `<div id="status" hidden><span class="velmora-status-text"></span>
    <progress></progress><button class="velmora-retry" hidden></button></div>`;
  const element = document.getElementById('status');
  const shown = () => ({
    hidden: element.hidden,
    text: element.querySelector('.velmora-status-text').textContent,
    failed: element.classList.contains('velmora-failed'),
    bar: element.querySelector('progress').hidden ? 'hidden' :
      element.querySelector('progress').getAttribute('value'),
    retry: !element.querySelector('.velmora-retry').hidden,
  });
  return { current: new Status(element), shown };
}

test('progress shows; a failure says what to do and stays', () => {
  const { current, shown } = status();
  current.show('Caricamento', { fraction: 0.25 });
  assert.deepEqual(shown(), { hidden: false, text: 'Caricamento', failed: false, bar: '0.25',
    retry: false });
  current.show('Avvio');
  assert.equal(shown().bar, null, 'no fraction: the bar has no value');
  current.fail(new Failure('stalled', 'velmora.wasm'));
  assert.deepEqual(shown(), { hidden: false, text: MESSAGES.stalled, failed: true, bar: 'hidden',
    retry: true });
  current.show('Caricamento', { fraction: 0.5 });
  current.fail(new Failure('webassembly', 'none'));
  assert.equal(shown().text, MESSAGES.stalled, 'the first failure stays');
  current.hide();
  assert.equal(shown().hidden, true);
});

test('each failure says what to do, in full', () => {
  assert.deepEqual(MESSAGES, {
    webassembly: 'Questo browser non esegue WebAssembly, di cui Velmora ha bisogno. ' +
      'Aggiorna il browser o apri la pagina con un browser recente.',
    download: 'Non è stato possibile scaricare Velmora. Controlla la connessione a ' +
      'Internet e riprova.',
    stalled: 'Il download di Velmora si è fermato da 20 secondi. Controlla la ' +
      'connessione a Internet e riprova.',
  });
});

test('each failure\'s message, and "Riprova" where trying again may help', () => {
  const cases = [
    // [error, message shown (null: none), retry]
    [new Failure('download', 'x'), MESSAGES.download, true],
    [new Failure('stalled', 'x'), MESSAGES.stalled, true],
    [new Failure('webassembly', 'x'), MESSAGES.webassembly, false],
    [new TypeError('instantiate'), MESSAGES.download, true],
    [new Failure('file', 'file:///x'), null, false],
  ];
  for (const [error, message, retry] of cases) {
    const { current, shown } = status();
    current.show('Caricamento', { fraction: 0 });
    current.fail(error);
    const name = `${error.constructor.name} ${error.kind}`;
    assert.equal(shown().text, message === null ? 'Caricamento' : message, name);
    assert.equal(shown().failed, message !== null, name);
    assert.equal(shown().retry, retry, name);
  }
  assert.match(new Failure('download', 'velmora.js: HTTP 404').message,
    /^Non è stato possibile scaricare Velmora\..* \(velmora\.js: HTTP 404\)$/);
  assert.equal(new Failure('file', 'x').message, 'file (x)');
});

test('the progress: bytes received over the sizes announced', () => {
  const cases = [
    // [files: [size, received], text, fraction]
    [[], 'Caricamento: 0% (0 di 0 kB)', '0'],
    [[[200000, 0]], 'Caricamento: 0% (0 di 200 kB)', '0'],
    [[[200000, 50000]], 'Caricamento: 25% (50 di 200 kB)', '0.25'],
    [[[200000, 50000], [100000, 100000]], 'Caricamento: 50% (150 di 300 kB)', '0.5'],
    [[[1000, 5000]], 'Caricamento: 100% (1 di 1 kB)', '1'],
    [[[0, 7000], [4000, 1000]], 'Caricamento: 25% (1 di 4 kB)', '0.25'],
    [[[3000, 1499]], 'Caricamento: 50% (1 di 3 kB)', '0.49966666666666665'],
  ];
  for (const [files, text, fraction] of cases) {
    const { current, shown } = status();
    const progress = new Progress('Caricamento', current);
    files.forEach(([size], i) => progress.expect(`f${i}`, size));
    files.forEach(([, received], i) => { if (received) progress.advance(`f${i}`, received); });
    progress.show();
    assert.equal(shown().text, text, JSON.stringify(files));
    assert.equal(shown().bar, fraction, JSON.stringify(files));
    progress.done();
  }
});

test('no bytes for 20 s is a stall; each chunk starts the count again; done stops it', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const { current, shown } = status();
  const progress = new Progress('Caricamento', current);
  let stalled = null;
  progress.stalled.catch((error) => { stalled = error; });
  progress.expect('velmora.wasm', 1000);
  t.mock.timers.tick(STALL_MS - 1);
  progress.advance('velmora.wasm', 10);
  t.mock.timers.tick(STALL_MS - 1);
  await Promise.resolve();
  assert.equal(stalled, null);
  t.mock.timers.tick(1);
  await Promise.resolve();
  assert.ok(stalled instanceof Failure);
  assert.equal(stalled.kind, 'stalled');
  assert.equal(STALL_MS, 20000);

  const finished = new Progress('Caricamento', current);
  let late = null;
  finished.stalled.catch((error) => { late = error; });
  finished.expect('a', 10);
  finished.done();
  const before = shown().text;
  finished.advance('a', 5);
  t.mock.timers.tick(STALL_MS * 2);
  await Promise.resolve();
  assert.equal(late, null, 'done: never stalled');
  assert.equal(shown().text, before, 'done: the status is no longer its own');
});
