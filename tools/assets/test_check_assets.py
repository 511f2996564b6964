#!/usr/bin/python3
"""Tests of the asset writers and the asset check: run with
/usr/bin/python3 -m unittest discover -s tools/assets -p 'test_*.py'"""
import os
import shutil
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

import check_assets  # noqa: E402
from mvart import bmfont, pixelfont, pngwrite, sheet, sources  # noqa: E402


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class UpFilteredPng(unittest.TestCase):
    def test_pictures_read_back_pixel_for_pixel(self):
        import random
        rng = random.Random(5)
        root = tempfile.mkdtemp(prefix="mv-png-")
        try:
            for mode, size in [("RGBA", (37, 11)), ("RGB", (5, 40)), ("LA", (9, 9)), ("RGBA", (1, 1))]:
                channels = len(mode)
                im = Image.frombytes(mode, size, bytes(rng.randrange(256) for _ in range(size[0] * size[1] * channels)))
                path = os.path.join(root, mode + ".png")
                pngwrite.save_up_filtered(im, path)
                back = Image.open(path)
                expected = im if mode in ("RGB", "RGBA") else im.convert("RGBA")
                self.assertEqual(back.mode, expected.mode, mode)
                self.assertEqual(back.size, size, mode)
                self.assertEqual(back.tobytes(), expected.tobytes(), mode)
        finally:
            shutil.rmtree(root)


class Tree(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mv-assets-")
        self.data = os.path.join(self.root, "DefaultData")

    def tearDown(self):
        shutil.rmtree(self.root)

    def frames(self, n, size=(8, 8)):
        return [(name, Image.new("RGBA", size, (255, 0, 0, 255))) for name in sheet.frame_names("Boom", n)]


class SheetAndFontWriters(Tree):
    def test_twelve_frames_are_numbered_with_two_digits(self):
        self.assertEqual(sheet.frame_names("Boom", 12)[0], "Boom_01.png")
        self.assertEqual(sheet.frame_names("Boom", 12)[-1], "Boom_12.png")
        base = os.path.join(self.root, "Effect/Skill/Boom")
        sheet.write_sheet(base, self.frames(12))
        self.assertEqual(check_assets.check_sheet(base + ".plist", ("Boom", 12)), [])

    def test_a_font_has_the_named_line_height_and_every_printable_glyph(self):
        ttf = sources.font("dejavu/DejaVuSansCondensed-Bold.ttf")
        bmfont.write_font(self.root, "20px", ttf, 16, 20)
        path = os.path.join(self.root, "20px.fnt")
        self.assertEqual(check_assets.check_font(path), [])
        text = open(path, encoding="utf-8").read()
        self.assertIn("common lineHeight=20 ", text)


class PixelFont(Tree):
    """The hand-drawn 10 px font: every character the game writes, inside its line, and no two alike."""

    def test_the_font_passes_the_check_and_every_glyph_stays_in_the_line(self):
        bmfont.write_pixel_font(self.root, "10px")
        path = os.path.join(self.root, "10px.fnt")
        self.assertEqual(check_assets.check_font(path), [])
        text = open(path, encoding="utf-8").read()
        self.assertIn("common lineHeight=10 base=8 ", text)
        for ch in bmfont.DEFAULT_CHARS:
            img, top, advance = pixelfont.glyph(ch)
            self.assertGreater(advance, 0, ch)
            if img is not None:
                self.assertGreaterEqual(top, 0, ch)
                self.assertLessEqual(top + img.size[1], pixelfont.LINE_HEIGHT, ch)
                self.assertEqual(img.getchannel("A").getextrema()[1], 255, "%r has no ink" % ch)

    def test_glyphs_that_look_alike_at_small_sizes_stay_apart(self):
        seen = {}
        for ch in bmfont.DEFAULT_CHARS:
            img, top, _ = pixelfont.glyph(ch)
            if img is not None:
                key = (top, img.size, img.tobytes())
                self.assertNotIn(key, seen, "%r draws exactly like %r" % (ch, seen.get(key)))
                seen[key] = ch
        rows = {ch: pixelfont.GLYPHS[ch][1].split(" ") for ch in "x="}
        self.assertNotEqual(len(rows["x"]), len(rows["="]))  # the "x" must not read like "="
        for ch in bmfont.DEFAULT_CHARS:
            if ch != " ":
                top, pattern = pixelfont.GLYPHS[ch]
                widths = {len(r) for r in pattern.split(" ")}
                self.assertEqual(len(widths), 1, "%r has rows of different widths" % ch)


class ItemPictures(unittest.TestCase):
    def framed_icon(self):
        """A 60 x 60 icon the way the framed sources come: a grey frame, black inside, a lit object with a
        dark notch that is enclosed by it."""
        im = Image.new("RGBA", (60, 60), (0, 0, 0, 0))
        im.paste((11, 11, 9, 255), (2, 2, 58, 58))
        im.paste((89, 88, 84, 255), (3, 3, 57, 57))
        im.paste((11, 11, 9, 255), (4, 4, 56, 56))
        im.paste((2, 2, 2, 255), (5, 5, 55, 55))
        im.paste((200, 180, 120, 255), (20, 20, 40, 40))
        im.paste((5, 5, 5, 255), (28, 28, 32, 32))
        return im

    def test_the_black_square_and_its_frame_are_cut_but_the_object_keeps_its_dark_parts(self):
        import gen_items
        cut = gen_items.cut_square_background(self.framed_icon())
        self.assertEqual(cut.getpixel((0, 0))[3], 0)
        self.assertEqual(cut.getpixel((3, 25))[3], 0)
        self.assertEqual(cut.getpixel((20, 20))[3], 255)  # object (20, 20) less the 5-pixel frame
        self.assertEqual(cut.getpixel((25, 25))[3], 255)  # the enclosed dark notch stays
        self.assertEqual(cut.getbbox(), (15, 15, 35, 35))

    def test_transparent_pictures_are_left_alone(self):
        import gen_items
        im = Image.new("RGBA", (72, 72), (0, 0, 0, 0))
        im.paste((10, 10, 10, 255), (30, 30, 40, 40))
        self.assertEqual(gen_items.cut_square_background(im).tobytes(), im.tobytes())


class CheckFindsFaults(Tree):
    def test_a_sheet_without_a_frame_its_users_play_is_reported(self):
        base = os.path.join(self.root, "Effect/Skill/Boom")
        sheet.write_sheet(base, self.frames(6))
        problems = check_assets.check_sheet(base + ".plist", ("Boom", 8))
        self.assertEqual(problems, ["%s.plist: frame Boom_07.png is missing" % base,
                                    "%s.plist: frame Boom_08.png is missing" % base])

    def test_a_glyph_outside_its_page_is_reported(self):
        Image.new("RGBA", (16, 16)).save(os.path.join(self.root, "f.png"))
        chars = "".join("char id=%d x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\n" % c
                        for c in range(32, 127) if c != 65)
        write(os.path.join(self.root, "f.fnt"),
              'info face="x" size=10\ncommon lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1 packed=0\n'
              'page id=0 file="f.png"\nchars count=95\n' + chars +
              "char id=65 x=14 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\n")
        self.assertEqual(check_assets.check_font(os.path.join(self.root, "f.fnt")),
                         ["%s: glyph 65 lies outside its page" % os.path.join(self.root, "f.fnt")])

    def test_catalogue_names_fill_the_paths_with_the_right_item_folders(self):
        write(os.path.join(self.data, "item.dat"),
              "3\n1#Red Potion#30#1#0\n51#Old Coin#40#0#0\n101#Short Sword#300#2#0\n")
        paths, need = check_assets.expand("Item/%s/%s.png", "34x34", "item_image", self.data)
        self.assertIsNone(need)
        self.assertEqual([p for p, _, _ in paths],
                         ["Item/Use/Red Potion.png", "Item/Etc/Old Coin.png", "Item/Equipment/Short Sword.png"])

    def test_only_traps_get_trap_assets_and_skills_without_images_get_no_sheet(self):
        write(os.path.join(self.data, "roomevent.dat"),
              "3\nLone Monster#1#0#1#0#0#0#0#0#0#0#0#0#1#0#-1\nSpear Trap#2#0#1#0#1#1.5#0.5#0#0#12#0#0#0#0#110\n"
              "Poison Trap#2#0#1#0.5#1.5#0#1#0#0#5#0#0#0#0#100\n")
        write(os.path.join(self.data, "skill.dat"),
              "2\n101#1#10#Power Strike#d#0#0#0#6\n106#1#5#Toughness#d#2#0#0#0\n")
        traps, _ = check_assets.expand("Effect/Trap/%s.png", "32x32", "trap_name", self.data)
        self.assertEqual([p for p, _, _ in traps], ["Effect/Trap/Spear Trap.png"])
        # the poison trap plays a full-screen animation: its picture is a sheet, not a 32 x 32 sprite
        sheets, _ = check_assets.expand("Effect/Trap/%s.plist", "-", "trap_sheet", self.data)
        self.assertEqual([(p, f) for p, _, f in sheets], [("Effect/Trap/Poison Trap.plist", ("Poison Trap", 9))])
        sounds, _ = check_assets.expand("sfx/Trap/%s.wav", "-", "trap_sound", self.data)
        self.assertEqual(len(sounds), 2)
        sheets, _ = check_assets.expand("Effect/Skill/%s.plist", "-", "skill_sheet", self.data)
        self.assertEqual([(p, f) for p, _, f in sheets], [("Effect/Skill/Power Strike.plist", ("Power Strike", 6))])

    def test_a_missing_catalogue_file_is_a_note_not_an_error(self):
        paths, need = check_assets.expand("Monster/MonsterImg/%s.png", "480x320", "monster_name", self.data)
        self.assertEqual((paths, need), ([], "monster.dat"))

    def test_picture_sizes_are_read_and_fake_sounds_are_reported(self):
        Image.new("RGBA", (10, 10)).save(os.path.join(self.root, "x.png"))
        self.assertEqual(check_assets.png_size(os.path.join(self.root, "x.png")), (10, 10))
        write(os.path.join(self.root, "fake.wav"), "not a sound")
        self.assertEqual(check_assets.check_sound(os.path.join(self.root, "fake.wav")),
                         ["%s: not a RIFF/WAVE file" % os.path.join(self.root, "fake.wav")])


class FloorTileset(unittest.TestCase):
    """The map writes tile index i as gid i, and gid i shows tile position i - 1."""

    def tile(self, sheet_image, position):
        return sheet_image.crop(((position % 8) * 32, (position // 8) * 32, (position % 8) * 32 + 32,
                                 (position // 8) * 32 + 32))

    def test_each_picture_sits_one_position_before_its_index(self):
        import gen_map
        image, floor, _ = gen_map.tileset(1)
        self.assertEqual(image.size, (256, 128))
        floor_position = gen_map.TILE_NAMES.index("room_floor") - 1
        self.assertEqual(floor_position, 26)
        self.assertEqual(self.tile(image, floor_position).tobytes(), floor.tobytes())
        for index, name in enumerate(gen_map.TILE_NAMES):
            if index == 0:
                continue  # the entrance (gid 0) shows nothing and has no position
            alpha = self.tile(image, index - 1).getchannel("A").getextrema()
            if name == " ":
                self.assertEqual(alpha, (0, 0), "position %d should be empty" % (index - 1))
            else:
                self.assertEqual(alpha[1], 255, "position %d should show %s" % (index - 1, name))
        self.assertEqual(self.tile(image, 31).getchannel("A").getextrema(), (0, 0))


if __name__ == "__main__":
    unittest.main()
