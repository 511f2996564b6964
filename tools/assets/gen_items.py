#!/usr/bin/python3
"""Item pictures (Item/Use|Equipment|Etc/<name>.png, 34 x 34): Wesnoth item, icon and attack pictures,
cropped, fitted into 28 x 28 (inside the slot's rim) and tinted by material where the name asks (dragon, holy, rune...).

The icon and attack pictures come framed on a black square; the frame and the black around the object are
cut away so that every item is a free-standing object on the game's own slot (Item/item_back_ground.png),
like the item pictures that come transparent."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageEnhance, ImageFilter  # noqa: E402

from gen_monsters import recolour_team, tint  # noqa: E402
from mvart import catalogue, sources  # noqa: E402

FOLDERS = {0: "Etc", 1: "Use", 2: "Equipment"}
I, C, A = "images/items/", "images/icons/", "images/attacks/"
PICTURES = {  # exact catalogue names
    "Red Potion": C + "potion_red_small.png", "Orange Potion": C + "potion_red_medium.png",
    "White Potion": I + "potion-grey.png", "Blue Potion": I + "potion-blue.png",
    "Mana Draught": I + "potion-blue.png", "Elixir": I + "potion-yellow.png",
    "Phoenix Feather": C + "jewelry_butterfly_pin.png", "Antidote": C + "potion_green_small.png",
    "Return Scroll": C + "scroll_red.png", "Old Coin": C + "coins_copper.png", "Silver Ring": I + "ring-silver.png",
    "Amber": C + "jewelry_necklace_amber.png", "Ruby": I + "ring-red.png", "Sapphire": I + "ball-blue.png",
    "Dragon Scale": A + "claws-drake.png", "Ancient Relic": I + "stone-tablet.png",
    "Short Sword": A + "sword-human-short.png", "Broad Sword": A + "sword-human.png",
    "Knight Sword": A + "longsword.png", "Rune Blade": A + "warblade.png", "Dragon Slayer": A + "sword-flaming.png",
    "Short Bow": A + "bow-short.png", "Long Bow": A + "bow.png", "Composite Bow": A + "bow-short-reinforced.png",
    "Elven Bow": A + "bow-elven.png", "Dragon Bow": A + "bow-elven-magic.png",
    "Oak Staff": A + "quarterstaff.png", "Apprentice Staff": A + "staff-magic.png",
    "Crystal Staff": A + "staff-elven-star.png", "Archmage Staff": A + "staff-ruby.png", "Dragon Staff": A + "dragonstaff.png",
    "Wooden Mace": A + "club.png", "Iron Mace": A + "mace.png", "Holy Mace": A + "mace-spiked.png",
    "Sun Mace": A + "morning-star.png", "Dragon Mace": A + "hammer-dwarven-runic.png",
    "Leather Cap": C + "helmet_leather-cap.png", "Iron Helm": C + "helmet_conical.png",
    "Steel Helm": C + "helmet_bascinet.png", "Knight Helm": C + "helmet_great2.png", "Dragon Helm": C + "helmet_crested.png",
    "Leather Pads": C + "cloak_leather_brown.png", "Iron Pauldron": C + "cuirass_muscled.png",
    "Steel Pauldron": C + "breastplate2.png", "Knight Pauldron": I + "armor.png", "Dragon Pauldron": I + "armor-golden.png",
    "Wooden Shield": C + "shield_wooden.png", "Iron Shield": C + "silver_buckler.png", "Steel Shield": C + "shield_steel.png",
    "Knight Shield": C + "shield_tower.png", "Dragon Shield": C + "shield_polished.png",
    "Leather Armor": C + "armor_leather.png", "Chain Mail": C + "armor-chain.png",
    "Scale Mail": C + "cuirass_leather_studded.png", "Plate Armor": C + "steel_armor.png", "Dragon Armor": C + "breastplate.png",
    "Leather Boots": C + "boots_elven.png", "Iron Boots": C + "greaves.png", "Steel Boots": C + "greaves.png",
    "Knight Boots": C + "greaves.png", "Dragon Boots": C + "greaves.png",
}
KEYWORDS = [  # for names not in the table: a word of the name -> picture
    ("Potion", I + "potion-red.png"), ("Sword", A + "sword-human.png"), ("Blade", A + "sword-human.png"),
    ("Bow", A + "bow.png"), ("Staff", A + "staff-magic.png"), ("Mace", A + "mace.png"), ("Helm", C + "helmet_conical.png"),
    ("Shield", C + "shield_steel.png"), ("Armor", C + "armor-chain.png"), ("Mail", C + "armor-chain.png"),
    ("Boots", C + "greaves.png"), ("Ring", I + "ring-gold.png"), ("Scroll", C + "scroll_red.png"),
]
DEFAULT = C + "bag.png"
MATERIAL_TINTS = [("Dragon", (220, 60, 30), 0.32), ("Orange", (255, 140, 30), 0.45), ("Mana", (130, 90, 255), 0.4),
                  ("Phoenix", (255, 110, 20), 0.5), ("Steel Boots", (150, 180, 220), 0.25),
                  ("Knight Boots", (230, 190, 90), 0.3), ("Knight Pauldron", (200, 200, 220), 0.15),
                  ("Sun", (255, 210, 80), 0.3), ("Holy", (255, 240, 170), 0.2)]


def picture_for(name):
    if name in PICTURES:
        return PICTURES[name]
    for key, rel in KEYWORDS:
        if key.lower() in name.lower():
            return rel
    return DEFAULT


FIT = 28  # the largest side of a picture: the slot's 3-pixel rim stays free around it
FRAME = 5  # the framed icons: 2 transparent pixels and a 3-pixel grey frame around a black square
DARK_FROM, DARK_TO = 20, 72  # brightest channel: below DARK_FROM is background, above DARK_TO the object


def cut_square_background(im):
    """A framed 60 x 60 icon without its frame and without the black connected to the square's edge; the
    dark glow around the object fades out instead of ending in a hard square. Other pictures unchanged."""
    corner = im.getpixel((FRAME - 2, FRAME - 2))
    if im.size != (60, 60) or corner[3] < 255 or max(corner[:3]) > 120:
        return im
    im = im.crop((FRAME, FRAME, im.size[0] - FRAME, im.size[1] - FRAME))
    w, h = im.size
    px = im.load()
    bright = [[max(px[x, y][:3]) for x in range(w)] for y in range(h)]
    background = [[False] * w for _ in range(h)]
    todo = [(x, y) for x in range(w) for y in (0, h - 1)] + [(x, y) for y in range(h) for x in (0, w - 1)]
    while todo:  # the dark region reachable from the edge; dark shading inside the object stays
        x, y = todo.pop()
        if background[y][x] or bright[y][x] > DARK_TO:
            continue
        background[y][x] = True
        todo.extend((nx, ny) for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))
                    if 0 <= nx < w and 0 <= ny < h and not background[ny][nx])
    for y in range(h):
        for x in range(w):
            if background[y][x]:
                r, g, b, a = px[x, y]
                k = min(1.0, max(0.0, (bright[y][x] - DARK_FROM) / (DARK_TO - DARK_FROM)))
                px[x, y] = (r, g, b, int(a * k * k))
    return im


def item_picture(name):
    im = cut_square_background(Image.open(sources.wesnoth(picture_for(name))).convert("RGBA"))
    im = recolour_team(im)
    for key, colour, amount in MATERIAL_TINTS:
        if key in name:
            im = tint(im, colour, amount)
            break
    im = im.crop(im.getbbox())
    k = min(FIT / im.size[0], FIT / im.size[1])
    im = im.resize((max(1, round(im.size[0] * k)), max(1, round(im.size[1] * k))), Image.LANCZOS)
    im = ImageEnhance.Contrast(im).enhance(1.1).filter(ImageFilter.UnsharpMask(radius=0.8, percent=50, threshold=1))
    out = Image.new("RGBA", (34, 34), (0, 0, 0, 0))
    out.alpha_composite(im, ((34 - im.size[0]) // 2, (34 - im.size[1]) // 2))
    return out


def main(root, data):
    for name, kind in catalogue.items(data) or []:
        folder = os.path.join(root, "Item", FOLDERS.get(kind, "Etc"))
        os.makedirs(folder, exist_ok=True)
        item_picture(name).save(os.path.join(folder, name + ".png"), optimize=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
