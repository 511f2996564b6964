#!/usr/bin/python3
"""The village theme, synthesised: sfx/Village/village.mp3 (36 s, made to loop).

After the murk of a dungeon the village should sound warm and safe: a major key (G Mixolydian, the
folk flavour of the flat seventh), a plucked lute walking up and down the chords, a soft hand drum
on every beat and a recorder-like tune that enters after the first two bars. It loops without a
seam: the tails of the last notes wrap round into the first bar, and the chords lead back to the first one.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mvart import synth  # noqa: E402
from mvart.synth import freq, semitone  # noqa: E402
import gen_music  # noqa: E402  (the shared MP3 encoder)

MIXOLYDIAN = [0, 2, 4, 5, 7, 9, 10]
CHORDS = [(0, 4, 7), (5, 9, 12), (10, 14, 17), (0, 4, 7), (7, 11, 14), (5, 9, 12), (10, 14, 17), (7, 11, 14)]


def village_theme(seed=31, seconds=36.0):
    rng = random.Random(seed)
    root = freq("G2")
    t = synth.Track(seconds)
    bar = seconds / len(CHORDS)
    beat = bar / 4
    for k, chord in enumerate(CHORDS):
        start = k * bar
        t.add(start, synth.tone(semitone(root, chord[0]), bar * 0.95, amp=0.12, attack=0.02, release=0.6,
                                partials=((1, 1.0), (2, 0.3)), decay=1.2))
        for j in range(8):  # lute: eighth notes up and down the chord
            n = chord[[0, 1, 2, 1, 0, 2, 1, 2][j]] + 12
            t.add(start + j * beat / 2, synth.tone(semitone(root, n), 0.05, amp=0.09, attack=0.002, release=0.5,
                                                   partials=((1, 1.0), (2, 0.45), (3, 0.2), (4, 0.08)), decay=0.35))
        for b in range(4):  # hand drum: soft, a little louder on the first beat
            t.add(start + b * beat, synth.noise_burst(0.12, 0.16 if b == 0 else 0.09, seed * 50 + k * 4 + b,
                                                      smooth=0.92, decay=0.06))
    time, step = bar * 2, 7
    end = seconds - bar * 0.5
    while time < end:  # the recorder
        step = max(4, min(13, step + rng.choice([-1, 1, -2, 2, 0, 1])))
        octave, idx = divmod(step, 7)
        length = rng.choice([beat, beat, beat * 2, beat * 1.5])
        if time + length > end:
            break
        t.add(time, synth.tone(semitone(root * 2, MIXOLYDIAN[idx] + 12 * octave), length * 0.9, amp=0.06,
                               attack=0.04, release=0.15, partials=((1, 1.0), (2, 0.15), (3, 0.05)),
                               vibrato=0.004))
        time += length
    return t


def main(root):
    out = os.path.join(root, "sfx", "Village")
    os.makedirs(out, exist_ok=True)
    gen_music.encode(village_theme(), os.path.join(out, "village.wav"), os.path.join(out, "village.mp3"))


if __name__ == "__main__":
    main(sys.argv[1])
