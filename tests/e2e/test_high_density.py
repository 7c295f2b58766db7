"""The strip on screens with more device pixels than pixels (QT_SCALE_FACTOR): at twice the
scale it is the design doubled, with the pictures drawn from their doubled versions; at any
scale its frame and button row stay sharp, with no colour blended from two neighbours."""

import sys
import unittest
from pathlib import Path

from positions import FRAME, SQUARE_BUTTON
from zcdesk import DesktopTest, wait_until

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "resources"))
from make_doubled import read_png  # noqa: E402

GLYPHS = Path(__file__).resolve().parents[2] / "resources" / "windows" / "glyphs"
# The button row below the input line, across the whole strip: glyphs on the grey band.
ROW_TOP, ROW_HEIGHT = SQUARE_BUTTON[1], SQUARE_BUTTON[3]


def glyph_colours():
    """Every colour the button glyphs are drawn in, the transparent one left out: in colour,
    in grey and faded (a disabled button)."""
    colours = set()
    for path in GLYPHS.glob("*.png"):
        rows = read_png(path)
        key = rows[-1][0]
        for r, g, b in (c for row in rows for c in row if c != key):
            luma = min(255, int(0.30 * r + 0.59 * g + 0.11 * b))
            colours.update({(r, g, b), (luma,) * 3, (luma // 4 + 160,) * 3})
    return colours


class HighDensity(DesktopTest):
    def strip(self, scale):
        """The strip's size and its pixels at a scale factor, after it calculated 2+3."""
        calc = self.desk.start_program(environment={"QT_SCALE_FACTOR": scale})
        window = self.desk.wait_for_window(calc)
        self.desk.key(window, "2", "plus", "3", "Return")
        wait_until(lambda: self.desk.clipboard() == "2 + 3 = 5,00000000000000",
                   what=f"the calculation at scale {scale}")
        size = self.desk.geometry(window)[2:]
        picture = self.desk.settled_screenshot(window)
        self.desk.close_window(window)
        calc.wait(10)
        return size, picture

    def assert_sharp_row(self, picture, scale, allowed):
        """Every pixel of the button row is a grey of the band or a glyph's colour."""
        top, bottom = int(ROW_TOP * scale), int((ROW_TOP + ROW_HEIGHT) * scale)
        left, right = int((FRAME + 11) * scale), picture.width - int(FRAME * scale) - 1
        for y in range(top, bottom):
            for x in range(left, right):
                r, g, b = colour = picture.pixel(x, y)
                self.assertTrue(r == g == b or colour in allowed,
                                f"blended colour {colour} at {x},{y} at scale {scale}")

    def assert_frame(self, picture, scale, colour):
        """The frame's outer device pixels, all round, are the frame colour alone."""
        depth = int(FRAME * scale)
        for y in range(picture.height):
            for x in range(picture.width):
                if min(x, y, picture.width - 1 - x, picture.height - 1 - y) < depth:
                    self.assertEqual(picture.pixel(x, y), colour, f"{x},{y} at scale {scale}")

    def test_twice_the_scale_is_the_design_doubled_with_doubled_pictures(self):
        (width, height), design = self.strip("1")
        size, doubled = self.strip("2")
        self.assertEqual(size, (2 * width, 2 * height))
        frame = design.pixel(0, 0)
        self.assert_frame(doubled, 2, frame)
        glyphs = glyph_colours()
        self.assert_sharp_row(doubled, 2, glyphs)
        # In the button row the doubled strip differs from the design, pixel by pixel doubled,
        # only by the glyphs' smoothed slopes (a glyph colour for the band or the other way
        # round) and by the band's finer steps of grey.
        smoothed = 0
        for y in range(2 * ROW_TOP, 2 * (ROW_TOP + ROW_HEIGHT)):
            for x in range(2 * (FRAME + 11), doubled.width - 2 * FRAME):
                now, before = doubled.pixel(x, y), design.pixel(x // 2, y // 2)
                if max(abs(a - b) for a, b in zip(now, before)) <= 2:
                    continue
                self.assertTrue(now in glyphs or before in glyphs,
                                f"{now} instead of {before} at {x},{y}")
                smoothed += 1
        self.assertGreater(smoothed, 0, "the glyphs are the design pictures scaled up")

    def test_other_scales_start_calculate_and_stay_sharp(self):
        (width, height), design = self.strip("1")
        frame = design.pixel(0, 0)
        glyphs = glyph_colours()
        for scale in ("1.25", "1.5", "3"):
            with self.subTest(scale=scale):
                size, picture = self.strip(scale)
                self.assertEqual(size, (round(width * float(scale)), round(height * float(scale))))
                self.assert_frame(picture, float(scale), frame)
                self.assert_sharp_row(picture, float(scale), glyphs)


if __name__ == "__main__":
    unittest.main()
