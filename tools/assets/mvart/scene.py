"""Procedural backdrops: the murky valley at dusk, stone halls, dungeon depths."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from mvart import draw, palette as P


def ridge(w, base_y, rough, rng, octaves=6):
    """A mountain ridge line by midpoint displacement: list of y for x = 0..w."""
    n = 1 << octaves
    pts = [base_y + rng.uniform(-rough, rough) for _ in range(2)]
    amp = rough
    while len(pts) < n + 1:
        nxt = []
        for a, b in zip(pts, pts[1:]):
            nxt += [a, (a + b) / 2 + rng.uniform(-amp, amp)]
        nxt.append(pts[-1])
        pts = nxt
        amp *= 0.55
    return [pts[int(x / w * n)] + (pts[min(n, int(x / w * n) + 1)] - pts[int(x / w * n)]) * ((x / w * n) % 1)
            for x in range(w + 1)]


def fill_below(im, ys, colour):
    d = ImageDraw.Draw(im)
    w, h = im.size
    d.polygon([(0, h)] + [(x, ys[x]) for x in range(w + 1)] + [(w, h)], fill=colour)


def fog_band(im, y, height, alpha, colour=P.MIST, seed=0):
    w, h = im.size
    band = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(band)
    rng = random.Random(seed)
    for _ in range(18):
        cx = rng.uniform(-40, w + 40)
        rw = rng.uniform(60, 180)
        rh = height * rng.uniform(0.5, 1.0)
        d.ellipse([cx - rw, y - rh / 2, cx + rw, y + rh / 2], fill=P.rgba(colour, alpha))
    im.alpha_composite(band.filter(ImageFilter.GaussianBlur(height / 2.5)))


def dead_tree(d, x, ground, height, rng, colour):
    """A crooked leafless tree as branching lines."""
    def branch(x0, y0, angle, length, width, depth):
        x1 = x0 + math.cos(angle) * length
        y1 = y0 - math.sin(angle) * length
        d.line([(x0, y0), (x1, y1)], fill=colour, width=max(1, int(width)))
        if depth > 0:
            for da in (-rng.uniform(0.3, 0.7), rng.uniform(0.3, 0.7)):
                branch(x1, y1, angle + da, length * rng.uniform(0.55, 0.75), width * 0.65, depth - 1)
    branch(x, ground, math.pi / 2 + rng.uniform(-0.15, 0.15), height * 0.45, max(2, height / 14), 4)


def valley(w=480, h=320, seed=7, moon=True, village=True, hide_village=False):
    """The Murkvale at dusk: moonlit sky, layered ridges in fog, a river, dead trees in front.
    hide_village leaves the village out but keeps the rest exactly as with it (the same random draws)."""
    rng = random.Random(seed)
    im = draw.vgradient(w, h, (18, 30, 44, 255), (70, 70, 84, 255))
    horizon = int(h * 0.62)
    sky = draw.vgradient(w, horizon, (12, 20, 34, 255), (92, 84, 96, 255))
    im.paste(sky, (0, 0))
    d = ImageDraw.Draw(im)
    for _ in range(70):  # stars, fewer near the horizon
        x, y = rng.randrange(w), int(rng.random() ** 1.8 * horizon * 0.8)
        v = rng.randint(120, 230)
        d.point((x, y), fill=(v, v, min(255, v + 20), 255))
    if moon:
        mx, my, mr = int(w * 0.74), int(h * 0.2), 17
        halo = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(halo).ellipse([mx - mr * 3, my - mr * 3, mx + mr * 3, my + mr * 3], fill=(200, 210, 190, 60))
        im.alpha_composite(halo.filter(ImageFilter.GaussianBlur(18)))
        d = ImageDraw.Draw(im)
        d.ellipse([mx - mr, my - mr, mx + mr, my + mr], fill=(226, 228, 204, 255))
        d.ellipse([mx - mr + 7, my - mr - 3, mx + mr + 7, my + mr - 3], fill=(0, 0, 0, 0))
        # the bite of the crescent shows sky again
        crescent_bite = sky.crop((mx - mr + 7, my - mr - 3, mx + mr + 8, my + mr - 2))
        bite_mask = Image.new("L", crescent_bite.size, 0)
        ImageDraw.Draw(bite_mask).ellipse([0, 0, 2 * mr, 2 * mr], fill=255)
        im.paste(crescent_bite, (mx - mr + 7, my - mr - 3), bite_mask)
    layers = [
        (horizon - 70, 38, (44, 52, 66, 255)),
        (horizon - 38, 30, (36, 50, 56, 255)),
        (horizon - 10, 22, (28, 44, 44, 255)),
    ]
    for i, (base, rough, colour) in enumerate(layers):
        fill_below(im, ridge(w, base, rough, rng), colour)
        fog_band(im, base + 18, 26, 70 - i * 10, seed=seed + i)
    if village:
        d = ImageDraw.Draw(Image.new("RGBA", (w, h)) if hide_village else im)
        vx = int(w * 0.30)
        vy = horizon + 2
        for k in range(9):  # a huddle of roofs with lit windows
            x = vx + k * 9 + rng.randint(-2, 2)
            hh = rng.randint(6, 11)
            d.polygon([(x - 5, vy), (x - 5, vy - hh), (x, vy - hh - 5), (x + 5, vy - hh), (x + 5, vy)],
                      fill=(20, 28, 30, 255))
            if rng.random() < 0.7:
                d.rectangle([x - 1, vy - hh + 3, x, vy - hh + 4], fill=P.rgba(P.EMBER_LIGHT))
        d.rectangle([vx + 36, vy - 26, vx + 40, vy], fill=(20, 28, 30, 255))  # the bell tower
        d.polygon([(vx + 35, vy - 26), (vx + 38, vy - 34), (vx + 41, vy - 26)], fill=(20, 28, 30, 255))
    # ground and the river winding towards the viewer
    ground = ridge(w, horizon + 14, 6, rng)
    fill_below(im, ground, (22, 34, 30, 255))
    river = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    rd = ImageDraw.Draw(river)
    for y in range(horizon + 8, h):
        t = (y - horizon) / (h - horizon)
        cx = w * 0.55 + math.sin(t * 3.2 + 0.6) * w * 0.16
        half = 2 + t * t * 46
        rd.line([(cx - half - 2, y), (cx + half + 2, y)], fill=(14, 22, 22, 200))  # dark banks
        rd.line([(cx - half, y), (cx + half, y)], fill=(30 + int(30 * (1 - t)), 48 + int(30 * (1 - t)), 62, 240))
        if rng.random() < 0.45:  # moonlit ripples
            a = rng.uniform(-0.8, 0.6) * half
            rd.line([(cx + a, y), (cx + a + rng.uniform(2, 6 + half * 0.3), y)], fill=(200, 208, 184, 120))
    im.alpha_composite(river)
    fog_band(im, horizon + 22, 30, 80, seed=seed + 10)
    d = ImageDraw.Draw(im)
    for x in (18, 62, 430, 462):  # dead trees framing the picture
        dead_tree(d, x + rng.randint(-6, 6), h, rng.randint(110, 170), rng, (12, 16, 18, 255))
    fill_below(im, ridge(w, h - 14, 8, rng), (12, 16, 18, 255))
    return draw.grain(draw.vignette_rgba(im, 0.65), seed, 3)


def stone_wall(w, h, seed=3, base=(46, 52, 54), mortar=(20, 24, 26), brick=(34, 16)):
    """A wall of irregular stone blocks."""
    rng = random.Random(seed)
    im = Image.new("RGBA", (w, h), P.rgba(mortar))
    d = ImageDraw.Draw(im)
    bw, bh = brick
    for row, y in enumerate(range(0, h, bh)):
        off = (row % 2) * bw // 2
        for x in range(-off, w, bw):
            v = rng.randint(-10, 10)
            c = tuple(max(0, min(255, base[i] + v)) for i in range(3))
            d.rectangle([x + 1, y + 1, x + bw - 2, y + bh - 2], fill=P.rgba(c))
            d.line([(x + 1, y + 1), (x + bw - 2, y + 1)], fill=P.rgba(P.mix(c, (255, 255, 255), 0.15)))
            d.line([(x + 1, y + bh - 2), (x + bw - 2, y + bh - 2)], fill=P.rgba(P.mix(c, (0, 0, 0), 0.3)))
    return draw.grain(im, seed, 12)


def torch_glow(im, x, y, radius=60, colour=(255, 140, 40), alpha=110):
    glow = Image.new("RGBA", im.size, (0, 0, 0, 0))
    ImageDraw.Draw(glow).ellipse([x - radius, y - radius, x + radius, y + radius], fill=P.rgba(colour, alpha))
    im.alpha_composite(glow.filter(ImageFilter.GaussianBlur(radius / 2)))
    d = ImageDraw.Draw(im)
    d.rectangle([x - 2, y, x + 2, y + 14], fill=(60, 40, 24, 255))
    d.ellipse([x - 4, y - 9, x + 4, y + 2], fill=(255, 170, 60, 255))
    d.ellipse([x - 2, y - 6, x + 2, y], fill=(255, 240, 180, 255))


def plank_wall(w, h, seed=3, base=(70, 48, 30)):
    """A wall of vertical wooden planks."""
    rng = random.Random(seed)
    im = Image.new("RGBA", (w, h), P.rgba(P.mix(base, (0, 0, 0), 0.5)))
    d = ImageDraw.Draw(im)
    x = 0
    while x < w:
        pw = rng.randint(16, 24)
        v = rng.randint(-10, 10)
        c = tuple(max(0, min(255, base[i] + v)) for i in range(3))
        d.rectangle([x + 1, 0, x + pw - 1, h], fill=P.rgba(c))
        for _ in range(3):  # knots and grain
            ky = rng.randint(0, h)
            d.ellipse([x + pw // 2 - 2, ky - 3, x + pw // 2 + 2, ky + 3], fill=P.rgba(P.mix(c, (0, 0, 0), 0.3)))
        x += pw
    return draw.grain(im, seed, 10)


def hall(w=480, h=320, seed=5, floor_colour=(40, 34, 30), wall="stone", wall_colour=(46, 52, 54)):
    """An inner room: stone or plank wall, wooden floor, two torches."""
    im = stone_wall(w, h, seed, base=wall_colour) if wall == "stone" else plank_wall(w, h, seed, base=wall_colour)
    d = ImageDraw.Draw(im)
    floor_y = int(h * 0.72)
    fl = draw.vgradient(w, h - floor_y, P.rgba(floor_colour), P.rgba(P.mix(floor_colour, P.INK, 0.6)))
    fd = ImageDraw.Draw(fl)
    for x in range(-h, w + h, 26):  # floor planks in perspective
        fd.line([(w / 2 + (x - w / 2) * 0.45, 0), (x, h - floor_y)], fill=P.rgba(P.mix(floor_colour, P.INK, 0.5)))
    im.paste(fl, (0, floor_y))
    d.rectangle([0, floor_y - 4, w, floor_y], fill=(24, 20, 18, 255))
    torch_glow(im, int(w * 0.12), int(h * 0.32))
    torch_glow(im, int(w * 0.88), int(h * 0.32))
    return im
