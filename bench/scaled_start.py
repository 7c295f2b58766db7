#!/usr/bin/env python3
"""Start and memory of the calculator at scale 1 and 2, against the bare window at the same
scale, and optionally an earlier build of the calculator side by side in the same run.

Every program is started RUNS times per scale (QT_SCALE_FACTOR), all of them in turn, so a
change of load on the shared cores hits all alike; start to mapped window (median) and VmRSS
0.5 s after (median of the first 5), as startup.py measures them.

    python3 bench/scaled_start.py [build folder] [earlier zephcalc]
"""

import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from startup import RUNS, first_window, use_build  # noqa: E402

REPO = Path(__file__).resolve().parents[1]


def main():
    build = (Path(sys.argv[1]) if len(sys.argv) > 1 else REPO / "build").resolve()
    use_build(build)
    programs = {"zephcalc": build / "bin" / "zephcalc",
                "bare window": build / "bin" / "bench_bare_window"}
    if len(sys.argv) > 2:
        programs = {"zephcalc before": Path(sys.argv[2]).resolve(), **programs}
    scales = ("1", "2")
    runs = {(name, scale): [] for name in programs for scale in scales}
    for _ in range(RUNS):
        for scale in scales:
            for name, binary in programs.items():
                runs[name, scale].append(
                    first_window(binary, environment={"QT_SCALE_FACTOR": scale}))
    for scale in scales:
        bare = runs["bare window", scale]
        bare_ms = 1000 * statistics.median(shown for shown, _ in bare)
        bare_kib = statistics.median(memory["VmRSS"] for _, memory in bare[:5])
        print(f"scale {scale}:")
        for name in programs:
            ms = 1000 * statistics.median(shown for shown, _ in runs[name, scale])
            kib = statistics.median(memory["VmRSS"] for _, memory in runs[name, scale][:5])
            print(f"  {name:16} {ms:6.1f} ms  ratio {ms / bare_ms:4.2f}   "
                  f"{kib / 1024:5.1f} MiB  ratio {kib / bare_kib:4.2f}")


if __name__ == "__main__":
    main()
