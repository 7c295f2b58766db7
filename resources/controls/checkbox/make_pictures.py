#!/usr/bin/env python3
"""Draws the six 12 x 12 check-box pictures and writes them as PNG files next to this script,
and each of them at twice the size ("@2x") into the control tests' data, where they hold the
program's own drawing for other scales (src/controls/CheckBoxPictures.cpp, which follows the
same description) to these shapes.

The 12 x 12 tick is laid out pixel by pixel; at twice the size it is drawn from its centre line,
with the same colours at the stroke's edges. Frames, rings, dots and shading are shapes and
drawn at either size from the same description, in units of the 12 x 12 design.

Run it again after changing a picture; the PNG files are kept in the repository so that the
build needs no Python.
"""

import math
import os
import struct
import zlib

SIZE = 12
FRAME = 0x808080
WHITE = 0xFFFFFF
MARGIN = 0xE0E0E0  # outer margin of the round pictures; drawn as transparent

# The tick: a short stroke down from the left to the knee at (5, 8), a long one up to (9, 3).
TICK = [(9, 3), (8, 4), (9, 4), (3, 5), (7, 5), (8, 5), (2, 6), (3, 6), (4, 6), (6, 6),
        (7, 6), (4, 7), (5, 7), (6, 7), (5, 8)]
TICK_TAIL = (5, 9)
# The tick's centre line in design units (pixel centres at .5), and its stroke width.
TICK_LINE = [(2.6, 5.9), (5.5, 8.2), (9.6, 3.3)]
TICK_WIDTH = 1.5
SAMPLES = 4  # samples per device pixel and axis for shapes drawn at twice the size


def blank(colour, scale=1):
    return [[colour] * (SIZE * scale) for _ in range(SIZE * scale)]


def grey(level):
    level = max(0, min(255, int(round(level))))
    return level * 0x010101


def framed(interior, scale=1):
    """The interior in a frame one design pixel wide."""
    pic = blank(interior, scale)
    n = SIZE * scale
    for y in range(n):
        for x in range(n):
            if min(x, y, n - 1 - x, n - 1 - y) < scale:
                pic[y][x] = FRAME
    return pic


def blend(a, b, share):
    """Colour a with `share` (0..1) of colour b mixed in."""
    return sum(int(round(((a >> k) & 0xFF) * (1 - share) + ((b >> k) & 0xFF) * share)) << k
               for k in (16, 8, 0))


def coverage(scale, x, y, inside):
    """The share of device pixel (x, y) that lies inside a shape given in design units."""
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            hits += inside((x + (sx + 0.5) / SAMPLES) / scale, (y + (sy + 0.5) / SAMPLES) / scale)
    return hits / SAMPLES ** 2


def near_tick(u, v):
    for (x0, y0), (x1, y1) in zip(TICK_LINE, TICK_LINE[1:]):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy)))
        if math.hypot(u - x0 - t * dx, v - y0 - t * dy) <= TICK_WIDTH / 2:
            return True
    return False


def draw_tick_shape(pic, scale, full, background):
    n = SIZE * scale
    for y in range(scale, n - scale):
        for x in range(scale, n - scale):
            share = coverage(scale, x, y, near_tick)
            if share > 0:
                pic[y][x] = blend(background, full, share)


def draw_tick(pic, full, edge, tail):
    tick = set(TICK)
    for x, y in TICK:
        for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if (nx, ny) not in tick and 1 <= nx <= SIZE - 2 and 1 <= ny <= SIZE - 2:
                pic[ny][nx] = edge
    for x, y in TICK:
        pic[y][x] = full
    pic[TICK_TAIL[1]][TICK_TAIL[0]] = tail


def design_position(scale, x):
    """Where the centre of device pixel x lies in design pixels (pixel x at scale 1)."""
    return (x + 0.5) / scale - 0.5


def hook_set(scale=1):
    pic = framed(WHITE, scale)
    if scale == 1:
        draw_tick(pic, 0x2F2FFE, 0x8180FB, 0xC0BFFD)
    else:
        draw_tick_shape(pic, scale, 0x2F2FFE, WHITE)
    return pic


def hook_empty(scale=1):
    pic = framed(WHITE, scale)
    for y in range(scale, (SIZE - 1) * scale):
        for x in range(scale, (SIZE - 1) * scale):
            d = design_position(scale, x) + design_position(scale, y)
            if d >= 14:  # faint shading towards the lower right corner, 0xEE down to 0xCF
                pic[y][x] = grey(0xEE - (d - 14) * (0xEE - 0xCF) / 6)
    return pic


def hook_disabled(scale=1):
    pic = framed(0xF2F2F2, scale)
    n = SIZE * scale
    for y in range(scale, n - scale):
        for x in range(scale, n - scale):
            if min(x, y, n - 1 - x, n - 1 - y) < 2 * scale:
                pic[y][x] = WHITE
    if scale == 1:
        draw_tick(pic, FRAME, 0xC7C7C7, 0xC7C7C7)
    else:
        draw_tick_shape(pic, scale, FRAME, 0xF2F2F2)
    return pic


def ring(inside, lightest, scale=1):
    """An anti-aliased ring over pixels 1 to 10, darkest at the right and bottom."""
    pic = blank(MARGIN, scale)
    centre = SIZE / 2
    for y in range(SIZE * scale):
        for x in range(SIZE * scale):
            hits = 0
            inner = 0
            for sy in range(4):
                for sx in range(4):
                    r = math.hypot((x + (sx + 0.5) / 4) / scale - centre,
                                   (y + (sy + 0.5) / 4) / scale - centre)
                    if 4.0 <= r <= 5.0:
                        hits += 1
                    elif r < 4.0:
                        inner += 1
            share = hits / 16
            if inner >= 8:
                pic[y][x] = inside
            if share >= 0.2:
                dx, dy = (x + 0.5) / scale - centre, (y + 0.5) / scale - centre
                t = max(0.0, min(1.0, (dx + dy) / 10 + 0.5))
                shade = lightest - t * (lightest - 0x80)
                pic[y][x] = grey(lightest - share * (lightest - shade))
    return pic


def draw_dot(pic, scale, radius, colour, background):
    """A round dot in the middle, its edge pixels mixed with the background."""
    centre = SIZE / 2
    for y in range(SIZE * scale):
        for x in range(SIZE * scale):
            share = coverage(scale, x, y, lambda u, v: math.hypot(u - centre, v - centre) <= radius)
            if share > 0:
                pic[y][x] = blend(background, colour, share)


def circ_set(scale=1):
    pic = ring(WHITE, 0xD3, scale)
    if scale > 1:
        draw_dot(pic, scale, 3.0, 0x0000FF, WHITE)
        return pic
    for y in range(3, 9):
        for x in range(3, 9):
            if 4 <= x <= 7 and 4 <= y <= 7:
                pic[y][x] = 0x0000FF
            elif x in (3, 8) and y in (3, 8):
                pic[y][x] = 0x9494FF
            elif x in (4, 7) or y in (4, 7):
                pic[y][x] = 0x4C4CFF
            else:
                pic[y][x] = 0x0404FF
    return pic


def circ_empty(scale=1):
    return ring(WHITE, 0xD3, scale)


def circ_disabled(scale=1):
    pic = ring(MARGIN, 0xDE, scale)
    if scale > 1:
        draw_dot(pic, scale, 2.2, 0xC0C0C0, 0xDADADA)
        return pic
    for y in range(4, 8):
        for x in range(4, 8):
            edge_x, edge_y = x in (4, 7), y in (4, 7)
            pic[y][x] = grey(0xDA if edge_x and edge_y else 0xCD if edge_x or edge_y else 0xC0)
    return pic


def write_png(path, pic):
    """Writes 0xRRGGBB pixels as an 8-bit RGB PNG."""
    raw = b""
    for row in pic:
        raw += b"\x00" + bytes(b for c in row for b in (c >> 16, (c >> 8) & 0xFF, c & 0xFF))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", len(pic[0]), len(pic), 8, 2, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
    with open(path, "wb") as f:
        f.write(png + chunk(b"IEND", b""))


PICTURES = {
    "CB_HOOKSET": hook_set,
    "CB_HOOKLEER": hook_empty,
    "CB_HOOKNA": hook_disabled,
    "CB_CIRCSET": circ_set,
    "CB_CIRCLEER": circ_empty,
    "CB_CIRCNA": circ_disabled,
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    test_data = os.path.join(here, "..", "..", "..", "tests", "controls", "data")
    for name, draw in PICTURES.items():
        write_png(os.path.join(here, name + ".png"), draw())
        write_png(os.path.join(test_data, name + "@2x.png"), draw(2))
