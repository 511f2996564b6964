#!/usr/bin/python3
"""Marks drawn over the floor map (32 x 32, transparent around): the stairs up of the entrance
(Map/entrance.png), the stairs down of the exit (Map/exit.png) and the boss wandering the last floor
(Map/boss.png), and the party's token in the middle of the window (Map/party.png). The tile table leaves the entrance and exit cells blank, so without these a player
could not see where to tap to leave. Drawn here in the game's palette, pixel by pixel.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageDraw  # noqa: E402

from mvart import palette as P  # noqa: E402

SIZE = 32


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def ring(d, box, colour, width=2):
    d.ellipse(box, outline=rgba(colour), width=width)


def stairs(up):
    """A round stone well with steps, lit from the top (up) or falling into the dark (down)."""
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((1, 1, 30, 30), fill=rgba(P.SHADOW, 150))            # soft shadow on the floor
    d.ellipse((3, 3, 28, 28), fill=rgba(P.INK))
    glow = P.GOLD_LIGHT if up else P.EMBER
    rim = P.GOLD if up else P.EMBER_DARK
    ring(d, (3, 3, 28, 28), rim, 2)
    # Five steps: bright near the top for the way up, fading into black for the way down.
    for i in range(5):
        y = 8 + i * 4
        shade = (4 - i) / 4 if up else i / 4
        stone = tuple(int(P.PARCHMENT_DARK[k] * (0.35 + 0.65 * shade)) for k in range(3))
        d.rectangle((9 + (0 if up else i), y, 22 - (0 if up else i), y + 2), fill=rgba(stone))
        d.line((9 + (0 if up else i), y, 22 - (0 if up else i), y), fill=rgba(P.BONE, int(90 + 120 * shade)))
    # The arrow that says which way: up to the village, down to the next floor.
    if up:
        d.polygon([(16, 4), (11, 10), (21, 10)], fill=rgba(glow))
        d.polygon([(16, 5), (13, 9), (19, 9)], fill=rgba(P.BONE))
    else:
        d.polygon([(16, 28), (11, 22), (21, 22)], fill=rgba(glow))
        d.polygon([(16, 27), (13, 23), (19, 23)], fill=rgba(P.EMBER_LIGHT))
    ring(d, (2, 2, 29, 29), glow, 1)
    return img


def boss():
    """A horned skull with ember eyes: the boss of the last floor."""
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2, 22, 29, 31), fill=rgba(P.SHADOW, 140))
    # Horns.
    d.polygon([(7, 13), (2, 2), (11, 9)], fill=rgba(P.BLOOD), outline=rgba(P.INK))
    d.polygon([(24, 13), (29, 2), (20, 9)], fill=rgba(P.BLOOD), outline=rgba(P.INK))
    # Skull and jaw.
    d.ellipse((7, 6, 24, 22), fill=rgba(P.BONE), outline=rgba(P.INK))
    d.rectangle((11, 19, 20, 26), fill=rgba(P.BONE), outline=rgba(P.INK))
    for x in (13, 16, 19):
        d.line((x, 22, x, 26), fill=rgba(P.INK))
    # Eyes and nose.
    d.ellipse((10, 11, 14, 15), fill=rgba(P.EMBER))
    d.ellipse((17, 11, 21, 15), fill=rgba(P.EMBER))
    d.point([(12, 13), (19, 13)], fill=rgba(P.EMBER_LIGHT))
    d.polygon([(15, 16), (17, 16), (16, 18)], fill=rgba(P.INK))
    return img


def party():
    """The party's token at the middle of the window: a hooded walker with a lantern."""
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((5, 24, 26, 31), fill=rgba(P.SHADOW, 150))
    d.ellipse((6, 6, 26, 26), fill=rgba(P.EMBER_LIGHT, 60))            # the lantern's light
    d.polygon([(16, 5), (9, 27), (23, 27)], fill=rgba(P.MURK), outline=rgba(P.INK))  # cloak
    d.ellipse((12, 6, 20, 14), fill=rgba(P.MURK_DARK), outline=rgba(P.INK))          # hood
    d.ellipse((14, 9, 18, 13), fill=rgba(P.PARCHMENT))                               # face
    d.rectangle((21, 16, 25, 21), fill=rgba(P.GOLD_LIGHT), outline=rgba(P.GOLD_DARK))  # lantern
    d.point([(23, 18)], fill=rgba(P.BONE))
    return img


def main(root):
    folder = os.path.join(root, "Map")
    os.makedirs(folder, exist_ok=True)
    stairs(True).save(os.path.join(folder, "entrance.png"), optimize=True)
    stairs(False).save(os.path.join(folder, "exit.png"), optimize=True)
    boss().save(os.path.join(folder, "boss.png"), optimize=True)
    party().save(os.path.join(folder, "party.png"), optimize=True)


if __name__ == "__main__":
    main(sys.argv[1])
