#!/usr/bin/env python3
"""The strip's button row at several scale factors, as PNG pictures: what a screen of that
scale shows, one device pixel per picture pixel, after the calculation 2+3.

Each scale is a start of `zephcalc` on the end-to-end harness's X server with QT_SCALE_FACTOR
set, cut from its window dump as the high-density test does.

    python3 bench/button_row.py [build folder] [output folder] [scales...]
        defaults: build, bench/pictures, 1 1.5 2
"""

import os
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tests" / "e2e"))


def main():
    build = (Path(sys.argv[1]) if len(sys.argv) > 1 else REPO / "build").resolve()
    output = Path(sys.argv[2]) if len(sys.argv) > 2 else REPO / "bench" / "pictures"
    scales = sys.argv[3:] or ["1", "1.5", "2"]
    os.environ["ZC_BINARY"] = str(build / "bin" / "zephcalc")
    from test_high_density import button_row, show_strip, write_png
    from zcdesk import Desktop

    output.mkdir(parents=True, exist_ok=True)
    for scale in scales:
        with Desktop() as desk:
            _, picture = show_strip(desk, {"QT_SCALE_FACTOR": scale}, float(scale))
        path = output / f"button-row-{scale}x.png"
        write_png(path, button_row(picture, float(scale)))
        print(path)


if __name__ == "__main__":
    main()
