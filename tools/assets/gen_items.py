#!/usr/bin/python3
"""Item pictures (Item/Use|Equipment|Etc/<name>.png, 34 x 34): Wesnoth item, icon and attack pictures,
cropped, fitted into 32 x 32 and tinted by material where the name asks (dragon, holy, rune...)."""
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


def item_picture(name):
    im = Image.open(sources.wesnoth(picture_for(name))).convert("RGBA")
    im = recolour_team(im)
    for key, colour, amount in MATERIAL_TINTS:
        if key in name:
            im = tint(im, colour, amount)
            break
    im = im.crop(im.getbbox())
    k = min(31 / im.size[0], 31 / im.size[1])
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
