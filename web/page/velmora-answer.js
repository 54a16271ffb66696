// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The reading view's answer form: the field, its "Invio" button and, on touch
// screens, the keypad. Enter reaches the page in different ways from engine to
// engine and from keyboard to keyboard (keydown, keypress, beforeinput with a
// line break, the form's submit), often several of them for one press, in
// any order; every press hands over one line, whichever arrive.

// Control characters never belong in an answer; Tab is blank like a space.
export function answerText(text) {
  return text.replace(/\t/g, ' ').replace(/[\x00-\x1f\x7f]/g, '');  // eslint-disable-line no-control-regex
}

// A press that has sent its line: the events that follow from the same
// press (beforeinput, submit) find it claimed. The next key pressed or any
// text typed ends it; a keyboard that sends neither leaves it after a moment.
class PressGate {
  // Stryker disable next-line BlockStatement: without it claimedAt is undefined, which claim() takes as null (the difference is NaN, never under 500)
  constructor() {
    this.claimedAt = null;
  }

  claim(event) {
    if (this.claimedAt !== null && event.timeStamp - this.claimedAt < 500) return false;
    this.claimedAt = event.timeStamp;
    return true;
  }

  release() {
    this.claimedAt = null;
  }
}

function isEnter(event) {
  return event.key === 'Enter' && !event.isComposing && event.keyCode !== 229;
}

function isLineBreak(event) {
  return event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph' ||
    (event.inputType === 'insertText' && event.data === '\n');
}

// The handler gets each line, Enter as `send(line, event)`, and Ctrl-D
// (what is in the field, no line end) as `sendWithoutLineEnd(text)`.
export class AnswerForm {
  constructor({ form, field, keypad, keypadToggle, sendButton }, handler) {
    this.form = form;
    this.field = field;
    this.handler = handler;
    this.gate = new PressGate();
    this.listenForEnter(sendButton);
    this.listenForText();
    this.listenForKeypad(keypad);
    keypadToggle.addEventListener('click', () => {
      const folded = keypad.classList.toggle('folded');
      keypadToggle.setAttribute('aria-expanded', String(!folded));
    });
  }

  take() {
    const line = answerText(this.field.value);
    this.field.value = '';
    return line;
  }

  // One line per press, from whichever event brings it first.
  press(event) {
    event.preventDefault();
    if (!this.gate.claim(event)) return;
    this.handler.send(this.take(), event);
  }

  listenForEnter(sendButton) {
    this.field.addEventListener('keydown', (event) => {
      if (isEnter(event)) {
        if (event.repeat) event.preventDefault();
        else this.gate.release();
        if (!event.repeat) this.press(event);
      } else if (event.ctrlKey && !event.altKey && !event.metaKey &&
          event.key.toLowerCase() === 'd') {
        event.preventDefault();
        this.handler.sendWithoutLineEnd(this.take());
      } else if (!event.isComposing && event.keyCode !== 229) {
        // Another key: the press is over, even if it types nothing.
        this.gate.release();
      }
    });
    this.field.addEventListener('input', () => this.gate.release());
    // The button's own click (mouse, touch, keyboard) is a press of its own.
    sendButton.addEventListener('click', (event) => {
      this.gate.release();
      this.press(event);
    });
    this.form.addEventListener('submit', (event) => this.press(event));
  }

  // Text with line ends, typed or pasted, sends a line at each line end (a
  // field would drop them and run the lines together); some soft keyboards
  // send Enter itself as text.
  listenForText() {
    this.field.addEventListener('beforeinput', (event) => {
      if (isLineBreak(event)) {
        this.press(event);
      } else if (event.inputType === 'insertText' && event.data && /[\r\n]/.test(event.data)) {
        event.preventDefault();
        this.insertLines(event.data, event);
      }
    });
    this.field.addEventListener('paste', (event) => {
      // Stryker disable next-line StringLiteral: any text without a line end does the same, nothing
      const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
      if (/[\r\n]/.test(text)) {
        event.preventDefault();
        this.insertLines(text, event);
      }
    });
  }

  insertLines(text, event) {
    const [first, ...rest] = text.split(/\r\n|\r|\n/);
    this.field.setRangeText(first, this.field.selectionStart, this.field.selectionEnd, 'end');
    for (const line of rest) {
      this.handler.send(this.take(), event);
      this.field.value = line;
    }
  }

  // The keypad edits the field where its caret is, and leaves the focus (and
  // with it the system keyboard, shown or not) where it was.
  listenForKeypad(keypad) {
    for (const type of ['pointerdown', 'mousedown']) {
      this.form.addEventListener(type, (event) => {
        if (event.target.closest('button')) event.preventDefault();
      });
    }
    keypad.addEventListener('click', (event) => {
      const button = event.target.closest('button[data-key]');
      if (button) this.pressKey(button.dataset.key);
    });
  }

  pressKey(key) {
    const field = this.field;
    const end = field.selectionEnd ?? field.value.length;
    let start = field.selectionStart ?? end;
    if (key === 'Backspace' && start === end && start > 0) start--;
    field.setRangeText(key === 'Backspace' ? '' : key, start, end, 'end');
    this.gate.release();
  }
}
