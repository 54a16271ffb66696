#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
"""Feeds the same random sessions to every edition and compares what each
wrote on standard output, byte for byte, and its exit status.

  differential.py --seed S --count N --linux BIN --site DIR
                  [--windows EXE --wine WINE --windows-count M] [--out DIR]

Every session goes to the Linux binary and to the browser edition (in Node);
the first M of them also go to velmora.exe under wine, whose process starts
cost far more than the others'. A difference is written to DIR/differences/
with the session that shows it; the status is 1 when there is any.
"""

import argparse
import base64
import json
import os
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import sessions as generator

HERE = Path(__file__).resolve().parent


def run_process(command, arguments, stdin, keep_errors=False):
    try:
        done = subprocess.run(command + arguments, input=stdin, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE if keep_errors else subprocess.DEVNULL,
                              timeout=120, check=False)
    except subprocess.TimeoutExpired as hung:
        if not keep_errors:
            raise
        # A wine process whose pipes another process still holds never ends.
        return None, hung.stdout or b"", b"no end within 120 s"
    if keep_errors:
        return done.returncode, done.stdout, done.stderr
    return done.returncode, done.stdout


def run_processes(command, cases, jobs, keep_errors=False):
    with ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(lambda case: run_process(command, *case, keep_errors), cases))


# Velmora ends with 0, 1 or 2, and writes its welcome line or its worksheet
# first unless it refuses its arguments (status 2). Any other status, or no
# output at all with another status, under wine is wine failing around it, so
# such a session is run again, twice at most; a failure that comes back every
# time is still reported as a difference. Every rerun is listed, with what
# went wrong and the last thing wine said, so that a fault of velmora.exe
# that shows only now and then is seen even when its rerun passes.
WINE_ATTEMPTS = 3


def wine_failure(status, output, errors):
    """Why a Windows session looks like wine failing around it, or None."""
    if status in (0, 1, 2) and (output or status == 2):
        return None
    said = [line.strip() for line in errors.decode(errors="replace").splitlines() if line.strip()]
    reason = ("no end" if status is None else f"status {status}") + (
        ", no output" if not output else "")
    return reason + (f", wine said \"{said[-1][:200]}\"" if said else ", nothing on standard error")


def run_under_wine(command, cases, jobs, tally, first):
    results = run_processes(command, cases, jobs, keep_errors=True)
    for _ in range(WINE_ATTEMPTS - 1):
        failed = [(i, reason) for i, result in enumerate(results)
                  if (reason := wine_failure(*result)) is not None]
        if not failed:
            break
        for i, reason in failed:
            tally.wine_reruns.append(f"session {first + i}: {reason}")
        reruns = run_processes(command, [cases[i] for i, _ in failed], jobs, keep_errors=True)
        for (i, _), result in zip(failed, reruns):
            results[i] = result
    return [(status, output) for status, output, _ in results]


# velmora.exe keeps the C runtime's text mode on both streams, as the README
# says: input CR LF reaches the dialogue as LF and a Ctrl-Z byte ends the
# input, and every LF it writes leaves as CR LF. The Windows edition agrees
# when it answers a session as the Linux one answers that session's input
# so read, with each LF written as CR LF.
def as_text_mode_input(stdin):
    return stdin.split(b"\x1a", 1)[0].replace(b"\r\n", b"\n")


def as_text_mode_output(result):
    status, output = result
    return status, output.replace(b"\n", b"\r\n")


def run_web(site, cases, work):
    sessions_file = work / "sessions.json"
    results_file = work / "web-results.json"
    sessions_file.write_text(json.dumps([
        {"arguments": arguments, "input": base64.b64encode(stdin).decode()}
        for arguments, stdin in cases]))
    subprocess.run(["node", str(HERE / "web_runner.js"), str(site), str(sessions_file),
                    str(results_file)], check=True)
    return [(result["status"], base64.b64decode(result["output"]))
            for result in json.loads(results_file.read_text())]


def report(out, index, case, results):
    folder = out / "differences" / f"session-{index}"
    folder.mkdir(parents=True, exist_ok=True)
    arguments, stdin = case
    (folder / "arguments").write_text(" ".join(arguments) + "\n")
    (folder / "input").write_bytes(stdin)
    for edition, (status, output) in results.items():
        name = edition.replace(" ", "-")
        (folder / f"{name}.out").write_bytes(output)
        (folder / f"{name}.status").write_text(f"{status}\n")
    statuses = ", ".join(f"{edition} {status}" for edition, (status, _) in results.items())
    print(f"DIFFERENCE in session {index} (velmora {' '.join(arguments)}): statuses {statuses};"
          f" see {folder}", file=sys.stderr)


# Sessions go through the editions this many at a time, so that a long run
# holds only one batch of outputs.
BATCH = 2000


class Tally:
    def __init__(self):
        self.sessions = self.seeded = self.exercises = self.right = self.sheets = 0
        self.scored = 0
        self.on_windows = self.differences = 0
        self.wine_reruns = []
        self.seconds = {}

    def timed(self, edition, action):
        start = time.monotonic()
        result = action()
        self.seconds[edition] = self.seconds.get(edition, 0.0) + time.monotonic() - start
        return result


def compare_batch(options, first, cases, tally, out):
    """Runs sessions first.. of the run through every edition and compares."""
    editions = {"linux": tally.timed("Linux", lambda: run_processes(
        [options.linux], cases, options.jobs))}
    with tempfile.TemporaryDirectory() as work:
        editions["web"] = tally.timed("WebAssembly in Node", lambda: run_web(
            options.site, cases, Path(work)))
    on_windows = cases[: max(0, options.windows_count - first)] if options.windows else []
    if on_windows:
        editions["windows"] = tally.timed("Windows under wine", lambda: run_under_wine(
            [options.wine, options.windows], on_windows, options.jobs, tally, first))
        # What the Linux binary says to the input as velmora.exe reads it.
        translated = [(arguments, as_text_mode_input(stdin)) for arguments, stdin in on_windows]
        changed = [i for i, case in enumerate(translated) if case != on_windows[i]]
        rerun = run_processes([options.linux], [translated[i] for i in changed], options.jobs)
        expected = editions["linux"][: len(on_windows)]
        for i, result in zip(changed, rerun):
            expected[i] = result
        editions["linux as text mode"] = [as_text_mode_output(result) for result in expected]

    # Each pair that must agree byte for byte.
    pairs = [("linux", "web"), ("linux as text mode", "windows")]
    for index, case in enumerate(cases):
        results = {name: runs[index] for name, runs in editions.items() if index < len(runs)}
        if any(a in results and b in results and results[a] != results[b] for a, b in pairs):
            tally.differences += 1
            if tally.differences <= 20:
                report(out, first + index, case, results)
    tally.sessions += len(cases)
    tally.on_windows += len(on_windows)
    tally.seeded += sum(1 for arguments, _ in cases
                        if any(a.startswith("--seed=") for a in arguments))
    tally.sheets += sum(1 for arguments, _ in cases
                        if any(a.startswith("--scheda") for a in arguments))
    tally.scored += sum(1 for arguments, _ in cases if "--punteggio" in arguments)
    for _, output in editions["linux"]:
        tally.exercises += b"Inserire la risposta" in output or b"Inserire il risultato" in output
        tally.right += b"Risposta corretta" in output or b"Risultato corretto!" in output


def reruns_text(reruns):
    if not reruns:
        return "none run again"
    return (f"{len(reruns)} run again after wine failed around them: " + "; ".join(reruns[:5])
            + (f"; and {len(reruns) - 5} more" if len(reruns) > 5 else ""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--count", type=int, required=True)
    parser.add_argument("--linux", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--windows")
    parser.add_argument("--wine", default="wine")
    parser.add_argument("--windows-count", type=int, default=0)
    # A session spends most of its time starting a process, not computing:
    # several per core keep the cores busy.
    parser.add_argument("--jobs", type=int, default=4 * (os.cpu_count() or 1))
    parser.add_argument("--out", default=".")
    options = parser.parse_args()

    tally = Tally()
    drawn = generator.sessions(options.seed, options.count)
    for first in range(0, options.count, BATCH):
        cases = [next(drawn) for _ in range(min(BATCH, options.count - first))]
        compare_batch(options, first, cases, tally, Path(options.out))
        if options.count > BATCH:
            print(f"differential: {tally.sessions} sessions, {tally.differences} differences",
                  flush=True)
    for edition, seconds in tally.seconds.items():
        print(f"differential: {edition}: {seconds:.1f} s")
    print(f"differential: seed {options.seed}: {tally.sessions} sessions ({tally.seeded} with"
          f" --seed, {tally.sheets} of them worksheets, {tally.exercises} reaching an exercise's question, {tally.right} answering"
          f" one right; {tally.scored} with --punteggio), {tally.on_windows} of them under wine too"
          f" ({reruns_text(tally.wine_reruns)}): {tally.differences} differences")
    return 1 if tally.differences else 0


if __name__ == "__main__":
    sys.exit(main())
