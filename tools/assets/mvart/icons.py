"""Small map icons (20 x 20) for the minimap and the tutorial: one silhouette on a round token."""
from PIL import ImageDraw

from mvart import draw, palette as P


def _token(d, k, size, colour):
    s = size * k
    d.ellipse([k, k, s - k - 1, s - k - 1], fill=P.rgba(P.INK))
    d.ellipse([2 * k, 2 * k, s - 2 * k - 1, s - 2 * k - 1], fill=P.rgba(colour))


def _skull(d, k, c, col, crown=False):
    x, y = c
    d.ellipse([x - 5 * k, y - 6 * k, x + 5 * k, y + 3 * k], fill=col)
    d.rectangle([x - 3 * k, y + 1 * k, x + 3 * k, y + 5 * k], fill=col)
    d.ellipse([x - 4 * k, y - 3 * k, x - 1 * k, y + 0 * k], fill=P.rgba(P.INK))
    d.ellipse([x + 1 * k, y - 3 * k, x + 4 * k, y + 0 * k], fill=P.rgba(P.INK))
    for i in (-2, 0, 2):
        d.line([(x + i * k, y + 3 * k), (x + i * k, y + 5 * k)], fill=P.rgba(P.INK), width=k // 2 or 1)
    if crown:
        d.polygon([(x - 5 * k, y - 5 * k), (x - 5 * k, y - 9 * k), (x - 2.5 * k, y - 6.5 * k), (x, y - 9.5 * k),
                   (x + 2.5 * k, y - 6.5 * k), (x + 5 * k, y - 9 * k), (x + 5 * k, y - 5 * k)],
                  fill=P.rgba(P.GOLD_LIGHT))


def icon(kind, size=20):
    k = draw.SS
    im = draw.big(size, size)
    d = ImageDraw.Draw(im)
    c = (size * k / 2, size * k / 2 + 0.5 * k)
    x, y = c
    if kind == "mob":
        _token(d, k, size, P.BLOOD)
        _skull(d, k, c, P.rgba(P.BONE))
    elif kind == "boss":
        _token(d, k, size, (96, 40, 120))
        _skull(d, k, (x, y + 1.5 * k), P.rgba(P.BONE), crown=True)
    elif kind == "trap":
        _token(d, k, size, P.GOLD_DARK)
        for i in (-4, 0, 4):
            d.polygon([(x + (i - 2.5) * k, y + 5 * k), (x + i * k, y - 6 * k), (x + (i + 2.5) * k, y + 5 * k)],
                      fill=P.rgba(P.MIST))
        d.rectangle([x - 7 * k, y + 4 * k, x + 7 * k, y + 6 * k], fill=P.rgba(P.INK))
    elif kind == "item":
        _token(d, k, size, P.MOSS)
        d.rectangle([x - 6 * k, y - 3 * k, x + 6 * k, y + 5 * k], fill=(120, 76, 36, 255))
        d.pieslice([x - 6 * k, y - 8 * k, x + 6 * k, y + 2 * k], 180, 360, fill=(150, 96, 46, 255))
        d.rectangle([x - 6 * k, y - 3.5 * k, x + 6 * k, y - 2 * k], fill=P.rgba(P.GOLD_LIGHT))
        d.rectangle([x - 1 * k, y - 3 * k, x + 1 * k, y + 1 * k], fill=P.rgba(P.GOLD_LIGHT))
    elif kind == "escape":
        _token(d, k, size, (60, 100, 130))
        d.polygon([(x - 6 * k, y - 2 * k), (x + 1 * k, y - 2 * k), (x + 1 * k, y - 6 * k), (x + 7 * k, y),
                   (x + 1 * k, y + 6 * k), (x + 1 * k, y + 2 * k), (x - 6 * k, y + 2 * k)], fill=P.rgba(P.BONE))
    elif kind == "entrance":
        _token(d, k, size, (40, 120, 70))
        d.rectangle([x - 5 * k, y - 4 * k, x + 5 * k, y + 6 * k], fill=P.rgba(P.INK))
        d.pieslice([x - 5 * k, y - 9 * k, x + 5 * k, y + 1 * k], 180, 360, fill=P.rgba(P.INK))
        d.polygon([(x, y - 5 * k), (x + 4 * k, y), (x + 1.5 * k, y), (x + 1.5 * k, y + 5 * k),
                   (x - 1.5 * k, y + 5 * k), (x - 1.5 * k, y), (x - 4 * k, y)], fill=P.rgba(P.EXP_LIGHT))
    elif kind == "exit":
        _token(d, k, size, P.GOLD)
        for i in range(4):  # stairs going down to the right
            d.rectangle([x + (-6 + 3 * i) * k, y + (-5 + 3 * i) * k, x + 6 * k, y + (-3 + 3 * i) * k],
                        fill=P.rgba(P.INK))
    elif kind == "cross":
        _token(d, k, size, P.BONE)
        d.rectangle([x - 6 * k, y - 2 * k, x + 6 * k, y + 2 * k], fill=P.rgba(P.BLOOD))
        d.rectangle([x - 2 * k, y - 6 * k, x + 2 * k, y + 6 * k], fill=P.rgba(P.BLOOD))
    elif kind == "mug":
        _token(d, k, size, P.GOLD_DARK)
        d.rectangle([x - 5 * k, y - 5 * k, x + 3 * k, y + 6 * k], fill=(150, 96, 46, 255))
        d.ellipse([x - 6 * k, y - 8 * k, x + 4 * k, y - 3 * k], fill=P.rgba(P.BONE))
        d.arc([x + 1 * k, y - 3 * k, x + 8 * k, y + 4 * k], 270, 90, fill=(150, 96, 46, 255), width=2 * k)
    else:
        raise ValueError(kind)
    return draw.small(im, size, size)


KINDS = ["mob", "trap", "item", "boss", "escape", "entrance", "exit"]
