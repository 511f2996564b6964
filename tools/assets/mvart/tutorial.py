"""The eleven tutorial pages (Interface/Tutorial/tutorial_image_0..10.png), 480 x 320 each.

Each page is a parchment sheet in a stone frame: a title, a few short paragraphs, and a small picture
made of the game's own buttons and icons. Touch the right half for the next page, the left for the last.
"""
from PIL import Image, ImageDraw

from mvart import draw, icons, palette as P, ui

W, H = 480, 320
TEXT_X, TEXT_W = 30, 250
SECONDARY = P.mix(P.INK, P.GOLD_DARK, 0.5)  # notes and page numbers: quieter than the text, still legible
LINK = P.mix(P.EMBER_DARK, P.INK, 0.2)  # "< back" and "next >"


def wrap(text, fnt, width):
    lines = []
    for para in text.split("\n"):
        words, line = para.split(" "), ""
        for w in words:
            trial = (line + " " + w).strip()
            if fnt.getlength(trial) <= width:
                line = trial
            else:
                lines.append(line)
                line = w
        lines.append(line)
    return lines


def page_base(index, title):
    im = ui.frame(W, H, P.MURK, P.MURK_DEEP, radius=6, seed=50 + index)
    sheet = ui.parchment_panel(W - 16, H - 16, seed=60 + index, radius=5)
    im.alpha_composite(sheet, (8, 8))
    ui.draw_text(im, (W / 2, 34), title, ui.title_font(26), fill=P.mix(P.EMBER_DARK, P.INK, 0.3))
    d = ImageDraw.Draw(im)
    d.line([(40, 52), (W - 40, 52)], fill=P.rgba(P.GOLD_DARK))
    small = ui.body_font(11, bold=True)
    if index > 0:
        ui.draw_text(im, (24, H - 22), "< back", small, fill=LINK, anchor="lm")
    ui.draw_text(im, (W - 24, H - 22), "next >" if index < 10 else "to the village >", small, fill=LINK, anchor="rm")
    ui.draw_text(im, (W / 2, H - 22), "%d / 11" % (index + 1), ui.body_font(11), fill=SECONDARY)
    return im


def body(im, text, x=TEXT_X, y=64, width=TEXT_W, size=13):
    fnt = ui.body_font(size)
    bold = ui.body_font(size, bold=True)
    for line in wrap(text, fnt, width):
        if line.startswith("*"):  # a bold lead-in line
            ui.draw_text(im, (x, y), line[1:], bold, fill=P.INK, anchor="la")
        else:
            ui.draw_text(im, (x, y), line, fnt, fill=P.INK, anchor="la")
        y += size + 4
    return y


def labelled_buttons(im, x, y, labels, w=130, h=26, selected=None, gap=4):
    for i, label in enumerate(labels):
        b = ui.button(w, h, label, selected=(i == selected), size=13)
        im.alpha_composite(b, (x, y + i * (h + gap)))


def icon_rows(im, x, y, rows, size=13):
    fnt = ui.body_font(size)
    for i, (kind, label) in enumerate(rows):
        im.alpha_composite(icons.icon(kind), (x, y + i * 26))
        ui.draw_text(im, (x + 28, y + i * 26 + 10), label, fnt, fill=P.INK, anchor="lm")


def party_bar_sketch(im, x, y, names):
    for i, name in enumerate(names):
        bar = ui.stone_panel(84, 36, seed=70 + i, radius=4)
        ui.draw_text(bar, (6, 10), name, ui.body_font(11, bold=True), fill=(255, 204, 204), anchor="lm")
        for gx, fill in ((6, P.BLOOD), (44, P.MANA)):
            bar.alpha_composite(ui.gauge_frame(34, 5), (gx, 26))
            bar.alpha_composite(ui.gauge_fill(26, 3, fill, P.mix(fill, (255, 255, 255), 0.3)), (gx + 1, 27))
        im.alpha_composite(bar, (x + i * 88, y))


def status_token(kind, size=28):
    """A round token with the sign of a status: a drop of poison, the stars of a stun, a rising arrow."""
    k = draw.SS
    big = draw.big(size, size)
    d = ImageDraw.Draw(big)
    colour = {"poison": P.EXP, "stun": P.GOLD, "bless": P.MANA}[kind]
    d.ellipse([k, k, (size - 1) * k, (size - 1) * k], fill=P.rgba(P.INK))
    d.ellipse([3 * k, 3 * k, (size - 3) * k, (size - 3) * k], fill=P.rgba(colour))
    c = size * k / 2
    sign = P.rgba(P.BONE)
    if kind == "poison":
        d.polygon([(c, c - 8 * k), (c - 5 * k, c + 1 * k), (c + 5 * k, c + 1 * k)], fill=sign)
        d.ellipse([c - 5 * k, c - 3 * k, c + 5 * k, c + 7 * k], fill=sign)
        d.ellipse([c - 2 * k, c + 1 * k, c + 1 * k, c + 4 * k], fill=P.rgba(P.EXP))
    elif kind == "stun":
        for sx, sy, r in ((-4, -3, 4), (4, -1, 3), (-1, 5, 3)):
            x, y = c + sx * k, c + sy * k
            d.polygon([(x, y - r * k), (x + r * 0.35 * k, y - r * 0.35 * k), (x + r * k, y),
                       (x + r * 0.35 * k, y + r * 0.35 * k), (x, y + r * k), (x - r * 0.35 * k, y + r * 0.35 * k),
                       (x - r * k, y), (x - r * 0.35 * k, y - r * 0.35 * k)], fill=sign)
    else:
        d.polygon([(c, c - 8 * k), (c + 7 * k, c - 1 * k), (c + 2.5 * k, c - 1 * k), (c + 2.5 * k, c + 8 * k),
                   (c - 2.5 * k, c + 8 * k), (c - 2.5 * k, c - 1 * k), (c - 7 * k, c - 1 * k)], fill=sign)
    return draw.small(big, size, size)


def rank_table(im, x, y):
    rows = [("A+", "19-20"), ("A", "17-18"), ("B", "15-16"), ("C", "13-14"), ("D", "11-12"), ("E", "10"),
            ("F", "below 10")]
    d = ImageDraw.Draw(im)
    d.rectangle([x - 6, y - 6, x + 150, y + len(rows) * 19 + 2], fill=P.rgba(P.MURK_DARK), outline=P.rgba(P.GOLD))
    for i, (letter, points) in enumerate(rows):
        n = 20 - i * 2
        colour = ((12 * n) % 256, (255 - 7 * n) % 256, 255)
        ui.draw_text(im, (x + 4, y + i * 19 + 7), letter, ui.body_font(15, bold=True), fill=colour, anchor="lm")
        ui.draw_text(im, (x + 46, y + i * 19 + 7), points + " points", ui.body_font(12), fill=P.BONE, anchor="lm")


def mini_map(im, x, y):
    d = ImageDraw.Draw(im)
    d.rectangle([x, y, x + 150, y + 120], fill=P.rgba(P.INK), outline=P.rgba(P.GOLD))
    rooms = [(10, 10, 30, 24, "entrance"), (60, 8, 40, 30, "mob"), (112, 14, 30, 26, "item"),
             (20, 60, 36, 30, "trap"), (78, 62, 30, 28, None), (112, 80, 30, 30, "exit")]
    for rx, ry, rw, rh, _ in rooms:
        d.rectangle([x + rx, y + ry, x + rx + rw, y + ry + rh], fill=P.rgba(P.MOSS), outline=P.rgba(P.MOSS_LIGHT))
    for (ax, ay), (bx, by) in (((40, 17), (60, 17)), ((100, 22), (112, 22)), ((38, 34), (38, 60)),
                               ((56, 75), (78, 75)), ((108, 75), (127, 75)), ((127, 75), (127, 80))):
        d.line([(x + ax, y + ay), (x + bx, y + by)], fill=P.rgba(P.PARCHMENT), width=2)
    for rx, ry, rw, rh, kind in rooms:
        if kind:
            im.alpha_composite(icons.icon(kind), (x + rx + rw // 2 - 10, y + ry + rh // 2 - 10))
    d.rectangle([x + 80, y + 64, x + 106, y + 88], outline=P.rgba(P.EMBER), width=2)


PAGES = [
    ("Welcome to Murkvale",
     "*A hero and up to three companions.\n"
     "Fog has crept out of the old dungeons around the vale. Gather a party, descend floor by floor "
     "and bring back gold and glory.\n"
     "*Turning these pages\nTouch the right half of the screen for the next page, the left half to go back.",
     "welcome"),
    ("The village",
     "*Your home between expeditions.\n"
     "Shop: buy and sell items. Your bag holds 30 entries.\n"
     "Tavern: hire companions or dismiss them, up to three.\n"
     "Hospital: heal, revive and cure the party for gold.\n"
     "Dungeon: choose where to go next.",
     "village"),
    ("Your party",
     "*The party bar along the bottom.\n"
     "Each member shows a red HP gauge and a blue MP gauge. Touch a member to open the status screen: "
     "spend bonus stat points on STR, VIT, DEX and INT, wear equipment in six slots, and use or drop items.\n"
     "From there, Skill spends skill points on class skills.",
     "party"),
    ("Into the dungeon",
     "*Every floor is new.\n"
     "A dungeon has several floors, each drawn at random: rooms joined by corridors, an entrance and "
     "stairs down. Touch a door to walk to the next room.\n"
     "*Time\nEvery move takes one hour; the hour is shown top left, and every fifth hour your journey is saved.",
     "doors"),
    ("Suspicious rooms",
     "*\"It's weird... feel like a trap.\"\n"
     "Before such a room, pick how to enter:\n"
     "SLOWLY, QUICKLY, SEARCH or WELL each change what a trap does to you, from nothing at all to double "
     "harm; each trap reacts differently.\n"
     "BACK returns to the room you came from. The trap waits there for your next visit.",
     "commands"),
    ("Traps and treasure",
     "*Traps\nA sprung trap takes a share of HP and MP and may leave a status behind.\n"
     "*Item boxes\nTouch a box on the map to open it. When your bag is full the item stays inside, so "
     "make room and come back.\n"
     "*Monsters\nStepping into their room starts a fight.",
     "boxes"),
    ("Combat",
     "*The quickest acts first.\n"
     "The turn order follows dexterity. For each member pick a command:\n"
     "Attack a monster, Defend against blows, use a Skill (it costs MP), use an Item from the bag, or try "
     "to Escape. Bosses never let you run.\n"
     "Touch a monster's name to choose the target.",
     "combat"),
    ("Statuses",
     "*Blessings and curses.\n"
     "Skills, traps and monsters leave statuses: some raise attack or defence, others poison, weaken or "
     "stun. They wear off after a few turns or hours.\n"
     "The hospital cures lingering ills; a knocked-out member can be revived there too.",
     "status"),
    ("The result table",
     "*Every floor is graded.\n"
     "Discovery: how many rooms you visited.\n"
     "Clear: how many events you dealt with.\n"
     "Hours walked and monsters slain raise the score, which every member receives as experience.\n"
     "Each full 10 % of clear and of discovery adds one point to the rank.",
     "ranks"),
    ("The minimap",
     "*Where have we been?\n"
     "Touch the map button to see the rooms you entered and the corridors you walked, with your room "
     "framed in orange, the dungeon's name, its floor and the discovery and clear rates.\n"
     "Touch anywhere to close it.",
     "minimap"),
    ("Ready?",
     "*A few last words.\n"
     "Rest at the hospital before a long descent.\n"
     "Leave through the entrance to go home at once; take the stairs to go deeper.\n"
     "If the whole party falls, you wake in the village with 1 HP.\n"
     "Good luck, and mind the fog.",
     "ready"),
]


def illustrate(im, kind):
    x0 = 296
    if kind == "welcome":
        party_bar_sketch(im, 40, 236, ["Ann2", "Brom", "Iri"])
        for i, (k, c) in enumerate((("mob", 0), ("boss", 1), ("item", 2))):
            im.alpha_composite(icons.icon(k).resize((40, 40), Image.LANCZOS), (x0 + 20 + i * 48, 110))
        ui.draw_text(im, (x0 + 88, 170), "monsters, bosses, treasure", ui.body_font(11), fill=SECONDARY)
    elif kind == "village":
        labelled_buttons(im, x0 + 12, 70, ["Shop", "Tavern", "Hospital", "Dungeon"], w=140, h=30, selected=0, gap=8)
    elif kind == "party":
        party_bar_sketch(im, 290, 90, ["Ann2", "Brom"])
        party_bar_sketch(im, 290, 132, ["Iri"])
        labelled_buttons(im, x0 + 12, 190, ["STR +", "Skill"], w=120, h=24, gap=6)
    elif kind == "doors":
        d = ImageDraw.Draw(im)
        d.rectangle([x0, 80, x0 + 70, 150], fill=P.rgba(P.MOSS), outline=P.rgba(P.INK), width=2)
        d.rectangle([x0 + 100, 150, x0 + 160, 210], fill=P.rgba(P.MOSS), outline=P.rgba(P.INK), width=2)
        d.line([(x0 + 70, 115), (x0 + 130, 115), (x0 + 130, 150)], fill=P.rgba(P.PARCHMENT_DARK), width=6)
        d.rectangle([x0 + 66, 108, x0 + 74, 122], fill=P.rgba((120, 76, 36)))
        d.rectangle([x0 + 123, 146, x0 + 137, 154], fill=P.rgba((120, 76, 36)))
        ui.draw_text(im, (x0 + 118, 98), "touch a door", ui.body_font(11, bold=True), fill=P.EMBER_DARK)
        hour = ui.hour_bar()  # as the village and the dungeon show it: the hour at the left
        ui.draw_text(hour, (8, 12), " 12", ui.body_font(15, bold=True), fill=(255, 204, 204), anchor="lm")
        im.alpha_composite(hour, (x0 + 40, 226))
    elif kind == "commands":
        labelled_buttons(im, x0 + 20, 62, ["SLOWLY", "QUICKLY", "SEARCH", "WELL", "BACK"], w=130, h=28, gap=6,
                         selected=2)
    elif kind == "boxes":
        icon_rows(im, x0 + 10, 80, [("trap", "a trap room"), ("item", "an item box"), ("mob", "monsters"),
                                    ("boss", "the dungeon's boss")])
    elif kind == "combat":
        labelled_buttons(im, x0 + 20, 62, ["Attack", "Defend", "Skill", "Item", "Escape"], w=130, h=28, gap=6,
                         selected=0)
    elif kind == "status":
        rows = [("Poisoned", "poison", "loses HP each turn"), ("Stunned", "stun", "skips the turn"),
                ("Blessed", "bless", "attack raised")]
        for i, (name, kind, what) in enumerate(rows):
            y = 80 + i * 46
            im.alpha_composite(status_token(kind), (x0 + 8, y - 2))
            ui.draw_text(im, (x0 + 44, y + 5), name, ui.body_font(13, bold=True), fill=P.INK, anchor="lm")
            ui.draw_text(im, (x0 + 44, y + 20), what, ui.body_font(11), fill=SECONDARY, anchor="lm")
    elif kind == "ranks":
        rank_table(im, x0 + 10, 72)
    elif kind == "minimap":
        mini_map(im, x0 + 2, 70)
        icon_rows(im, x0 + 2, 200, [("entrance", "entrance"), ("exit", "stairs down")], size=11)
    elif kind == "ready":
        logo_font = ui.title_font(40)
        ui.draw_text(im, (x0 + 85, 140), "Murkvale", logo_font, fill=P.GOLD, outline=P.rgba(P.INK), outline_width=2)


def write_pages(root, save):
    for i, (title, text, kind) in enumerate(PAGES):
        im = page_base(i, title)
        body(im, text)
        illustrate(im, kind)
        save(im, root, "Interface/Tutorial/tutorial_image_%d.png" % i)
