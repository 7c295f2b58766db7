#!/usr/bin/env python3
"""Writes the doubled version of pixel pictures: for every PNG file given, a file of the same
name with "@2x" before the extension, twice as wide and high, for screens with two device
pixels per pixel.

Every pixel becomes a 2 x 2 block of its own colour, so straight edges stay where they were
and no colour is added. Staircases are the exception: where an edge steps by one pixel and
goes on stepping the same way (a slope, not the corner of a rectangle), the outer quarter of
the step takes the colour on the other side of the edge, so slopes step by half a pixel (the
rule of the Scale2x filter, limited to continuing slopes). Corners of rectangles and frames
keep their square corners.

The doubled files are kept in the repository; run the script again after changing a picture:
    make_doubled.py windows/glyphs/*.png windows/perslist/*.png
"""

import struct
import sys
import zlib


def read_png(path):
    """The picture as rows of (r, g, b) tuples (8-bit grey, RGB, palette; alpha ignored)."""
    with open(path, "rb") as file:
        data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, palette = 8, b"", None
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert interlace == 0, path
        elif tag == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[kind]
    bits = depth * channels
    stride = (width * bits + 7) // 8
    step = max(1, bits // 8)
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind_of_filter = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            up_left = previous[i - step] if i >= step else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind_of_filter == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind_of_filter == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind_of_filter == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + pred) & 0xFF
        previous = line
        row = []
        for x in range(width):
            if depth < 8:
                bit = x * depth
                value = (line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
                row.append(palette[value] if kind == 3 else (value * 255 // ((1 << depth) - 1),) * 3)
            else:
                sample = line[x * step:(x + 1) * step]
                if kind == 3:
                    row.append(palette[sample[0]])
                elif kind in (0, 4):
                    row.append((sample[0],) * 3)
                else:
                    row.append(tuple(sample[:3]))
        rows.append(row)
    return rows


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def doubled(rows):
    height, width = len(rows), len(rows[0])

    def at(x, y):
        # Outside the picture counts as more of its border.
        return rows[min(max(y, 0), height - 1)][min(max(x, 0), width - 1)]

    out = [[None] * (2 * width) for _ in range(2 * height)]
    for y in range(height):
        for x in range(width):
            p = at(x, y)
            # For each quarter (dx, dy): the neighbours across its two outer sides, the two
            # inner ones, and the pixels along the slope on either side.
            for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
                sx, sy = (-1 if dx == 0 else 1), (-1 if dy == 0 else 1)
                across_x, across_y = at(x + sx, y), at(x, y + sy)
                inner_x, inner_y = at(x - sx, y), at(x, y - sy)
                slope = at(x + sx, y - sy) == p or at(x - sx, y + sy) == p
                colour = p
                if across_x == across_y and across_x != inner_x and across_y != inner_y and slope:
                    colour = across_x
                out[2 * y + dy][2 * x + dx] = colour
    return out


if __name__ == "__main__":
    for path in sys.argv[1:]:
        if "@2x" in path:
            continue
        rows = doubled(read_png(path))
        # The buttons take the bottom-left pixel's colour as transparent in both versions.
        assert rows[-1][0] == read_png(path)[-1][0], path
        write_png(path[:-len(".png")] + "@2x.png", rows)
