#!/usr/bin/python3
"""The page's copy of the assets: lighter sound in the formats the game loads, every other file as it is, and a
second run that leaves what is up to date alone."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pack_assets  # noqa: E402


def soxi(flag, path):
    return subprocess.run(["soxi", flag, path], check=True, capture_output=True, text=True).stdout.strip()


def synth(path, seconds, *extra):
    subprocess.run(["sox", "-V1", "-n", "-r", "44100", "-c", "2", "-b", "16", *extra, path, "synth", str(seconds),
                    "sine", "440", "sine", "660", "gain", "-6"], check=True)


class PackAssetsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "assets")
        self.out = os.path.join(self.tmp.name, "site-assets")
        os.makedirs(os.path.join(self.src, "sfx", "Skill"))
        os.makedirs(os.path.join(self.src, "Interface"))
        self.effect = os.path.join("sfx", "Skill", "Fire Ball.wav")   # a space, as the catalogue's names have
        self.music = os.path.join("sfx", "title.mp3")
        self.picture = os.path.join("Interface", "button.png")
        synth(os.path.join(self.src, self.effect), 0.5)
        synth(os.path.join(self.src, self.music), 3, "-C", "128")
        with open(os.path.join(self.src, self.picture), "wb") as f:
            f.write(bytes(range(256)) * 8)

    def tearDown(self):
        self.tmp.cleanup()

    def pack(self):
        return pack_assets.main(self.src, self.out)

    def test_sound_is_lighter_in_the_same_format_and_the_rest_is_copied(self):
        self.assertEqual(self.pack(), 3)
        effect = os.path.join(self.out, self.effect)
        self.assertEqual((soxi("-t", effect), soxi("-c", effect), soxi("-r", effect), soxi("-b", effect)),
                         ("wav", "1", "22050", "16"))
        self.assertEqual(soxi("-e", effect), "Signed Integer PCM")
        self.assertAlmostEqual(float(soxi("-D", effect)), 0.5, delta=0.001)
        music = os.path.join(self.out, self.music)
        self.assertEqual((soxi("-t", music), soxi("-c", music)), ("mp3", "2"))
        self.assertEqual(float(soxi("-B", music).rstrip("k")), 64)
        self.assertAlmostEqual(float(soxi("-D", music)), 3, delta=0.1)
        self.assertLess(os.path.getsize(music), os.path.getsize(os.path.join(self.src, self.music)) * 0.6)
        with open(os.path.join(self.src, self.picture), "rb") as a:
            with open(os.path.join(self.out, self.picture), "rb") as b:
                self.assertEqual(a.read(), b.read())
        self.assertEqual(sorted(os.listdir(os.path.join(self.out, "sfx", "Skill"))), ["Fire Ball.wav"])

    def test_a_second_run_makes_only_what_changed_and_drops_what_is_gone(self):
        self.pack()
        made = os.path.join(self.out, self.effect)
        first = os.stat(made).st_mtime_ns
        self.assertEqual(self.pack(), 0)
        self.assertEqual(os.stat(made).st_mtime_ns, first)
        # A regenerated effect (newer) is made again; a picture no longer generated leaves the package.
        src = os.path.join(self.src, self.effect)
        os.utime(src, ns=(first + 10**9, first + 10**9))
        os.remove(os.path.join(self.src, self.picture))
        self.assertEqual(self.pack(), 1)
        self.assertEqual(os.stat(made).st_mtime_ns, first + 10**9)
        self.assertFalse(os.path.exists(os.path.join(self.out, self.picture)))

    def test_a_broken_sound_fails_the_package(self):
        with open(os.path.join(self.src, "sfx", "broken.wav"), "wb") as f:
            f.write(b"RIFF not a wave")
        with self.assertRaises(SystemExit):
            self.pack()
        self.assertFalse(os.path.exists(os.path.join(self.out, "sfx", "broken.wav")))


if __name__ == "__main__":
    unittest.main()
