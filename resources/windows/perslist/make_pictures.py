#!/usr/bin/env python3
"""Draws the three 20 x 20 tool-bar pictures of the log window and writes them as PNG files
next to this script.

The bottom-left pixel's colour (fuchsia) is drawn as transparent by the buttons. Run the
script again after changing a picture; the PNG files are kept in the repository so that the
build needs no Python.
"""

import os
import struct
import zlib

SIZE = 20
CLEAR = 0xFF00FF
BLACK = 0x000000
DARK = 0x404040
RED = 0xD00000
FOLDER = 0xF0C040
FOLDER_EDGE = 0x906000
FOLDER_LIGHT = 0xFFE890
PAPER = 0xFFFFFF
PAPER_EDGE = 0x606060
LINE = 0x8080A0
GREEN = 0x109010


def blank():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def put(pic, x, y, colour):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        pic[y][x] = colour


def rect(pic, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(pic, x, y, colour)


def frame(pic, x0, y0, x1, y1, colour):
    for x in range(x0, x1 + 1):
        put(pic, x, y0, colour)
        put(pic, x, y1, colour)
    for y in range(y0, y1 + 1):
        put(pic, x0, y, colour)
        put(pic, x1, y, colour)


def bracket(pic, x, open_left):
    """A square bracket from row 3 to row 16, two pixels thick."""
    rect(pic, x, 3, x + 1, 16, BLACK)
    foot = range(x + 2, x + 4) if open_left else range(x - 2, x)
    for fx in foot:
        rect(pic, fx, 3, fx, 4, BLACK)
        rect(pic, fx, 15, fx, 16, BLACK)


def remove_note():
    """'[x]': the precision note in brackets, crossed out in red."""
    pic = blank()
    bracket(pic, 2, True)
    bracket(pic, 16, False)
    for i in range(8):
        for d in (0, 1):
            put(pic, 6 + i + d, 6 + i, RED)
            put(pic, 13 - i + d, 6 + i, RED)
    return pic


def folder(pic, top):
    """A closed folder from row `top` to row 17 with its tab on the left."""
    rect(pic, 2, top, 8, top + 1, FOLDER_EDGE)
    rect(pic, 3, top + 1, 7, top + 1, FOLDER)
    rect(pic, 1, top + 2, 18, 17, FOLDER)
    frame(pic, 1, top + 2, 18, 17, FOLDER_EDGE)
    rect(pic, 2, top + 3, 17, top + 3, FOLDER_LIGHT)


def open_file():
    """A text sheet coming out of a folder."""
    pic = blank()
    folder(pic, 7)
    rect(pic, 5, 1, 14, 12, PAPER)
    frame(pic, 5, 1, 14, 12, PAPER_EDGE)
    for y in (3, 5, 7, 9):
        rect(pic, 7, y, 12, y, LINE)
    # The folder's front flap lies over the sheet's lower part.
    rect(pic, 1, 11, 18, 17, FOLDER)
    frame(pic, 1, 11, 18, 17, FOLDER_EDGE)
    rect(pic, 2, 12, 17, 12, FOLDER_LIGHT)
    return pic


def explorer():
    """The lists folder with a green arrow pointing into it."""
    pic = blank()
    folder(pic, 6)
    rect(pic, 9, 0, 10, 8, GREEN)
    for i in range(4):
        rect(pic, 6 + i, 6 + i, 13 - i, 6 + i, GREEN)
    rect(pic, 5, 12, 14, 13, DARK)
    return pic


def write_png(path, pic):
    raw = b"".join(
        b"\x00" + b"".join(struct.pack(">BBB", c >> 16, (c >> 8) & 0xFF, c & 0xFF) for c in row)
        for row in pic)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, pic in (("remove_note", remove_note()), ("open_file", open_file()),
                      ("explorer", explorer())):
        assert pic[SIZE - 1][0] == CLEAR, name
        write_png(os.path.join(here, name + ".png"), pic)
