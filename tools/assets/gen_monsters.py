#!/usr/bin/python3
"""Monster pictures (Monster/MonsterImg/<name>.png): a Wesnoth unit sprite, team colour turned to the
foes' dark red, scaled up smoothly and stood on a 480 x 320 transparent canvas (the combat screen
centres the canvas on the monster's place; the name bar covers the middle line, the HP bar sits below)."""
import colorsys
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

from mvart import catalogue, sources  # noqa: E402

U = "images/units/"
# monster name (or a word in it) -> sprite; the first matching entry wins
SPRITES = [
    ("Giant Rat", "monsters/giant-rat.png"), ("Bat", "undead/bat-se-3.png"), ("Ant", "monsters/ant/ant.png"),
    ("Spider Queen", "monsters/spider.png"), ("Spider", "monsters/spider.png"),
    ("Scorpion", "monsters/scorpion/scorpion.png"), ("Skeleton Archer", "undead-skeletal/archer/archer.png"),
    ("Skeleton", "undead-skeletal/skeleton/skeleton.png"), ("Corpse", "undead/zombie.png"),
    ("Zombie", "undead/zombie.png"), ("Ghost", "undead/ghost-s-2.png"), ("Wraith", "undead/wraith-s.png"),
    ("Dark Adept", "undead-necromancers/adept.png"), ("Necromancer", "undead-necromancers/necromancer.png"),
    ("Dark Sorcerer", "undead-necromancers/dark-sorcerer.png"), ("Lich", "undead-necromancers/ancient-lich.png"),
    ("Goblin Shaman", "goblins/rouser.png"), ("Goblin", "goblins/spearman.png"),
    ("Orc Warlord", "orcs/warlord.png"), ("Orc Archer", "orcs/archer.png"), ("Orc", "orcs/grunt.png"),
    ("Dire Wolf", "monsters/direwolf.png"), ("Wolf", "monsters/wolf.png"), ("Troll Warrior", "trolls/warrior.png"),
    ("Troll", "trolls/grunt.png"), ("Ogre", "ogres/ogre.png"), ("Fire Drake", "drakes/fire.png"),
    ("Sky Drake", "drakes/sky.png"), ("Drake", "drakes/warrior.png"), ("Fire Guardian", "monsters/firewraith/firewraith.png"),
    ("Dragon", "monsters/fire-dragon.png"), ("Slime", "monsters/giant-mudcrawler.png"),
]
DEFAULT_SPRITE = "monsters/giant-mudcrawler.png"
TINTS = {"Spider Queen": (150, 70, 200), "Cave Spider": (120, 110, 100)}  # extra colouring per monster


def sprite_for(name):
    for key, rel in SPRITES:
        if key.lower() in name.lower():
            return rel
    return DEFAULT_SPRITE


def recolour_team(im):
    """Wesnoth's magenta team colour becomes a dark blood red, keeping its shading."""
    px = im.load()
    for y in range(im.size[1]):
        for x in range(im.size[0]):
            r, g, b, a = px[x, y]
            if a == 0:
                continue
            h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
            if 0.85 <= h <= 0.97 and s > 0.3 and v > 0.2:
                nr, ng, nb = colorsys.hsv_to_rgb(0.99, min(1.0, s * 0.9), v * 0.8)
                px[x, y] = (int(nr * 255), int(ng * 255), int(nb * 255), a)
    return im


def tint(im, colour, amount=0.45):
    overlay = Image.new("RGBA", im.size, colour + (255,))
    mixed = Image.blend(im, overlay, amount)
    mixed.putalpha(im.getchannel("A"))
    return mixed


def monster_picture(name, boss):
    im = Image.open(sources.wesnoth(U + sprite_for(name))).convert("RGBA")
    im = recolour_team(im)
    if name in TINTS:
        im = tint(im, TINTS[name])
    im = im.crop(im.getbbox())
    max_w, max_h = (220, 150) if boss else (150, 112)
    k = min(max_w / im.size[0], max_h / im.size[1], 3.0)
    im = im.resize((max(1, int(im.size[0] * k)), max(1, int(im.size[1] * k))), Image.LANCZOS)
    im = im.filter(ImageFilter.UnsharpMask(radius=1.2, percent=60, threshold=2))
    canvas = Image.new("RGBA", (480, 320), (0, 0, 0, 0))
    feet = 160
    shadow = Image.new("RGBA", (480, 320), (0, 0, 0, 0))
    sw = im.size[0] * 0.42
    ImageDraw.Draw(shadow).ellipse([240 - sw, feet - 7, 240 + sw, feet + 5], fill=(0, 0, 0, 120))
    canvas.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(3)))
    canvas.alpha_composite(im, (240 - im.size[0] // 2, feet - im.size[1]))
    return canvas


def main(root, data):
    names = catalogue.monsters(data) or []
    links = catalogue.records(data, "dungeonhasmonster") or []
    rows = catalogue.records(data, "monster") or []
    boss_ids = {r[1] for r in links if len(r) > 2 and r[2].strip().startswith("1")}
    boss_names = {r[1] for r in rows if len(r) > 1 and r[0] in boss_ids}
    out = os.path.join(root, "Monster/MonsterImg")
    os.makedirs(out, exist_ok=True)
    for name in dict.fromkeys(names):
        monster_picture(name, name in boss_names).save(os.path.join(out, name + ".png"), optimize=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
