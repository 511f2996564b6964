"""A tiny additive synthesiser for the game's music: notes are mixed into a float buffer that is written
as a 16-bit WAV (sox then adds reverb and encodes MP3)."""
import math
import random
import struct
import wave

SR = 22050
A4 = 440.0
NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    """'A3', 'C#4', 'Eb2' -> Hz."""
    name, rest = note[0], note[1:]
    semis = NAMES[name]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return A4 * 2 ** ((semis + (octave - 4) * 12) / 12)


def semitone(f, n):
    return f * 2 ** (n / 12)


class Track:
    def __init__(self, seconds):
        self.n = int(seconds * SR)
        self.buf = [0.0] * self.n

    def add(self, start, samples):
        i0 = int(start * SR)
        buf, n = self.buf, self.n
        for i, v in enumerate(samples):
            j = i0 + i
            if j >= n:
                j -= n  # wrap round: the track loops seamlessly
            buf[j] += v

    def write(self, path, gain=1.0):
        peak = max(1e-9, max(abs(v) for v in self.buf))
        k = 0.89 / peak * gain
        data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * k)) * 32767)) for v in self.buf)
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(data)


def tone(f, dur, amp=0.3, attack=0.01, release=0.2, partials=((1, 1.0),), decay=None, vibrato=0.0):
    """A note of dur seconds: partials (multiple, weight), linear attack, release tail, optional exponential decay."""
    total = int((dur + release) * SR)
    out = [0.0] * total
    att = max(1, int(attack * SR))
    rel_start = int(dur * SR)
    rel = max(1, total - rel_start)
    two_pi = 2 * math.pi
    ws = [(two_pi * f * m / SR, wgt) for m, wgt in partials]
    for i in range(total):
        env = amp
        if i < att:
            env *= i / att
        if i >= rel_start:
            env *= 1 - (i - rel_start) / rel
        if decay:
            env *= math.exp(-i / (decay * SR))
        ph = 1.0 + (vibrato * math.sin(two_pi * 5 * i / SR) if vibrato else 0.0)
        s = 0.0
        for w, wgt in ws:
            s += wgt * math.sin(w * i * ph)
        out[i] = s * env
    return out


def noise_burst(dur, amp, seed, smooth=0.0, decay=0.05):
    rng = random.Random(seed)
    out, y = [], 0.0
    for i in range(int(dur * SR)):
        x = rng.uniform(-1, 1)
        y = smooth * y + (1 - smooth) * x
        out.append(y * amp * math.exp(-i / (decay * SR)))
    return out


def kick(amp=0.8):
    out, ph = [], 0.0
    for i in range(int(0.22 * SR)):
        t = i / SR
        f = 40 + 90 * math.exp(-t * 30)
        ph += 2 * math.pi * f / SR
        out.append(math.sin(ph) * amp * math.exp(-t * 14))
    return out
