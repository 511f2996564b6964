#!/usr/bin/python3
"""A test strip of a bitmap font: font_strip.py ASSET_ROOT OUT.png [FONT ...]

Every printable ASCII character and the extra signs, plus a sample line, drawn with each font (default
10px and the 10 x 10 font) the way the game draws them, at scale 1 beside the same strip at scale 2, on a
murk panel, so a glyph that reads wrong at its real size shows at once.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image  # noqa: E402

from mvart import bmfont, fntpreview, palette as P  # noqa: E402

SAMPLE = "Restores 80 HP. Poisoned: x4 (max 9) Lv.12 - 1/3"


def main(argv):
    root, out = argv[1], argv[2]
    fonts = argv[3:] or ["10px", "resul_table_10x10_font"]
    chars = "".join(bmfont.DEFAULT_CHARS)
    lines = [chars[i:i + 34] for i in range(0, len(chars), 34)] + [SAMPLE]
    blocks = []
    for name in fonts:
        path = os.path.join(root, "Font", name + ".fnt")
        common, _, glyphs = fntpreview.load(path)
        step = common["lineHeight"] + 3
        width = max(sum(glyphs.get(ord(c), glyphs[ord("?")])["xadvance"] for c in line) for line in lines) + 8
        im = Image.new("RGBA", (width, step * len(lines) + 6), P.rgba(P.MURK_DARK))
        for i, line in enumerate(lines):
            fntpreview.draw(im, path, (4, 3 + i * step), line, P.BONE)
        blocks.append(im)
    w = max(b.size[0] for b in blocks)
    h = sum(b.size[1] for b in blocks)
    strip = Image.new("RGBA", (w * 3, h * 2), P.rgba(P.INK))
    y = 0
    for b in blocks:
        strip.alpha_composite(b, (0, y))
        strip.alpha_composite(b.resize((b.size[0] * 2, b.size[1] * 2), Image.NEAREST), (w, y * 2))
        y += b.size[1]
    strip.convert("RGB").save(out)


if __name__ == "__main__":
    main(sys.argv)
