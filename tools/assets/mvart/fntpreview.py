"""Draws text with a generated .fnt the way the game does (used for previews and the contact sheet)."""
import os
import re

from PIL import Image


def load(fnt_path):
    chars, common = {}, {}
    for line in open(fnt_path, encoding="utf-8"):
        kind = line.split(" ", 1)[0]
        fields = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', line))
        if kind == "common":
            common = {k: int(v) for k, v in fields.items()}
        elif kind == "page":
            page = Image.open(os.path.join(os.path.dirname(fnt_path), fields["file"].strip('"'))).convert("RGBA")
        elif kind == "char":
            chars[int(fields["id"])] = {k: int(v) for k, v in fields.items() if k != "id"}
    return common, page, chars


def draw(canvas, fnt_path, xy, text, colour=(255, 255, 255)):
    common, page, chars = load(fnt_path)
    x, y = xy
    for ch in text:
        c = chars.get(ord(ch), chars.get(ord("?")))
        if c["width"]:
            glyph = page.crop((c["x"], c["y"], c["x"] + c["width"], c["y"] + c["height"]))
            r, g, b, a = glyph.split()
            tint = Image.merge("RGBA", [r.point(lambda v, k=k: v * k // 255) for k in colour] + [a])
            canvas.alpha_composite(tint, (x + c["xoffset"], y + c["yoffset"]))
        x += c["xadvance"]
    return x
