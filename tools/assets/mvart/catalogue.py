"""Reading the names the asset paths need from the packaged data files (DefaultData/<name>.dat).

The format: first line the record count N, then N record lines of "#"-separated fields (runs of "#"
and of line breaks count as one). Only the fields the assets need are read here.
"""
import os
import re


def records(data_dir, name):
    """The field lists of DefaultData/<name>.dat, or None when the file is not there (yet)."""
    path = os.path.join(data_dir, name + ".dat")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        lines = [l for l in f.read().decode("utf-8", "replace").split("\n") if l != ""]
    if not lines:
        return []
    m = re.match(r"\s*(-?\d+)", lines[0])
    count = int(m.group(1)) if m else 0
    out = []
    for line in lines[1:1 + max(0, count)]:
        out.append([f for f in line.rstrip("\r").split("#") if f != ""])
    return out


# Traps the dungeon screen plays as a full-screen frame animation ("Effect/Trap/<name>.plist" + ".png");
# the other traps send 32 x 32 sprites ("Effect/Trap/<name>.png") across the room instead.
TRAP_SHEETS = {"Poison Trap"}
TRAP_EVENT_TYPE = 2


def _int(s):
    m = re.match(r"\s*(-?\d+)", s)
    return int(m.group(1)) if m else 0


def _field(rec, i, default=""):
    return rec[i] if len(rec) > i else default


def items(data_dir):
    """(name, item type) of every item: type 0 etc, 1 use, 2 equipment."""
    rows = records(data_dir, "item")
    return None if rows is None else [(_field(r, 1), _int(_field(r, 3, "0"))) for r in rows]


def monsters(data_dir):
    rows = records(data_dir, "monster")
    return None if rows is None else [_field(r, 1) for r in rows]


def dungeons(data_dir):
    """(name, type) of every dungeon."""
    rows = records(data_dir, "dungeon")
    return None if rows is None else [(_field(r, 1), _int(_field(r, 2, "0"))) for r in rows]


def skills(data_dir):
    """(name, range, effect image count, job) of every skill."""
    rows = records(data_dir, "skill")
    return None if rows is None else [(_field(r, 3), _int(_field(r, 7, "0")), _int(_field(r, 8, "0")),
                                       _int(_field(r, 1, "0"))) for r in rows]


def statuses(data_dir):
    """(name, effect image count) of every status."""
    rows = records(data_dir, "status")
    return None if rows is None else [(_field(r, 1), _int(_field(r, 6, "0"))) for r in rows]


def room_events(data_dir):
    """(name, type, effect type) of every room event."""
    rows = records(data_dir, "roomevent")
    return None if rows is None else [(_field(r, 0), _int(_field(r, 1, "0")), _int(_field(r, 3, "0")))
                                      for r in rows]
