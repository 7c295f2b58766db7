#!/usr/bin/env python3
"""Start to first shown window: zephcalc against a bare Qt Widgets window of the same build.

Each program is started 15 times on the end-to-end harness's X server (Xvfb with openbox and
the German layout), each time with a fresh home folder; the time runs from the start of the
process until its window is mapped. The two programs are started in turn, so a change of load
on the shared cores during the run hits both alike. Prints both medians and their ratio.

    python3 bench/startup.py [build folder]     (default: build)
"""

import statistics
import subprocess
import sys
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tests" / "e2e"))

from zcdesk import Desktop  # noqa: E402

RUNS = 15


SETTLE = 0.5  # seconds between the window being shown and reading the resident memory


def resident_kib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    raise RuntimeError(f"no VmRSS for process {pid}")


def first_window(binary):
    """Seconds from the start until the window is mapped, and the resident KiB shortly after."""
    with Desktop() as desk:
        start = time.monotonic()
        program = desk.start_program(binary=binary)
        while True:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(program.pid), "--name", ""],
                env=desk.env, capture_output=True, text=True)
            if found.stdout.strip():
                shown = time.monotonic() - start
                time.sleep(SETTLE)
                return shown, resident_kib(program.pid)
            if not program.running():
                raise RuntimeError(f"{binary} ended before showing a window")
            time.sleep(0.002)


def interleaved(binaries):
    """RUNS (seconds to window, resident KiB) pairs per program, the programs started in turn."""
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
