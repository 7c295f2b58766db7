#!/usr/bin/env python3
"""Wake-ups of an idle strip and of its neighbours on the X server.

Each program runs alone on its own Xvfb display with openbox (the end-to-end harness's
desktop), beside an idle xlogo that holds the keyboard, so the program is inactive (and once
more with the program focused, where its caret blinks). After a settling time the context
switches (voluntary and involuntary, of every thread, from /proc/<pid>/task/*/status) of the
program, of openbox and of xlogo are counted over the measuring time; a wake-up of a sleeping process is one switch. The programs are measured one
after the other, never side by side, since one program's restacking wakes the others. The bare
Qt strips of the start-up benchmark (bench_bare_window, bench_bare_controls) are the
yardstick: a strip that only waits for events.

    python3 bench/idle_wakeups.py [build folder] [seconds]     (default: build, 20)
"""

import sys
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tests" / "e2e"))

from zcdesk import Desktop, Program, wait_until  # noqa: E402

SETTLE = 3.0  # seconds after the neighbour took the keyboard


def switches(pid):
    """Context switches of every thread of a process so far."""
    total = 0
    for status in Path(f"/proc/{pid}/task").glob("*/status"):
        try:
            text = status.read_text()
        except OSError:  # a thread that just ended
            continue
        for line in text.splitlines():
            name, _, value = line.partition(":")
            if name in ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"):
                total += int(value)
    return total


def measure(binary, seconds, focused):
    """Wake-ups per second of the program, openbox and the neighbour while the program is
    idle: inactive, or focused (its caret blinks then)."""
    with Desktop() as desk:
        # A second copy must not hand over to a first: every run has its own home anyway.
        program = desk.start_program(binary=binary)
        window = desk.wait_for_window(program, timeout=30)
        neighbour = Program(desk.start_server(["xlogo", "-geometry", "200x200+100+100"]))
        # xlogo does not name its process on its window: it is found by its class.
        logo = int(wait_until(lambda: desk.run(
            ["xdotool", "search", "--onlyvisible", "--class", "xlogo"], check=False
        ).stdout.split(), timeout=30, what="xlogo")[0])
        active = window if focused else logo
        desk.run(["xdotool", "windowactivate", "--sync", str(active)])
        wait_until(lambda: desk.active_window() == active, what="the window to be active")
        time.sleep(SETTLE)
        window_manager = desk._servers[1].pid
        pids = {"program": program.pid, "openbox": window_manager, "xlogo": neighbour.pid}
        before = {name: switches(pid) for name, pid in pids.items()}
        time.sleep(seconds)
        after = {name: switches(pid) for name, pid in pids.items()}
        return {name: (after[name] - before[name]) / seconds for name in pids}


def main():
    build = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else REPO / "build"
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
    programs = ["zephcalc", "bench_bare_window", "bench_bare_controls"]
    print(f"Wake-ups per second while idle, {seconds:g} s each, one program per display:\n")
    print("| Program | state | itself | openbox | idle xlogo | openbox + xlogo |")
    print("|---|---|---|---|---|---|")
    for focused in (False, True):
        for name in programs:
            rates = measure(build / "bin" / name, seconds, focused)
            print(f"| `{name}` | {'focused' if focused else 'inactive'} | "
                  f"{rates['program']:.2f} | {rates['openbox']:.2f} | {rates['xlogo']:.2f} | "
                  f"{rates['openbox'] + rates['xlogo']:.2f} |", flush=True)


if __name__ == "__main__":
    main()
