#!/usr/bin/env python3
"""Draws every sprite of assets/sprites on one PNG sheet, enlarged, over a grey checker that shows
which pixels are transparent, and prints which sprite is where. For looking at the game's pictures
without starting the game: python3 tools/preview_sprites.py sheet.png [--scale 4] [--sprites DIR]

The file format is described in assets/sprites/README.md; the game's own reader is
platform/draw/PixelArt.cpp, and the game's tests check every file with it. This script only draws.
"""
import argparse
import pathlib
import struct
import sys
import zlib

COLUMNS = 8
GAP = 4  # sheet pixels between cells


def parse(path):
    """Returns (width, height, rows of (r, g, b, a)) or raises ValueError naming the line."""
    palette = {".": (0, 0, 0, 0)}
    lines = path.read_text().replace("\r\n", "\n").split("\n")
    number = 0
    while number < len(lines) and lines[number] != "":
        words = lines[number].split()
        if len(words) != 3 or words[0] != "palette" or len(words[1]) != 1:
            raise ValueError(f"{path.name} line {number + 1}: expected 'palette C #RRGGBB[AA]'")
        hex_digits = words[2][1:]
        if not words[2].startswith("#") or len(hex_digits) not in (6, 8):
            raise ValueError(f"{path.name} line {number + 1}: bad colour '{words[2]}'")
        channels = [int(hex_digits[i:i + 2], 16) for i in range(0, len(hex_digits), 2)]
        palette[words[1]] = tuple(channels + [255] * (4 - len(channels)))
        number += 1
    rows = lines[number + 1:]
    while rows and rows[-1] == "":
        rows.pop()
    if not rows:
        raise ValueError(f"{path.name}: no pixel rows")
    width = len(rows[0])
    pixels = []
    for offset, row in enumerate(rows):
        if len(row) != width or any(c not in palette for c in row):
            raise ValueError(f"{path.name} line {number + 2 + offset}: ragged row or unknown character")
        pixels.append([palette[c] for c in row])
    return width, len(rows), pixels


def write_png(path, width, height, rgb_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(row) for row in rgb_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def main():
    here = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", type=pathlib.Path)
    parser.add_argument("--scale", type=int, default=4)
    parser.add_argument("--sprites", type=pathlib.Path, default=here / "assets" / "sprites")
    args = parser.parse_args()

    sprites = []
    for path in sorted(args.sprites.glob("*.txt")):
        try:
            sprites.append((path.stem, parse(path)))
        except ValueError as problem:
            print(f"skipped: {problem}", file=sys.stderr)
    if not sprites:
        sys.exit(f"no sprites in {args.sprites}")

    cell_w = max(w for _, (w, _, _) in sprites) * args.scale + GAP
    cell_h = max(h for _, (_, h, _) in sprites) * args.scale + GAP
    rows_of_cells = (len(sprites) + COLUMNS - 1) // COLUMNS
    sheet_w, sheet_h = cell_w * min(COLUMNS, len(sprites)), cell_h * rows_of_cells
    sheet = [[(160, 160, 160) if ((x // 8) + (y // 8)) % 2 else (110, 110, 110) for x in range(sheet_w)]
             for y in range(sheet_h)]

    for index, (name, (width, height, pixels)) in enumerate(sprites):
        left, top = (index % COLUMNS) * cell_w, (index // COLUMNS) * cell_h
        print(f"row {index // COLUMNS + 1}, column {index % COLUMNS + 1}: {name} ({width}x{height})")
        for y in range(height * args.scale):
            for x in range(width * args.scale):
                r, g, b, a = pixels[y // args.scale][x // args.scale]
                under = sheet[top + y][left + x]
                sheet[top + y][left + x] = tuple((c * a + u * (255 - a)) // 255 for c, u in zip((r, g, b), under))

    write_png(args.output, sheet_w, sheet_h, [[c for pixel in row for c in pixel] for row in sheet])
    print(f"wrote {args.output} ({sheet_w}x{sheet_h})")


if __name__ == "__main__":
    main()
