#!/usr/bin/python3
"""The browser version's copy of the asset tree, made lighter for a phone's download.

    pack_assets.py ASSET_ROOT OUT_DIR

Sound is most of the assets, and the desktop's quality is more than a phone's speaker shows: the effects
(.wav) are made mono 16-bit PCM at 22050 Hz, the music (.mp3) is encoded again at 64 kbit/s, stereo at its own
rate. The names and the formats stay what the game loads (a WAV stays a WAV, an MP3 an MP3); every other file is
copied as it is. A file is only made again when its source changed, and files whose source is gone are
removed, so a second run costs nothing."""
import concurrent.futures
import os
import shutil
import subprocess
import sys

EFFECT_RATE = "22050"
MUSIC_KBITS = "64"


def sox(*args):
    # -G: sox lowers the gain where resampling would clip; -V1: only errors.
    cmd = ["sox", "-V1", "-G"] + list(args)
    try:
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except FileNotFoundError:
        sys.exit("error: 'sox' is missing: install the Debian packages 'sox' and 'libsox-fmt-mp3'")
    except subprocess.CalledProcessError as e:
        sys.exit("error: sox failed: %s\n%s" % (" ".join(cmd), e.stderr.decode(errors="replace")))


def make(src, dst):
    """Writes dst from src through a temporary file, so that an interrupted run leaves no half file."""
    tmp = dst + ".part" + os.path.splitext(dst)[1]
    ext = os.path.splitext(src)[1].lower()
    if ext == ".wav":
        sox(src, "-r", EFFECT_RATE, "-c", "1", "-b", "16", "-e", "signed-integer", tmp)
    elif ext == ".mp3":
        sox(src, "-C", MUSIC_KBITS, tmp)
    else:
        shutil.copyfile(src, tmp)
    os.replace(tmp, dst)
    st = os.stat(src)
    # The source's time marks the copy as made from it.
    os.utime(dst, ns=(st.st_atime_ns, st.st_mtime_ns))
    return dst


def up_to_date(src, dst):
    try:
        return os.stat(dst).st_mtime_ns == os.stat(src).st_mtime_ns
    except FileNotFoundError:
        return False


def main(root, out):
    root, out = os.path.abspath(root), os.path.abspath(out)
    if not os.path.isdir(root):
        sys.exit("error: no asset tree at %s" % root)
    wanted = set()
    todo = []
    for folder, _, names in os.walk(root):
        rel = os.path.relpath(folder, root)
        os.makedirs(os.path.join(out, rel), exist_ok=True)
        for name in names:
            src = os.path.join(folder, name)
            dst = os.path.normpath(os.path.join(out, rel, name))
            wanted.add(dst)
            if not up_to_date(src, dst):
                todo.append((src, dst))
    for folder, _, names in os.walk(out):
        for name in names:
            path = os.path.join(folder, name)
            if path not in wanted:
                os.remove(path)
    jobs = int(os.environ.get("MURKVALE_JOBS") or os.cpu_count() or 2)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(lambda job: make(*job), todo))
    print("web assets: %d files made again, %d in all" % (len(todo), len(wanted)))
    return len(todo)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
