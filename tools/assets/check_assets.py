#!/usr/bin/python3
"""Checks the generated asset tree: check_assets.py ASSET_ROOT [--strict] [--list]

Every line of required.txt names a file the game loads; %d and %s are filled from numbers or from the
catalogue in ASSET_ROOT/DefaultData. Pictures must have the stated size, fonts must reference glyphs
inside their page, sprite sheets must hold the frames their users play. Each problem is printed with the
file's path and the build fails.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from mvart import catalogue  # noqa: E402

ITEM_FOLDERS = {0: "Etc", 1: "Use", 2: "Equipment"}


def read_required(path):
    rows = []
    for line in open(path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip() if line.lstrip().startswith("#") else line.strip()
        if not line:
            continue
        parts = line.split()
        group, rel = parts[0], parts[1]
        size = parts[2] if len(parts) > 2 else "-"
        fill = parts[3] if len(parts) > 3 else "-"
        rows.append((group, rel, size, fill))
    return rows


def expand(rel, size, fill, data):
    """Yields (path, size, frames) triples; frames = (prefix, count) for sheets, else None.
    Returns a note instead when the catalogue the rule needs is not there yet."""
    frames = None
    m = re.match(r"frames=(\w+):(\d+)", size)
    if m:
        frames, size = (m.group(1), int(m.group(2))), "-"
    if fill == "-":
        return [(rel, size, frames)], None
    m = re.match(r"n=(\d+)\.\.(\d+)", fill)
    if m:
        out = []
        for n in range(int(m.group(1)), int(m.group(2)) + 1):
            count = rel.count("%d")
            if count == 2 and "%d%d" in rel:
                out.append((rel.replace("%d%d", "%02d" % n), size, frames))
            else:
                out.append((rel.replace("%d", str(n)), size, frames))
        return out, None
    if fill == "item_image":
        items = catalogue.items(data)
        if items is None:
            return [], "item.dat"
        return [("Item/%s/%s.png" % (ITEM_FOLDERS.get(t, "Etc"), name), size, None) for name, t in items], None
    if fill == "monster_name":
        names = catalogue.monsters(data)
        if names is None:
            return [], "monster.dat"
        return [(rel.replace("%s", n), size, None) for n in names], None
    if fill in ("dungeon_name", "dungeon_type"):
        ds = catalogue.dungeons(data)
        if ds is None:
            return [], "dungeon.dat"
        if fill == "dungeon_name":
            return [(rel.replace("%s", n), size, None) for n, _ in ds], None
        return [(rel.replace("%d", str(t)), size, None) for t in sorted(set(t for _, t in ds))], None
    if fill in ("skill_sheet", "skill_sound"):
        sk = catalogue.skills(data)
        if sk is None:
            return [], "skill.dat"
        if fill == "skill_sound":
            return [(rel.replace("%s", n), size, None) for n, _, _, _ in sk], None
        return [(rel.replace("%s", n), size, (n, c)) for n, _, c, _ in sk if c > 0], None
    if fill == "status_sheet":
        st = catalogue.statuses(data)
        if st is None:
            return [], "status.dat"
        return [(rel.replace("%s", n), size, (n, c)) for n, c in st if c > 0], None
    if fill in ("trap_name", "trap_sheet", "trap_sound"):
        ev = catalogue.room_events(data)
        if ev is None:
            return [], "roomevent.dat"
        traps = [n for n, t, _ in ev if t == catalogue.TRAP_EVENT_TYPE]
        if fill == "trap_sheet":  # played as a 9-frame animation over the screen
            return [(rel.replace("%s", n), size, (n, 9)) for n in traps if n in catalogue.TRAP_SHEETS], None
        if fill == "trap_name":  # a 32 x 32 sprite sent across the room
            return [(rel.replace("%s", n), size, None) for n in traps if n not in catalogue.TRAP_SHEETS], None
        return [(rel.replace("%s", n), size, None) for n in traps], None
    raise SystemExit("check_assets: unknown fill rule '%s' for %s" % (fill, rel))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def check_font(path):
    problems = []
    text = open(path, encoding="utf-8").read()
    common = re.search(r"^common .*scaleW=(\d+) scaleH=(\d+)", text, re.M)
    page = re.search(r'^page id=0 file="([^"]+)"', text, re.M)
    if not common or not page:
        return ["%s: not a text BMFont (common/page lines missing)" % path]
    w, h = int(common.group(1)), int(common.group(2))
    png = os.path.join(os.path.dirname(path), page.group(1))
    if not os.path.exists(png):
        return ["%s: its page %s is missing" % (path, png)]
    if png_size(png) != (w, h):
        problems.append("%s: page size %s differs from scaleW/scaleH %dx%d" % (path, png_size(png), w, h))
    ids = set()
    for m in re.finditer(r"^char id=(\d+)\s+x=(\d+)\s+y=(\d+)\s+width=(\d+)\s+height=(\d+)", text, re.M):
        cid, x, y, cw, ch = map(int, m.groups())
        ids.add(cid)
        if x + cw > w or y + ch > h:
            problems.append("%s: glyph %d lies outside its page" % (path, cid))
    missing = [c for c in range(32, 127) if c not in ids]
    if missing:
        problems.append("%s: no glyphs for %s" % (path, "".join(chr(c) for c in missing)))
    return problems


def check_sheet(path, frames):
    text = open(path, encoding="utf-8").read()
    png = path[:-len(".plist")] + ".png"
    if not os.path.exists(png):
        return ["%s: its image %s is missing" % (path, png)]
    w, h = png_size(png)
    rects = dict(re.findall(r"<key>([^<]+\.png)</key>\s*<dict>\s*<key>frame</key>\s*<string>([^<]+)</string>", text))
    problems = []
    for name, rect in rects.items():
        x, y, fw, fh = map(int, re.findall(r"-?\d+", rect))
        if x < 0 or y < 0 or x + fw > w or y + fh > h:
            problems.append("%s: frame %s lies outside %s" % (path, name, png))
    if frames:
        prefix, count = frames
        for i in range(1, count + 1):
            name = "%s_%02d.png" % (prefix, i)
            if name not in rects:
                problems.append("%s: frame %s is missing" % (path, name))
    return problems


def check_sound(path):
    with open(path, "rb") as f:
        head = f.read(12)
    if path.endswith(".wav") and not (head[:4] == b"RIFF" and head[8:12] == b"WAVE"):
        return ["%s: not a RIFF/WAVE file" % path]
    if path.endswith(".mp3") and not (head[:3] == b"ID3" or (len(head) > 1 and head[0] == 0xFF and head[1] & 0xE0 == 0xE0)):
        return ["%s: not an MP3 file" % path]
    if os.path.getsize(path) < 1024:
        return ["%s: too short to be a sound" % path]
    return []


def main(argv):
    if len(argv) < 2:
        sys.stderr.write("usage: check_assets.py ASSET_ROOT [--strict] [--list]\n")
        return 2
    root, strict, listing = argv[1], "--strict" in argv, "--list" in argv
    data = os.path.join(root, "DefaultData")
    rows = read_required(os.path.join(HERE, "required.txt"))
    problems, pending, waiting, checked, seen = [], {}, set(), 0, set()
    for group, rel, size, fill in rows:
        produced = os.path.exists(os.path.join(HERE, "gen_%s.py" % group))
        paths, need = expand(rel, size, fill, data)
        if need:
            waiting.add(need)
        for p, sz, frames in paths:
            if p in seen:
                continue
            seen.add(p)
            full = os.path.join(root, p)
            if listing:
                print(p)
            if not os.path.exists(full):
                if produced or strict:
                    problems.append("missing asset: %s" % p)
                else:
                    pending[group] = pending.get(group, 0) + 1
                continue
            checked += 1
            if p.endswith(".png") and png_size(full) is None:
                problems.append("not a PNG file: %s" % p)
            elif sz != "-" and p.endswith(".png"):
                want = tuple(int(v) for v in sz.split("x"))
                got = png_size(full)
                if got != want:
                    problems.append("wrong size: %s is %s, the screens expect %dx%d" % (p, got, want[0], want[1]))
            if p.endswith(".fnt"):
                problems += check_font(full)
            if p.endswith(".plist"):
                problems += check_sheet(full, frames)
            if p.endswith(".wav") or p.endswith(".mp3"):
                problems += check_sound(full)
    for group, n in sorted(pending.items()):
        print("check_assets: note: group '%s' is not generated yet (%d files)" % (group, n))
    for name in sorted(waiting):
        print("check_assets: note: DefaultData/%s is not there yet; its named assets are not checked" % name)
    for p in problems:
        sys.stderr.write("error: %s\n" % p)
    print("check_assets: %d files checked, %d problems" % (checked, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
