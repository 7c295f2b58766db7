#!/usr/bin/env python3
"""Draws the six 12 x 12 check-box pictures and writes them as PNG files next to this script.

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


def blank(colour):
    return [[colour] * SIZE for _ in range(SIZE)]


def grey(level):
    level = max(0, min(255, int(round(level))))
    return level * 0x010101


def framed(interior):
    pic = blank(interior)
    for i in range(SIZE):
        pic[0][i] = pic[SIZE - 1][i] = pic[i][0] = pic[i][SIZE - 1] = FRAME
    return pic


def draw_tick(pic, full, edge, tail):
    tick = set(TICK)
    for x, y in TICK:
        for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            if (nx, ny) not in tick and 1 <= nx <= SIZE - 2 and 1 <= ny <= SIZE - 2:
                pic[ny][nx] = edge
    for x, y in TICK:
        pic[y][x] = full
    pic[TICK_TAIL[1]][TICK_TAIL[0]] = tail


def hook_set():
    pic = framed(WHITE)
    draw_tick(pic, 0x2F2FFE, 0x8180FB, 0xC0BFFD)
    return pic


def hook_empty():
    pic = framed(WHITE)
    for y in range(1, SIZE - 1):
        for x in range(1, SIZE - 1):
            d = x + y
            if d >= 14:  # faint shading towards the lower right corner, 0xEE down to 0xCF
                pic[y][x] = grey(0xEE - (d - 14) * (0xEE - 0xCF) / 6)
    return pic


def hook_disabled():
    pic = framed(0xF2F2F2)
    for i in range(1, SIZE - 1):
        pic[1][i] = pic[SIZE - 2][i] = pic[i][1] = pic[i][SIZE - 2] = WHITE
    draw_tick(pic, FRAME, 0xC7C7C7, 0xC7C7C7)
    return pic


def ring(inside, lightest):
    """An anti-aliased ring over pixels 1 to 10, darkest at the right and bottom."""
    pic = blank(MARGIN)
    centre = SIZE / 2
    for y in range(SIZE):
        for x in range(SIZE):
            hits = 0
            inner = 0
            for sy in range(4):
                for sx in range(4):
                    r = math.hypot(x + (sx + 0.5) / 4 - centre, y + (sy + 0.5) / 4 - centre)
                    if 4.0 <= r <= 5.0:
                        hits += 1
                    elif r < 4.0:
                        inner += 1
            coverage = hits / 16
            if inner >= 8:
                pic[y][x] = inside
            if coverage >= 0.2:
                dx, dy = x + 0.5 - centre, y + 0.5 - centre
                t = max(0.0, min(1.0, (dx + dy) / 10 + 0.5))
                shade = lightest - t * (lightest - 0x80)
                pic[y][x] = grey(lightest - coverage * (lightest - shade))
    return pic


def circ_set():
    pic = ring(WHITE, 0xD3)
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


def circ_empty():
    return ring(WHITE, 0xD3)


def circ_disabled():
    pic = ring(MARGIN, 0xDE)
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

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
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
    for name, draw in PICTURES.items():
        write_png(os.path.join(here, name + ".png"), draw())
