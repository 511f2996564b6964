#!/usr/bin/env python3
"""Plays one screen script headless at one window size and checks what it drew.

    run_sizes.py --program P --assets A --source S --script F --size WxH --out DIR [--update]
                 [--window XVFB_RUN]

Script header lines:
    # save: DIR        (relative to tests/) the profile that seeds the data directory
    # options: ...     program options, given after --seed-time 1000
    # status: N        the exit status the script ends with (default 0; 3 when its latest save failed)

A floor-map tap, "tap-map X Y", is written as on a 480 x 320 screen; the floor map is drawn at the screen
scale around the window's centre, so it is played as the "tap" that lands on the same map point at this
size (plain taps are stretched to the window per axis, as the screens' full-width bars are).

Every "shot NAME.png" step is followed by a scene dump NAME.json. For each shot:
  * the picture, reduced (longer side at most 360 px, 64 colours), is compared with the stored
    reduced picture tests/sizes/expected/WxH/SCRIPT-NAME.png: a pixel differs when a colour channel
    is off by more than 24; at most 1 % of the pixels may differ. --update writes the stored pictures.
  * every label on screen is at least 7 points of the 480 x 320 layout high: its font's size times
    its scale, over the screen scale.
  * every label on screen lies inside the window; a label in a scroll view lies inside the view's width
    (rows scrolled partly out at its top or bottom are clipped by the view, as scrolling does).
The full-size shots stay in DIR.

With --window the script is played a second time, in a real window on a virtual display (xvfb-run) where
the window's GPU canvas draws (--gpu: the virtual display has no GPU, so the window would otherwise
choose the software canvas), into DIR/window. Each of its full-size shots must agree with the software
canvas's: a pixel agrees when each colour channel lies within 24 of the values the software shot has
within one pixel of it (the two rasterisers may pick the neighbouring image pixel where a pixel centre
falls on an edge between two); at most 0.5 % of the pixels may disagree.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import json

from PIL import Image, ImageChops, ImageFilter

REDUCED_SIDE = 360
CHANNEL_TOLERANCE = 24
MAX_DIFFERENT_SHARE = 0.01
COLOURS = 64
MIN_TEXT_POINTS = 7.0
DESIGN_W, DESIGN_H = 480.0, 320.0
EDGE_SLACK = 1.0  # window pixels a label's box may pass the edge by (rounding of positions)


def reduce(img):
    img = img.convert("RGB")
    w, h = img.size
    k = REDUCED_SIDE / max(w, h)
    if k < 1:
        img = img.resize((max(1, round(w * k)), max(1, round(h * k))), Image.BOX)
    return img.quantize(COLOURS, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def differing_share(a, b):
    a, b = a.convert("RGB"), b.convert("RGB")
    if a.size != b.size:
        return 1.0
    pa, pb = a.tobytes(), b.tobytes()
    n = a.size[0] * a.size[1]
    bad = 0
    for i in range(0, len(pa), 3):
        if (abs(pa[i] - pb[i]) > CHANNEL_TOLERANCE or abs(pa[i + 1] - pb[i + 1]) > CHANNEL_TOLERANCE
                or abs(pa[i + 2] - pb[i + 2]) > CHANNEL_TOLERANCE):
            bad += 1
    return bad / n


GPU_MAX_DISAGREEING_SHARE = 0.005


def disagreeing_share(drawn, reference):
    """Share of the pixels of drawn that no pixel within one of the same place in reference matches."""
    drawn, reference = drawn.convert("RGB"), reference.convert("RGB")
    if drawn.size != reference.size:
        return 1.0
    low = reference.filter(ImageFilter.MinFilter(3))
    high = reference.filter(ImageFilter.MaxFilter(3))
    above = ImageChops.subtract(drawn, high)  # how far over the brightest neighbour, 0 when not
    below = ImageChops.subtract(low, drawn)
    worst = ImageChops.lighter(above, below)
    r, g, b = worst.split()
    off = ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 255 if v > CHANNEL_TOLERANCE else 0)
    return off.histogram()[255] / (drawn.size[0] * drawn.size[1])


def screen_scale(w, h):
    return min(w / DESIGN_W, h / DESIGN_H)


FONT_SIZES = {}


def font_size(assets, font):
    if font not in FONT_SIZES:
        size = None
        try:
            with open(os.path.join(assets, font), encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = re.match(r"info .*\bsize=(-?\d+)", line)
                    if m:
                        size = abs(int(m.group(1)))
                        break
        except OSError:
            pass
        if size is None:
            m = re.search(r"(\d+)px", font)
            size = int(m.group(1)) if m else None
        FONT_SIZES[font] = size
    return FONT_SIZES[font]


def mul(p, q):
    # affine (a, b, c, d, tx, ty): x' = a x + c y + tx, y' = b x + d y + ty
    a, b, c, d, tx, ty = p
    a2, b2, c2, d2, tx2, ty2 = q
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * tx2 + c * ty2 + tx, b * tx2 + d * ty2 + ty)


def local(node):
    import math
    sx, sy = node.get("scale", [1, 1])
    r = math.radians(node.get("rotation", 0))
    cs, sn = math.cos(r), math.sin(r)
    a, b, c, d = cs * sx, -sn * sx, sn * sy, cs * sy
    w, h = node["size"]
    ax, ay = node["anchor"][0] * w, node["anchor"][1] * h
    px, py = node["position"]
    return (a, b, c, d, px - (a * ax + c * ay), py - (b * ax + d * ay))


def box(t, w, h):
    pts = [(t[0] * x + t[2] * y + t[4], t[1] * x + t[3] * y + t[5]) for x, y in ((0, 0), (w, 0), (0, h), (w, h))]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def labels_on_screen(dump):
    """(node, world transform, clip box or None, scene index) of each label a player can see."""
    out = []

    def walk(node, parent_t, clip, scene):
        if not node.get("visible", True) or node.get("opacity", 255) == 0:
            return
        t = mul(parent_t, local(node))
        if node["kind"] == "ScrollView":
            b = box(t, *node["size"])
            clip = b if clip is None else (max(clip[0], b[0]), max(clip[1], b[1]), min(clip[2], b[2]), min(clip[3], b[3]))
        if node["kind"] == "Label" and node.get("text", "").strip():
            out.append((node, t, clip, scene))
        for child in node.get("children", []):
            walk(child, t, clip, scene)

    for i, scene in enumerate(dump["scenes"]):
        walk(scene, (1, 0, 0, 1, 0, 0), None, i)
    return out


def check_dump(path, assets, w, h):
    problems = []
    with open(path, encoding="utf-8") as f:
        dump = json.load(f)
    s = screen_scale(w, h)
    for node, t, clip, scene in labels_on_screen(dump):
        if scene != 0:
            continue  # screens below the running one are covered by it
        text = node["text"].replace("\n", "\\n")
        size = font_size(assets, node.get("font", ""))
        sx = (t[0] ** 2 + t[1] ** 2) ** 0.5
        sy = (t[2] ** 2 + t[3] ** 2) ** 0.5
        if size is not None:
            points = size * min(sx, sy) / s
            if points < MIN_TEXT_POINTS - 0.05:
                problems.append(f'label {node["tag"]} "{text[:40]}": {points:.1f} points ({node["font"]} x {min(sx, sy):.2f} at screen scale {s:.3f})')
        x0, y0, x1, y1 = box(t, *node["size"])
        limit = (0, 0, w, h)
        if clip is not None:
            if x1 <= clip[0] or x0 >= clip[2] or y1 <= clip[1] or y0 >= clip[3]:
                continue  # scrolled out of its view: not drawn
            limit = (max(0, clip[0]), max(0, y0), min(w, clip[2]), min(h, y1))
        if (x0 < limit[0] - EDGE_SLACK or y0 < limit[1] - EDGE_SLACK or x1 > limit[2] + EDGE_SLACK
                or y1 > limit[3] + EDGE_SLACK):
            where = "its scroll view" if clip is not None else "the window"
            problems.append(f'label {node["tag"]} "{text[:40]}": box ({x0:.0f},{y0:.0f})-({x1:.0f},{y1:.0f}) passes {where} '
                            f'({limit[0]:.0f},{limit[1]:.0f})-({limit[2]:.0f},{limit[3]:.0f})')
    return problems


def map_tap(x, y, w, h):
    """The layout point whose stretched window point is the map point (x, y) of a 480 x 320 screen."""
    s = screen_scale(w, h)
    wx = w / 2 + (x - DESIGN_W / 2) * s
    wy = h / 2 + (y - DESIGN_H / 2) * s
    return "%.3f %.3f" % (wx * DESIGN_W / w, wy * DESIGN_H / h)


def header(script):
    save, options, status = None, [], 0
    with open(script, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#"):
                break
            m = re.match(r"# save: *(\S+)", line)
            if m:
                save = m.group(1)
            m = re.match(r"# options: *(.*)$", line)
            if m:
                options = m.group(1).split()
            m = re.match(r"# status: *(\d+)", line)
            if m:
                status = int(m.group(1))
    return save, options, status


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--script", required=True)
    ap.add_argument("--size", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--update", action="store_true")
    ap.add_argument("--window", metavar="XVFB_RUN", help="also play in a window on a virtual display")
    ap.add_argument("--display", type=int, default=99, help="the first display number xvfb-run tries")
    args = ap.parse_args()
    for key in ("program", "assets", "source", "script"):
        setattr(args, key, os.path.abspath(getattr(args, key)))

    w, h = (int(v) for v in args.size.split("x"))
    name = os.path.splitext(os.path.basename(args.script))[0]
    out = os.path.abspath(args.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(os.path.join(out, "data"))
    save, options, status = header(args.script)
    if save:
        seed = os.path.join(args.source, "tests", save)
        for f in os.listdir(seed):
            src = os.path.join(seed, f)
            if os.path.isdir(src):
                shutil.copytree(src, os.path.join(out, "data", f))
            else:
                shutil.copy(src, os.path.join(out, "data"))

    # the played copy: a dump after every shot
    shots = []
    played = os.path.join(out, "played.txt")
    with open(args.script, encoding="utf-8") as src, open(played, "w", encoding="utf-8") as dst:
        for line in src:
            m = re.match(r"\s*tap-map\s+(\S+)\s+(\S+)\s*$", line)
            if m:
                line = "tap %s\n" % map_tap(float(m.group(1)), float(m.group(2)), w, h)
            dst.write(line)
            m = re.match(r"\s*shot\s+(\S+)\.png\s*$", line)
            if m:
                shots.append(m.group(1))
                dst.write(f"dump {m.group(1)}.json\n")

    # The window run starts from the same profile: a copy taken before the headless run changes it.
    window_out = os.path.join(out, "window")
    if args.window:
        shutil.copytree(os.path.join(out, "data"), os.path.join(window_out, "data"))

    def play(launcher, where, extra=()):
        env = dict(os.environ, MURKVALE_SCRIPT_OUT=where)
        if args.window and where == window_out:
            # Leak checks are off in a window: the display's libraries keep allocations no suppression can
            # name (the headless run checks our own code).
            env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=1"
        cmd = launcher + ["--script", played, "--data-dir", os.path.join(where, "data"),
               "--assets", args.assets, "--seed-time", "1000", "--window", args.size] + list(extra) + options
        run = subprocess.run(cmd, cwd=where, env=env, capture_output=True, text=True)
        if run.returncode != status:
            print(f"{name} at {args.size}: the script failed ({run.returncode}) in {' '.join(launcher)}; "
                  f"played copy {played}\n{run.stdout}{run.stderr}")
            return False
        if extra and "drawing with the GPU canvas" not in run.stderr:
            print(f"{name} at {args.size}: the window did not draw with the GPU canvas:\n{run.stderr}")
            return False
        return True

    if not play([args.program, "--headless"], out):
        return 1
    # A screen large enough for the largest window.
    xvfb = [args.window, "-a", "-n", str(args.display), "-s", "-screen 0 2560x1600x24"]
    if args.window and not play(xvfb + [args.program], window_out, ["--timing", "--gpu"]):
        return 1

    stored_dir = os.path.join(args.source, "tests", "sizes", "expected", args.size)
    failures = []
    for shot in shots:
        reduced = reduce(Image.open(os.path.join(out, shot + ".png")))
        stored = os.path.join(stored_dir, f"{name}-{shot}.png")
        if args.update:
            os.makedirs(stored_dir, exist_ok=True)
            reduced.save(stored, optimize=True)
        elif not os.path.exists(stored):
            failures.append(f"{shot}: no stored picture {stored}")
        else:
            share = differing_share(reduced, Image.open(stored))
            if share > MAX_DIFFERENT_SHARE:
                reduced.save(os.path.join(out, shot + ".reduced.png"))
                failures.append(f"{shot}: {share * 100:.2f} % of the pixels differ from {stored} "
                                f"(reduced shot: {out}/{shot}.reduced.png)")
        for p in check_dump(os.path.join(out, shot + ".json"), args.assets, w, h):
            failures.append(f"{shot}: {p}")
        if args.window:
            share = disagreeing_share(Image.open(os.path.join(window_out, shot + ".png")),
                                      Image.open(os.path.join(out, shot + ".png")))
            if share > GPU_MAX_DISAGREEING_SHARE:
                failures.append(f"{shot}: {share * 100:.2f} % of the pixels the window drew disagree with the "
                                f"software canvas's (window shot: {window_out}/{shot}.png)")
    if failures:
        print(f"{name} at {args.size}:\n  " + "\n  ".join(failures))
        return 1
    print(f"{name} at {args.size}: {len(shots)} shots" + (", the window's agreeing" if args.window else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
