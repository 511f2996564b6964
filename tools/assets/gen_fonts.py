#!/usr/bin/python3
"""Bitmap fonts of the game: Font/10px (hand-drawn, mvart/pixelfont.py), 20px, 30px, 40px and the result
table's 10 x 10 font (rendered from DejaVu)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mvart import bmfont, sources  # noqa: E402

# name, font file, em size, line height, monochrome hinting, drop shadow, fixed advance, raise
FONTS = [
    ("20px", "dejavu/DejaVuSansCondensed-Bold.ttf", 16, 20, False, True, None, 0),
    ("30px", "dejavu/DejaVuSansCondensed-Bold.ttf", 24, 30, False, True, None, 0),
    ("40px", "dejavu/DejaVuSansCondensed-Bold.ttf", 33, 40, False, True, None, 0),
    ("resul_table_10x10_font", "dejavu/DejaVuSansMono-Bold.ttf", 13, 10, True, False, 10, 3),
]


def main(out_root):
    out = os.path.join(out_root, "Font")
    os.makedirs(out, exist_ok=True)
    bmfont.write_pixel_font(out, "10px")
    for name, ttf, em, lh, mono, shadow, fixed, lift in FONTS:
        bmfont.write_font(out, name, sources.font(ttf), em, lh, mono=mono, shadow=shadow, fixed_advance=fixed, raise_by=lift)


if __name__ == "__main__":
    main(sys.argv[1])
