#!/usr/bin/python3
"""Sound effects under sfx/: Wesnoth's sounds converted to uniform WAV (44.1 kHz, 16 bit, stereo) and a
footstep loop synthesised with sox. One sound per skill and per trap of the catalogue, chosen by name."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mvart import catalogue, fx, sources  # noqa: E402

S = "sounds/"
FIXED = {
    "attack_slash.wav": S + "sword-1.ogg",
    "Dungeon/item_box_open.wav": S + "open-chest.wav",
    "Dungeon/monster_dead.wav": S + "orc-small-die-1.ogg",
    "Village/hospital_heal.wav": S + "heal.wav",
    "Village/in_store.wav": "../../sounds/select.wav",
    "Village/menu_touch.wav": "../../sounds/button.wav",
    "Village/store_cash.wav": S + "gold.ogg",
}
SHAPE_SOUNDS = {  # the look of a skill effect -> its sound
    "impact": S + "mace.ogg", "bolt": S + "magic-missile-1.ogg", "bolt_arrow": S + "bow.ogg",
    "rain_fire": S + "fire.wav", "rain_ice": S + "magic-missile-3.ogg", "rain_arrow": S + "bow.ogg",
    "aura": S + "heal.wav", "slashes": S + "sword-1.ogg", "whirl": S + "axe.ogg", "quake": S + "rumble.ogg",
    "nova": S + "magic-holy-2.ogg", "beam": S + "magic-holy-1.ogg", "shield": S + "magic-faeriefire.ogg",
    "runes": S + "magic-dark.ogg", "gas": S + "flame-big.ogg",
}
ELEMENT_SOUNDS = {"fire": S + "fire.wav", "dark": S + "magic-dark.ogg", "poison": S + "poison.ogg",
                  "holy": S + "magic-holy-1.ogg", "ice": S + "magic-missile-3.ogg"}


def sox(*args):
    cmd = ["sox"] + list(args)
    try:
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except FileNotFoundError:
        sys.stderr.write("error: 'sox' is missing: install the Debian package 'sox'\n")
        sys.exit(2)
    except subprocess.CalledProcessError as e:
        sys.stderr.write("error: sox failed: %s\n%s" % (" ".join(cmd), e.stderr.decode()))
        sys.exit(2)


def convert(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    sox(src, "-r", "44100", "-c", "2", "-b", "16", dst, "gain", "-n", "-3")


def skill_sound(name):
    shape, element = fx.look_for(name, fx.SKILL_LOOKS, ("impact", "steel"))
    if shape in ("bolt", "nova", "impact") and element in ELEMENT_SOUNDS:
        return ELEMENT_SOUNDS[element]
    return SHAPE_SOUNDS.get(shape, S + "mace.ogg")


def trap_sound(name):
    low = name.lower()
    if "poison" in low or "gas" in low:
        return S + "poison.ogg"
    if "arrow" in low:
        return S + "bow.ogg"
    if "spear" in low or "spike" in low:
        return S + "spear.ogg"
    return S + "cave-in.ogg"


def walk(dst):
    """Two soft footsteps in half a second: low-passed brown noise bursts, the second a little quieter."""
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    tmp = dst + ".step.wav"
    sox("-n", "-r", "44100", "-c", "2", "-b", "16", tmp, "synth", "0.07", "brownnoise", "lowpass", "450",
        "fade", "0.004", "0.07", "0.05", "gain", "-4", "pad", "0", "0.18")
    tmp2 = dst + ".step2.wav"
    sox(tmp, tmp2, "gain", "-3", "pitch", "-150")
    sox(tmp, tmp2, dst)
    os.remove(tmp)
    os.remove(tmp2)


def main(root, data):
    sfx = os.path.join(root, "sfx")
    for rel, src in FIXED.items():
        convert(sources.wesnoth(src), os.path.join(sfx, rel))
    walk(os.path.join(sfx, "walk.wav"))
    for name, _, _, _ in catalogue.skills(data) or []:
        convert(sources.wesnoth(skill_sound(name)), os.path.join(sfx, "Skill", name + ".wav"))
    for name, kind, _ in catalogue.room_events(data) or []:
        if kind == 2:
            convert(sources.wesnoth(trap_sound(name)), os.path.join(sfx, "Trap", name + ".wav"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
