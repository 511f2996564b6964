#!/usr/bin/python3
"""The settings page and the small gear button that opens it from the start screen and the village hub:
the page's stone panel with its title, the - and + steps, the two battle speeds and the back button."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageDraw  # noqa: E402

from mvart import palette as P, ui  # noqa: E402

FOLDER = "Interface/Setting/"


def save(im, root, rel):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, optimize=True)


def gear(size, colour, hole):
    """A cog of eight teeth, drawn four times larger and scaled down for soft edges."""
    k = 4
    big = size * k
    im = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    c = big / 2
    outer, inner, teeth = big * 0.46, big * 0.34, 8
    points = []
    for i in range(teeth * 4):
        angle = math.pi * 2 * i / (teeth * 4)
        r = outer if i % 4 in (1, 2) else inner
        points.append((c + r * math.cos(angle), c + r * math.sin(angle)))
    d.polygon(points, fill=P.rgba(P.INK))
    d.ellipse([c - inner, c - inner, c + inner, c + inner], fill=P.rgba(P.INK))
    shrink = big * 0.04
    points = [(c + (x - c) * (1 - shrink / outer), c + (y - c) * (1 - shrink / outer)) for x, y in points]
    d.polygon(points, fill=P.rgba(colour))
    d.ellipse([c - inner + shrink, c - inner + shrink, c + inner - shrink, c + inner - shrink], fill=P.rgba(colour))
    r = big * 0.14
    d.ellipse([c - r, c - r, c + r, c + r], fill=P.rgba(hole))
    return im.resize((size, size), Image.LANCZOS)


def gear_button(selected):
    im = ui.button(32, 32, selected=selected)
    cog = gear(22, P.GOLD_LIGHT if selected else P.GOLD, P.EMBER_DARK if selected else P.MURK_DARK)
    im.alpha_composite(cog, (5, 5))
    return im


def page(root):
    # transparent around the panel: the page lays the popup veil under it across the whole window
    im = Image.new("RGBA", (480, 320), (0, 0, 0, 0))
    im.alpha_composite(ui.stone_panel(360, 220, seed=41, radius=7), (60, 50))
    ui.draw_text(im, (240, 70), "Settings", ui.title_font(24), fill=P.GOLD_LIGHT, outline=P.rgba(P.INK))
    d = ImageDraw.Draw(im)
    for y in (88, 89):
        d.line([(90, y), (390, y)], fill=P.rgba(P.GOLD_DARK if y == 88 else P.INK))
    save(im, root, FOLDER + "setting_background.png")


def main(root):
    page(root)
    for selected in (False, True):
        tail = "_selected" if selected else ""
        save(gear_button(selected), root, FOLDER + "settings_button%s.png" % tail)
        for stem, label in (("step_down", "-"), ("step_up", "+")):
            save(ui.button(30, 26, label, selected=selected, size=20), root, FOLDER + stem + tail + ".png")
        for stem, label in (("speed_normal", "Normal"), ("speed_fast", "Fast")):
            save(ui.button(70, 26, label, selected=selected, size=13), root, FOLDER + stem + tail + ".png")
        save(ui.button(100, 26, "Back", selected=selected, size=14), root, FOLDER + "back_button%s.png" % tail)


if __name__ == "__main__":
    main(sys.argv[1])
