#!/usr/bin/python3
"""The combat screen's own pictures beyond the shared interface set: the page button of the skill menu
(a member who knows more than five active skills turns the menu to the next five)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import ImageDraw  # noqa: E402

from mvart import palette as P, ui  # noqa: E402


def page_button(selected):
    """40 x 33, the look of the skill buttons, a right-pointing arrow in the upper half; the screen
    writes the page ("1/2") below it."""
    im = ui.button(40, 33, None, selected)
    d = ImageDraw.Draw(im)
    colour = P.rgba(P.BONE if not selected else (255, 250, 235))
    d.polygon([(14, 5), (27, 11), (14, 17)], fill=colour)
    d.line([(14, 5), (27, 11), (14, 17), (14, 5)], fill=P.rgba(P.INK), width=1)
    return im


def main(root):
    for selected, suffix in ((False, ""), (True, "_selected")):
        path = os.path.join(root, "Interface/Combat/skill_menu_page%s.png" % suffix)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        page_button(selected).save(path, optimize=True)


if __name__ == "__main__":
    main(sys.argv[1])
