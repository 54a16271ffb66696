# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
"""Random sessions of the tutor, the same ones for a given seed.

A session is the program's arguments and the bytes typed at it. It walks the
menus roughly as a student would, a few screens or exercises in a row, with
right, wrong and malformed answers mixed in, then quits or just stops typing.
The walk does not read the program's questions: an answer out of step with
the dialogue is one more malformed answer, and the editions must agree on it
all the same. Exercises draw from the clock unless --seed fixes them, so a
session without --seed never picks them. Some sessions keep the score
(--punteggio). One session in twenty is a worksheet (--scheda) instead, which
reads nothing and is settled by its seed.
"""

import random

WIDTHS = ("4", "8", "16")
# Words a hurried or careless student types, and bytes no keyboard should send.
MALFORMED = ("abc", "x", "-", "+", "1x", "0x1", "--1", "99999999999", "-2147483649",
             "2147483648", "5", "0", "7", "-0", "+1", "00000", "1010a", "1 0", "\xe0",
             "\x00", "\x1a", "\x7f", "\xff\xfe", ";", "11111111111111111111111111")
SEPARATORS = (" ", " ", "\n", "\n", "\t", "  \n", "\r\n", "\n\n")


def bits(rng, width):
    return "".join(rng.choice("01") for _ in range(width))


def width(rng):
    # Mostly 4 bits, where one guess in sixteen is right.
    return rng.choice(("4", "4", "4", "8", "16", rng.choice(MALFORMED)))


def answer_bits(rng, w):
    n = int(w) if w.isdigit() and 0 < int(w) <= 16 else 4
    return bits(rng, rng.choice((n, n, n, n - 1, n + 1)))


def decimal(rng, w):
    n = int(w) if w in WIDTHS else 4
    return str(rng.randint(-(1 << (n - 1)) - 1, (1 << (n - 1))))


def conversion(rng):
    if rng.random() < 0.5:
        w = width(rng)
        return ["1", "1", w, decimal(rng, w)]
    return ["1", "2", bits(rng, rng.choice((1, 4, 4, 8, 16, 17, 33, 64, 65)))]


def sign_change(rng):
    return ["2", "1", bits(rng, rng.choice((1, 2, 4, 8, 16, 40)))]


def arithmetic(rng):
    w = width(rng)
    return ["2", "2", w, answer_bits(rng, w), answer_bits(rng, w), rng.choice(("1", "2", "-1", "3"))]


def conversion_exercise(rng):
    kind = rng.choice(("1", "2", "1", "2", "3", "-1"))
    w = width(rng)
    answer = answer_bits(rng, w) if kind == "1" else decimal(rng, w)
    return ["3", "1", kind, w, answer]


def operation_exercise(rng):
    kind = rng.choice(("1", "2", "3", "-1"))
    if kind == "3":
        count = rng.choice(("1", "2", "1", "4", "8", "16", "0"))
        return ["3", "2", "3", count, answer_bits(rng, count)]
    w = width(rng)
    # The overflow reply, read only after a right result.
    return ["3", "2", kind, w, answer_bits(rng, w), rng.choice(("0", "1", "2"))]


def one_bit_sign_change(rng):
    # One bit drawn, one bit typed: right half of the time, whatever the seed.
    return ["3", "2", "3", "1", rng.choice("01")]


def back_and_forth(rng):
    return rng.choice((["1", "-1"], ["2", "-1"], ["3", "-1"], ["3", "1", "-1", "-1"], ["9"]))


UNSEEDED = (conversion, sign_change, arithmetic, back_and_forth)
SEEDED = UNSEEDED + (conversion_exercise, conversion_exercise, operation_exercise,
                     operation_exercise, operation_exercise, one_bit_sign_change)


def draws_exercise(word):
    # The integer the program reads from the front of the word.
    digits = word.lstrip("+-").lstrip("0")
    return word.lstrip(" \t\r\n") != "" and digits[:1] == "3" and not digits[1:2].isdigit()


def session(rng):
    """(arguments, input bytes) of one session."""
    seeded = rng.random() < 0.85
    arguments = [f"--seed={rng.randrange(1 << 32)}"] if seeded else []
    if rng.random() < 0.15:
        arguments.append("--echo")
    if rng.random() < 0.2:
        arguments.append("--punteggio")
    words = []
    for _ in range(rng.randint(1, 5)):
        episode = rng.choice(SEEDED if seeded else UNSEEDED)(rng)
        for word in episode:
            if rng.random() < 0.08:
                words.append(rng.choice(MALFORMED))
            if rng.random() < 0.03:
                continue  # a word forgotten
            words.append(word)
    if not seeded:
        # Whatever the walk meant, a word read as 3 at the main menu would
        # open the exercises.
        words = [w for w in words if not any(draws_exercise(part) for part in w.split())]
    ending = rng.random()
    if ending < 0.8:
        words.append("4")
    elif ending < 0.9:
        words = words[: rng.randrange(len(words) + 1)]
    text = "".join(word + rng.choice(SEPARATORS) for word in words)
    if ending >= 0.9 and text and rng.random() < 0.5:
        text = text.rstrip()  # input ends inside the last word
    return arguments, text.encode("latin-1")


def worksheet(rng):
    """(arguments, input bytes) of a worksheet: the seed and count settle the
    whole sheet, and the input is never read. Now and then a count out of
    range, or --punteggio, which every edition must refuse alike."""
    count = rng.choice([None, 1, 100, rng.randint(2, 99), rng.randint(2, 99), rng.choice([0, 101])])
    arguments = ["--scheda" if count is None else f"--scheda={count}",
                 f"--seed={rng.randrange(1 << 32)}"]
    if rng.random() < 0.1:
        arguments.append("--punteggio")
    rng.shuffle(arguments)
    return arguments, rng.choice([b"", b"4\n"])


# One session in this many is a worksheet.
WORKSHEET_EVERY = 20


def sessions(seed, count):
    rng = random.Random(seed)
    for _ in range(count):
        yield worksheet(rng) if rng.randrange(WORKSHEET_EVERY) == 0 else session(rng)
