#!/usr/bin/python3
"""The screens' interface pictures: combat, dungeon, minimap, result tables, village, shop, tavern,
hospital, dungeon selection, status and skill screens."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

from mvart import draw, icons, palette as P, scene, sources, ui  # noqa: E402

ROOT = None


def save(im, rel):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, optimize=True)


def pair(rel_base, make, numbered=None):
    """rel_base.png from make(False) and rel_base_selected.png from make(True); with a number n the
    files are rel_base_NN.png and rel_base_selected_NN.png (two digits, the screens' numbering)."""
    if numbered is None:
        save(make(False), rel_base + ".png")
        save(make(True), rel_base + "_selected.png")
    else:
        save(make(False), "%s_%02d.png" % (rel_base, numbered))
        save(make(True), "%s_selected_%02d.png" % (rel_base, numbered))


def keeper(portrait_rel, side="left", size=215):
    """A 480 x 320 overlay with a keeper's portrait standing at one side, fading out at its feet."""
    im = Image.new("RGBA", (480, 320), (0, 0, 0, 0))
    pic = Image.open(sources.wesnoth("images/portraits/" + portrait_rel)).convert("RGBA")
    pic = pic.resize((size, size), Image.LANCZOS)
    fade = Image.new("L", pic.size, 255)
    fd = ImageDraw.Draw(fade)
    for y in range(size - 50, size):
        fd.line([(0, y), (size, y)], fill=int(255 * (size - y) / 50))
    pic.putalpha(Image.composite(pic.getchannel("A"), Image.new("L", pic.size, 0), fade))
    x = -10 if side == "left" else 480 - size + 10
    im.alpha_composite(pic, (x, 320 - size - 50))
    return im


def cancel_bar(selected):
    im = Image.new("RGBA", (35, 40), (0, 0, 0, 0))
    tab = ui.button_base(45, 40, selected)
    im.alpha_composite(tab, (-10, 0))
    d = ImageDraw.Draw(im)
    d.polygon([(10, 20), (22, 10), (22, 30)], fill=P.rgba(P.BONE if not selected else (255, 250, 235)))
    d.rectangle([20, 17, 28, 23], fill=P.rgba(P.BONE if not selected else (255, 250, 235)))
    return im


def labelled_bar(w, h, caption, seed, colour=P.GOLD_LIGHT, caption_w=None, style="stone"):
    im = ui.stone_panel(w, h, seed=seed, radius=4) if style == "stone" else ui.parchment_panel(w, h, seed=seed)
    if caption:
        fnt = ui.fit_font(caption, lambda s: ui.body_font(s, bold=True), caption_w or w // 2, max(8, h // 2))
        ui.draw_text(im, (7, h / 2), caption, fnt, fill=colour if style == "stone" else P.INK, anchor="lm")
    return im


def overlay_frame(panels, seed, dim=0):
    """A 480 x 320 picture of translucent stone panels (x, y, w, h) over an optional dimming veil."""
    im = Image.new("RGBA", (480, 320), (4, 6, 8, dim))
    for i, (x, y, w, h) in enumerate(panels):
        im.alpha_composite(ui.stone_panel(w, h, seed=seed + i, alpha=215, radius=6), (x, y))
    return im


def combat():
    for n, label in enumerate(["Attack", "Defend", "Skill", "Item", "Escape"], start=1):
        pair("Interface/Combat/command_menu", lambda s, label=label: ui.button(159, 33, label, s, size=16), n)
        pair("Interface/Combat/skill_menu", lambda s: ui.button(300, 33, None, s), n)
    pair("Interface/Combat/cancel_bar", cancel_bar)
    panel = ui.stone_panel(358, 140, seed=41, alpha=240, radius=6)
    ui.draw_text(panel, (179, 8), "Items", ui.body_font(10, bold=True), fill=P.GOLD_LIGHT)
    save(panel, "Interface/Combat/item_list_background.png")
    save(ui.gauge_fill(101, 4, P.BLOOD, P.BLOOD_LIGHT), "Interface/Combat/monster_hp_bar.png")
    frame = Image.new("RGBA", (134, 15), (0, 0, 0, 0))
    frame.alpha_composite(ui.stone_panel(134, 15, seed=42, radius=3), (0, 0))
    d = ImageDraw.Draw(frame)
    # the fill (101 x 4) lies 27 right of and 5 above the lower-left corner
    d.rectangle([26, 15 - 5 - 4 - 1, 26 + 102, 15 - 5], fill=P.rgba(P.INK))
    ui.draw_text(frame, (14, 7.5), "HP", ui.body_font(9, bold=True), fill=P.BLOOD_LIGHT)
    save(frame, "Interface/Combat/monster_void_hp_bar.png")
    pair("Interface/Combat/monster_name_bar", lambda s: ui.frame(
        121, 40, P.mix(P.BLOOD, P.MURK_DARK, 0.7) if not s else P.mix(P.EMBER, P.EMBER_DARK, 0.3), P.MURK_DEEP,
        rim=P.GOLD if not s else P.GOLD_LIGHT, radius=5, seed=43, alpha=230))
    turn = labelled_bar(77, 30, "TURN", 44, caption_w=38)
    save(turn, "Interface/Combat/turn_bar.png")


def dungeon():
    for kind, name in zip(icons.KINDS, ["Mob", "Trap", "ItemBox", "BossMob", "Escape", "Entrance", "Exit"]):
        save(icons.icon(kind), "Interface/Dungeon/CheckingMap%sIcon.png" % name)
    save(Image.new("RGBA", (480, 320), (0, 0, 0, 255)), "Interface/Dungeon/black.png")
    for stem, seed in (("cant_got_message_bar", 51), ("get_item_message_bar", 52)):
        im = ui.stone_panel(332, 89, seed=seed, alpha=240, radius=6)
        if stem == "get_item_message_bar":
            im.alpha_composite(ui.frame(40, 40, P.MURK_DARK, P.INK, radius=3, grain=0), (10, 89 - 45 - 20))
        save(im, "Interface/Dungeon/%s.png" % stem)
    for n in (1, 2):
        im = Image.new("RGBA", (480, 320), (0, 0, 0, 0))
        half = draw.vgradient(240, 320, P.rgba(P.MURK_DEEP), P.rgba(P.INK))
        d = ImageDraw.Draw(half)
        for i in range(9):  # jagged claw marks across the wipe
            y = 20 + i * 36
            d.polygon([(240, y), (120, y + 10), (240, y + 22)], fill=P.rgba(P.BLOOD if n == 1 else P.EMBER_DARK, 200))
        im.paste(half, (0, 0))
        ImageDraw.Draw(im).line([(240, 0), (240, 320)], fill=P.rgba(P.GOLD), width=3)
        save(im, "Interface/Dungeon/combat_in_bg_%d.png" % n)

    def minimap_button(selected):
        k = draw.SS
        im = draw.big(50, 50)
        d = ImageDraw.Draw(im)
        d.ellipse([k, k, 49 * k, 49 * k], fill=P.rgba(P.INK))
        d.ellipse([3 * k, 3 * k, 47 * k, 47 * k], fill=P.rgba(P.GOLD if not selected else P.GOLD_LIGHT))
        d.ellipse([6 * k, 6 * k, 44 * k, 44 * k], fill=P.rgba(P.MURK if not selected else P.EMBER_DARK))
        d.polygon([(14 * k, 16 * k), (22 * k, 13 * k), (29 * k, 16 * k), (37 * k, 13 * k), (37 * k, 34 * k),
                   (29 * k, 37 * k), (22 * k, 34 * k), (14 * k, 37 * k)], fill=P.rgba(P.PARCHMENT))
        for x in (22, 29):
            d.line([(x * k, 14 * k), (x * k, 36 * k)], fill=P.rgba(P.PARCHMENT_DARK), width=k)
        d.line([(17 * k, 30 * k), (24 * k, 22 * k), (33 * k, 26 * k)], fill=P.rgba(P.BLOOD), width=2 * k)
        return draw.small(im, 50, 50)
    pair("Interface/Dungeon/dungeon_minimap_button", minimap_button)

    back = Image.new("RGBA", (480, 320), (4, 6, 8, 170))
    back.alpha_composite(ui.stone_panel(290, 300, seed=53, alpha=235, radius=6), (6, 10))
    save(back, "Interface/Dungeon/minimap_background.png")
    side = ui.parchment_panel(131, 184, seed=54)
    ui.draw_text(side, (65, 13), "Legend", ui.title_font(15), fill=P.mix(P.EMBER_DARK, P.INK, 0.3))
    labels = ["monsters", "trap", "item box", "boss", "escaped", "entrance", "stairs"]
    for i, (kind, label) in enumerate(zip(icons.KINDS, labels)):
        side.alpha_composite(icons.icon(kind), (10, 26 + i * 22))
        ui.draw_text(side, (36, 36 + i * 22), label, ui.body_font(12), fill=P.INK, anchor="lm")
    save(side, "Interface/Dungeon/minimap_side.png")
    save(ui.parchment_panel(209, 24, seed=55, radius=3), "Interface/Dungeon/minimap_dungeon_name_layer.png")
    rates = ui.parchment_panel(144, 35, seed=56, radius=3)
    ui.draw_text(rates, (6, 35 - 19 - 8), "Discovery", ui.body_font(10, bold=True), fill=P.INK, anchor="lm")
    ui.draw_text(rates, (6, 35 - 0 - 9), "Clear", ui.body_font(10, bold=True), fill=P.INK, anchor="lm")
    save(rates, "Interface/Dungeon/minimap_search_clear_layer.png")
    for n in range(1, 6):
        pair("Interface/Dungeon/room_command", lambda s: ui.button(159, 33, None, s), n)


def result_tables():
    back = Image.new("RGBA", (480, 320), (4, 6, 8, 150))
    back.alpha_composite(ui.stone_panel(464, 300, seed=61, alpha=225, radius=8), (8, 10))
    save(back, "Interface/ResultTable/result_table_background.png")
    for stem in ("combat_result_table_title", "result_table_title"):
        t = ui.frame(256, 51, P.mix(P.EMBER_DARK, P.MURK, 0.5), P.MURK_DEEP, rim=P.GOLD, radius=8, seed=62)
        save(t, "Interface/ResultTable/%s.png" % stem)
    save(labelled_bar(139, 26, "EXP", 63, colour=P.EXP_LIGHT, caption_w=40), "Interface/ResultTable/combat_result_table_exp_bar.png")
    save(labelled_bar(139, 26, "GOLD", 64, colour=P.GOLD_LIGHT, caption_w=40), "Interface/ResultTable/combat_result_table_gold_bar.png")
    lvl = ui.stone_panel(272, 42, seed=65, radius=5)
    d = ImageDraw.Draw(lvl)
    d.rectangle([80, 28, 80 + 182, 35], fill=P.rgba(P.INK))  # the trough behind the 181 x 5 gauge
    save(lvl, "Interface/ResultTable/result_table_charactor_level_bar.png")
    save(ui.gauge_fill(181, 5, P.EXP, P.EXP_LIGHT), "Interface/ResultTable/result_table_gauge.png")
    stamp = Image.new("RGBA", (100, 75), (0, 0, 0, 0))
    sd = ImageDraw.Draw(stamp)
    sd.rounded_rectangle([3, 8, 96, 66], 8, outline=P.rgba(P.BLOOD_LIGHT, 235), width=4)
    sd.rounded_rectangle([9, 14, 90, 60], 5, outline=P.rgba(P.BLOOD_LIGHT, 200), width=1)
    ui.draw_text(stamp, (50, 37), "CLEAR", ui.title_font(26), fill=P.rgba(P.BLOOD_LIGHT, 245))
    save(stamp.rotate(-8, resample=Image.BICUBIC), "Interface/ResultTable/result_table_clear.png")
    save(ui.stone_panel(189, 37, seed=66, radius=5), "Interface/ResultTable/result_table_dungeon_name_bar.png")
    score = ui.stone_panel(200, 112, seed=67, radius=5)
    d = ImageDraw.Draw(score)
    for i in range(1, 7):
        d.line([(8, 8 + i * 14), (192, 8 + i * 14)], fill=P.rgba(P.MURK_DARK))
    save(score, "Interface/ResultTable/result_table_score_bar.png")


def interior(seed, floor, props, wall="stone", wall_colour=(46, 52, 54)):
    im = scene.hall(seed=seed, floor_colour=floor, wall=wall, wall_colour=wall_colour)
    d = ImageDraw.Draw(im)
    props(d, im)
    return draw.vignette_rgba(im, 0.5)


def shop_props(d, im):
    shelves(d, im)
    counter(d, top=206)


def tavern_props(d, im):
    barrels(d, im)
    counter(d, x0=230, top=236)


def shelves(d, im):
    for y in (70, 120, 170):
        d.rectangle([250, y, 470, y + 6], fill=(70, 46, 28, 255))
        for i, x in enumerate(range(258, 466, 18)):
            c = [P.BLOOD, P.MANA, P.EXP, P.GOLD][(i + y) % 4]
            d.rectangle([x, y - 16, x + 9, y - 1], fill=P.rgba(c))
            d.rectangle([x + 3, y - 21, x + 6, y - 16], fill=(150, 140, 120, 255))


def barrels(d, im):
    for x in (260, 330, 400):
        d.ellipse([x, 170, x + 56, 232], fill=(96, 62, 34, 255), outline=(40, 26, 14, 255), width=2)
        for yy in (184, 214):
            d.line([(x + 4, yy), (x + 52, yy)], fill=(60, 60, 64, 255), width=3)
    d.rectangle([240, 120, 480, 128], fill=(80, 52, 30, 255))
    for x in range(250, 470, 24):
        d.rectangle([x, 100, x + 10, 119], fill=(210, 190, 140, 255))


def counter(d, x0=200, x1=480, top=200):
    d.rectangle([x0, top, x1, top + 10], fill=(110, 72, 40, 255), outline=(40, 26, 14, 255))
    d.rectangle([x0 + 6, top + 10, x1, 320], fill=(82, 52, 30, 255))
    for x in range(x0 + 30, x1, 40):
        d.line([(x, top + 14), (x, 320)], fill=(56, 36, 20, 255), width=2)


def beds(d, im):
    for x in (250, 370):
        d.rectangle([x + 2, 222, x + 6, 238], fill=(60, 44, 30, 255))
        d.rectangle([x + 94, 222, x + 98, 238], fill=(60, 44, 30, 255))
        d.rectangle([x, 196, x + 100, 224], fill=(90, 62, 40, 255), outline=(40, 28, 18, 255))
        d.rectangle([x + 2, 194, x + 98, 212], fill=(214, 208, 190, 255))
        d.rectangle([x + 30, 192, x + 98, 214], fill=(120, 40, 36, 255))  # the blanket
        d.rounded_rectangle([x + 4, 190, x + 28, 204], 4, fill=(240, 236, 226, 255))
    cx, cy = 360, 96
    d.rectangle([cx - 24, cy - 8, cx + 24, cy + 8], fill=P.rgba(P.BLOOD_LIGHT))
    d.rectangle([cx - 8, cy - 24, cx + 8, cy + 24], fill=P.rgba(P.BLOOD_LIGHT))


def services():
    keepers = [("Shop", 71, (60, 44, 30), shop_props, "humans/peasant.png", "stone", (58, 52, 44)),
             ("Tavern", 72, (64, 40, 24), tavern_props, "dwarves/fighter.png", "planks", (74, 50, 32)),
             ("Hospital", 73, (52, 52, 50), beds, "humans/mage-white+female.png", "stone", (70, 72, 70))]
    for name, seed, floor, props, portrait, wall, wall_colour in keepers:
        save(interior(seed, floor, props, wall, wall_colour), "Interface/%s/background.png" % name)
        owner = "tavern_owner" if name == "Tavern" else "shop_owner"
        save(keeper(portrait), "Interface/%s/%s.png" % (name, owner))
        for stem, label in (("item_buy_ok_button", "OK"), ("item_buy_cancel_button", "Cancel")):
            pair("Interface/%s/%s" % (name, stem), lambda s, label=label: ui.button(116, 25, label, s))
        money = ui.stone_panel(105, 37, seed=seed + 100, radius=5)
        coin = Image.new("RGBA", (20, 20), (0, 0, 0, 0))
        ImageDraw.Draw(coin).ellipse([1, 1, 18, 18], fill=P.rgba(P.GOLD_LIGHT), outline=P.rgba(P.GOLD_DARK), width=2)
        ui.draw_text(coin, (10, 10), "G", ui.body_font(10, bold=True), fill=P.GOLD_DARK)
        money.alpha_composite(coin, (80, 9))
        save(money, "Interface/%s/money_bar.png" % name)
        row_name = "charactor_list_item_background" if name == "Tavern" else "item_list_item_background"
        sel_name = "charactor_select_background" if name == "Tavern" else "item_select_background"
        save(ui.stone_panel(345, 48, seed=seed + 110, alpha=225, radius=5), "Interface/%s/%s.png" % (name, row_name))
        sel = Image.new("RGBA", (345, 48), (0, 0, 0, 0))
        sd = ImageDraw.Draw(sel)
        sd.rounded_rectangle([0, 0, 344, 47], 5, fill=P.rgba(P.EMBER, 60), outline=P.rgba(P.EMBER_LIGHT), width=2)
        save(sel, "Interface/%s/%s.png" % (name, sel_name))
        questions = {"Shop": ("Buy this item?", "Sell this item?"), "Tavern": ("Hire this companion?", "Dismiss this companion?"),
                     "Hospital": ("Receive this care?", None)}[name]
        buy = ui.stone_panel(332, 89, seed=seed + 120, radius=6)
        ui.draw_text(buy, (166, 26), questions[0], ui.body_font(15, bold=True), fill=P.GOLD_LIGHT)
        save(buy, "Interface/%s/item_buy_layer.png" % name)
        if questions[1]:
            size = (400, 120) if name == "Tavern" else (332, 89)
            sell = ui.stone_panel(size[0], size[1], seed=seed + 121, radius=6)
            ui.draw_text(sell, (size[0] / 2, 28), questions[1], ui.body_font(15, bold=True), fill=P.GOLD_LIGHT)
            save(sell, "Interface/%s/item_sell_layer.png" % name)
        if name != "Hospital":
            pair("Interface/%s/item_buy_sell_button" % name, lambda s: ui.button(71, 27, None, s))


def village_street(seed=5):
    """The village at night: half-timbered houses with lit windows, chimney smoke, lamps, a cobbled street."""
    import random
    rng = random.Random(seed)
    v = scene.valley(seed=19, moon=True, village=False)
    street_y = 250
    glow = Image.new("RGBA", v.size, (0, 0, 0, 0))
    gd = ImageDraw.Draw(glow)
    d = ImageDraw.Draw(v)
    x = -14
    while x < 480:
        w = rng.randint(52, 70)
        h = rng.randint(70, 112)
        top = street_y - h
        plaster = P.mix((92, 80, 62), (54, 50, 48), rng.random() * 0.6)
        beam = (34, 24, 18, 255)
        d.rectangle([x, top, x + w, street_y], fill=P.rgba(plaster))
        for bx in (x, x + w // 2, x + w):  # timber framing
            d.line([(bx, top), (bx, street_y)], fill=beam, width=3)
        d.line([(x, top + h // 2), (x + w, top + h // 2)], fill=beam, width=3)
        d.line([(x, top + h // 2), (x + w // 2, top)], fill=beam, width=2)
        d.line([(x + w, top + h // 2), (x + w // 2, top)], fill=beam, width=2)
        roof_h = rng.randint(24, 38)
        roof = (44 + rng.randint(-6, 6), 30, 32, 255)
        d.polygon([(x - 6, top + 2), (x + w // 2, top - roof_h), (x + w + 6, top + 2)], fill=roof)
        for i in range(1, 5):  # roof tile rows
            yy = top - roof_h + roof_h * i / 5
            half = (w / 2 + 6) * i / 5
            d.line([(x + w / 2 - half, yy), (x + w / 2 + half, yy)], fill=(30, 20, 22, 255))
        if rng.random() < 0.6:  # chimney and smoke
            cx = x + int(w * 0.72)
            d.rectangle([cx, top - roof_h + 6, cx + 7, top - roof_h * 0.35], fill=(40, 34, 34, 255))
            for k in range(5):
                r = 4 + k * 3
                gd.ellipse([cx + 3 - r + k * 4, top - roof_h - 6 - k * 11 - r, cx + 3 + r + k * 4, top - roof_h - 6 - k * 11 + r],
                           fill=(150, 150, 160, max(0, 60 - k * 11)))
        for wx in (x + 8, x + w - 20):
            for wy in (top + 10, top + h // 2 + 8):
                if wy + 14 > street_y - 30:
                    continue
                lit = rng.random() < 0.65
                colour = P.EMBER_LIGHT if lit else (26, 30, 36)
                d.rectangle([wx, wy, wx + 11, wy + 13], fill=P.rgba(colour), outline=beam)
                d.line([(wx + 6, wy), (wx + 6, wy + 13)], fill=beam)
                if lit:
                    gd.ellipse([wx - 12, wy - 12, wx + 24, wy + 26], fill=(255, 160, 60, 70))
        d.rectangle([x + w // 2 - 7, street_y - 26, x + w // 2 + 7, street_y], fill=(50, 32, 20, 255), outline=beam)
        x += w + rng.randint(2, 8)
    v.alpha_composite(glow.filter(ImageFilter.GaussianBlur(6)))
    d = ImageDraw.Draw(v)
    d.rectangle([0, street_y, 480, 320], fill=(30, 30, 30, 255))
    for row, y in enumerate(range(street_y + 2, 320, 7)):  # cobbles, larger towards the viewer
        size = 6 + (y - street_y) // 10
        for xx in range(-(row % 2) * size // 2, 480, size + 2):
            c = 44 + rng.randint(-8, 8)
            d.rounded_rectangle([xx, y, xx + size, y + 5], 2, fill=(c, c - 2, c - 4, 255))
    for lx in (70, 250, 420):  # street lamps
        d.line([(lx, street_y + 30), (lx, street_y - 52)], fill=(20, 20, 22, 255), width=3)
        scene.torch_glow(v, lx, street_y - 60, radius=46, colour=(255, 170, 80), alpha=120)
    scene.fog_band(v, street_y + 14, 26, 50, seed=3)
    return v


def village_and_gate():
    v = village_street()
    save(draw.vignette_rgba(v, 0.45), "Interface/Village/background.png")
    save(keeper("humans/general.png"), "Interface/Village/village_npc.png")
    for n, (label, kind) in enumerate([("Shop", "item"), ("Hospital", "cross"), ("Tavern", "mug"),
                                       ("Dungeon", "exit")], start=1):
        def menu(s, label=label, kind=kind):
            b = ui.button(217, 52, None, s)
            b.alpha_composite(icons.icon(kind).resize((32, 32), Image.LANCZOS), (12, 10))
            ui.draw_text(b, (60, 26), label, ui.title_font(24), fill=P.GOLD_LIGHT if not s else (255, 246, 220),
                         anchor="lm", outline=P.rgba(P.INK))
            return b
        pair("Interface/Village/village_menu", menu, n)

    gate = scene.valley(seed=23, moon=False, village=False)
    d = ImageDraw.Draw(gate)
    d.rectangle([20, 90, 200, 320], fill=(40, 42, 46, 255))  # the town gate at the left
    d.pieslice([40, 120, 180, 260], 180, 360, fill=(10, 10, 12, 255))
    d.rectangle([40, 190, 180, 320], fill=(10, 10, 12, 255))
    for x in range(20, 200, 30):
        d.rectangle([x, 80, x + 18, 92], fill=(40, 42, 46, 255))
    scene.torch_glow(gate, 28, 150)
    scene.torch_glow(gate, 192, 150)
    save(draw.vignette_rgba(gate, 0.5), "Interface/DungeonSelect/background.png")
    save(keeper("humans/huntsman.png"), "Interface/DungeonSelect/dungeon_select_npc.png")
    numerals = ["I", "II", "III", "IV", "V"]
    for n in range(1, 6):
        def ds(s, n=n):
            b = ui.button(334, 43, None, s)
            emblem = ui.frame(34, 34, P.mix(P.BLOOD, P.MURK_DEEP, 0.5), P.INK, radius=17, grain=0)
            ui.draw_text(emblem, (17, 17), numerals[n - 1], ui.title_font(15), fill=P.GOLD_LIGHT)
            b.alpha_composite(emblem, (5, 4))
            return b
        pair("Interface/DungeonSelect/ds_menu", ds, n)


def status_and_skills():
    # the status frame: equipment at the left, under the status panel (its own picture) the
    # buttons and the three bag rows, both ending just above the party bar
    save(overlay_frame([(0, 44, 112, 218), (113, 120, 367, 143)], 81),
         "Interface/Status/background.png")
    top = ui.frame(366, 80, P.MURK, P.MURK_DEEP, radius=5, seed=82, alpha=235)
    d = ImageDraw.Draw(top)
    d.line([(120, 8), (120, 72)], fill=P.rgba(P.GOLD_DARK))
    d.line([(244, 8), (244, 72)], fill=P.rgba(P.GOLD_DARK))
    save(top, "Interface/Status/top_layer.png")
    save(ui.frame(110, 64, P.MURK_DARK, P.MURK_DEEP, radius=4, seed=83), "Interface/Status/statpoint_background.png")
    save(ui.frame(110, 50, P.MURK_DARK, P.MURK_DEEP, radius=4, seed=84), "Interface/Status/abillity_background.png")
    pair("Interface/Status/cancel_bar", cancel_bar)
    pair("Interface/Status/skill_button", lambda s: ui.button(100, 31, "Skills", s, size=15))
    pair("Interface/Status/bonus_stat_button", lambda s: ui.button(100, 31, "Bonus Stat", s, size=14))
    bar = Image.new("RGBA", (63, 169), (0, 0, 0, 0))
    bd = ImageDraw.Draw(bar)
    shade = P.rgba(P.MOSS, 110)
    bd.ellipse([20, 6, 43, 32], fill=shade)             # head
    bd.rounded_rectangle([12, 34, 51, 104], 8, fill=shade)  # body
    bd.rectangle([2, 40, 12, 96], fill=shade)
    bd.rectangle([51, 40, 61, 96], fill=shade)
    bd.rectangle([16, 104, 29, 164], fill=shade)
    bd.rectangle([34, 104, 47, 164], fill=shade)
    save(bar, "Interface/Status/equipment_bar.png")
    pair("Interface/Status/equipment_rect", lambda s: ui.frame(
        35, 35, P.MURK_DARK if not s else P.mix(P.EMBER_DARK, P.MURK_DARK, 0.4), P.INK,
        rim=P.GOLD if not s else P.EMBER, rim_light=P.GOLD_LIGHT if not s else P.EMBER_LIGHT, radius=3, grain=4))
    save(Image.new("RGBA", (480, 320), (4, 6, 8, 150)), "Interface/Status/bonus_stat_background.png")
    save(ui.stone_panel(266, 120, seed=85, radius=6), "Interface/Status/bonus_stat_background_bar.png")
    save(ui.gauge_frame(121, 17), "Interface/Status/bonus_stat_stat_background.png")
    points = ui.frame(121, 17, P.mix(P.GOLD_DARK, P.MURK_DARK, 0.5), P.MURK_DEEP, radius=3, grain=0, rim_width=1)
    ui.draw_text(points, (6, 8.5), "POINTS", ui.body_font(9, bold=True), fill=P.GOLD_LIGHT, anchor="lm")
    save(points, "Interface/Status/bonus_stat_bonus_stat_background.png")
    pair("Interface/Status/bonus_stat_up_button", lambda s: ui.button(17, 17, "+", s, size=14))
    for stem, label, w in (("apply", "Apply", 65), ("reset", "Reset", 65), ("cancel", "Cancel", 77)):
        pair("Interface/Status/bonus_stat_control_button_%s" % stem,
             lambda s, label=label, w=w: ui.button(w, 18, label, s, size=11))

    save(overlay_frame([(4, 46, 232, 232), (244, 46, 232, 232)], 91, dim=60), "Interface/SkillConf/background.png")
    pair("Interface/SkillConf/skill_layer_level_up_button", lambda s: ui.button(100, 26, "Level Up", s, size=14))
    save(ui.stone_panel(227, 130, seed=92, radius=6), "Interface/SkillConf/skill_left_bar_background.png")
    save(ui.frame(76, 17, P.MURK_DARK, P.INK, radius=3, grain=0, rim_width=1), "Interface/SkillConf/skill_level_bar.png")
    save(ui.frame(77, 17, P.mix(P.GOLD_DARK, P.MURK_DARK, 0.5), P.INK, radius=3, grain=0, rim_width=1),
         "Interface/SkillConf/skill_point_bar.png")
    pair("Interface/SkillConf/skill_right_bar", lambda s: ui.button(253, 42, None, s))


def main(root):
    global ROOT
    ROOT = root
    combat()
    dungeon()
    result_tables()
    services()
    village_and_gate()
    status_and_skills()


if __name__ == "__main__":
    main(sys.argv[1])
