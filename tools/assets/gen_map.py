#!/usr/bin/python3
"""Dungeon tilesets (Map/room_type_N/room_type_N.png, 256 x 128), their combat backgrounds
(room_type_N_bg.png, 480 x 320), the minimap tileset and the item box on the map.

The floor tileset holds 8 x 4 tiles of 32 x 32. The map writes a cell's tile index as its gid, and gid k
shows tile k - 1: so tile position p carries the picture of index p + 1 (index 0, the entrance, shows
nothing: a dark pit in the room's centre). Floor and wall textures are cells of Crawl's tile atlases;
walls, doors and corridors are composed from them here.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageDraw, ImageEnhance, ImageFilter  # noqa: E402

from mvart import catalogue, draw, palette as P, scene, sources  # noqa: E402

TILE_NAMES = [  # index -> name, as the map writer numbers them
    "entrance", "door_u", "way_ld", "room_d", "room_l", "room_ru", "room_u", "way_ru",
    "door_l", "way_vertical", "room_lu", "room_ld", " ", " ", " ", " ",
    "door_r", "way_horizontal", "way_lu", "room_r", " ", " ", " ", " ",
    "door_d", "way_rd", "room_rd", "room_floor", " ", " ", " ", " ",
]

# dungeon type -> (floor cell (row, col) in floor.png, wall cell in wall.png, rock tint, light colour)
LOOKS = {
    1: ((1, 14), (9, 2), (30, 26, 18), (255, 170, 90)),    # damp cave: mossy cobbles, ochre rock
    2: ((8, 8), (4, 17), (24, 24, 30), (170, 190, 255)),   # old crypt: dark flags, grey ashlar
    3: ((7, 1), (13, 20), (26, 28, 22), (255, 150, 60)),   # goblin fortress: mossy yard, brick
    4: ((6, 18), (16, 18), (20, 30, 38), (170, 230, 255)),  # frozen depths: ice
    5: ((3, 22), (12, 24), (40, 14, 12), (255, 110, 40)),  # dragon lair: scorched red rock
}


def cell(atlas, rc):
    r, c = rc
    return atlas.crop((c * 32, r * 32, c * 32 + 32, r * 32 + 32)).convert("RGBA")


def shade_edge(tile, side, width=5, alpha=150):
    """Darkens the given edge (the wall's face towards the floor) for depth."""
    d = ImageDraw.Draw(tile)
    for i in range(width):
        a = int(alpha * (1 - i / width))
        if side == "bottom":
            d.line([(0, 31 - i), (31, 31 - i)], fill=(0, 0, 0, a))
        elif side == "top":
            d.line([(0, i), (31, i)], fill=(0, 0, 0, a))
        elif side == "left":
            d.line([(i, 0), (i, 31)], fill=(0, 0, 0, a))
        elif side == "right":
            d.line([(31 - i, 0), (31 - i, 31)], fill=(0, 0, 0, a))


def over(base, layer):
    out = base.copy()
    out.alpha_composite(layer)
    return out


def wall_tile(wall, floor, sides):
    """A wall cell: wall texture, with the floor-facing sides shaded and a light rim along them."""
    t = wall.copy()
    for s in sides:
        shade_edge(t, s)
    return t


def door_tile(wall, floor, side):
    """A wooden door set in the wall; side is where the corridor leaves the room."""
    t = wall.copy()
    d = ImageDraw.Draw(t)
    horizontal = side in ("up", "down")
    box = [9, 4, 22, 27] if horizontal else [4, 9, 27, 22]
    d.rectangle([box[0] - 2, box[1] - 2, box[2] + 2, box[3] + 2], fill=(20, 16, 14, 255))
    d.rectangle(box, fill=(112, 72, 38, 255))
    if horizontal:
        for x in range(box[0] + 3, box[2], 4):
            d.line([(x, box[1]), (x, box[3])], fill=(78, 48, 24, 255))
        d.line([(box[0], 10), (box[2], 10)], fill=(60, 60, 64, 255), width=2)
        d.line([(box[0], 21), (box[2], 21)], fill=(60, 60, 64, 255), width=2)
        d.point((box[2] - 3, 16), fill=P.rgba(P.GOLD_LIGHT))
    else:
        for y in range(box[1] + 3, box[3], 4):
            d.line([(box[0], y), (box[2], y)], fill=(78, 48, 24, 255))
        d.line([(10, box[1]), (10, box[3])], fill=(60, 60, 64, 255), width=2)
        d.line([(21, box[1]), (21, box[3])], fill=(60, 60, 64, 255), width=2)
        d.point((16, box[3] - 3), fill=P.rgba(P.GOLD_LIGHT))
    return t


def corridor_tile(rock, floor, links):
    """Rock with a paved path joining the given sides (up, down, left, right) through the centre."""
    t = rock.copy()
    mask = Image.new("L", (32, 32), 0)
    d = ImageDraw.Draw(mask)
    lo, hi = 9, 22
    d.rectangle([lo, lo, hi, hi], fill=255)
    for side in links:
        if side == "up":
            d.rectangle([lo, 0, hi, hi], fill=255)
        if side == "down":
            d.rectangle([lo, lo, hi, 31], fill=255)
        if side == "left":
            d.rectangle([0, lo, hi, hi], fill=255)
        if side == "right":
            d.rectangle([lo, lo, 31, hi], fill=255)
    edge = mask.filter(ImageFilter.MaxFilter(3))
    t.paste((10, 10, 12, 255), (0, 0), edge)
    t.paste(floor, (0, 0), mask)
    return t


def tileset(dtype):
    floor_rc, wall_rc, rock_tint, _ = LOOKS.get(dtype, LOOKS[1 + (dtype - 1) % 5])
    floor_atlas = Image.open(sources.crawl("floor.png"))
    wall_atlas = Image.open(sources.crawl("wall.png"))
    floor = cell(floor_atlas, floor_rc)
    wall = ImageEnhance.Brightness(cell(wall_atlas, wall_rc)).enhance(0.85)
    path = ImageEnhance.Brightness(floor).enhance(1.3)
    rock = ImageEnhance.Brightness(wall).enhance(0.28)
    rock = Image.alpha_composite(rock, Image.new("RGBA", (32, 32), rock_tint + (90,)))
    pictures = {
        "room_floor": floor,
        "room_u": wall_tile(wall, floor, ["bottom"]),
        "room_d": wall_tile(wall, floor, ["top"]),
        "room_l": wall_tile(wall, floor, ["right"]),
        "room_r": wall_tile(wall, floor, ["left"]),
        "room_lu": wall_tile(wall, floor, []),
        "room_ru": wall_tile(wall, floor, []),
        "room_ld": wall_tile(wall, floor, []),
        "room_rd": wall_tile(wall, floor, []),
        "door_u": door_tile(wall, floor, "up"),
        "door_d": door_tile(wall, floor, "down"),
        "door_l": door_tile(wall, floor, "right"),
        "door_r": door_tile(wall, floor, "left"),
        "way_vertical": corridor_tile(rock, path, ["up", "down"]),
        "way_horizontal": corridor_tile(rock, path, ["left", "right"]),
        "way_ru": corridor_tile(rock, path, ["left", "down"]),    # the turn of two neighbours left and below
        "way_lu": corridor_tile(rock, path, ["right", "down"]),
        "way_rd": corridor_tile(rock, path, ["left", "up"]),
        "way_ld": corridor_tile(rock, path, ["right", "up"]),
    }
    sheet = Image.new("RGBA", (256, 128), (0, 0, 0, 0))
    for position in range(32):
        index = position + 1  # gid k shows tile k - 1
        if index >= len(TILE_NAMES):
            continue
        name = TILE_NAMES[index]
        if name in pictures:
            sheet.paste(pictures[name], ((position % 8) * 32, (position // 8) * 32))
    return sheet, floor, wall


def combat_background(dtype, floor, wall):
    """A room seen from inside: tiled back wall, floor in perspective, two lights, vignette."""
    _, _, _, light = LOOKS.get(dtype, LOOKS[1 + (dtype - 1) % 5])
    w, h = 480, 320
    im = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    horizon = 196
    big_wall = Image.new("RGBA", (w, horizon), (0, 0, 0, 255))
    wall2 = wall.resize((64, 64), Image.NEAREST)
    for y in range(0, horizon, 64):
        for x in range(0, w, 64):
            big_wall.paste(wall2, (x, y))
    big_wall = ImageEnhance.Brightness(big_wall).enhance(0.55)
    im.paste(big_wall, (0, 0))
    tiled = Image.new("RGBA", (1024, 512))
    floor2 = floor.resize((64, 64), Image.NEAREST)
    for y in range(0, 512, 64):
        for x in range(0, 1024, 64):
            tiled.paste(floor2, (x, y))
    # perspective: the far edge (top of the floor picture) is narrow
    quad = (352, 0, -40, 512, 1064, 512, 672, 0)  # source corners for UL, LL, LR, UR of the target
    ground = tiled.transform((w, h - horizon), Image.QUAD, quad, Image.BILINEAR)
    ground = ImageEnhance.Brightness(ground).enhance(0.75)
    im.paste(ground, (0, horizon))
    d = ImageDraw.Draw(im)
    d.rectangle([0, horizon - 3, w, horizon + 1], fill=(0, 0, 0, 200))
    for x in (90, 390):
        scene.torch_glow(im, x, 90, radius=90, colour=light, alpha=90)
    fog = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(fog).rectangle([0, horizon - 20, w, horizon + 30], fill=light + (28,))
    im.alpha_composite(fog.filter(ImageFilter.GaussianBlur(14)))
    return draw.vignette_rgba(im, 0.75)


def minimap_tileset():
    im = Image.new("RGBA", (8, 4), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, 3, 3], fill=P.rgba(P.EMBER))        # tile 0: the room the party is in
    d.rectangle([4, 0, 7, 3], fill=P.rgba(P.MOSS_LIGHT))   # tile 1: visited rooms and walked corridors
    return im


def item_box(opened):
    name = "chest-plain-open.png" if opened else "chest-plain-closed.png"
    pic = Image.open(sources.wesnoth("images/items/" + name)).convert("RGBA")
    box = pic.getbbox()
    pic = pic.crop(box)
    k = 30 / max(pic.size)
    pic = pic.resize((max(1, int(pic.size[0] * k)), max(1, int(pic.size[1] * k))), Image.LANCZOS)
    out = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    out.alpha_composite(pic, ((32 - pic.size[0]) // 2, (32 - pic.size[1]) // 2))
    return out


def main(root, data):
    types = sorted(set(t for _, t in (catalogue.dungeons(data) or []))) or [1, 2, 3, 4, 5]
    for t in types:
        sheet, floor, wall = tileset(t)
        folder = os.path.join(root, "Map/room_type_%d" % t)
        os.makedirs(folder, exist_ok=True)
        sheet.save(os.path.join(folder, "room_type_%d.png" % t), optimize=True)
        combat_background(t, floor, wall).convert("RGB").save(os.path.join(folder, "room_type_%d_bg.png" % t),
                                                             optimize=True)
    os.makedirs(os.path.join(root, "Map/CheckingMap"), exist_ok=True)
    minimap_tileset().save(os.path.join(root, "Map/CheckingMap/CheckingMapImageSource.png"))
    item_box(False).save(os.path.join(root, "Map/item_box.png"))
    item_box(True).save(os.path.join(root, "Map/item_box_open.png"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
