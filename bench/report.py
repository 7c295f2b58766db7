#!/usr/bin/env python3
"""Runs every measurement of bench/ in one go and writes bench/README.md.

    python3 bench/report.py [build folder]     (default: build)

Needs a Release build of zephcalc, bench_bare_window, bench_bare_controls, bench_key_latency,
bench_close, bench_log_open and bench_engine in the build folder, and the end-to-end harness's tools (Xvfb, openbox, xdotool).
Takes a few minutes; the test command does not run it.
"""

import datetime
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
from pathlib import Path

import big_files
import startup

REPO = Path(__file__).resolve().parents[1]
README = REPO / "bench" / "README.md"
MEMORY_RUNS = 5
LATENCY_RUNS = 5
ENGINE_CASES = [
    ("BM_Short", "Evaluate `2+3*4`", 2000.0),
    ("BM_Example", "Evaluate `( 3,14 * 3,17 * 3,17 ) / 18,125 + 19,25 /,52`", None),
    ("BM_Long255", "Evaluate `255 characters, 40 bracket groups`", 50000.0),
    ("BM_NumberForm", "Round the result of that example to 18 digits", None),
    ("BM_NumberFormTiny", "Round `1,234E-4900` to 18 digits", None),
    ("BM_NumberFormHuge", "Round `9,876E4900` to 18 digits", None),
]


def run_offscreen(binary, *args):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run([str(binary), *args], env=env, capture_output=True, text=True,
                          check=True, timeout=1800)
    return done.stdout


def figure(pattern, text):
    found = re.search(pattern, text)
    if not found:
        raise RuntimeError(f"no figure matching {pattern!r} in:\n{text}")
    return float(found.group(1))


def start_and_memory(programs):
    """Per program: median start time (ms) of startup.RUNS starts, median resident MiB of the
    first few; the programs are started in turn."""
    figures = []
    for runs in startup.interleaved(programs).values():
        start_ms = 1000 * statistics.median(shown for shown, _ in runs)
        resident = statistics.median(kib["VmRSS"] for _, kib in runs[:MEMORY_RUNS]) / 1024
        figures.append((start_ms, resident))
    return figures


def key_latency(build):
    """Enter to result on the clipboard with the recovery journal, by history length and log
    window closed or open, and the Enter of the two bare line edits of the same run: the one
    that shows and copies the same result, and the one that only copies its text. Each
    figure is the median over LATENCY_RUNS runs: a run takes seconds, and a burst of other
    work on the shared cores moves a single run's ratio by a tenth or more."""
    runs = [parse_key_latency(run_offscreen(build / "bin" / "bench_key_latency"))
            for _ in range(LATENCY_RUNS)]
    showing = statistics.median(run[0] for run in runs)
    copying = statistics.median(run[1] for run in runs)
    rows = {key: tuple(statistics.median(run[2][key][i] for run in runs) for i in range(3))
            for key in runs[0][2]}
    return showing, copying, rows


def parse_key_latency(text):
    """The figures of one run of bench_key_latency."""
    showing = figure(r"bare line edit showing and copying a result: median ([\d.]+) ms", text)
    copying = figure(r"bare line edit copying its text: median ([\d.]+) ms", text)
    rows = {}
    for n in (10, 10000, 100000):
        for log in ("closed", "open"):
            row = rf"(?m)^\s*{n} calculations in the history, log window {log}: "
            rows[(n, log)] = (figure(row + r"median ([\d.]+) ms", text),
                              figure(row + r".*?ratio ([\d.]+) to the bare line edit", text),
                              figure(row + r".*?in turn with it \(median ([\d.]+) ms\)", text))
    return showing, copying, rows


# Calculators in Debian a user might pick instead, by the command that starts them.
PEERS = ["galculator", "speedcrunch", "kcalc", "gnome-calculator", "qalculate-gtk", "mate-calc",
         "xcalc"]


def peers_with(build):
    """The installed peers' start and memory against the bare window and zephcalc, all
    started in turn in one run; None when no peer is installed."""
    found = [shutil.which(name) for name in PEERS]
    found = [Path(path) for path in found if path]
    if not found:
        return None
    programs = [build / "bin" / "zephcalc", build / "bin" / "bench_bare_window", *found]
    return dict(zip(programs, start_and_memory(programs)))


def close_and_memory(build):
    """Bytes per calculation with the log window closed and open, the showing of a
    100 000-line log against an empty one, and the close with the log window closed and open;
    one process per case."""
    binary = build / "bin" / "bench_close"
    memory = {log: figure(r"memory per calculation[^:]*: ([\d.]+) bytes",
                          run_offscreen(binary, "memory", log)) for log in ("closed", "open")}
    opening = run_offscreen(binary, "open")
    shown = (figure(r"100 000 lines: ([\d.]+) ms", opening),
             figure(r"\(([\d.]+) ms with none\)", opening))
    close = {log: figure(r"close with [^:]*: ([\d.]+) ms", run_offscreen(binary, "close", log))
             for log in ("closed", "open")}
    return memory, shown, close


def engine(build):
    # The fastest of the repetitions: the cores are shared, and other work only ever adds time.
    text = run_offscreen(build / "bin" / "bench_engine", "--benchmark_format=json",
                         "--benchmark_repetitions=5")
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    fastest = {}
    for entry in json.loads(text)["benchmarks"]:
        if entry.get("run_type") == "iteration":
            ns = entry["cpu_time"] * scale[entry["time_unit"]]
            fastest[entry["run_name"]] = min(ns, fastest.get(entry["run_name"], ns))
    return fastest


def big_file_rows(history, logs):
    """Each big file against the empty one: at most 0.1 s more, memory as for the empty file."""
    rows = []
    cases = [("Start with a " + name, figures, history[0])
             for (name, _), figures in zip(big_files.HISTORY_CASES[1:], history[1:])]
    cases += [(f"Opening a {name} ({outcome})", figures, logs[0][1:])
              for (name, _), (outcome, *figures) in zip(big_files.LOG_CASES[1:], logs[1:])]
    for what, (seconds, resident, peak), (base_seconds, base_resident, _) in cases:
        more_ms = 1000 * (seconds - base_seconds)
        rows.append((what,
                     f"{1000 * seconds:.0f} ms against {1000 * base_seconds:.0f} ms: "
                     f"{more_ms:+.0f} ms, ratio {seconds / base_seconds:.2f}; "
                     f"{resident / 1024:.1f} MiB resident against {base_resident / 1024:.1f} "
                     f"MiB, peak {peak / 1024:.1f} MiB",
                     "≤ +100 ms", verdict(more_ms <= 100)))
    return rows


def cpu_model():
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            return line.split(":", 1)[1].strip()
    return platform.processor() or "unknown"


def verdict(met):
    return "met" if met else "**missed**"


def table(rows):
    lines = ["| Measurement | Figure | Target | Met |", "|---|---|---|---|"]
    lines += [f"| {what} | {value} | {target} | {met} |" for what, value, target, met in rows]
    return "\n".join(lines)


def memory_split_table(calc, bare, yardstick="bare window", rows=14):
    """The mappings where the calculator holds the most memory beyond the yardstick."""
    names = sorted(set(calc) | set(bare), key=lambda n: bare.get(n, 0) - calc.get(n, 0))
    lines = [f"| Mapping | zephcalc | {yardstick} | More |", "|---|---|---|---|"]
    for name in names[:rows]:
        lines.append(f"| `{name}` | {calc.get(name, 0)} KiB | {bare.get(name, 0)} KiB | "
                     f"{calc.get(name, 0) - bare.get(name, 0):+d} KiB |")
    lines.append(f"| all | {sum(calc.values())} KiB | {sum(bare.values())} KiB | "
                 f"{sum(calc.values()) - sum(bare.values()):+d} KiB |")
    return "\n".join(lines)


def peer_table(peers):
    """The peers' part of the report."""
    if peers is None:
        return ("No peer calculator is installed on this machine (looked for: "
                + ", ".join(f"`{name}`" for name in PEERS) + "), so none was measured.")
    programs = list(peers)
    bare_ms, bare_mib = peers[programs[1]]
    rows = [(f"`{program.name}`", f"{ms:.0f} ms", f"{ms / bare_ms:.2f}", f"{mib:.1f} MiB",
             f"{mib / bare_mib:.2f}") for program, (ms, mib) in peers.items()]
    header = "| Program | Start | Ratio | Resident memory | Ratio |\n|---|---|---|---|---|\n"
    return header + "\n".join("| " + " | ".join(row) + " |" for row in rows)


# What each change of the work on start, memory and latency gained, measured while making it
# with the benchmarks above, each against the state just before it.
GAINS = """What each change gained, measured when it was made, against the state just before it:

| Change | Measurement | Before | After |
|---|---|---|---|
| Single-instance check on a Unix-domain socket with a lock file, before the application object (no QtNetwork) | shared libraries; relocations before `main` | 59; 13 304 | 50; 11 918 |
| Pictures read as PNG by name, window icon at the sizes a window manager asks for | image plugins loaded at start | gif, ico, jpeg and libjpeg | none (their metadata is still read once) |
| Program fonts found through the font cache | start | Wine fonts parsed at every start | about 0.7 ms less |
| Log window built when first shown (and no longer by the polish request Qt posts to every new window) | resident memory after start | 33.4 MiB | 32.7 MiB |
| Background band and grip at twice the size drawn when a screen first needs them | pictures alive after start; resident memory after start | 597 KiB in 474 images; 32.6 MiB | 265 KiB in 470 images; 32.3 MiB |
| Print support in a module loaded at the first print | shared libraries; relocations | 50; 11 918 | 49; 11 010 |
| History and log as single-byte lines end to end (`TLineStack`), growing in place with realloc, four-byte line ends | memory per calculation, log window closed | about 390 bytes (270 with the history already as lines) | 145 bytes |
| Log window as a light read-only view over the same lines, an editor only while unlocked | memory per calculation, log window open; showing 100 000 lines; close with it open | 3 977 bytes; 374 ms; 99 ms | 145 bytes; 2 ms; 36 ms |
| Close: file texts reserved, the list read as one block, nothing freed before exit | close with 100 000 calculations | 398 ms (626 ms with the log window open) | 97 ms |
| Hidden panels work out the amount when shown; the history pair as one insertion; the spin formats only a changed value; the journal's writer as a batch thread | Enter to result, 10 calculations, log window closed, without the journal | 0.056 ms | 0.023 ms (runs minutes apart) |
| History file and session log read only as far as they are used | start with a 200 MB history file without line breaks | 6.4 s and 280 MB | no slower than with an empty one |
| The spin's steps from a table of literals instead of `pow` | libm resident after start | 568 KiB | 356 KiB |
| A shape's context menu made at its first right click | Qt Widgets resident after start | 4 488 KiB | 4 364 KiB |
| Relative relocations packed (`-z pack-relative-relocs`) | the program's relocation tables | 75 KB | 57 KB |
| Qt's German texts loaded before the first dialog, context menu or screen reader | resident memory after start beyond the bare window | 4 364 KiB (`qtbase_de.qm` 72 to 112 KiB of it) | 4 120 KiB (no translation mapped) |
| Window icon set once the first frame is on the screen | processor time before the map | 0.7 ms | none (after the first frame) |
| Background band filled a row at a time | instructions of the start (callgrind) | 2.1 million | 0.03 million |
| Grey and faded glyphs of a button made when first drawn | instructions of the start | 1.4 million | 0.3 million |
| The input line's font asked for by a family the system has (Liberation Sans where Arial is missing), families looked up by their styles | instructions of the input line's font | 5.0 million | 2.4 million |
"""


def main():
    build = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else REPO / "build"
    startup.use_build(build)
    print("start and memory after start ...", flush=True)
    start = startup.start_figures(build)
    (calc_ms, _, _, calc_mib, _), (strip_ms, _, _, strip_mib, _), (_, _, _, controls_mib, _), \
        (bare_ms, _, _, bare_mib, _) = start.values()
    print("phases of the start ...", flush=True)
    phases = {name: startup.timeline(build / "bin" / name)
              for name in ("zephcalc", startup.YARDSTICKS[0])}
    print("where the memory goes ...", flush=True)
    calc_split, bare_split, controls_split = (
        startup.resident_by_mapping(build / "bin" / name)
        for name in ("zephcalc", "bench_bare_window", "bench_bare_controls"))
    print("libraries and second start ...", flush=True)
    (calc_libraries, calc_relocations), (bare_libraries, bare_relocations) = (
        startup.loader_statistics(build / "bin" / name)
        for name in ("zephcalc", "bench_bare_window"))
    handover_ms = 1000 * startup.second_start(build / "bin" / "zephcalc")
    print("big files ...", flush=True)
    history, logs = big_files.measure(build)
    print("Enter to result ...", flush=True)
    line_edit_ms, copying_ms, latency = key_latency(build)
    print("close and memory after a long run ...", flush=True)
    per_calculation, (shown_ms, shown_empty_ms), close_ms = close_and_memory(build)
    print("engine ...", flush=True)
    evaluation = engine(build)
    print("peer calculators ...", flush=True)
    peers = peers_with(build)

    start_ratio = calc_ms / strip_ms
    rows = [
        ("Start to the map of the window, against the bare strip (`bench_bare_strip`)",
         f"{calc_ms:.0f} ms against {strip_ms:.0f} ms: ratio {start_ratio:.2f}",
         "ratio ≤ 1.10", verdict(start_ratio <= 1.10)),
        ("Resident memory after start, against the bare strip",
         f"{calc_mib:.1f} MiB against {strip_mib:.1f} MiB: ratio {calc_mib / strip_mib:.2f}",
         "ratio ≤ 1.10", verdict(calc_mib / strip_mib <= 1.10)),
        ("Start and resident memory against the empty bare window (`bench_bare_window`)",
         f"{calc_ms:.0f} ms against {bare_ms:.0f} ms: ratio {calc_ms / bare_ms:.2f}; "
         f"{calc_mib:.1f} MiB against {bare_mib:.1f} MiB: ratio {calc_mib / bare_mib:.2f}",
         "none set", "—"),
        ("Resident memory after start of the input line's Qt controls alone "
         "(`bench_bare_controls`)",
         f"{controls_mib:.1f} MiB against {bare_mib:.1f} MiB: ratio {controls_mib / bare_mib:.2f}; "
         f"zephcalc against it: ratio {calc_mib / controls_mib:.2f}", "none set", "—"),
    ]
    rows += [
        ("Shared libraries (`ldd`)", f"{calc_libraries} against {bare_libraries}", "none set",
         "—"),
        ("Relocations before `main` (`LD_DEBUG=statistics`)",
         f"{calc_relocations:,} against {bare_relocations:,}".replace(",", " "), "none set", "—"),
        ("A second start handing over to the running copy", f"{handover_ms:.0f} ms",
         "none set", "—"),
    ]
    rows += big_file_rows(history, logs)
    for (n, log), (ms, ratio, alongside_ms) in latency.items():
        rows.append((f"Enter to result on the clipboard, {n:,} calculations, log window "
                     f"{log}".replace(",", " "),
                     f"{ms:.3f} ms against {alongside_ms:.3f} ms (bare line edit showing the "
                     f"result, in turn): ratio {ratio:.2f}; against {copying_ms:.3f} ms (a "
                     f"line edit copying its text): {ms / copying_ms:.1f}",
                     "ratio ≤ 1.5", verdict(ratio <= 1.5)))
    rows += [(f"Memory per calculation above the empty state, log window {log}",
              f"{per_calculation[log]:.0f} bytes", f"≤ {limit} bytes",
              verdict(per_calculation[log] <= limit))
             for log, limit in (("closed", 150), ("open", 300))]
    rows.append(("Showing the log window with 100 000 lines",
                 f"{shown_ms:.0f} ms (with no lines: {shown_empty_ms:.1f} ms)", "≤ 100 ms",
                 verdict(shown_ms <= 100)))
    rows += [(f"Close with 100 000 calculations and a 100 000-line log, log window {log}",
              f"{close_ms[log]:.0f} ms", "≤ 150 ms", verdict(close_ms[log] <= 150))
             for log in ("closed", "open")]
    for name, what, target_ns in ENGINE_CASES:
        ns = evaluation[name]
        target = f"< {target_ns / 1000:.0f} µs" if target_ns else "none set"
        met = verdict(ns < target_ns) if target_ns else "—"
        rows.append((what, f"{ns:,.0f} ns".replace(",", " "), target, met))

    missed = [row[0] for row in rows if row[3] == "**missed**"]
    text = f"""# Performance report

Written by `python3 bench/report.py` (build: `cmake -S . -B build -G Ninja
-DCMAKE_BUILD_TYPE=Release && cmake --build build`). It runs every measurement in one go:

- **Start and memory after start** (`startup.py`): `zephcalc` and three bare Qt Widgets
  windows, frameless, always on top and of the calculator's size: the yardstick
  `bench_bare_strip` holds the strip's design in Qt's own controls (an editable combo box and
  a line edit, in Qt's fonts), `bench_bare_window` an empty line edit, `bench_bare_controls`
  the input line's controls in the program's fonts (the combo box in the input line's font,
  the line edit showing the decimal places in Tahoma). Each is started {startup.RUNS} times,
  in turn, under Xvfb with openbox, each time with a fresh home and XDG folders.
  `bench_map_time` starts each and listens to the X server: the time runs from the exec
  until the server maps the program's first top-level window (median), with nothing polling
  in between. VmRSS of the process is read {startup.SETTLE} s after the map (median). The
  table below (`python3 bench/startup.py`) adds the interquartile range and the processor
  time each program used until the map; the phases of the start
  (`python3 bench/startup.py build --timeline`) follow it.
- **Libraries and second start** (`startup.py`): the shared libraries `ldd` lists, and the
  relocations the dynamic loader reports with `LD_DEBUG=statistics` for a start that shows
  the window; the time of a start that hands over to a running first copy and ends, median
  of {startup.RUNS}.
- **Big files** (`big_files.py`): starts of `zephcalc` as above with the settings of a first
  start and a history file of 200 MB (without line breaks, or in lines of 1 MiB) against an
  empty history file, and the opening of a saved log of 100 MB (calculation lines, or no line
  break) against an empty one through the log window's open function (`bench_log_open`,
  offscreen, one process per opening); the cases in turn, {big_files.RUNS} times, medians of
  the time, of the resident memory after and of its peak (VmHWM).
- **Enter to result** (`bench_key_latency`, offscreen): the history holds the given number of
  calculations (two lines each), the log window closed or open; Enter's press and release go
  to the input line, then the windows paint what changed, as the event loop does next; the
  result is on the clipboard and the journal has the line. Against a bare Qt line edit whose
  Enter writes the same result text into the line, selects it and copies it (the least a
  calculator in a line edit does for Enter: the target's yardstick), pressed in turn with the
  calculator's Enter in the same process; and, for comparison, one whose Enter only copies
  its text. Medians of 200 presses; each figure is the median of {LATENCY_RUNS} such runs.
- **Close, long-run memory and the log window** (`bench_close`, offscreen, one process per
  case): VmRSS growth per calculation over 100 000 calculations made through the window,
  above the state after the window was shown, the log window closed or open; the showing
  (show and paint) of the log window holding 100 000 lines; the close of the main window with
  100 000 calculations in the history and a 100 000-line log (session log, settings and
  history written), the log window closed or open.
- **Idle wake-ups** (`idle_wakeups.py`, run on its own: `python3 bench/idle_wakeups.py build
  20`): each program alone on its own Xvfb display with openbox beside an idle xlogo, inactive
  (xlogo holds the keyboard) and focused; context switches per second of the program (all
  threads), of openbox and of xlogo over 20 s, against the bare strips.
- **Engine** (`bench_engine`, Google Benchmark): CPU time per `Evaluate`, and per rounding of
  a typical, a tiny and a huge value to the 18 digits a result is judged on, the fastest of
  5 repetitions (the cores are shared; other work on them only ever adds time, and the
  median moved by up to half between runs minutes apart).

Machine: {cpu_model()}, {os.cpu_count()} cores (`nproc`: {len(os.sched_getaffinity(0))}),
{platform.system()} {platform.release()}. Date: {datetime.date.today().isoformat()}.
The cores are shared with other work, so single figures vary by some per cent between runs.

{table(rows)}

Targets missed: {", ".join(missed) if missed else "none"}.

Start and memory after start, {startup.RUNS} rounds in turn (ratios against
`bench_bare_strip`):

{startup.start_table(start)}

Where the start goes ({startup.RUNS} starts each, medians; the bare strip marks the points it
has):

`zephcalc`:

{phases["zephcalc"]}

`{startup.YARDSTICKS[0]}`:

{phases[startup.YARDSTICKS[0]]}

Peer calculators, started in turn with `zephcalc` and the bare window in one run as above
(ratios against the bare window):

{peer_table(peers)}

Where the calculator's memory after start goes beyond the bare window's (resident KiB per
mapping from `/proc/PID/smaps`, one start of each with its window shown, as above):

{memory_split_table(calc_split, bare_split)}

and beyond the input line's Qt controls alone (`bench_bare_controls`):

{memory_split_table(calc_split, controls_split, "controls alone")}

Most of the difference is code of the shared libraries that the strip's controls run and the
bare window does not, and it is there as soon as those controls exist: an editable Qt combo
box always makes its drop-down list (a list view in a scroll area with its scroll bars and
item delegate) and a completer when it becomes editable, whatever the program does after;
HarfBuzz shapes the digits and captions; the input line's and the captions' fonts are read.
`bench_bare_controls` measures that floor without any of the program (its row in the table
above, and the second split). The rest is the program's own code, the heap
(the controls, their pictures, the window's backing store) and the PNG pictures' decoder.
The log window, the info window, the print support, Qt's German texts and the panels' work
are not there at the start: they are made or loaded when first used.

{GAINS}

Notes: the start figure is the time until the X server maps the window, not until its first
paint (which follows the map by a few milliseconds). The starts take some tens of
milliseconds on a quiet machine, so the load of the shared cores swings their clock times
widely from run to run: the processor time to the map is the steadier figure, and the
clock-time target is best judged from several runs on a quiet machine. The engine's figures are absolute times and follow the
speed of the machine on the day: the same code measured 834 ns and 34 µs on a quieter day.
`bench_key_latency` ends with an error if an Enter did not add its calculation to the history,
so the latency figures always include a real calculation and the insertion into the long
list.
"""
    README.write_text(text, encoding="utf-8")
    print(text)


if __name__ == "__main__":
    main()
