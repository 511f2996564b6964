#!/usr/bin/python3
"""A contact sheet of generated pictures: contact_sheet.py ASSET_ROOT OUT.png [PATH_PREFIX] [CELL]

Every PNG under ASSET_ROOT whose relative path starts with PATH_PREFIX, shrunk to fit a cell (never
enlarged), on a checkerboard so transparency shows, with its path and size below.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont


def main(argv):
    root, out = argv[1], argv[2]
    prefix = argv[3] if len(argv) > 3 else ""
    cell = int(argv[4]) if len(argv) > 4 else 160
    paths = []
    for base, _, files in os.walk(root):
        for f in files:
            rel = os.path.relpath(os.path.join(base, f), root)
            if f.endswith(".png") and rel.startswith(prefix):
                paths.append(rel)
    paths.sort()
    cols = max(1, min(len(paths), 1600 // (cell + 8)))
    rows = (len(paths) + cols - 1) // cols
    label_h = 24
    sheet = Image.new("RGBA", (cols * (cell + 8) + 8, rows * (cell + label_h + 8) + 8), (60, 60, 60, 255))
    d = ImageDraw.Draw(sheet)
    try:
        fnt = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf", 10)
    except OSError:
        fnt = ImageFont.load_default()
    for i, rel in enumerate(paths):
        x = 8 + (i % cols) * (cell + 8)
        y = 8 + (i // cols) * (cell + label_h + 8)
        for cy in range(0, cell, 8):
            for cx in range(0, cell, 8):
                shade = 90 if (cx // 8 + cy // 8) % 2 else 120
                d.rectangle([x + cx, y + cy, x + cx + 7, y + cy + 7], fill=(shade, shade, shade, 255))
        im = Image.open(os.path.join(root, rel)).convert("RGBA")
        size = im.size
        k = min(1.0, cell / im.size[0], cell / im.size[1])
        if k < 1.0:
            im = im.resize((max(1, int(im.size[0] * k)), max(1, int(im.size[1] * k))), Image.LANCZOS)
        sheet.alpha_composite(im, (x + (cell - im.size[0]) // 2, y + (cell - im.size[1]) // 2))
        name = rel[len(prefix):] if prefix else rel
        d.text((x, y + cell + 1), name[-32:], font=fnt, fill=(255, 255, 255, 255))
        d.text((x, y + cell + 12), "%dx%d" % size, font=fnt, fill=(200, 200, 160, 255))
    sheet.convert("RGB").save(out)


if __name__ == "__main__":
    main(sys.argv)
