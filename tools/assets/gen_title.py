#!/usr/bin/python3
"""The title flow and the pieces every screen shares: title, start menu, name entry, loading page, class
choice, tutorial pages, game over, message/hour/party bars, popup, item panel and item slots."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

from mvart import draw, palette as P, pixelfont, pngwrite, scene, sources, tutorial, ui  # noqa: E402

PORTRAITS = "images/portraits/humans/"
CLASSES = [  # file stem, label, portrait, centre x of the face in the portrait, one-line role
    ("fighter", "Fighter", "swordsman.png", 195, "Sword and shield. Highest defence."),
    ("archer", "Archer", "bowman.png", 195, "Fastest of all. Useful tricks."),
    ("magician", "Magician", "mage-red.png", 200, "Mighty spells, frail body."),
    ("medic", "Medic", "mage-white.png", 140, "Heals and restores the party."),
]


def save(im, root, rel):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, optimize=True)


def logo(im, centre, size=66, text="Murkvale"):
    """The game's name in gold Oldania with a dark outline and a soft glow."""
    fnt = ui.title_font(size)
    glow = Image.new("RGBA", im.size, (0, 0, 0, 0))
    ui.draw_text(glow, centre, text, fnt, fill=P.rgba(P.EMBER, 150), outline=P.rgba(P.EMBER, 150), outline_width=4)
    im.alpha_composite(glow.filter(ImageFilter.GaussianBlur(8)))
    ui.draw_text(im, (centre[0] + 2, centre[1] + 3), text, fnt, fill=(0, 0, 0, 160))
    ui.draw_text(im, centre, text, fnt, fill=P.GOLD_LIGHT, outline=P.rgba(P.INK), outline_width=2)


def portrait(name, size):
    im = Image.open(sources.wesnoth(PORTRAITS + name)).convert("RGBA")
    return im.resize((size, size), Image.LANCZOS)


def head_crop(name, size, cx):
    """The face of a portrait (face centred at x = cx of the 400-pixel picture), cropped square."""
    im = Image.open(sources.wesnoth(PORTRAITS + name)).convert("RGBA")
    box = im.getbbox()
    side = 190
    crop = im.crop((cx - side // 2, box[1], cx + side // 2, box[1] + side))
    return crop.resize((size, size), Image.LANCZOS)


def title_screens(root):
    valley = scene.valley(seed=7)
    title = valley.copy()
    logo(title, (240, 92))
    ui.draw_text(title, (240, 132), "a party adventure in the murky vale", ui.body_font(13), fill=P.MIST,
                 shadow=(0, 0, 0, 220))
    # decoded before the first frame of the game: written to decode fast
    path = os.path.join(root, "Interface/Intro/title.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pngwrite.save_up_filtered(title, path)
    # the start menu's buttons stand where the village is: the same valley without it, or its lit
    # windows peep out under the buttons like a broken strip
    back = draw.vignette_rgba(scene.valley(seed=7, hide_village=True), 0.35)
    save(back, root, "Interface/StartMenu/title_background.png")

    bar = Image.new("RGBA", (480, 43), (0, 0, 0, 0))
    band = draw.vgradient(480, 37, (16, 24, 25, 215), (22, 34, 33, 235))
    bar.paste(band, (0, 3))
    d = ImageDraw.Draw(bar)
    for y, c in ((1, P.GOLD_DARK), (2, P.GOLD), (40, P.GOLD), (41, P.GOLD_DARK)):
        d.line([(0, y), (479, y)], fill=P.rgba(c))
    logo(bar, (240, 22), size=30)
    save(bar, root, "Interface/StartMenu/title_game_name_bar.png")

    oldania = ui.title_font
    for stem, label in (("login_continue_button", "Continue"), ("login_new_game_button", "New Game")):
        save(ui.button(222, 36, label, font_make=oldania, size=22), root, "Interface/StartMenu/%s.png" % stem)
        save(ui.button(222, 36, label, selected=True, font_make=oldania, size=22), root,
             "Interface/StartMenu/%s_selected.png" % stem)

    ask = ui.stone_panel(332, 89, seed=11)
    ui.draw_text(ask, (166, 17), "A hero is already saved.", ui.body_font(14, bold=True), fill=P.GOLD_LIGHT)
    ui.draw_text(ask, (166, 34), "Start anew and overwrite the save?", ui.body_font(13), fill=P.BONE)
    save(ask, root, "Interface/StartMenu/login_really_new_msg_background.png")
    for stem, label in (("login_really_new_msg_yes_button", "Yes"), ("login_really_new_msg_no_button", "No"),
                        ("start_button", "Start")):
        save(ui.button(116, 25, label), root, "Interface/StartMenu/%s.png" % stem)
        save(ui.button(116, 25, label, selected=True), root, "Interface/StartMenu/%s_selected.png" % stem)

    name_bar = ui.stone_panel(321, 147, seed=12)
    ui.draw_text(name_bar, (160, 11), "Name your hero", ui.title_font(15), fill=P.GOLD_LIGHT)
    d = ImageDraw.Draw(name_bar)
    # the input field: its text sits at x 79 and mid-height 83 from the bottom
    d.rounded_rectangle([74, 50, 306, 78], 3, fill=P.rgba(P.BONE), outline=P.rgba(P.INK))
    d.line([(75, 51), (305, 51)], fill=P.rgba(P.PARCHMENT_DARK))
    ui.draw_text(name_bar, (40, 64), "Name", ui.body_font(12, bold=True), fill=P.PARCHMENT)
    # the start button covers y 90..115 from the top and the error notes y 20..36: keep both clear
    ui.draw_text(name_bar, (160, 123), "letters and digits, up to 9", ui.body_font(10), fill=P.MIST)
    ui.draw_text(name_bar, (160, 134), "touch the field to type", ui.body_font(10), fill=P.MIST)
    save(name_bar, root, "Interface/StartMenu/login_input_user_name_bar.png")

    for stem, text in (("login_fill_blank", "Please enter a name."),
                       ("login_alphabet_or_num", "Letters and digits only.")):
        strip = Image.new("RGBA", (196, 16), (0, 0, 0, 0))
        ImageDraw.Draw(strip).rounded_rectangle([0, 0, 195, 15], 7, fill=(110, 20, 18, 235),
                                                outline=P.rgba(P.BLOOD_LIGHT))
        ui.draw_text(strip, (98, 8), text, ui.body_font(11, bold=True), fill=P.BONE)
        save(strip, root, "Interface/StartMenu/%s.png" % stem)

    loading = draw.vignette_rgba(valley.filter(ImageFilter.GaussianBlur(3)), 0.8)
    veil = Image.new("RGBA", (480, 320), (8, 12, 14, 120))
    loading.alpha_composite(veil)
    ui.draw_text(loading, (240, 128), "Loading", ui.title_font(28), fill=P.GOLD_LIGHT, outline=P.rgba(P.INK))
    ui.draw_text(loading, (240, 196), "The fog lifts slowly over the vale...", ui.body_font(12), fill=P.MIST)
    save(loading, root, "Interface/Loading/loading.png")

    over = draw.vgradient(480, 320, (30, 6, 8, 255), (6, 4, 6, 255))
    over = draw.vignette_rgba(over, 0.8)
    fnt = ui.title_font(58)
    glow = Image.new("RGBA", over.size, (0, 0, 0, 0))
    ui.draw_text(glow, (240, 130), "Game Over", fnt, fill=P.rgba(P.BLOOD, 200), outline=P.rgba(P.BLOOD, 200),
                 outline_width=5)
    over.alpha_composite(glow.filter(ImageFilter.GaussianBlur(10)))
    ui.draw_text(over, (240, 130), "Game Over", fnt, fill=P.BLOOD_LIGHT, outline=P.rgba(P.INK), outline_width=2)
    ui.draw_text(over, (240, 180), "The whole party has fallen.", ui.body_font(15), fill=P.BONE)
    ui.draw_text(over, (240, 200), "Friends carry you back to the village, barely alive.", ui.body_font(12),
                 fill=P.MIST)
    ui.draw_text(over, (240, 268), "touch to continue", ui.body_font(12, bold=True), fill=P.EMBER_LIGHT)
    save(over, root, "Interface/System/game_over.png")


def job_select(root):
    hall = scene.hall(seed=21)
    d = ImageDraw.Draw(hall)
    for x in (150,):  # the guild banner (the class buttons cover the right half, where a second one peeked out)
        d.rectangle([x - 22, 40, x + 22, 150], fill=(90, 26, 24, 255))
        d.polygon([(x - 22, 150), (x, 168), (x + 22, 150)], fill=(90, 26, 24, 255))
        d.rectangle([x - 24, 36, x + 24, 41], fill=P.rgba(P.GOLD_DARK))
        ui.draw_text(hall, (x, 95), "M", ui.title_font(40), fill=P.GOLD, outline=P.rgba(P.INK))
    save(draw.vignette_rgba(hall, 0.55), root, "Interface/JobSelect/background.png")

    npc = portrait("lieutenant.png", 230)
    fade = Image.new("L", npc.size, 255)
    fd = ImageDraw.Draw(fade)
    for y in range(190, 230):
        fd.line([(0, y), (229, y)], fill=int(255 * (230 - y) / 40))
    npc.putalpha(Image.composite(npc.getchannel("A"), Image.new("L", npc.size, 0), fade))
    save(npc, root, "Interface/JobSelect/job_select_npc.png")

    for stem, label, pic, face_x, role in CLASSES:
        face = head_crop(pic, 40, face_x)
        for selected in (False, True):
            # The button stands at x 240 on a 480-wide screen, so its last two columns would be cut:
            # the frame is drawn 240 wide and the file keeps its 242 x 50 size.
            b = Image.new("RGBA", (242, 50), (0, 0, 0, 0))
            b.alpha_composite(ui.button_base(240, 50, selected=selected, seed=5), (0, 0))
            slot = ui.frame(46, 46, P.MURK_DARK, P.INK, radius=3, grain=0)
            slot.alpha_composite(face, (3, 3))
            b.alpha_composite(slot, (3, 2))
            ui.draw_text(b, (58, 17), label, ui.title_font(21), fill=P.GOLD_LIGHT if not selected else (255, 246, 220),
                         anchor="lm", outline=P.rgba(P.INK))
            ui.draw_text(b, (58, 36), role, ui.body_font(11), fill=P.BONE, anchor="lm")
            if selected:
                ui.draw_text(b, (230, 17), "chosen", ui.body_font(10, bold=True), fill=(255, 236, 200), anchor="rm")
            save(b, root, "Interface/JobSelect/%s_menu%s.png" % (stem, "_selected" if selected else ""))
    save(ui.button(124, 43, "Select", font_make=ui.title_font, size=22), root, "Interface/JobSelect/select_button.png")
    save(ui.button(124, 43, "Select", selected=True, font_make=ui.title_font, size=22), root,
         "Interface/JobSelect/select_button_selected.png")


def shared_bars(root):
    save(ui.stone_panel(390, 40, seed=31, alpha=238, radius=4), root, "Interface/Dungeon/message_bar.png")
    save(ui.hour_bar(), root, "Interface/Dungeon/hour_bar.png")
    save(ui.stone_panel(118, 52, seed=33, alpha=240, radius=5), root, "Interface/Dungeon/charactor_bar.png")
    sel = ui.frame(118, 52, P.mix(P.EMBER_DARK, P.MURK, 0.4), P.MURK_DEEP, rim=P.EMBER, rim_light=P.EMBER_LIGHT,
                   rim_dark=P.EMBER_DARK, seed=33, radius=5)
    save(sel, root, "Interface/Dungeon/charactor_bar_selected.png")
    save(ui.gauge_frame(53, 6), root, "Interface/Dungeon/void_point_bar.png")
    save(ui.gauge_fill(51, 4, P.BLOOD, P.BLOOD_LIGHT), root, "Interface/Dungeon/hp_bar.png")
    save(ui.gauge_fill(51, 4, P.MANA, P.MANA_LIGHT), root, "Interface/Dungeon/mp_bar.png")

    popup = Image.new("RGBA", (480, 320), (4, 6, 8, 150))
    popup.alpha_composite(ui.stone_panel(340, 180, seed=34, radius=7), (70, 70))
    save(popup, root, "Interface/Popup/popup_background.png")
    save(ui.button(100, 40), root, "Interface/Popup/popup_button.png")
    save(ui.button(100, 40, selected=True), root, "Interface/Popup/popup_button_selected.png")

    # no rule under the name: the description's first line (10 px) fills y 25..35 right below it
    panel = ui.stone_panel(332, 110, seed=35, alpha=245, radius=6)
    save(panel, root, "Interface/Status/item_view_background.png")
    stack = ui.gauge_frame(77, 13)
    # the count ("%5d", 10 px) ends 4 from the right edge: the sign stands just left of three digits
    sign, _, _ = pixelfont.glyph("x")
    tinted = Image.new("RGBA", sign.size, P.rgba(P.MIST))
    tinted.putalpha(sign.getchannel("A"))
    stack.alpha_composite(tinted, (51, (13 - sign.size[1]) // 2))
    save(stack, root, "Interface/Status/item_description_stack_background.png")
    save(ui.button(80, 24, style="parchment"), root, "Interface/Status/item_description_button.png")
    save(ui.button(80, 24, style="parchment", selected=True), root, "Interface/Status/item_description_button_selected.png")
    save(ui.button(80, 24, "Cancel", style="parchment"), root, "Interface/Status/item_description_button_cancel.png")
    save(ui.button(80, 24, "Cancel", style="parchment", selected=True), root,
         "Interface/Status/item_description_button_cancel_selected.png")
    save(ui.frame(34, 34, P.MURK_DARK, P.INK, radius=3, grain=4), root, "Item/item_back_ground.png")
    save(ui.frame(34, 34, P.mix(P.EMBER_DARK, P.MURK_DARK, 0.4), P.INK, rim=P.EMBER, rim_light=P.EMBER_LIGHT,
                  rim_dark=P.EMBER_DARK, radius=3, grain=4), root, "Item/item_back_ground_selected.png")


def main(root):
    title_screens(root)
    job_select(root)
    shared_bars(root)
    tutorial.write_pages(root, save)


if __name__ == "__main__":
    main(sys.argv[1])
