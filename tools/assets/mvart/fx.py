"""Procedural frame animations for skills, statuses and traps.

Every effect is a shape (impact, bolt, rain, aura, slashes, whirl, quake, nova, beam, shield, stars,
bubbles, runes, gas) drawn in an element's colours (fire, ice, holy, heal, mana, dark, poison, steel,
earth). The choice for a name comes from keywords (see SKILL_LOOKS); frames are deterministic.
"""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

ELEMENTS = {  # core, middle, edge
    "fire": ((255, 244, 190), (255, 150, 40), (190, 46, 10)),
    "ice": ((244, 252, 255), (150, 210, 255), (56, 116, 220)),
    "holy": ((255, 255, 236), (255, 228, 140), (226, 176, 60)),
    "heal": ((240, 255, 230), (150, 240, 140), (50, 170, 90)),
    "mana": ((232, 242, 255), (120, 170, 255), (60, 76, 200)),
    "dark": ((240, 214, 255), (176, 100, 245), (110, 40, 170)),
    "poison": ((232, 255, 200), (140, 220, 60), (56, 116, 20)),
    "steel": ((255, 255, 250), (244, 212, 132), (170, 130, 64)),
    "earth": ((244, 224, 184), (170, 130, 80), (86, 58, 30)),
    "blood": ((255, 220, 210), (230, 70, 60), (120, 10, 16)),
}

# keyword in the name -> (shape, element); the first match wins
SKILL_LOOKS = [
    ("Meteor", "rain_fire", "fire"), ("Abyss", "nova", "dark"), ("Breath", "gas", "fire"),
    ("Fire", "bolt", "fire"), ("Flame", "nova", "fire"), ("Blizzard", "rain_ice", "ice"),
    ("Ice", "bolt", "ice"), ("Frost", "bolt", "ice"), ("Arrow Rain", "rain_arrow", "steel"),
    ("Poison", "bolt_arrow", "poison"), ("Venom", "slashes", "poison"), ("Arrow", "bolt_arrow", "steel"),
    ("Shot", "bolt_arrow", "steel"), ("Resurrection", "beam", "holy"), ("Heal All", "aura", "heal"),
    ("Heal", "aura", "heal"), ("Holy Nova", "nova", "holy"), ("Holy", "beam", "holy"),
    ("Blessing", "aura", "holy"), ("Mana Spring", "aura", "mana"), ("Mana Shield", "shield", "mana"),
    ("Iron Skin", "shield", "steel"), ("Focus", "aura", "mana"), ("War Cry", "nova", "blood"),
    ("Howl", "nova", "blood"), ("Whirlwind", "whirl", "steel"), ("Quake", "quake", "earth"),
    ("Shadow", "bolt", "dark"), ("Curse", "runes", "dark"), ("Weaken", "runes", "dark"),
    ("Doom", "impact", "dark"), ("Dark Heal", "aura", "dark"), ("Stun", "impact", "steel"),
    ("Bash", "impact", "steel"), ("Crushing", "impact", "earth"), ("Rend", "slashes", "blood"),
    ("Power", "slashes", "steel"),
]

STATUS_LOOKS = [
    ("Poison", "bubbles", "poison"), ("Venom", "bubbles", "poison"), ("Stun", "stars", "holy"),
    ("Curse", "runes", "dark"), ("Bleed", "bubbles", "blood"), ("Slow", "runes", "ice"),
    ("Bless", "aura", "holy"), ("Guard", "shield", "steel"),
]


def look_for(name, table, default):
    for key, shape, element in table:
        if key.lower() in name.lower():
            return shape, element
    return default


class Frame:
    """One frame canvas at k-times resolution; coordinates are given in final pixels."""

    def __init__(self, w, h, k, bold=1.0):
        self.w, self.h, self.k, self.bold = w, h, k, bold
        self.im = Image.new("RGBA", (w * k, h * k), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.im)

    def p(self, x, y):
        return (x * self.k, y * self.k)

    def circle(self, x, y, r, fill):
        k = self.k
        self.d.ellipse([(x - r) * k, (y - r) * k, (x + r) * k, (y + r) * k], fill=fill)

    def ring(self, x, y, r, width, fill):
        k = self.k
        self.d.ellipse([(x - r) * k, (y - r) * k, (x + r) * k, (y + r) * k], outline=fill,
                       width=max(1, int(width * k * self.bold)))

    def line(self, pts, fill, width):
        self.d.line([self.p(*q) for q in pts], fill=fill, width=max(1, int(width * self.k * self.bold)))

    def poly(self, pts, fill):
        self.d.polygon([self.p(*q) for q in pts], fill=fill)

    def done(self, glow=2.5, glow_strength=1.3):
        im = self.im.resize((self.w, self.h), Image.LANCZOS)
        out = im
        for radius, strength in ((glow * 2.5, glow_strength * 0.8), (glow, glow_strength)):
            blurred = im.filter(ImageFilter.GaussianBlur(radius))
            blurred.putalpha(blurred.getchannel("A").point(lambda v, k=strength: min(255, int(v * k))))
            out = Image.alpha_composite(blurred, out)
        return out


def rgba(c, a):
    return (c[0], c[1], c[2], max(0, min(255, int(a))))


def ease(t):
    return 1 - (1 - t) ** 2


def _impact(f, t, col, rng, cx, cy, size):
    core, mid, edge = col
    if t < 0.35:
        f.circle(cx, cy, size * (0.08 + 0.25 * t / 0.35), rgba(core, 255 * (1 - t / 0.35 * 0.5)))
    r = size * (0.1 + 0.38 * ease(t))
    f.ring(cx, cy, r, size * 0.05 * (1 - t) + 1, rgba(mid, 255 * (1 - t)))
    for i in range(10):
        a = rng.uniform(0, 2 * math.pi)
        d0, d1 = r * 0.6, r * (0.9 + rng.uniform(0, 0.4))
        f.line([(cx + math.cos(a) * d0, cy + math.sin(a) * d0), (cx + math.cos(a) * d1, cy + math.sin(a) * d1)],
               rgba(edge if i % 2 else core, 255 * (1 - t)), 1.5)


def _bolt(f, t, col, rng, cx, cy, size, arrow=False):
    core, mid, edge = col
    if t < 0.5:
        u = ease(t / 0.5)
        sx, sy = cx - size * 0.45, cy - size * 0.3
        x, y = sx + (cx - sx) * u, sy + (cy - sy) * u
        if arrow:
            ang = math.atan2(cy - sy, cx - sx)
            L = size * 0.3
            tx, ty = x - math.cos(ang) * L, y - math.sin(ang) * L
            f.line([(tx, ty), (x, y)], rgba(mid, 255), 2)
            f.poly([(x + math.cos(ang) * 6, y + math.sin(ang) * 6), (x + math.cos(ang + 2.5) * 6, y + math.sin(ang + 2.5) * 6),
                    (x + math.cos(ang - 2.5) * 6, y + math.sin(ang - 2.5) * 6)], rgba(core, 255))
        else:
            for j in range(6):  # trail
                v = max(0.0, u - j * 0.06)
                tx, ty = sx + (cx - sx) * v, sy + (cy - sy) * v
                f.circle(tx, ty, size * 0.07 * (1 - j / 6), rgba(edge if j > 2 else mid, 200 * (1 - j / 6)))
            f.circle(x, y, size * 0.06, rgba(core, 255))
    else:
        _impact(f, (t - 0.5) / 0.5, col, rng, cx, cy, size)


def _rain(f, t, col, rng, w, h, kind):
    core, mid, edge = col
    n = 16 if kind != "rain_fire" else 7
    for i in range(n):
        start = rng.uniform(0, 0.55)
        x0 = rng.uniform(0.05, 0.95) * w
        ground = rng.uniform(0.55, 0.9) * h
        u = (t - start) / 0.35
        if u < 0:
            continue
        if u <= 1:
            x = x0 - (1 - u) * h * 0.35
            y = ground * u
            if kind == "rain_fire":
                f.circle(x, y, 11, rgba(core, 255))
                f.line([(x, y), (x - 24, y - 48)], rgba(mid, 200), 8)
            elif kind == "rain_ice":
                f.poly([(x, y + 9), (x + 5, y - 12), (x - 5, y - 12)], rgba(core, 240))
                f.line([(x, y), (x - 8, y - 22)], rgba(mid, 160), 2)
            else:
                f.line([(x, y), (x - 8, y - 24)], rgba(edge, 255), 2)
                f.poly([(x, y + 8), (x + 5, y - 3), (x - 5, y - 3)], rgba(core, 255))
        elif u < 1.8:
            v = (u - 1) / 0.8
            r = (8 if kind != "rain_fire" else 26) * (0.4 + v)
            f.ring(x0, ground, r, 2, rgba(mid, 255 * (1 - v)))
            if kind == "rain_fire":
                f.circle(x0, ground, r * 0.6, rgba(edge, 200 * (1 - v)))


def _aura(f, t, col, rng, cx, cy, size):
    core, mid, edge = col
    fade = min(1.0, t / 0.2) * (1 - max(0.0, (t - 0.7) / 0.3))
    base_y = cy + size * 0.3
    k = f.k
    f.d.ellipse([(cx - size * 0.35) * k, (base_y - size * 0.08) * k, (cx + size * 0.35) * k, (base_y + size * 0.08) * k],
                outline=rgba(mid, 230 * fade), width=2 * k)
    for i in range(14):
        start = rng.uniform(0, 0.6)
        x = cx + rng.uniform(-0.32, 0.32) * size
        u = (t - start) / 0.4
        if 0 <= u <= 1:
            y = base_y - u * size * 0.7
            r = 2 + 2 * math.sin(math.pi * u)
            f.circle(x, y, r, rgba(core, 255 * (1 - u)))
            f.line([(x, y), (x, y + 10)], rgba(mid, 180 * (1 - u)), 2)
    if 0.25 < t < 0.75:  # a sparkle cross in the middle
        s = size * 0.18 * math.sin(math.pi * (t - 0.25) / 0.5)
        f.line([(cx - s, cy), (cx + s, cy)], rgba(core, 255), 2)
        f.line([(cx, cy - s), (cx, cy + s)], rgba(core, 255), 2)


def _slashes(f, t, col, rng, cx, cy, size, count=3):
    """Crescent cuts one after another, each sweeping across the target and thinning away."""
    core, mid, edge = col
    for j in range(count):
        u = (t - j * 0.2) / 0.5
        if not 0 <= u <= 1.4:
            continue
        head = min(1.0, u * 1.4)
        tail = max(0.0, (u - 0.35) / 0.9)
        if head - tail < 0.02:
            continue
        fade = 1.0 if u < 1 else max(0.0, 1 - (u - 1) / 0.4)
        flip = -1 if j % 2 else 1
        # an arc of a circle centred off the target, like the plain attack's cut, mirrored every other cut
        ox, oy, r = cx - flip * size * 0.75, cy - size * 0.75, size * 1.0
        a0 = math.radians(20 if flip > 0 else 160)
        a1 = math.radians(70 if flip > 0 else 110)
        outer, inner = [], []
        steps = 24
        for k in range(steps + 1):
            v = tail + (head - tail) * k / steps
            a = a0 + (a1 - a0) * v
            w = size * (0.015 + 0.09 * math.sin(math.pi * min(1.0, (v - tail) / max(1e-6, head - tail))))
            outer.append((ox + math.cos(a) * r, oy + math.sin(a) * r))
            inner.append((ox + math.cos(a) * (r - w), oy + math.sin(a) * (r - w)))
        f.poly(outer + inner[::-1], rgba(mid, 235 * fade))
        core_line = [(x + (ix - x) * 0.4, y + (iy - y) * 0.4) for (x, y), (ix, iy) in zip(outer, inner)]
        f.poly(outer + core_line[::-1], rgba(core, 255 * fade))


def _whirl(f, t, col, rng, cx, cy, size):
    core, mid, edge = col
    rot = t * 2.5 * math.pi
    fade = 1 - max(0.0, (t - 0.7) / 0.3)
    for j in range(3):
        r = size * (0.18 + 0.1 * j)
        a0 = rot + j * 2.1
        k = f.k
        box = [(cx - r) * k, (cy - r * 0.6) * k, (cx + r) * k, (cy + r * 0.6) * k]
        f.d.arc(box, math.degrees(a0), math.degrees(a0) + 130, fill=rgba(mid, 230 * fade), width=4 * k)
        f.d.arc(box, math.degrees(a0) + 60, math.degrees(a0) + 130, fill=rgba(core, 255 * fade), width=2 * k)


def _quake(f, t, col, rng, w, h):
    core, mid, edge = col
    cx, cy = w / 2, h * 0.72
    for i in range(7):
        ang = math.pi + i * math.pi / 6 + rng.uniform(-0.2, 0.2)
        L = w * 0.45 * ease(min(1.0, t / 0.6))
        pts, x, y = [(cx, cy)], cx, cy
        for s in range(5):
            x += math.cos(ang) * L / 5 + rng.uniform(-6, 6)
            y += -abs(math.sin(ang)) * L / 20 + rng.uniform(-3, 3)
            pts.append((x, y))
        f.line(pts, rgba(edge, 255 * (1 - max(0.0, t - 0.7) / 0.3)), 3)
    for i in range(18):  # dust and stones thrown up
        start = rng.uniform(0, 0.5)
        u = (t - start) / 0.5
        if 0 <= u <= 1:
            x = rng.uniform(0.1, 0.9) * w
            y = cy - math.sin(math.pi * u) * rng.uniform(20, 60)
            f.circle(x, y, rng.uniform(3, 8), rgba(mid, 255 * (1 - u)))


def _nova(f, t, col, rng, cx, cy, size):
    core, mid, edge = col
    r = size * 0.5 * ease(t)
    f.ring(cx, cy, r, size * 0.06 * (1 - t) + 1, rgba(mid, 255 * (1 - t)))
    f.ring(cx, cy, r * 0.7, 2, rgba(core, 200 * (1 - t)))
    if t < 0.4:
        f.circle(cx, cy, size * 0.12 * (1 - t / 0.4) + 2, rgba(core, 255))
    for i in range(12):
        a = i * math.pi / 6 + t
        f.line([(cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8),
                (cx + math.cos(a) * r * 1.1, cy + math.sin(a) * r * 1.1)], rgba(edge, 255 * (1 - t)), 2)


def _beam(f, t, col, rng, cx, cy, size):
    core, mid, edge = col
    grow = ease(min(1.0, t / 0.35))
    fade = 1 - max(0.0, (t - 0.6) / 0.4)
    half = size * 0.12 * (0.4 + 0.6 * grow)
    f.poly([(cx - half * 0.5, 0), (cx + half * 0.5, 0), (cx + half, cy + size * 0.3 * grow),
            (cx - half, cy + size * 0.3 * grow)], rgba(mid, 170 * fade))
    f.poly([(cx - half * 0.2, 0), (cx + half * 0.2, 0), (cx + half * 0.4, cy + size * 0.3 * grow),
            (cx - half * 0.4, cy + size * 0.3 * grow)], rgba(core, 230 * fade))
    for i in range(8):
        x = cx + rng.uniform(-1, 1) * half * 1.6
        y = rng.uniform(0.1, 0.8) * size
        f.circle(x, y, 1.8, rgba(core, 255 * fade * grow))


def _shield(f, t, col, rng, cx, cy, size):
    core, mid, edge = col
    grow = ease(min(1.0, t / 0.4))
    fade = 1 - max(0.0, (t - 0.7) / 0.3)
    r = size * 0.38 * grow
    pts = [(cx + math.cos(i * math.pi / 3 + math.pi / 6) * r, cy + math.sin(i * math.pi / 3 + math.pi / 6) * r)
           for i in range(6)]
    f.poly(pts, rgba(mid, 70 * fade))
    f.line(pts + [pts[0]], rgba(core, 255 * fade), 2)
    if 0.3 < t < 0.7:  # a glint running round the rim
        i = int((t - 0.3) / 0.4 * 6) % 6
        f.circle(*pts[i], 4, rgba(core, 255))


def _stars(f, t, col, rng, cx, cy, size):
    core, mid, edge = col
    fade = min(1.0, t / 0.15) * (1 - max(0.0, (t - 0.8) / 0.2))
    for j in range(4):
        a = t * 2 * math.pi + j * math.pi / 2
        x, y = cx + math.cos(a) * size * 0.3, cy - size * 0.25 + math.sin(a) * size * 0.1
        r = 9
        pts = []
        for s in range(10):
            rr = r if s % 2 == 0 else r * 0.45
            aa = -math.pi / 2 + s * math.pi / 5
            pts.append((x + math.cos(aa) * rr, y + math.sin(aa) * rr))
        f.poly(pts, rgba(mid, 255 * fade))
        f.circle(x, y, 2, rgba(core, 255 * fade))


def _bubbles(f, t, col, rng, cx, cy, size):
    core, mid, edge = col
    for i in range(12):
        start = rng.uniform(0, 0.5)
        u = (t - start) / 0.5
        if 0 <= u <= 1:
            x = cx + rng.uniform(-0.3, 0.3) * size + math.sin(u * 6 + i) * 3
            y = cy + size * 0.25 - u * size * 0.55
            r = 3 + rng.uniform(2, 5) * (0.5 + u)
            f.ring(x, y, r, 1.5, rgba(mid, 255 * (1 - u)))
            f.circle(x - r * 0.3, y - r * 0.3, max(1, r * 0.25), rgba(core, 220 * (1 - u)))


def _runes(f, t, col, rng, cx, cy, size):
    core, mid, edge = col
    fade = min(1.0, t / 0.2) * (1 - max(0.0, (t - 0.75) / 0.25))
    r = size * 0.32
    f.ring(cx, cy, r, 2, rgba(edge, 220 * fade))
    for j in range(6):
        a = -t * math.pi + j * math.pi / 3
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r * 0.9
        f.line([(x - 4, y - 5), (x + 4, y + 5)], rgba(mid, 255 * fade), 2)
        f.line([(x + 4, y - 5), (x - 2, y + 1)], rgba(core, 255 * fade), 2)
    for j in range(3):  # weights pressing down
        x = cx + (j - 1) * size * 0.16
        y = cy - size * 0.1 + ease(t) * size * 0.2
        f.poly([(x - 5, y), (x + 5, y), (x, y + 8)], rgba(mid, 230 * fade))


def _gas(f, t, col, rng, cx, cy, size, w):
    """A cloud billowing out from the centre: puffs grow, drift outwards and thin away."""
    core, mid, edge = col
    for i in range(34):
        start = rng.uniform(0, 0.4)
        a = rng.uniform(0, 2 * math.pi)
        reach = rng.uniform(0.15, 0.38) * w
        u = (t - start) / 0.6
        if 0 <= u <= 1:
            dist = ease(u) * reach
            x, y = cx + math.cos(a) * dist, cy + math.sin(a) * dist * 0.55
            r = 8 + ease(u) * 30
            fade = 1 - u * u
            f.circle(x, y, r, rgba(edge, 130 * fade))
            f.circle(x - r * 0.2, y - r * 0.2, r * 0.6, rgba(mid, 150 * fade))
    if t < 0.35:
        f.circle(cx, cy, 10 + 40 * t, rgba(core, 200 * (1 - t / 0.35)))


def animate(shape, element, count, size, seed):
    """count frames of (w, h) for shape/element; returns a list of RGBA images."""
    w, h = size
    col = ELEMENTS[element]
    k = 3 if w * h <= 160 * 160 else 2
    frames = []
    for i in range(count):
        t = (i + 0.6) / (count + 0.4)  # the first frame already shows something, the last still fades
        rng = random.Random(seed)  # the same particles in every frame
        f = Frame(w, h, k, bold=1.7 if w > 160 else 1.5)
        cx, cy, s = w / 2, h / 2, min(w, h)
        if shape == "impact":
            _impact(f, t, col, rng, cx, cy, s)
        elif shape == "bolt":
            _bolt(f, t, col, rng, cx, cy, s)
        elif shape == "bolt_arrow":
            _bolt(f, t, col, rng, cx, cy, s, arrow=True)
        elif shape.startswith("rain"):
            _rain(f, t, col, rng, w, h, shape)
        elif shape == "aura":
            _aura(f, t, col, rng, cx, cy, s)
        elif shape == "slashes":
            _slashes(f, t, col, rng, cx, cy, s)
        elif shape == "whirl":
            _whirl(f, t, col, rng, cx, cy, s)
        elif shape == "quake":
            _quake(f, t, col, rng, w, h)
        elif shape == "nova":
            _nova(f, t, col, rng, cx, cy, s)
        elif shape == "beam":
            _beam(f, t, col, rng, cx, cy, s)
        elif shape == "shield":
            _shield(f, t, col, rng, cx, cy, s)
        elif shape == "stars":
            _stars(f, t, col, rng, cx, cy, s)
        elif shape == "bubbles":
            _bubbles(f, t, col, rng, cx, cy, s)
        elif shape == "runes":
            _runes(f, t, col, rng, cx, cy, s)
        elif shape == "gas":
            _gas(f, t, col, rng, cx, cy, s, w)
        else:
            raise ValueError(shape)
        frames.append(f.done(glow=2.0 if w <= 160 else 3.0, glow_strength=1.8))
    return frames
