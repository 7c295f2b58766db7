#!/usr/bin/env python3
# Draws the program icon (a small calculator strip) into the folder given as argument: as
# zephcalc-<size>.png at every size of the icon theme, and as zephcalc.svg for any other.
# Shapes are laid out on a 16 x 16 grid so that every edge falls on whole pixels at 16, 32,
# 48 and the larger multiples; each pixel is averaged from 8 x 8 samples (4 x 4 from 64 up,
# where a pixel is a small part of a grid square).
import struct, zlib, sys

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

def png(path, w, h, px):
    raw = b''.join(b'\x00' + bytes(sum((list(p) for p in px[y*w:(y+1)*w]), [])) for y in range(h))
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    open(path, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
                           + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

def rrect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1): return False
        cx = min(max(x, x0 + r), x1 - r); cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside

# Rounded rectangles (left, top, right, bottom, corner radius) in sixteenths of the icon, with
# their colours, painted in order.
shapes = [
    ((0, 3, 16, 13, 1.5), (0x1f, 0x3b, 0x5c)),   # body edge
    ((1, 4, 15, 12, 0.8), (0x3d, 0x72, 0xa8)),   # body
    ((2, 5, 10, 8, 0), (0xff, 0xff, 0xff)),      # display
    ((5, 6, 9, 7, 0), (0x1f, 0x3b, 0x5c)),       # digits in the display
    ((2, 9, 4, 11, 0), (0xdf, 0xe6, 0xee)),      # keys
    ((5, 9, 7, 11, 0), (0xdf, 0xe6, 0xee)),
    ((8, 9, 10, 11, 0), (0xdf, 0xe6, 0xee)),
    ((11, 5, 15, 11, 0.5), (0xf0, 0x8a, 0x24)),  # equals key
    ((12, 6, 14, 7, 0), (0xff, 0xff, 0xff)),
    ((12, 9, 14, 10, 0), (0xff, 0xff, 0xff)),
]

def render(size, ss):
    tests = [(rrect(*box), colour) for box, colour in shapes]
    px = []
    for y in range(size):
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(ss):
                for sx in range(ss):
                    u = (x + (sx + 0.5) / ss) * 16 / size
                    v = (y + (sy + 0.5) / ss) * 16 / size
                    col = None
                    for inside, c in tests:
                        if inside(u, v): col = c
                    if col:
                        acc[0] += col[0]; acc[1] += col[1]; acc[2] += col[2]; acc[3] += 255
            n = ss * ss
            a = acc[3] // n
            if a == 0:
                px.append((0, 0, 0, 0))
            else:
                k = acc[3] / 255
                px.append((round(acc[0] / k), round(acc[1] / k), round(acc[2] / k), a))
    return px

def svg():
    rects = ''.join(
        f'  <rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}"'
        + (f' rx="{r:g}"' if r else '') + f' fill="#{c[0]:02x}{c[1]:02x}{c[2]:02x}"/>\n'
        for (x0, y0, x1, y1, r), c in shapes)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">\n'
            + rects + '</svg>\n')

for size in SIZES:
    png(f'{sys.argv[1]}/zephcalc-{size}.png', size, size, render(size, 8 if size < 64 else 4))
open(f'{sys.argv[1]}/zephcalc.svg', 'w').write(svg())
