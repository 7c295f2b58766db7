"""The strip on screens with more device pixels than pixels. At any scale its frame stays
sharp and its size is the design's times the scale; its button pictures are drawn for the
screen: they look like the design pictures scaled up smoothly, and they are not pixel art (in
aligned 2 x 2 blocks of device pixels they vary about as much as the input line's text does).
A scale asked for the whole program (QT_SCALE_FACTOR), one for the screen
(QT_SCREEN_SCALE_FACTORS) and the X resources' Xft.dpi show the same strip, and a strip dragged
to a monitor of another scale shows the strip started there."""

import struct
import subprocess
import unittest
import zlib
from pathlib import Path

from positions import FRAME, FREE_SPOT, INFO_BUTTON, INPUT_LINE, SQUARE_BUTTON
from test_main_window_files import first_start_settings
from zcdesk import INFO_TITLE, DesktopTest, set_monitors, wait_for_value, wait_until

# The row from the left edge of the x² button to the frame on the right, one pixel of band
# above and below the buttons included; design pixels.
ROW_LEFT, ROW_TOP, ROW_HEIGHT = SQUARE_BUTTON[0], SQUARE_BUTTON[1] - 1, SQUARE_BUTTON[3] + 1
# The buttons' places in the row (left edges from the x² button's, design pixels): the
# function buttons, memory and clear, the three toggles and the sibling program's button.
BUTTON_SIZE = 26
BUTTONS = [0, 26, 52, 78, 104, 130, 161, 187, 213, 239, 270, 296, 322, 354, 380, 406, 437]
# How far a button's drawing may lie from the design picture scaled up smoothly: both blurred
# over about a design pixel, their difference summed over the button is at most this share of
# the design picture's own contrast against the band. The letters come from a font instead of
# the design's hand-set pixels, so their edges lie up to half a design pixel elsewhere: the
# drawings measure 0.1 to 0.67. A missing picture measures 1.0, most swapped ones more.
TOLERANCE = 0.75


def write_png(path, rows):
    """Rows of (red, green, blue) as an 8-bit RGB PNG."""
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def cut(picture, left, top, width, height, scale):
    """The area (design pixels) of a window dump at a scale, as rows of (red, green, blue)."""
    x0, y0 = round(left * scale), round(top * scale)
    x1, y1 = round((left + width) * scale), round((top + height) * scale)
    return [[picture.pixel(x, y) for x in range(x0, x1)] for y in range(y0, y1)]


def button_row(picture, scale):
    right = picture.width / scale - FRAME
    return cut(picture, ROW_LEFT, ROW_TOP, right - ROW_LEFT, ROW_HEIGHT, scale)


def calculating_strip(desk, environment):
    """Starts the calculator and calculates 2+3, so that the input line shows text; returns
    the program and its strip."""
    calc = desk.start_program(environment=environment)
    window = desk.wait_for_window(calc)
    desk.key(window, "2", "plus", "3", "Return")
    wait_until(lambda: desk.clipboard() == "2 + 3 = 5,00000000000000",
               what=f"the calculation at {environment}")
    return calc, window


def settled_dump(desk, window, scale):
    """The strip's dump once its button row no longer changes."""
    dumps = []

    def settled():
        dumps.append(desk.screenshot(window))
        return len(dumps) > 1 and button_row(dumps[-1], scale) == button_row(dumps[-2], scale)

    wait_until(settled, interval=0.1, what=f"the strip painted at scale {scale}")
    return dumps[-1]


def show_strip(desk, environment, scale):
    """The size and dump of a strip that has calculated 2+3, once the dump no longer changes;
    the program is ended again."""
    calc, window = calculating_strip(desk, environment)
    picture = settled_dump(desk, window, scale)
    size = desk.geometry(window)[2:]
    desk.close_window(window)
    calc.wait()
    return size, picture


def smoothly_scaled(rows, width, height):
    """The picture stretched to width x height, each device pixel the bilinear mix of the
    design pixels around the place its middle shows."""
    source_height, source_width = len(rows), len(rows[0])
    sx, sy = source_width / width, source_height / height
    out = []
    for y in range(height):
        v = min(max((y + 0.5) * sy - 0.5, 0), source_height - 1)
        y0 = int(v)
        y1, fy = min(y0 + 1, source_height - 1), v - int(v)
        line = []
        for x in range(width):
            u = min(max((x + 0.5) * sx - 0.5, 0), source_width - 1)
            x0 = int(u)
            x1, fx = min(x0 + 1, source_width - 1), u - int(u)
            line.append(tuple(
                (rows[y0][x0][c] * (1 - fx) + rows[y0][x1][c] * fx) * (1 - fy)
                + (rows[y1][x0][c] * (1 - fx) + rows[y1][x1][c] * fx) * fy for c in range(3)))
        out.append(line)
    return out


def blurred(rows, box, radius):
    """The box (x, y, width, height) of the picture, each pixel the mean of the square of
    pixels `radius` around it."""
    x0, y0, w, h = box
    out = []
    for y in range(y0, y0 + h):
        near_rows = rows[max(y - radius, 0):y + radius + 1]
        line = []
        for x in range(x0, x0 + w):
            near = [p for r in near_rows for p in r[max(x - radius, 0):x + radius + 1]]
            line.append([sum(p[c] for p in near) / len(near) for c in range(3)])
        out.append(line)
    return out


def difference_share(rows, expected, box, scale):
    """The blurred difference of `rows` from `expected` in the box, as a share of the
    expected picture's contrast against the band (its left column)."""
    radius = max(1, round(scale / 2))
    actual, wanted = blurred(rows, box, radius), blurred(expected, box, radius)
    difference = contrast = 0
    for a, e in zip(actual, wanted):
        for x in range(len(e)):
            for c in range(3):
                difference += abs(a[x][c] - e[x][c])
                contrast += abs(e[x][c] - e[0][c])
    return difference / contrast


def uneven_block_share(rows, ink):
    """Of the aligned 2 x 2 blocks holding ink, the share whose four pixels are not all the
    same: nearly none for a picture made by doubling each pixel."""
    inked = uneven = 0
    for y in range(0, len(rows) - 1, 2):
        for x in range(0, len(rows[0]) - 1, 2):
            block = [rows[y][x], rows[y][x + 1], rows[y + 1][x], rows[y + 1][x + 1]]
            if any(ink(p) for p in block):
                inked += 1
                uneven += len(set(block)) > 1
    return uneven / inked


def blended_share(rows, ink, design_colours):
    """Of the pixels holding ink, the share in a colour the design pictures do not use: the
    mixes of a smoothed edge. Pictures scaled by whole pixels have none."""
    inked = [p for r in rows for p in r if ink(p)]
    return sum(p not in design_colours for p in inked) / len(inked)


def on_band(pixel):
    """Whether a pixel of the button row is a glyph's (not the band's light greys)."""
    r, g, b = pixel
    return not (r == g == b and r >= 205)


def on_white(pixel):
    return pixel != (255, 255, 255)


class HighDensity(DesktopTest):
    def strip(self, scale, environment=None):
        return show_strip(self.desk, environment or {"QT_SCALE_FACTOR": scale}, float(scale))

    def assert_frame(self, picture, scale, colour):
        """The frame's outer device pixels, all round, are the frame colour alone."""
        depth = int(FRAME * scale)
        for y in range(picture.height):
            for x in range(picture.width):
                if min(x, y, picture.width - 1 - x, picture.height - 1 - y) < depth:
                    self.assertEqual(picture.pixel(x, y), colour, f"{x},{y} at scale {scale}")

    def test_pictures_are_the_design_drawn_for_the_scale_not_blown_up(self):
        (width, height), design = self.strip("1")
        frame = design.pixel(0, 0)
        design_row = button_row(design, 1)
        design_colours = {p for r in design_row for p in r}
        for scale in ("1.25", "1.5", "2", "3"):
            with self.subTest(scale=scale):
                s = float(scale)
                size, picture = self.strip(scale)
                self.assertEqual(size, (round(width * s), round(height * s)))
                self.assert_frame(picture, s, frame)
                row = button_row(picture, s)
                expected = smoothly_scaled(design_row, len(row[0]), len(row))
                glyphs = []
                for left in BUTTONS:
                    box = (round(left * s), round(1 * s), round(BUTTON_SIZE * s),
                           round(BUTTON_SIZE * s))
                    self.assertLessEqual(difference_share(row, expected, box, s), TOLERANCE,
                                         f"the button at {left} at scale {scale}")
                    glyphs.extend(r[box[0]:box[0] + box[2]] for r in row[box[1]:box[1] + box[3]])
                text = cut(picture, *INPUT_LINE, s)
                text_share = uneven_block_share(text, on_white)
                glyph_share = uneven_block_share(glyphs, on_band)
                self.assertGreaterEqual(glyph_share, text_share / 2,
                                        f"blocky pictures at scale {scale}: {glyph_share:.2f} "
                                        f"against the text's {text_share:.2f}")
                # The block measure alone lets slopes smoothed by whole pixels through where
                # the text's big digits have many even blocks (at scale 2 both give about
                # 0.3); smoothed edges mix colours that the design pictures never show.
                self.assertGreaterEqual(blended_share(glyphs, on_band, design_colours), 0.2,
                                        f"no smoothed edges at scale {scale}")

    def test_a_scale_for_the_screen_shows_the_same_strip_as_one_for_the_program(self):
        for scale in ("1.5", "2"):
            with self.subTest(scale=scale):
                size, picture = self.strip(scale)
                other_size, other = self.strip(scale, {"QT_SCREEN_SCALE_FACTORS": scale})
                self.assertEqual(other_size, size)
                self.assertEqual(button_row(other, float(scale)), button_row(picture, float(scale)))

    def test_the_x_resources_dots_per_inch_show_the_same_strip_as_a_scale(self):
        # Xft.dpi is what desktops set for their scale on X11; 96 is scale 1. The fonts grow by
        # it once, with everything else: the whole window is the same, its text included.
        for dpi, scale in ((144, "1.5"), (192, "2")):
            with self.subTest(dpi=dpi):
                size, picture = self.strip(scale)
                desk = self.open_desktop()
                subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {dpi}\n", text=True,
                               env=desk.env, check=True, timeout=20)
                other_size, other = show_strip(desk, {}, float(scale))
                self.assertEqual(other_size, size)
                whole = (0, 0, picture.width, picture.height)
                self.assertEqual(cut(other, *whole, 1), cut(picture, *whole, 1))

# Two monitors side by side, 1920 x 1080 device pixels each. Qt puts a screen's origin in its
# own pixels where its device pixels start, so a place stored at x 1920 + 100 lies on the right
# monitor at any scale. The strip is dragged from lower down on the left: the window manager
# keeps the grabbed spot at the same share of a window whose size changes under the pointer,
# so the strip grown under it moves up.
LEFT_MONITOR, RIGHT_MONITOR = (0, 0, 1920, 1080), (1920, 0, 1920, 1080)
ON_THE_LEFT, ON_THE_RIGHT = (100, 200), (1920 + 100, 32)


class MovedToAScreenOfAnotherScale(DesktopTest):
    """The user drags the strip from one monitor to another of another scale: it gets the size
    and the pictures that it has when the program starts on that monitor. The info window
    moved there by the window manager keeps its size in its own pixels."""

    def setUp(self):
        self.desk = self.open_desktop(size=(3840, 1080))
        set_monitors(self.desk, LEFT_MONITOR, RIGHT_MONITOR)

    def start(self, scales, place):
        """Starts the program with the monitors' scales and a stored place."""
        (self.desk.settings_folder / "prg.def").write_bytes(first_start_settings(*place))
        left, right = scales
        return calculating_strip(self.desk, {"QT_SCREEN_SCALE_FACTORS": f"Z0={left};Z1={right}"})

    def info_size(self, window, scale):
        """The info window's size as it opens; it is left open."""
        self.desk.click(window, *at(INFO_BUTTON, scale))
        info = self.desk.wait_for_named_window(self.calc, INFO_TITLE)
        return info, self.desk.geometry(info)[2:]

    def row(self, window, scale):
        """The strip's button row with the pointer off every button."""
        self.desk.run(["xdotool", "mousemove", "--sync", "10", "1000"])
        return button_row(settled_dump(self.desk, window, scale), scale)

    def on_the_right(self, scales):
        """The size and the button row of the strip started on the right monitor."""
        right = float(scales[1])
        self.calc, window = self.start(scales, ON_THE_RIGHT)
        try:
            return self.desk.geometry(window)[2:], self.row(window, right)
        finally:
            self.calc.kill()

    def drag(self, window, scale, distance):
        """Drags the strip by a free spot `distance` device pixels to the right, in steps."""
        x, y, _, _ = self.desk.geometry(window)
        grip_x, grip_y = (v + w for v, w in zip((x, y), at(FREE_SPOT, scale)))
        self.desk.run(["xdotool", "windowactivate", "--sync", str(window)])
        self.desk.run(["xdotool", "mousemove", "--sync", str(grip_x), str(grip_y),
                       "mousedown", "1"])
        for step in range(1, 11):
            self.desk.run(["xdotool", "mousemove", "--sync", str(grip_x + distance * step // 10),
                           str(grip_y)])
        self.desk.run(["xdotool", "mouseup", "1"])

    def moves_from_the_left(self, scales, expected, expected_row):
        left, right = (float(scale) for scale in scales)
        self.calc, window = self.start(scales, ON_THE_LEFT)
        self.drag(window, left, 2400)
        wait_for_value(lambda: self.desk.geometry(window)[2:], expected,
                       "the strip's size at the right monitor's scale")
        x, _, width, _ = self.desk.geometry(window)
        self.assertGreaterEqual(x + width // 2, RIGHT_MONITOR[0], "the strip's middle")
        self.assertEqual(self.row(window, right), expected_row,
                         f"the button row drawn at the right monitor's scale {right}")

        # The info window opens at the strip, on the right; the window manager moves it to the
        # left monitor, where it keeps its size in its own pixels (which may have been cut to
        # the right monitor's height).
        info, (width, height) = self.info_size(window, right)
        self.desk.run(["xdotool", "windowmove", str(info), "200", "100"])
        wait_for_value(lambda: self.desk.geometry(info)[2:],
                       (round(width / right * left), round(height / right * left)),
                       "the info window's size at the left monitor's scale")

    def test_a_window_moved_to_another_scale_takes_its_size_and_pictures(self):
        for scales in (("1", "2"), ("2", "1"), ("1", "1.5")):
            with self.subTest(scales=scales):
                expected, expected_row = self.on_the_right(scales)
                try:
                    self.moves_from_the_left(scales, expected, expected_row)
                finally:
                    self.calc.kill()


def at(spot, scale):
    """A spot given in design pixels, in device pixels at a scale."""
    return [round(v * scale) for v in spot]


if __name__ == "__main__":
    unittest.main()
