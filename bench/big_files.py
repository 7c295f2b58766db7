#!/usr/bin/env python3
"""Big and hostile files against empty ones, in the same run.

- Start with a history file ("letzte Werte.txt") of 200 MB, without line breaks and in lines
  of 1 MiB, against an empty one: the real zephcalc started on the end-to-end harness's
  X server with a fresh home folder holding the settings of a first start and the history
  file (the history is read only when the settings file exists); the cases are started in
  turn. Time from the start of the process until its window is mapped (median), the resident
  memory 0.5 s after (VmRSS) and the peak (VmHWM), medians.
- Opening a saved log of 100 MB (calculation lines, or no line break at all) against an empty
  one through the log window's open function (bench_log_open, offscreen), one process per
  opening, the cases in turn; medians.

Prints each case with its difference to and ratio against the empty file.

    python3 bench/big_files.py [build folder]     (default: build)
"""

import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

import startup
from test_main_window_files import first_start_settings  # from tests/e2e, via startup

REPO = Path(__file__).resolve().parents[1]
RUNS = 9
MIB = 1024 * 1024

HISTORY_CASES = [
    ("empty history file", lambda: b""),
    ("200 MB history file without line breaks", lambda: b"7" * (200 * MIB)),
    ("200 MB history file in lines of 1 MiB",
     lambda: (b"1" * (MIB - 2) + b"\r\n") * 200),
]

LOG_LINE = b"12345+67890 = 80.235,00000000000000 [Genauigkeit: 14 Stellen]\r\n"
LOG_CASES = [
    ("empty log", lambda: b""),
    ("100 MB log of calculation lines", lambda: LOG_LINE * (100 * MIB // len(LOG_LINE))),
    ("100 MB log without line breaks", lambda: b"7" * (100 * MIB)),
]


def write_cases(folder, cases):
    paths = []
    for index, (_, content) in enumerate(cases):
        path = Path(folder) / f"case{index}.txt"
        path.write_bytes(content())
        paths.append(path)
    return paths


def start_with_history(binary, history):
    def prepare(desk):
        settings = desk.settings_folder
        (settings / "prg.def").write_bytes(first_start_settings())
        try:
            os.link(history, settings / "letzte Werte.txt")
        except OSError:  # another file system: the file is the same through a link
            os.symlink(history, settings / "letzte Werte.txt")
    shown, kib = startup.first_window(binary, prepare=prepare)
    return shown, kib["VmRSS"], kib["VmHWM"]


def open_log(binary, path):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    text = subprocess.run([str(binary), str(path)], env=env, capture_output=True, text=True,
                          check=True, timeout=300).stdout
    # "shown: 1.2 ms, 40.1 MiB resident, 41.0 MiB at the peak"
    outcome, rest = text.strip().split(": ", 1)
    ms, resident, peak = (float(part.split()[0]) for part in rest.split(", "))
    return outcome, ms / 1000, resident * 1024, peak * 1024


def medians(runs):
    """Seconds and KiB figures of several runs: the median of each."""
    return [statistics.median(run[i] for run in runs) for i in range(len(runs[0]))]


def history_figures(build, folder):
    """Per history case: median seconds to the window, resident KiB, peak KiB."""
    binary = build / "bin" / "zephcalc"
    paths = write_cases(folder, HISTORY_CASES)
    runs = [[] for _ in paths]
    for _ in range(RUNS):
        for index, path in enumerate(paths):
            runs[index].append(start_with_history(binary, path))
    for path in paths:
        path.unlink()
    return [medians(case) for case in runs]


def log_figures(build, folder):
    """Per log case: whether it was shown, median seconds, resident KiB, peak KiB."""
    binary = build / "bin" / "bench_log_open"
    paths = write_cases(folder, LOG_CASES)
    runs = [[] for _ in paths]
    outcomes = [None] * len(paths)
    for _ in range(RUNS):
        for index, path in enumerate(paths):
            outcomes[index], *figures = open_log(binary, path)
            runs[index].append(figures)
    for path in paths:
        path.unlink()
    return [(outcome, *medians(case)) for outcome, case in zip(outcomes, runs)]


def measure(build):
    """Both measurements: (history figures, log figures), each case against the first."""
    with tempfile.TemporaryDirectory(dir=os.environ.get("TMPDIR", "/tmp")) as folder:
        return history_figures(build, folder), log_figures(build, folder)


def describe(name, seconds, resident, peak, base):
    return (f"{name}: {1000 * seconds:.1f} ms (+{1000 * (seconds - base[0]):.1f} ms, "
            f"ratio {seconds / base[0]:.2f}), {resident / 1024:.1f} MiB resident, "
            f"{peak / 1024:.1f} MiB at the peak")


def main():
    build = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else REPO / "build"
    startup.use_build(build)
    history, logs = measure(build)
    print("Start to first shown window")
    for (name, _), figures in zip(HISTORY_CASES, history):
        print("  " + describe(name, *figures, history[0]))
    print("Opening a saved log")
    for (name, _), (outcome, *figures) in zip(LOG_CASES, logs):
        print(f"  {describe(name, *figures, logs[0][1:])} ({outcome})")


if __name__ == "__main__":
    main()
