#!/usr/bin/python3
"""Music, synthesised (no recorded tracks: the title theme, the floor themes, the combat and the boss theme
are made here from the seeds below, then given reverb and encoded to MP3 by sox). One floor theme per
dungeon name.

Title theme: calm Dorian pad chords under a slow harp arpeggio and a soft flute-like line.

Floor theme: a low drone, slow minor pad chords, a sparse bell melody and wind.
Combat theme: drums, a driving bass and a lead in a minor key; the boss theme is lower, faster, rougher.
"""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mvart import catalogue, synth  # noqa: E402
from mvart.synth import freq, semitone  # noqa: E402

MINOR = [0, 2, 3, 5, 7, 8, 10]
PROGRESSIONS = [[0, 8, 5, 7], [0, 5, 8, 10], [0, 3, 8, 7], [0, 10, 8, 7]]
ROOTS = ["A2", "D2", "E2", "C2", "G2", "F2", "B1"]


def sox(*args):
    try:
        subprocess.run(["sox"] + list(args), check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except FileNotFoundError:
        sys.stderr.write("error: 'sox' is missing: install the Debian package 'sox'\n")
        sys.exit(2)
    except subprocess.CalledProcessError as e:
        sys.stderr.write("error: sox failed: %s\n" % e.stderr.decode())
        if b"mp3" in e.stderr.lower():
            sys.stderr.write("error: MP3 output needs the Debian package 'libsox-fmt-mp3'\n")
        sys.exit(2)


def floor_theme(seed, seconds=48.0):
    rng = random.Random(seed)
    root = freq(ROOTS[seed % len(ROOTS)])
    prog = PROGRESSIONS[seed % len(PROGRESSIONS)]
    t = synth.Track(seconds)
    t.add(0, synth.tone(root, seconds - 0.5, amp=0.22, attack=2.0, release=0.5,
                        partials=((1, 1.0), (1.5, 0.35), (2, 0.15)), vibrato=0.0015))
    bar = seconds / 6
    for k in range(6):
        r = semitone(root * 2, prog[k % len(prog)])
        third = 3
        for n in (0, third, 7):
            t.add(k * bar, synth.tone(semitone(r, n), bar, amp=0.06, attack=bar * 0.4, release=bar * 0.5,
                                      partials=((1, 1.0), (2, 0.2), (3, 0.08))))
    step = 0
    time = 1.0
    while time < seconds - 1.0:  # sparse bells
        step = max(-3, min(9, step + rng.choice([-2, -1, 1, 2, 0, 3])))
        octave, idx = divmod(step, 7)
        f = semitone(root * 4, MINOR[idx] + 12 * octave)
        t.add(time, synth.tone(f, 0.1, amp=0.16, attack=0.003, release=1.8,
                               partials=((1, 1.0), (2.76, 0.25), (5.4, 0.08)), decay=0.9))
        time += rng.choice([1.0, 1.5, 2.0, 2.0, 3.0])
    for k in range(int(seconds / 4)):  # wind gusts
        t.add(k * 4 + rng.uniform(0, 2), synth.noise_burst(3.0, 0.05, seed * 100 + k, smooth=0.985, decay=1.5))
    return t


def title_theme(seed=5, seconds=40.0):
    rng = random.Random(seed)
    root = freq("D3")
    dorian = [0, 2, 3, 5, 7, 9, 10]
    chords = [(0, 3, 7), (5, 9, 12), (10, 14, 17), (7, 10, 14)]  # Dm, G, C, Am: calm, a little wistful
    t = synth.Track(seconds)
    bar = seconds / 8
    for k in range(8):
        chord = chords[k % 4]
        for n in chord:
            t.add(k * bar, synth.tone(semitone(root, n), bar, amp=0.07, attack=bar * 0.35, release=bar * 0.6,
                                      partials=((1, 1.0), (2, 0.25), (3, 0.1))))
        step = bar / 8
        for j in range(8):  # harp: up and down the chord
            n = chord[[0, 1, 2, 1, 0, 1, 2, 1][j]] + (12 if j in (2, 6) else 0)
            t.add(k * bar + j * step, synth.tone(semitone(root * 2, n), 0.05, amp=0.12, attack=0.002, release=1.2,
                                                 partials=((1, 1.0), (2, 0.35), (3, 0.12)), decay=0.6))
    time, step = bar * 2, 4
    while time < seconds - bar:  # the flute enters after two bars
        step = max(0, min(10, step + rng.choice([-1, 1, -2, 2, 0])))
        octave, idx = divmod(step, 7)
        length = rng.choice([1.0, 1.5, 2.0])
        t.add(time, synth.tone(semitone(root * 4, dorian[idx] + 12 * octave), length * 0.85, amp=0.07,
                               attack=0.15, release=0.4, partials=((1, 1.0), (2, 0.1)), vibrato=0.003))
        time += length
    return t


def combat_theme(seed, boss, seconds=32.0):
    rng = random.Random(seed)
    bpm = 144 if boss else 128
    beat = 60.0 / bpm
    root = freq("D2" if boss else "E2")
    prog = [0, 8, 10, 7] if boss else [0, 5, 8, 7]
    t = synth.Track(seconds)
    beats = int(seconds / beat)
    for b in range(beats):
        time = b * beat
        t.add(time, synth.kick(0.7 if b % 2 == 0 else 0.45))
        if b % 2 == 1:
            t.add(time, synth.noise_burst(0.18, 0.35, seed + b, smooth=0.3, decay=0.05))
        t.add(time + beat / 2, synth.noise_burst(0.05, 0.12, seed * 7 + b, smooth=0.0, decay=0.015))
        chord = prog[(b // 8) % len(prog)]
        for half in (0, 1):  # driving eighth-note bass
            n = chord + (7 if (b * 2 + half) % 4 == 3 else 0)
            t.add(time + half * beat / 2, synth.tone(semitone(root, n), beat * 0.42, amp=0.22, attack=0.005,
                                                     release=0.04, partials=((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15))))
    step, time = 0, 0.0
    while time < seconds - beat:
        chord = prog[int(time / beat) // 8 % len(prog)]
        step = max(0, min(11, step + rng.choice([-1, 1, 2, -2, 0])))
        octave, idx = divmod(step, 7)
        f = semitone(root * 4, chord + MINOR[idx] + 12 * octave)
        length = rng.choice([1, 1, 2, 2, 3]) * beat / 2
        t.add(time, synth.tone(f, length * 0.9, amp=0.1, attack=0.01, release=0.08,
                               partials=((1, 1.0), (3, 0.3), (5, 0.12)), vibrato=0.002))
        time += length
    return t


def encode(track, wav, mp3, boss=False):
    track.write(wav)
    effects = ["reverb", "45" if not boss else "30", "gain", "-n", "-2"]
    if boss:
        effects = ["overdrive", "6"] + effects
    sox(wav, "-r", "44100", "-c", "2", "-C", "128", mp3, *effects)
    os.remove(wav)


def seed_of(name):
    return sum((i + 1) * ord(c) for i, c in enumerate(name)) % 997


def main(root, data):
    out = os.path.join(root, "sfx", "Dungeon")
    os.makedirs(os.path.join(out, "background"), exist_ok=True)
    for name, _ in catalogue.dungeons(data) or []:
        encode(floor_theme(seed_of(name)), os.path.join(out, "background", name + ".wav"),
               os.path.join(out, "background", name + ".mp3"))
    os.makedirs(os.path.join(root, "sfx", "Title"), exist_ok=True)
    encode(title_theme(), os.path.join(root, "sfx", "Title", "title.wav"), os.path.join(root, "sfx", "Title", "title.mp3"))
    encode(combat_theme(11, False), os.path.join(out, "normal_combat.wav"), os.path.join(out, "normal_combat.mp3"))
    encode(combat_theme(23, True), os.path.join(out, "boss_combat.wav"), os.path.join(out, "boss_combat.mp3"), boss=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
