#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
"""Mechanical mutants of the computing layers, for scripts/mutants.sh.

  mutate.py list TREE [--sample N]  one mutant a line: KEY, a tab, what it
                                   changes; N of them, evenly spread, if N > 0
  mutate.py apply TREE KEY       writes that mutant into TREE's file, in place

A KEY is path:line:column:operator. The list depends only on the sources, so
the same tree gives the same mutants, in the same order, on every run.
"""

import re
import sys
from pathlib import Path

FOLDERS = ("src/number", "src/exercises", "src/screens")

# Each operator: a name, a pattern matched outside strings and comments, and
# what replaces the match. Binary operators stand between spaces in formatted
# code, which tells `a < b` from a template argument list or a shift.
REPLACEMENTS = [
    ("eq>ne", re.compile(r" == "), " != "),
    ("ne>eq", re.compile(r" != "), " == "),
    ("lt>le", re.compile(r" < "), " <= "),
    ("le>lt", re.compile(r" <= "), " < "),
    ("gt>ge", re.compile(r" > "), " >= "),
    ("ge>gt", re.compile(r" >= "), " > "),
    ("0>1", re.compile(r"'0'"), "'1'"),
    ("1>0", re.compile(r"'1'"), "'0'"),
    ("plus1>minus1", re.compile(r" \+ 1\b"), " - 1"),
    ("minus1>plus1", re.compile(r" - 1\b"), " + 1"),
    ("true>false", re.compile(r"\btrue\b"), "false"),
    ("false>true", re.compile(r"\bfalse\b"), "true"),
]

# A statement that writes part of the dialogue, to be dropped whole.
OUTPUT_STATEMENT = re.compile(r"^\s*(console|procedure)::out\(\) <<")


def sources(tree):
    for folder in FOLDERS:
        yield from sorted((tree / folder).glob("*.cpp"))


def code_mask(line):
    """True for each character of line that is code, not a string literal or
    a comment (character literals count as code: '0' and '1' are mutated)."""
    mask = [True] * len(line)
    i = 0
    while i < len(line):
        c = line[i]
        if line.startswith("//", i):
            for j in range(i, len(line)):
                mask[j] = False
            break
        if c == '"':
            j = i + 1
            while j < len(line) and line[j] != '"':
                j += 2 if line[j] == "\\" else 1
            for k in range(i, min(j + 1, len(line))):
                mask[k] = False
            i = j + 1
            continue
        if c == "'":
            j = line.find("'", i + 1 + (line[i + 1 : i + 2] == "\\"))
            i = j + 1 if j > 0 else i + 1
            continue
        i += 1
    return mask


def statement_end(lines, start):
    end = start
    while not lines[end].rstrip().endswith(";"):
        end += 1
    return end


def mutants(tree):
    """(key, description, path, new file text) for every mutant, in order."""
    for path in sources(tree):
        relative = path.relative_to(tree).as_posix()
        lines = path.read_text().split("\n")
        for number, line in enumerate(lines):
            stripped = line.strip()
            # An assert is compiled out of the builds that are checked.
            if stripped.startswith(("#", "//", "assert(")):
                continue
            mask = code_mask(line)
            for name, pattern, replacement in REPLACEMENTS:
                for match in pattern.finditer(line):
                    if not all(mask[match.start() : match.end()]):
                        continue
                    changed = line[: match.start()] + replacement + line[match.end() :]
                    key = f"{relative}:{number + 1}:{match.start() + 1}:{name}"
                    text = "\n".join(lines[:number] + [changed] + lines[number + 1 :])
                    yield key, f"{stripped}  ==>  {changed.strip()}", path, text
            if OUTPUT_STATEMENT.match(line):
                end = statement_end(lines, number)
                key = f"{relative}:{number + 1}:1:drop-output"
                text = "\n".join(lines[:number] + lines[end + 1 :])
                yield key, f"dropped: {stripped}", path, text


def main(argv):
    if len(argv) < 3 or argv[1] not in ("list", "apply"):
        sys.exit(__doc__)
    tree = Path(argv[2])
    if argv[1] == "list":
        listed = [(key, description) for key, description, _, _ in mutants(tree)]
        wanted = int(argv[4]) if len(argv) > 4 and argv[3] == "--sample" else 0
        if 0 < wanted < len(listed):
            listed = [listed[i * len(listed) // wanted] for i in range(wanted)]
        for key, description in listed:
            print(f"{key}\t{description}")
        return
    for key, _, path, text in mutants(tree):
        if key == argv[3]:
            path.write_text(text)
            return
    sys.exit(f"mutate.py: no mutant {argv[3]}")


if __name__ == "__main__":
    main(sys.argv)
