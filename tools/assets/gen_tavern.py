#!/usr/bin/python3
"""The tavern's own sound: a short fanfare when a companion joins the party (Wesnoth's fanfare, shortened
with a fade-out and converted like every other sound effect). A dismissal plays the shop's coins instead,
since gold changes hands."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mvart import sources  # noqa: E402
import gen_sounds  # noqa: E402

HIRE = "Village/tavern_hire.wav"


def main(root):
    dst = os.path.join(root, "sfx", HIRE)
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    gen_sounds.sox(sources.wesnoth("sounds/fanfare-short.wav"), "-r", "44100", "-c", "2", "-b", "16", dst,
                   "trim", "0", "1.3", "fade", "0", "1.3", "0.45", "gain", "-n", "-3")


if __name__ == "__main__":
    main(sys.argv[1])
