"""The game's frame, button, bar and text style (see docs/art.md, "The look").

Stone: dark murk fill with a tarnished-gold bevelled rim (panels, navigation buttons).
Parchment: warm paper with a dark rim (buttons whose labels the game draws in dark colours, pages).
Selected buttons glow ember.
"""
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from mvart import draw, palette as P, sources

TITLE_FONT = "adf/OldaniaADFStd-Bold.otf"
BODY_FONT = "dejavu/DejaVuSansCondensed.ttf"
BODY_BOLD = "dejavu/DejaVuSansCondensed-Bold.ttf"

_font_cache = {}


def font(name, size):
    key = (name, size)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(sources.font(name), size)
    return _font_cache[key]


def title_font(size):
    return font(TITLE_FONT, size)


def body_font(size, bold=False):
    return font(BODY_BOLD if bold else BODY_FONT, size)


def _mask_round(w, h, r):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, w - 1, h - 1], r, fill=255)
    return m


def frame(w, h, fill_top, fill_bottom, rim=P.GOLD, rim_light=P.GOLD_LIGHT, rim_dark=P.GOLD_DARK,
          radius=4, seed=1, grain=8, alpha=255, rim_width=2):
    """A rounded, bevelled frame: INK outline, a two-tone metal rim, a gradient fill with grain."""
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius, fill=P.rgba(P.INK, alpha))
    d.rounded_rectangle([1, 1, w - 2, h - 2], max(0, radius - 1), fill=P.rgba(rim_dark, alpha))
    # the light half of the bevel: top and left
    light = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(light).rounded_rectangle([1, 1, w - 3, h - 3], max(0, radius - 1), fill=P.rgba(rim_light, alpha))
    im.alpha_composite(light)
    mid = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(mid).rounded_rectangle([2, 2, w - 3, h - 3], max(0, radius - 2), fill=P.rgba(rim, alpha))
    im.alpha_composite(mid)
    inset = 1 + rim_width
    iw, ih = w - 2 * inset, h - 2 * inset
    if iw > 0 and ih > 0:
        fill = draw.vgradient(iw, ih, fill_top, fill_bottom)
        if grain:
            fill = draw.grain(fill, seed, grain)
        fill.putalpha(_mask_round(iw, ih, max(0, radius - rim_width)).point(lambda v: v * alpha // 255))
        # inner shadow under the top rim
        fd = ImageDraw.Draw(fill)
        fd.line([(1, 0), (iw - 2, 0)], fill=P.rgba(P.INK, 110 * alpha // 255))
        im.paste(fill, (inset, inset), fill)
    return im


def stone_panel(w, h, seed=1, alpha=255, radius=5):
    return frame(w, h, P.MURK, P.MURK_DEEP, seed=seed, alpha=alpha, radius=radius)


def parchment_panel(w, h, seed=1, radius=4):
    return frame(w, h, P.mix(P.BONE, P.PARCHMENT, 0.3), P.PARCHMENT, rim=P.GOLD_DARK, rim_light=P.GOLD,
                 rim_dark=P.mix(P.GOLD_DARK, P.INK, 0.4), seed=seed, grain=12, radius=radius)


def button_base(w, h, selected=False, style="stone", seed=3):
    radius = min(6, h // 4)
    if style == "parchment":
        if selected:
            return frame(w, h, P.EMBER_LIGHT, P.mix(P.EMBER, P.PARCHMENT_DARK, 0.5), rim=P.GOLD_LIGHT,
                         rim_light=(255, 240, 200), rim_dark=P.GOLD, seed=seed, radius=radius,
                         rim_width=1 if h < 20 else 2)
        return frame(w, h, P.BONE, P.PARCHMENT, rim=P.GOLD_DARK, rim_light=P.GOLD,
                     rim_dark=P.mix(P.GOLD_DARK, P.INK, 0.4), seed=seed, radius=radius, grain=10,
                     rim_width=1 if h < 20 else 2)
    if selected:
        im = frame(w, h, P.mix(P.EMBER, P.EMBER_DARK, 0.25), P.EMBER_DARK, rim=P.GOLD_LIGHT,
                   rim_light=(255, 240, 200), rim_dark=P.GOLD, seed=seed, radius=radius,
                   rim_width=1 if h < 20 else 2)
    else:
        im = frame(w, h, P.MOSS, P.MURK_DARK, seed=seed, radius=radius, rim_width=1 if h < 20 else 2)
    # a glint along the top of the face
    d = ImageDraw.Draw(im)
    y = 3 if h >= 20 else 2
    d.line([(radius + 2, y), (w - radius - 3, y)], fill=(255, 255, 255, 40 if not selected else 70))
    return im


def text_size(text, fnt):
    box = fnt.getbbox(text)
    return box[2] - box[0], box[3] - box[1]


def draw_text(im, xy, text, fnt, fill=P.BONE, anchor="mm", outline=None, outline_width=1, shadow=None,
              spacing=2, align="center"):
    """Text on im; outline and shadow colours are RGBA or None."""
    d = ImageDraw.Draw(im)
    x, y = xy
    if shadow is not None:
        layer = Image.new("RGBA", im.size, (0, 0, 0, 0))
        ImageDraw.Draw(layer).multiline_text((x + 1, y + 1), text, font=fnt, fill=shadow, anchor=anchor,
                                             spacing=spacing, align=align)
        im.alpha_composite(layer.filter(ImageFilter.GaussianBlur(0.6)))
    if outline is not None:
        d.multiline_text((x, y), text, font=fnt, fill=P.rgba(fill) if len(fill) == 3 else fill, anchor=anchor,
                         stroke_width=outline_width, stroke_fill=outline, spacing=spacing, align=align)
    else:
        d.multiline_text((x, y), text, font=fnt, fill=P.rgba(fill) if len(fill) == 3 else fill, anchor=anchor,
                         spacing=spacing, align=align)


def fit_font(text, make, max_w, start, minimum=6):
    """The largest font from make(size) <= start whose text fits max_w."""
    size = start
    while size > minimum and text_size(text, make(size))[0] > max_w:
        size -= 1
    return make(size)


def button(w, h, label=None, selected=False, style="stone", size=None, seed=3, font_make=None):
    im = button_base(w, h, selected, style, seed)
    if label:
        make = font_make or (lambda s: body_font(s, bold=True))
        fnt = fit_font(label, make, w - 12, size or max(8, int(h * 0.55)))
        if style == "parchment":
            colour = P.INK if not selected else (40, 12, 0)
            draw_text(im, (w / 2, h / 2 + 0.5), label, fnt, fill=colour)
        else:
            colour = P.BONE if not selected else (255, 250, 235)
            draw_text(im, (w / 2, h / 2 + 0.5), label, fnt, fill=colour, shadow=(0, 0, 0, 200))
    return im


def gauge_frame(w, h):
    """The empty trough of a gauge: dark inset with a thin rim."""
    im = Image.new("RGBA", (w, h), P.rgba(P.INK))
    d = ImageDraw.Draw(im)
    d.rectangle([1, 1, w - 2, h - 2], fill=P.rgba(P.mix(P.MURK_DEEP, P.INK, 0.5)))
    d.line([(1, h - 1), (w - 1, h - 1)], fill=P.rgba(P.GOLD_DARK))
    d.line([(w - 1, 1), (w - 1, h - 1)], fill=P.rgba(P.GOLD_DARK))
    return im


def gauge_fill(w, h, base, light):
    """A gauge fill: light top edge, base body, darker bottom."""
    im = draw.vgradient(w, h, P.rgba(light), P.rgba(P.mix(base, P.INK, 0.35)))
    d = ImageDraw.Draw(im)
    if h >= 3:
        d.line([(0, 0), (w - 1, 0)], fill=P.rgba(P.mix(light, (255, 255, 255), 0.4)))
    return im


def vignette(im, strength=0.7):
    """Darkens the edges of a full picture."""
    w, h = im.size
    sw, sh = w // 8, h // 8
    mask = draw.radial(sw, sh, (sw / 2, sh / 2), max(sw, sh) * 0.75, (0, 0, 0, 0),
                       (0, 0, 0, int(255 * strength))).resize((w, h), Image.BICUBIC)
    out = im.copy()
    out.alpha_composite(mask)
    return out


def hour_bar():
    """The hour bar (90 x 24): the game writes the hour ("%3d", 20 px) from x 6 to about x 40, so x 4..55
    stays plain and the hourglass stands at the right end."""
    im = stone_panel(90, 24, seed=32, alpha=238, radius=4)
    d = ImageDraw.Draw(im)
    x0, x1 = 68, 78
    d.polygon([(x0, 5), (x1, 5), ((x0 + x1) / 2, 12)], fill=P.rgba(P.GOLD_LIGHT))
    d.polygon([(x0, 19), (x1, 19), ((x0 + x1) / 2, 12)], fill=P.rgba(P.GOLD))
    d.line([(x0 - 1, 4), (x1 + 1, 4)], fill=P.rgba(P.GOLD_DARK), width=2)
    d.line([(x0 - 1, 20), (x1 + 1, 20)], fill=P.rgba(P.GOLD_DARK), width=2)
    return im
