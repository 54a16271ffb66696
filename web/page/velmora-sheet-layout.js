// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The worksheet's text laid out for paper: cut at each exercise's heading
// into <pre> blocks, each column addition of the solutions a block inside
// them, so that print CSS keeps each whole on one page. The blocks hold the
// program's text byte for byte, in order.

// The layout reads the sheet's shape, never its words, so that a sheet in
// any language is laid out alike: the heading of each exercise, in both
// halves, is the only line that opens with its number ("7. "); a column
// addition is the only run of lines that open with a quoted label (the
// carry row, the operands, the result), and must stay on one page.
const HEADING = /^\d+\. \S/;
const COLUMN_LINE = "'";

// Splits `text` into lines that keep their line ends.
function linesOf(text) {
  // Stryker disable next-line Regex: text without a line end is only ever at the end, the first choice taking all the rest
  return text.match(/[^\n]*\n|[^\n]+$/g) || [];
}

// The part's lines grouped: what comes before the first exercise, then one
// group per exercise, from its heading to the next one.
export function groups(part) {
  const found = [[]];
  for (const line of linesOf(part)) {
    if (HEADING.test(line) && found[found.length - 1].length) found.push([]);
    found[found.length - 1].push(line);
  }
  return found.filter((lines) => lines.length);
}

// One <pre> per group; in a solution, each column addition is a block of
// its own that printing never splits.
function block(lines, kind) {
  const pre = document.createElement('pre');
  pre.className = `velmora-sheet-block velmora-sheet-${kind}`;
  let column = null;
  for (const line of lines) {
    if (!line.startsWith(COLUMN_LINE)) {
      column = null;
    } else if (!column) {
      column = document.createElement('span');
      column.className = 'velmora-column-sum';
      pre.appendChild(column);
    }
    (column || pre).appendChild(document.createTextNode(line));
  }
  return pre;
}

// One half of the sheet, `kind` 'exercises' or 'solutions'.
export function section(label, part, kind) {
  const element = document.createElement('section');
  element.className = `velmora-sheet-part velmora-sheet-part-${kind}`;
  element.setAttribute('aria-label', label);
  for (const lines of groups(part)) element.appendChild(block(lines, kind));
  return element;
}

// The text the view shows, in the program's order, the form feed between
// the halves.
export function shownText(root) {
  const part = (kind) => Array.from(
    root.querySelectorAll(`.velmora-sheet-part-${kind} pre`), (pre) => pre.textContent).join('');
  return `${part('exercises')}\f${part('solutions')}`;
}
