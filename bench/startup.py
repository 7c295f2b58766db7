#!/usr/bin/env python3
"""Start to first shown window: zephcalc against bare Qt Widgets windows of the same build.

Each program is started RUNS times on the end-to-end harness's X server (Xvfb with openbox and
the German layout), each time with a fresh home and XDG folders. bench_map_time starts it and
listens to the X server: the time runs from the exec until the server maps the program's first
top-level window, with nothing polling in between. The programs are started in turn, so a
change of load on the shared cores during the run hits all alike. VmRSS is read SETTLE seconds
after the map. Prints per program the median, the interquartile range and the resident memory,
and the ratios against the bare strip with the design's own controls (bench_bare_strip).

    python3 bench/startup.py [build folder [earlier zephcalc]]   (default: build)
    python3 bench/startup.py [build folder] --timeline   where zephcalc's start goes

With --timeline zephcalc and the bare strip run with ZC_START_TIMELINE=1, which prints their
time stamps at fixed points of the start on standard error; the phases between them, from
the exec to the map, are given as medians over RUNS starts with their share of the whole and
the processor time used in each.
"""

import re
import select
import statistics
import subprocess
import sys
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tests" / "e2e"))

from zcdesk import Desktop  # noqa: E402

RUNS = 30
SHOW_TIMEOUT = 30  # seconds a program may take to show its window
SETTLE = 0.5  # seconds between the window being shown and reading the resident memory
YARDSTICKS = ["bench_bare_strip", "bench_bare_controls", "bench_bare_window"]

map_timer = REPO / "build" / "bin" / "bench_map_time"


def use_build(build):
    """Takes the start timer of that build folder."""
    global map_timer
    map_timer = Path(build).resolve() / "bin" / "bench_map_time"


def memory_kib(pid):
    """The resident KiB of a process now (VmRSS) and at its peak (VmHWM)."""
    fields = {}
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        name, _, value = line.partition(":")
        if name in ("VmRSS", "VmHWM"):
            fields[name] = int(value.split()[0])
    if len(fields) != 2:
        raise RuntimeError(f"no memory figures for process {pid}")
    return fields


def start_shown(desk, binary, *args, environment=None, **popen_options):
    """Starts the program through the start timer and waits until its window is mapped:
    (process id, seconds from exec to the map, CLOCK_MONOTONIC nanoseconds of the exec,
    milliseconds of processor time the program used until the map)."""
    timer = desk.start_program(str(binary), *args, binary=map_timer,
                               environment=environment, stdout=subprocess.PIPE,
                               **popen_options)
    ready, _, _ = select.select([timer.process.stdout], [], [], SHOW_TIMEOUT + 5)
    line = timer.process.stdout.readline().decode() if ready else ""
    if not line:
        raise RuntimeError(f"{binary} showed no window (the start timer ended with "
                           f"{timer.process.poll()})")
    pid, shown_ms, exec_ns, processor_ms = line.split()
    return int(pid), float(shown_ms) / 1000, int(exec_ns), float(processor_ms)


def measured_start(binary, prepare=None, environment=None):
    """Seconds from the exec until the window is mapped, memory_kib() shortly after, and the
    milliseconds of processor time until the map. `prepare` gets the desktop before the
    start, to put files into its home folder; `environment` is added to the program's."""
    with Desktop() as desk:
        if prepare is not None:
            prepare(desk)
        pid, shown, _, processor_ms = start_shown(desk, binary, environment=environment)
        time.sleep(SETTLE)
        return shown, memory_kib(pid), processor_ms


def first_window(binary, prepare=None, environment=None):
    """Seconds from the exec until the window is mapped, and memory_kib() shortly after."""
    shown, memory, _ = measured_start(binary, prepare, environment)
    return shown, memory


def resident_by_mapping(binary):
    """KiB resident per mapped file (by its name) or anonymous area ([heap], [anon], ...) of
    the program, read from /proc/PID/smaps when its window has been shown for a moment."""
    with Desktop() as desk:
        pid, _, _, _ = start_shown(desk, binary)
        time.sleep(SETTLE)
        resident = {}
        name = None
        for line in Path(f"/proc/{pid}/smaps").read_text().splitlines():
            fields = line.split()
            if fields and "-" in fields[0] and not fields[0].endswith(":"):
                name = Path(fields[5]).name if len(fields) > 5 and fields[5].startswith("/") \
                    else (fields[5] if len(fields) > 5 else "[anon]")
            elif fields and fields[0] == "Rss:":
                resident[name] = resident.get(name, 0) + int(fields[1])
        return resident


def second_start(binary):
    """Median seconds of RUNS starts that hand over to a running first copy and end."""
    with Desktop() as desk:
        start_shown(desk, binary)
        times = []
        for _ in range(RUNS):
            start = time.monotonic()
            code = desk.start_program(binary=binary).wait(timeout=10)
            times.append(time.monotonic() - start)
            if code != 0:
                raise RuntimeError(f"a second start ended with {code}")
        return statistics.median(times)


def loader_statistics(binary):
    """The shared libraries `ldd` lists for the program, and the relocations the dynamic
    loader makes before `main` (LD_DEBUG=statistics) in a start that shows the window."""
    listed = subprocess.run(["ldd", str(binary)], capture_output=True, text=True, check=True)
    with Desktop() as desk:
        output = desk.root / "loader"
        pid, _, _, _ = start_shown(
            desk, binary,
            environment={"LD_DEBUG": "statistics", "LD_DEBUG_OUTPUT": str(output)})
        text = (desk.root / f"loader.{pid}").read_text()
    relocations = re.search(r"number of relocations:\s*(\d+)", text)
    if not relocations:
        raise RuntimeError(f"no relocation count in:\n{text}")
    return len(listed.stdout.strip().splitlines()), int(relocations.group(1))


def interleaved(binaries, measure=first_window):
    """RUNS measurements per program, (seconds to window, memory KiB) by default, the programs
    started in turn."""
    runs = {binary: [] for binary in binaries}
    for _ in range(RUNS):
        for binary in binaries:
            runs[binary].append(measure(binary))
    return runs


def summary(runs):
    """Median ms, first and third quartile ms, median resident MiB and median processor ms
    of one program's measured_start() runs."""
    shown = [1000 * seconds for seconds, _, _ in runs]
    first, _, third = statistics.quantiles(shown, n=4)
    resident = statistics.median(kib["VmRSS"] for _, kib, _ in runs) / 1024
    processor = statistics.median(used for _, _, used in runs)
    return statistics.median(shown), first, third, resident, processor


def start_figures(build, earlier=None):
    """summary() of zephcalc (and of an earlier build of it, when given) and of each
    yardstick, by program file, from one interleaved run."""
    programs = [build / "bin" / "zephcalc", *([earlier] if earlier else []),
                *(build / "bin" / name for name in YARDSTICKS)]
    return {program: summary(runs)
            for program, runs in interleaved(programs, measured_start).items()}


def start_table(figures, earlier=None):
    """start_figures() as a Markdown table; the ratios are against the first yardstick."""
    base_ms, _, _, base_mib, base_processor = next(
        summary for program, summary in figures.items() if program.name == YARDSTICKS[0])
    rows = ["| program | median ms | IQR ms | RSS MiB | start ratio | RSS ratio "
            "| processor ms to the map | processor ratio |",
            "|---|---|---|---|---|---|---|---|"]
    for program, (median, first, third, mib, processor) in figures.items():
        name = f"`{program.name}`" + (f" ({program})" if program == earlier else "")
        rows.append(f"| {name} | {median:.1f} | {third - first:.1f} "
                    f"({first:.1f}\u2013{third:.1f}) | {mib:.1f} | {median / base_ms:.2f} | "
                    f"{mib / base_mib:.2f} | {processor:.1f} | "
                    f"{processor / base_processor:.2f} |")
    return "\n".join(rows)


TIMELINE_MARK = re.compile(
    r"^zephcalc start timeline: (.+) at (\d+) ns, (\d+) ns of processor time$")


def timeline_run(binary):
    """One start of the program with its time stamps: {point: (ms after the exec, ms of
    processor time the program had used)}, with the map of the window as "window mapped"."""
    with Desktop() as desk:
        stamps = desk.root / "timeline"
        with open(stamps, "w") as errors:
            _, shown, exec_ns, _ = start_shown(desk, binary,
                                            environment={"ZC_START_TIMELINE": "1"},
                                            stderr=errors)
            # The server may map the window before the program's show() has returned.
            time.sleep(SETTLE)
        points = {"window mapped": (1000 * shown, None)}
        for line in stamps.read_text().splitlines():
            mark = TIMELINE_MARK.match(line)
            if mark:
                points[mark.group(1)] = ((int(mark.group(2)) - exec_ns) / 1e6,
                                         int(mark.group(3)) / 1e6)
    return points


def timeline(program):
    """The phases of a program's start from the exec to the map, in the order of their
    median times: median ms of each over RUNS starts, its share of the median whole, and
    the median processor time the program used in it. Processor time varies far less with
    the load of the shared cores than the time on the clock."""
    runs = [timeline_run(program) for _ in range(RUNS)]
    names = sorted(runs[0], key=lambda name: statistics.median(run[name][0] for run in runs))
    lines = ["| phase (until) | median ms | share | processor ms |", "|---|---|---|---|"]
    whole = statistics.median(run["window mapped"][0] for run in runs)
    previous = None
    for name in names:
        span = statistics.median(run[name][0] - (run[previous][0] if previous else 0)
                                 for run in runs)
        used = ""
        if runs[0][name][1] is not None and (previous is None or runs[0][previous][1] is not None):
            used = statistics.median(run[name][1] - (run[previous][1] if previous else 0)
                                     for run in runs)
            used = f"{used:.1f}"
        lines.append(f"| {previous or 'exec'} \u2192 {name} | {span:.1f} | "
                     f"{100 * span / whole:.0f} % | {used} |")
        previous = name
    lines.append(f"| exec \u2192 window mapped | {whole:.1f} | 100 % | |")
    return "\n".join(lines)


def main():
    arguments = [argument for argument in sys.argv[1:] if not argument.startswith("--")]
    build = (Path(arguments[0]) if arguments else REPO / "build").resolve()
    use_build(build)
    load = Path("/proc/loadavg")
    before = load.read_text().split()[:3]
    earlier = Path(arguments[1]).resolve() if len(arguments) > 1 else None
    if "--timeline" in sys.argv:
        # The yardstick marks the same points as far as it has them.
        for name in ("zephcalc", YARDSTICKS[0]):
            print(f"{name}:\n{timeline(build / 'bin' / name)}\n")
    else:
        print(start_table(start_figures(build, earlier), earlier))
    print(f"\n{RUNS} rounds; load average (1, 5, 15 min) before: {' '.join(before)}, "
          f"after: {' '.join(load.read_text().split()[:3])}")


if __name__ == "__main__":
    main()
