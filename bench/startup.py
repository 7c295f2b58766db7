#!/usr/bin/env python3
"""Start to first shown window: zephcalc against a bare Qt Widgets window of the same build.

Each program is started 15 times on the end-to-end harness's X server (Xvfb with openbox and
the German layout), each time with a fresh home folder; the time runs from the start of the
process until its window is mapped. The two programs are started in turn, so a change of load
on the shared cores during the run hits both alike. Prints both medians and their ratio.

    python3 bench/startup.py [build folder]     (default: build)
"""

import re
import statistics
import subprocess
import sys
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tests" / "e2e"))

from zcdesk import Desktop, wait_until  # noqa: E402

RUNS = 15


SHOW_TIMEOUT = 30  # seconds a program may take to show its window
SETTLE = 0.5  # seconds between the window being shown and reading the resident memory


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


def shown_window(desk, pid, program_name=None):
    """Whether a window of the process is mapped. xdotool's --pid also lets windows without a
    _NET_WM_PID through (the window manager's own), so each is checked. Programs of the old X
    toolkit set no _NET_WM_PID; with `program_name` their window is known by its class."""
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ""],
        env=desk.env, capture_output=True, text=True)
    for window in found.stdout.split():
        owner = subprocess.run(["xprop", "-id", window, "_NET_WM_PID"], env=desk.env,
                               capture_output=True, text=True)
        if owner.stdout.strip().endswith(f"= {pid}"):
            return True
    if program_name is not None:
        by_class = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--classname", f"^{program_name}$"],
            env=desk.env, capture_output=True, text=True)
        return bool(by_class.stdout.split())
    return False


def first_window(binary, prepare=None, environment=None):
    """Seconds from the start until the window is mapped, and memory_kib() shortly after.
    `prepare` gets the desktop before the start, to put files into its home folder;
    `environment` is added to the program's."""
    with Desktop() as desk:
        if prepare is not None:
            prepare(desk)
        start = time.monotonic()
        program = desk.start_program(binary=binary, environment=environment)
        while True:
            if shown_window(desk, program.pid, Path(binary).name):
                shown = time.monotonic() - start
                time.sleep(SETTLE)
                return shown, memory_kib(program.pid)
            if not program.running():
                raise RuntimeError(f"{binary} ended before showing a window")
            if time.monotonic() - start > SHOW_TIMEOUT:
                raise RuntimeError(f"{binary} showed no window within {SHOW_TIMEOUT} s")
            time.sleep(0.002)


def resident_by_mapping(binary):
    """KiB resident per mapped file (by its name) or anonymous area ([heap], [anon], ...) of
    the program, read from /proc/PID/smaps when its window has been shown for a moment."""
    with Desktop() as desk:
        program = desk.start_program(binary=binary)
        wait_until(lambda: shown_window(desk, program.pid), what="the window")
        time.sleep(SETTLE)
        resident = {}
        name = None
        for line in Path(f"/proc/{program.pid}/smaps").read_text().splitlines():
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
        first = desk.start_program(binary=binary)
        wait_until(lambda: shown_window(desk, first.pid), what="the first copy's window")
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
        program = desk.start_program(
            binary=binary,
            environment={"LD_DEBUG": "statistics", "LD_DEBUG_OUTPUT": str(output)})
        wait_until(lambda: shown_window(desk, program.pid), what="the window")
        text = (desk.root / f"loader.{program.pid}").read_text()
    relocations = re.search(r"number of relocations:\s*(\d+)", text)
    if not relocations:
        raise RuntimeError(f"no relocation count in:\n{text}")
    return len(listed.stdout.strip().splitlines()), int(relocations.group(1))


def interleaved(binaries):
    """RUNS (seconds to window, memory KiB) pairs per program, the programs started in turn."""
    runs = {binary: [] for binary in binaries}
    for _ in range(RUNS):
        for binary in binaries:
            runs[binary].append(first_window(binary))
    return runs


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else REPO / "build"
    programs = [build / "bin" / "zephcalc", build / "bin" / "bench_bare_window"]
    runs = interleaved(programs)
    calculator, bare = (1000 * statistics.median(shown for shown, _ in runs[program])
                        for program in programs)
    print(f"zephcalc:    {calculator:7.1f} ms (median of {RUNS})")
    print(f"bare window: {bare:7.1f} ms (median of {RUNS})")
    print(f"ratio:       {calculator / bare:7.2f}")


if __name__ == "__main__":
    main()
