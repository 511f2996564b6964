"""Rendering a TrueType font into a text BMFont (.fnt + one .png page).

Glyphs are white (so a label can be tinted) with an optional one-pixel dark drop shadow that stays dark when
tinted. Advances are whole pixels and glyph boxes sit on the pixel grid, so text stays sharp when the game
scales it by a whole factor.
"""
import os

from PIL import Image, ImageDraw, ImageFont

from mvart import pixelfont

# Printable ASCII plus the few extra signs the game's texts use.
DEFAULT_CHARS = [chr(c) for c in range(32, 127)] + ["×", "°", "é", "…"]

SPACING = 2  # free pixels around every glyph on the page (no bleeding under linear filtering)


def _render_glyph(font, ch, mono, shadow):
    """Returns (image or None, xoffset, yoffset-from-ascender-top, xadvance)."""
    advance = int(round(font.getlength(ch)))
    box = font.getbbox(ch)
    if box[2] <= box[0] or box[3] <= box[1]:
        return None, 0, 0, advance
    x0, y0, x1, y1 = box
    extra = 1 if shadow else 0
    w, h = x1 - x0 + extra, y1 - y0 + extra
    mask = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(mask)
    draw.fontmode = "1" if mono else "L"
    draw.text((-x0, -y0), ch, font=font, fill=255)
    glyph = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if shadow:
        dark = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        dark.paste((8, 6, 12, 170), (1, 1), mask.crop((0, 0, w - 1, h - 1)))
        glyph = Image.alpha_composite(glyph, dark)
    white = Image.new("RGBA", (w, h), (255, 255, 255, 0))
    white.putalpha(mask)
    glyph = Image.alpha_composite(glyph, white)
    return glyph, x0, y0, advance


def _pack(glyphs, width):
    """Shelf packing; returns positions and the page height (a power of two)."""
    x, y, shelf = SPACING, SPACING, 0
    pos = {}
    for ch, img in sorted(glyphs.items(), key=lambda kv: -kv[1].size[1]):
        w, h = img.size
        if x + w + SPACING > width:
            x, y, shelf = SPACING, y + shelf + SPACING, 0
        pos[ch] = (x, y)
        x += w + SPACING
        shelf = max(shelf, h)
    need = y + shelf + SPACING
    height = 16
    while height < need:
        height *= 2
    return pos, height


def write_font(out_dir, name, ttf_path, em, line_height, mono=False, shadow=True, chars=None,
               fixed_advance=None, face=None, raise_by=0):
    """Writes <out_dir>/<name>.fnt and <out_dir>/<name>.png; raise_by lifts the glyphs (a tall face in a short cell)."""
    chars = chars or DEFAULT_CHARS
    font = ImageFont.truetype(ttf_path, em)
    ascent, descent = font.getmetrics()
    top_pad = max(0, (line_height - (ascent + descent)) // 2) - raise_by
    base = top_pad + ascent
    rendered, glyphs = {}, {}
    for ch in chars:
        img, xo, yo, adv = _render_glyph(font, ch, mono, shadow)
        if fixed_advance is not None:
            if img is not None:
                xo = (fixed_advance - (img.size[0] - (1 if shadow else 0))) // 2
            adv = fixed_advance
        rendered[ch] = (img, xo, yo + top_pad, adv)
        if img is not None:
            glyphs[ch] = img
    face = face or font.getname()[0]
    _write(out_dir, name, chars, rendered, glyphs, line_height, base, face, smooth=not mono,
           width=256 if em < 24 else 512)


def write_pixel_font(out_dir, name, face="Murkvale Pixel", chars=None):
    """Writes the hand-drawn 10-pixel font (mvart.pixelfont) as <out_dir>/<name>.fnt and .png."""
    chars = chars or DEFAULT_CHARS
    rendered, glyphs = {}, {}
    for ch in chars:
        img, yo, adv = pixelfont.glyph(ch)
        rendered[ch] = (img, 0, yo, adv)
        if img is not None:
            glyphs[ch] = img
    _write(out_dir, name, chars, rendered, glyphs, pixelfont.LINE_HEIGHT, pixelfont.BASE, face, smooth=False, width=256)


def _write(out_dir, name, chars, rendered, glyphs, line_height, base, face, smooth, width):
    """Packs the glyphs into one page and writes the page PNG and the text .fnt beside it."""
    pos, height = _pack(glyphs, width)
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for ch, img in glyphs.items():
        page.paste(img, pos[ch])
    png_name = name + ".png"
    page.save(os.path.join(out_dir, png_name), optimize=True)

    lines = [
        'info face="%s" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=%d aa=1 '
        'padding=0,0,0,0 spacing=%d,%d' % (face, line_height, 1 if smooth else 0, SPACING, SPACING),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" % (line_height, base, width, height),
        'page id=0 file="%s"' % png_name,
        "chars count=%d" % len(rendered),
    ]
    for ch in chars:
        img, xo, yo, adv = rendered[ch]
        if img is None:
            x = y = w = h = 0
        else:
            (x, y), (w, h) = pos[ch], img.size
        lines.append("char id=%-5d x=%-5d y=%-5d width=%-5d height=%-5d xoffset=%-5d yoffset=%-5d "
                     "xadvance=%-5d page=0  chnl=15" % (ord(ch), x, y, w, h, xo, yo, adv))
    lines.append("kernings count=0")
    with open(os.path.join(out_dir, name + ".fnt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
