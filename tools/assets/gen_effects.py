#!/usr/bin/python3
"""Effects: the plain attack "Default/Slash", the loading indicator, the skill backdrop, and one sprite
sheet per skill, status and trap of the catalogue that plays an animation (named after it)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageDraw  # noqa: E402

from mvart import catalogue, draw, fx, palette as P, sheet  # noqa: E402


def slash_frame(i, count=7, size=128):
    """A curved cut sweeping from the top right to the bottom left; its trail thins and fades."""
    k = draw.SS
    im = draw.big(size, size)
    d = ImageDraw.Draw(im)
    head = min(1.0, (i + 1) / 3.0)
    tail = max(0.0, (i - 2) / 4.5)
    fade = 1.0 if i < 4 else max(0.0, 1.0 - (i - 3) / 4.0)
    # an arc of a large circle centred off the top-left corner runs from (0.85, 0.1) to (0.1, 0.85)
    cx, cy, r = -0.35 * size * k, -0.35 * size * k, 1.28 * size * k
    a0, a1 = math.radians(20.6), math.radians(69.4)
    steps = 40
    outer, inner = [], []
    for s in range(steps + 1):
        t = tail + (head - tail) * s / steps
        a = a0 + (a1 - a0) * t
        u = (t - tail) / max(1e-6, head - tail)
        width = (0.02 + 0.13 * math.sin(math.pi * min(1.0, u * 1.1)) ** 0.8) * size * k * (0.6 + 0.4 * fade)
        outer.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
        inner.append((cx + math.cos(a) * (r - width), cy + math.sin(a) * (r - width)))
    poly = outer + inner[::-1]
    if head - tail > 0.01:
        d.polygon(poly, fill=P.rgba(P.GOLD_LIGHT, 230))
        core = [(x + (ix - x) * 0.35, y + (iy - y) * 0.35) for (x, y), (ix, iy) in zip(outer, inner)]
        d.polygon(outer + core[::-1], fill=(255, 255, 250, 255))
    im = draw.small(im, size, size)
    im = draw.glow(im, 3, 1.4)
    return draw.scale_alpha(im, fade)


def loading_frame(i, size=16):
    """A small rune diamond that swells and brightens in the middle of the seven frames."""
    k = draw.SS
    t = math.sin(math.pi * (i + 0.5) / 7.0)
    im = draw.big(size, size)
    d = ImageDraw.Draw(im)
    c = size * k / 2
    r = (2.5 + 4.0 * t) * k
    colour = P.mix(P.GOLD_DARK, P.EMBER_LIGHT, t)
    d.polygon([(c, c - r), (c + r, c), (c, c + r), (c - r, c)], fill=P.rgba(colour, int(140 + 115 * t)))
    ri = r * 0.45
    d.polygon([(c, c - ri), (c + ri, c), (c, c + ri), (c - ri, c)], fill=P.rgba(P.mix(colour, (255, 255, 255), 0.6)))
    im = draw.small(im, size, size)
    return draw.glow(im, 1.5, 0.8 + t)


def skill_backdrop(w=480, h=320):
    """Darkens the scene behind a skill: a dusky veil with a faint violet-teal glow in the middle."""
    small_w, small_h = w // 4, h // 4
    im = draw.radial(small_w, small_h, (small_w / 2, small_h / 2), small_w * 0.62,
                     (60, 52, 96, 120), (6, 8, 14, 215))
    im = im.resize((w, h), Image.BICUBIC)
    d = ImageDraw.Draw(im)
    for y in range(0, h, 4):  # faint scan lines give the veil some texture
        d.line([(0, y), (w, y)], fill=(0, 0, 0, 18))
    return im


def trap_sprite(name, size=32):
    """The 32 x 32 sprite a trap sends across (arrows) or up through the floor (spears, spikes)."""
    k = draw.SS
    im = draw.big(size, size)
    d = ImageDraw.Draw(im)
    s = size * k
    if "arrow" in name.lower():
        y = s / 2
        d.line([(s * 0.08, y), (s * 0.8, y)], fill=(150, 110, 60, 255), width=2 * k)
        d.polygon([(s * 0.95, y), (s * 0.72, y - s * 0.13), (s * 0.72, y + s * 0.13)], fill=(210, 214, 220, 255))
        for dx in (0.08, 0.16):
            d.line([(s * dx, y), (s * (dx - 0.06), y - s * 0.12)], fill=(200, 60, 40, 255), width=k)
            d.line([(s * dx, y), (s * (dx - 0.06), y + s * 0.12)], fill=(200, 60, 40, 255), width=k)
    elif "poison" in name.lower() or "gas" in name.lower():
        for cx, cy, r in ((0.4, 0.55, 0.25), (0.62, 0.45, 0.22), (0.5, 0.3, 0.18)):
            d.ellipse([s * (cx - r), s * (cy - r), s * (cx + r), s * (cy + r)], fill=(120, 200, 60, 170))
    else:  # spears or spikes thrusting up
        for x in (0.25, 0.5, 0.75):
            d.line([(s * x, s * 0.95), (s * x, s * 0.35)], fill=(110, 80, 50, 255), width=2 * k)
            d.polygon([(s * x, s * 0.05), (s * (x - 0.08), s * 0.38), (s * (x + 0.08), s * 0.38)],
                      fill=(214, 218, 224, 255))
    return draw.glow(draw.small(im, size, size), 1, 0.6)


def seed_of(name):
    return sum((i + 1) * ord(c) for i, c in enumerate(name))


def catalogue_sheets(out_root, data):
    skills = catalogue.skills(data) or []
    for name, rng, count, _ in skills:
        if count <= 0:
            continue
        shape, element = fx.look_for(name, fx.SKILL_LOOKS, ("impact", "steel"))
        rows = catalogue.records(data, "skill") or []
        kind = next((int(r[5]) for r in rows if len(r) > 5 and r[3] == name), 0)
        size = (320, 200) if rng == 1 and kind == 0 else (128, 128)
        frames = fx.animate(shape, element, count, size, seed_of(name))
        sheet.write_sheet(os.path.join(out_root, "Effect/Skill", name),
                          list(zip(sheet.frame_names(name, count), frames)))
    done = set()
    for name, count in catalogue.statuses(data) or []:
        if count <= 0 or name in done:
            continue
        done.add(name)
        shape, element = fx.look_for(name, fx.STATUS_LOOKS, ("runes", "dark"))
        frames = fx.animate(shape, element, count, (96, 96), seed_of(name))
        sheet.write_sheet(os.path.join(out_root, "Effect/Status", name),
                          list(zip(sheet.frame_names(name, count), frames)))
    for name, kind, _ in catalogue.room_events(data) or []:
        if kind != catalogue.TRAP_EVENT_TYPE:
            continue
        os.makedirs(os.path.join(out_root, "Effect/Trap"), exist_ok=True)
        if name in catalogue.TRAP_SHEETS:  # a full-screen animation; its picture is the sheet
            element = "poison" if "poison" in name.lower() else "steel"
            frames = fx.animate("gas" if element == "poison" else "impact", element, 9, (240, 160), seed_of(name))
            sheet.write_sheet(os.path.join(out_root, "Effect/Trap", name),
                              list(zip(sheet.frame_names(name, 9), frames)))
        else:  # sprites sent across the room
            trap_sprite(name).save(os.path.join(out_root, "Effect/Trap", name + ".png"), optimize=True)


def main(out_root, data):
    sheet.write_sheet(os.path.join(out_root, "Effect/Default/Slash"),
                      [(n, slash_frame(i)) for i, n in enumerate(sheet.frame_names("Slash", 7))])
    sheet.write_sheet(os.path.join(out_root, "Effect/Loading/loading_bar"),
                      [(n, loading_frame(i)) for i, n in enumerate(sheet.frame_names("loadingBar", 7))])
    os.makedirs(os.path.join(out_root, "Effect/Skill"), exist_ok=True)
    skill_backdrop().save(os.path.join(out_root, "Effect/Skill/background.png"), optimize=True)
    catalogue_sheets(out_root, data)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
