// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The answer form: one line per press of Enter whatever events the engine or
// the keyboard fires for it, in any order and at any pace; Ctrl-D; text with
// line ends; the keypad's editing; the answer's text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage, fire } from './dom.js';

installPage();
const { AnswerForm, answerText } = await import('../../page/velmora-answer.js');

function makeForm(value = 'abc') {
  document.body.innerHTML = `
    <form id="form"><input id="field">
      <button type="submit" id="send">Invio</button>
      <button type="button" id="toggle" aria-expanded="true">Tasti</button>
      <div id="keypad"><button type="button" data-key="1">1</button>
        <button type="button" data-key="-">-</button>
        <button type="button" data-key="Backspace">x</button><span id="gap"></span></div>
    </form>`;
  const get = (id) => document.getElementById(id);
  const sent = [];
  new AnswerForm({
    form: get('form'), field: get('field'), keypad: get('keypad'),
    keypadToggle: get('toggle'), sendButton: get('send'),
  }, {
    send: (line) => sent.push(line),
    sendWithoutLineEnd: (text) => sent.push({ withoutLineEnd: text }),
  });
  get('field').value = value;
  return { get, sent, field: get('field') };
}

// The events one press can bring, by name.
const EVENTS = {
  keydown: () => new KeyboardEvent('keydown', { key: 'Enter', cancelable: true }),
  keydown229: () => new KeyboardEvent('keydown', { key: 'Enter', keyCode: 229, cancelable: true }),
  composing: () => new KeyboardEvent('keydown', { key: 'Enter', isComposing: true, cancelable: true }),
  repeat: () => new KeyboardEvent('keydown', { key: 'Enter', repeat: true, cancelable: true }),
  lineBreak: () => new InputEvent('beforeinput', { inputType: 'insertLineBreak', cancelable: true }),
  paragraph: () => new InputEvent('beforeinput', { inputType: 'insertParagraph', cancelable: true }),
  textLineEnd: () => new InputEvent('beforeinput', { inputType: 'insertText', data: '\n', cancelable: true }),
  submit: () => new Event('submit', { cancelable: true }),
  input: () => new Event('input'),
  otherKey: () => new KeyboardEvent('keydown', { key: 'ArrowLeft', cancelable: true }),
  imeKey: () => new KeyboardEvent('keydown', { key: 'Unidentified', keyCode: 229, cancelable: true }),
  click: () => new MouseEvent('click', { bubbles: true, cancelable: true }),
};

// Each step: [event name, time in ms]; what the field held goes out once per
// press, and every later line of the same press is empty, so the count of
// lines is the count of presses.
function play(steps) {
  const form = makeForm();
  const targets = { submit: form.get('form'), click: form.get('send') };
  for (const [name, at] of steps) {
    const event = fire(targets[name] || form.field, EVENTS[name](), at);
    if (['keydown', 'repeat', 'lineBreak', 'paragraph', 'textLineEnd', 'submit'].includes(name)) {
      assert.ok(event.defaultPrevented, `${name} at ${at} ms is left to the browser`);
    }
    form.field.value = form.field.value || 'next';
  }
  return form.sent;
}

test('one press sends one line whichever events bring it, in any order', () => {
  const presses = [
    [['keydown', 0]],
    [['keydown', 0], ['lineBreak', 1], ['submit', 2]],
    [['keydown', 0], ['submit', 3], ['lineBreak', 5]],
    [['lineBreak', 0], ['submit', 1]],
    [['submit', 0], ['lineBreak', 1]],
    [['submit', 0], ['paragraph', 2]],
    [['paragraph', 0], ['submit', 30]],
    [['textLineEnd', 0], ['submit', 2]],
    [['keydown229', 0], ['lineBreak', 5], ['submit', 6]],
    [['keydown229', 0], ['submit', 5], ['textLineEnd', 7]],
    [['lineBreak', 0], ['imeKey', 3], ['submit', 6]],
    [['lineBreak', 0], ['submit', 499]],
    [['lineBreak', 1000], ['submit', 1499]],
    [['keydown', 60000], ['lineBreak', 60001], ['submit', 60400]],
    [['keydown', 0], ['repeat', 30], ['repeat', 60], ['submit', 90]],
  ];
  for (const steps of presses) {
    assert.deepEqual(play(steps), ['abc'], JSON.stringify(steps));
  }
});

test('a new key, text typed, the keypad or a moment ends a press', () => {
  const twoPresses = [
    [['keydown', 0], ['keydown', 10]],
    [['keydown', 0], ['lineBreak', 1], ['keydown', 40], ['lineBreak', 41]],
    [['lineBreak', 0], ['input', 10], ['lineBreak', 20]],
    [['lineBreak', 0], ['otherKey', 10], ['lineBreak', 20]],
    [['submit', 0], ['submit', 500]],
    [['lineBreak', 0], ['lineBreak', 700]],
    [['lineBreak', 1000], ['submit', 1500]],
    [['click', 0], ['click', 5]],
    [['keydown', 0], ['click', 5]],
  ];
  for (const steps of twoPresses) {
    assert.deepEqual(play(steps), ['abc', 'next'], JSON.stringify(steps));
  }
});

test('the keypad ends a press as typing does', () => {
  const form = makeForm();
  fire(form.field, EVENTS.lineBreak(), 0);
  form.get('keypad').querySelector('[data-key="1"]').click();
  fire(form.get('form'), EVENTS.submit(), 20);
  assert.deepEqual(form.sent, ['abc', '1']);
});

test('Enter while composing, and a held Enter, send nothing', () => {
  assert.deepEqual(play([['composing', 0]]), []);
  assert.deepEqual(play([['keydown229', 0]]), [], 'an input method\'s Enter waits for its text');
  assert.deepEqual(play([['repeat', 0], ['repeat', 600]]), []);
});

test('Ctrl-D hands over the field without a line end; other chords do nothing', () => {
  const chords = [
    [{ key: 'd', ctrlKey: true }, [{ withoutLineEnd: 'abc' }]],
    [{ key: 'D', ctrlKey: true, shiftKey: true }, [{ withoutLineEnd: 'abc' }]],
    [{ key: 'd', ctrlKey: true, altKey: true }, []],
    [{ key: 'd', ctrlKey: true, metaKey: true }, []],
    [{ key: 'd' }, []],
    [{ key: 'e', ctrlKey: true }, []],
  ];
  for (const [init, expected] of chords) {
    const form = makeForm();
    const event = fire(form.field, new KeyboardEvent('keydown', { ...init, cancelable: true }));
    assert.deepEqual(form.sent, expected, JSON.stringify(init));
    assert.equal(event.defaultPrevented, expected.length > 0, JSON.stringify(init));
    assert.equal(form.field.value, expected.length ? '' : 'abc');
  }
  const empty = makeForm('');
  fire(empty.field, new KeyboardEvent('keydown', { key: 'd', ctrlKey: true }));
  assert.deepEqual(empty.sent, [{ withoutLineEnd: '' }], 'an empty field is the end of input');
});

test('text with line ends sends a line at each end, the rest stays in the field', () => {
  const cases = [
    // [field, caret, text, lines sent, field after]
    ['', 0, '12\n34\n', ['12', '34'], ''],
    ['', 0, '12\r\n34\r5', ['12', '34'], '5'],
    ['ab', 1, 'X\nY', ['aXb'], 'Y'],
    ['ab', 2, '\n', ['ab'], ''],
    ['', 0, '\t1\x07\n', [' 1'], ''],
  ];
  for (const [value, caret, text, lines, after] of cases) {
    for (const how of ['paste', 'typed']) {
      const form = makeForm(value);
      form.field.setSelectionRange(caret, caret);
      const event = how === 'paste' ?
        Object.assign(new Event('paste', { cancelable: true }),
          { clipboardData: { getData: (type) => (type === 'text/plain' ? text : '') } }) :
        new InputEvent('beforeinput', { inputType: 'insertText', data: text, cancelable: true });
      fire(form.field, event);
      assert.deepEqual(form.sent, lines, `${how} ${JSON.stringify(text)}`);
      assert.equal(form.field.value, after, `${how} ${JSON.stringify(text)}`);
      assert.ok(event.defaultPrevented);
    }
  }
});

test('text without line ends, or not typed, is left to the field', () => {
  const form = makeForm();
  const paste = Object.assign(new Event('paste', { cancelable: true }),
    { clipboardData: { getData: () => '123' } });
  const typed = new InputEvent('beforeinput', { inputType: 'insertText', data: '4', cancelable: true });
  const noClipboard = new Event('paste', { cancelable: true });
  // Only typed text and line breaks are the form's: composing, dropping or
  // replacing text with a line end in it is left to the field.
  const others = ['insertCompositionText', 'insertFromDrop', 'insertReplacementText'].map(
    (inputType) => new InputEvent('beforeinput', { inputType, data: '1\n2', cancelable: true }));
  const lineEndOnly = new InputEvent('beforeinput',
    { inputType: 'insertReplacementText', data: '\n', cancelable: true });
  for (const event of [paste, typed, noClipboard, ...others, lineEndOnly]) {
    fire(form.field, event);
    assert.equal(event.defaultPrevented, false);
  }
  assert.deepEqual(form.sent, []);
});

test('the keypad edits the field at its caret', () => {
  const cases = [
    // [value, selection start, end, key, value after, caret after]
    ['12', 2, 2, '1', '121', 3],
    ['12', 0, 0, '-', '-12', 1],
    ['123', 1, 2, '1', '113', 2],
    ['123', 0, 3, '-', '-', 1],
    ['123', 2, 2, 'Backspace', '13', 1],
    ['123', 3, 3, 'Backspace', '12', 2],
    ['123', 1, 1, 'Backspace', '23', 0],
    ['123', 0, 0, 'Backspace', '123', 0],
    ['123', 1, 3, 'Backspace', '1', 1],
    ['', 0, 0, 'Backspace', '', 0],
  ];
  for (const [value, start, end, key, after, caret] of cases) {
    const form = makeForm(value);
    form.field.setSelectionRange(start, end);
    form.get('keypad').querySelector(`[data-key="${key}"]`).click();
    const name = `${key} on ${value} [${start}, ${end}]`;
    assert.equal(form.field.value, after, name);
    assert.deepEqual([form.field.selectionStart, form.field.selectionEnd], [caret, caret], name);
  }
  const form = makeForm('12');
  const errors = [];
  window.addEventListener('error', (event) => errors.push(event.error));
  form.get('gap').click();
  assert.equal(form.field.value, '12', 'the keypad between its keys types nothing');
  assert.deepEqual(errors, []);
});

test('the keypad\'s keys keep the focus where it was; "Tasti" folds the keypad', () => {
  const form = makeForm();
  for (const type of ['pointerdown', 'mousedown']) {
    const onKey = fire(form.get('keypad').querySelector('[data-key="1"]'),
      new MouseEvent(type, { bubbles: true, cancelable: true }));
    assert.ok(onKey.defaultPrevented, type);
    const onField = fire(form.field, new MouseEvent(type, { bubbles: true, cancelable: true }));
    assert.equal(onField.defaultPrevented, false, type);
  }
  const toggle = form.get('toggle');
  toggle.click();
  assert.ok(form.get('keypad').classList.contains('folded'));
  assert.equal(toggle.getAttribute('aria-expanded'), 'false');
  toggle.click();
  assert.equal(form.get('keypad').classList.contains('folded'), false);
  assert.equal(toggle.getAttribute('aria-expanded'), 'true');
});

test('an answer holds no control characters, and a tab is a space', () => {
  const cases = [
    ['-12', '-12'],
    ['\t5\t', ' 5 '],
    ['1\x002\x1f3\x7f', '123'],
    ['\r\n1\x1b[A', '1[A'],
    ['perché è così', 'perché è così'],
    ['', ''],
  ];
  for (const [typed, answer] of cases) assert.equal(answerText(typed), answer, JSON.stringify(typed));
});
