#!/usr/bin/env python3
"""Start-up time and peak memory of Murkvale beside Flare, run inside one X server (Xvfb).

Run through tools/bench/startup.sh, which installs what this needs and starts the X server.

Start-up is timed from the moment the program is launched (just before fork/exec) to its first painted
frame: a top-level window of the program that is mapped and whose pixels are not all one colour. Both
games are watched the same way, from outside, because neither prints a line at its first frame that the
other has (Murkvale's own --timing figure is quoted beside it as a cross-check). The window is read with
XGetImage through libX11 (ctypes), so there is no tool to start between two looks; a look costs well
under a millisecond at these sizes.

Peak memory is the child's maximum resident set size as wait4() reports it (the figure /usr/bin/time -v
prints), for runs that stay a few seconds on the title, a floor and a fight.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# ---- a minimal libX11 binding ------------------------------------------------------------------------

X = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
Window = ctypes.c_ulong
IsViewable = 2
ZPixmap = 2
AllPlanes = ctypes.c_ulong(0xFFFFFFFF)


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    # Only the leading fields are read; the function table that follows is left alone.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = Window
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                         ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
X.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
X.XGetImage.restype = ctypes.POINTER(XImage)
X.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
X.XFree.argtypes = [ctypes.c_void_p]
X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = ERROR_HANDLER(lambda display, event: 0)  # a window may vanish between two calls
X.XSetErrorHandler(_ignore_errors)


class Screen:
    def __init__(self):
        self.display = X.XOpenDisplay(None)
        if not self.display:
            sys.exit("startup_bench: no X display (run it through tools/bench/startup.sh)")
        self.root = X.XDefaultRootWindow(self.display)

    def top_windows(self):
        root, parent = Window(), Window()
        children = ctypes.POINTER(Window)()
        count = ctypes.c_uint()
        if not X.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                            ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            X.XFree(children)
        return found

    def grab(self, window, y, width, height):
        """Rows y..y+height of the window as (bytes per line, bytes), or None."""
        image = X.XGetImage(self.display, window, 0, y, width, height, AllPlanes, ZPixmap)
        if not image:
            return None
        img = image.contents
        data = ctypes.string_at(img.data, img.bytes_per_line * img.height)
        stride, bpp = img.bytes_per_line, img.bits_per_pixel
        X.XFree(img.data)
        X.XFree(image)
        return (stride, data) if bpp == 32 else None

    @staticmethod
    def uniform(data):
        # Compares the colour bytes only: the fourth byte of a 24-bit visual is padding.
        return data.replace(data[0:4], b"") == b""

    def painted_window(self):
        """A viewable top-level window whose pixels are not all one colour, as (window, width, height).

        A look reads three bands of rows (at a quarter, half and three quarters of the height) rather than
        the whole window: a frame is put on the screen at once, and the look stays well under a millisecond,
        so it hardly delays the program it watches."""
        for w in self.top_windows():
            attrs = XWindowAttributes()
            if not X.XGetWindowAttributes(self.display, w, ctypes.byref(attrs)):
                continue
            if attrs.map_state != IsViewable or attrs.width < 16 or attrs.height < 16:
                continue
            bands = [self.grab(w, attrs.height * k // 4, attrs.width, 4) for k in (1, 2, 3)]
            if any(band is None for band in bands):
                continue
            joined = b"".join(band[1] for band in bands)
            if not self.uniform(joined):
                return w, attrs.width, attrs.height
        return None

    def whole(self, window, width, height):
        grabbed = self.grab(window, 0, width, height)
        return grabbed and (width, height, grabbed[0], grabbed[1])

    def any_window(self):
        return bool(self.top_windows())

    def sync(self):
        X.XSync(self.display, 0)


def save_ppm(path, width, height, stride, data):
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width, height))
        for y in range(height):
            row = data[y * stride:y * stride + width * 4]
            out = bytearray(width * 3)
            out[0::3] = row[2::4]
            out[1::3] = row[1::4]
            out[2::3] = row[0::4]
            f.write(out)


# ---- runs ---------------------------------------------------------------------------------------------

def wait_quiet(screen, timeout=5.0):
    """Waits until the previous run's window is gone, so a look never sees the last program."""
    end = time.monotonic() + timeout
    while screen.any_window() and time.monotonic() < end:
        time.sleep(0.01)


def stop(proc, grace=5.0):
    """Ends the program (SIGTERM, then SIGKILL after the grace time); its peak RSS in KiB."""
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
    end = time.monotonic() + grace
    while True:
        try:
            pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        except ChildProcessError:
            return 0
        if pid == proc.pid:
            proc.returncode = os.waitstatus_to_exitcode(status)
            return usage.ru_maxrss
        if time.monotonic() > end:
            proc.kill()
            end = time.monotonic() + grace
        time.sleep(0.005)


def first_frame(screen, command, env, log, timeout, shot=None):
    """Launches the command; seconds to its first painted frame, its peak RSS (KiB) and its own stderr."""
    wait_quiet(screen)
    start = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=log, stderr=log, stdin=subprocess.DEVNULL)
    seen = None
    while time.monotonic() - start < timeout:
        found = screen.painted_window()
        if found:
            seen = time.monotonic() - start
            picture = shot and screen.whole(*found)
            if picture:
                save_ppm(shot, *picture)
            break
        if proc.poll() is not None:
            break
        time.sleep(0.0005)
    rss = stop(proc)
    return seen, rss


def peak_memory(command, env, log):
    """Runs the command to its end; its exit status and peak RSS (KiB)."""
    proc = subprocess.Popen(command, env=env, stdout=log, stderr=log, stdin=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, usage.ru_maxrss


def median_ms(values):
    return statistics.median(values) * 1000.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--murkvale", required=True, help="the murkvale program")
    parser.add_argument("--assets", required=True, help="its asset folder")
    parser.add_argument("--saves", required=True, help="a saved profile to fight and explore with")
    parser.add_argument("--flare", default="/usr/games/flare")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--window", default="960x640", help="the window size of both games")
    parser.add_argument("--murkvale-options", default="", help="more options for murkvale, e.g. --software")
    parser.add_argument("--shots", help="a folder for the first frame each game showed (PPM)")
    parser.add_argument("--timeout", type=float, default=30.0)
    args = parser.parse_args()

    width, height = (int(v) for v in args.window.split("x"))
    work = tempfile.mkdtemp(prefix="mv-startup-")
    log_path = os.path.join(work, "programs.log")
    log = open(log_path, "w")
    screen = Screen()

    # Each game keeps one home for the whole benchmark (what a player starting it again has); one start of
    # each before the timed ones warms the file cache and lets each write its first-start files.
    def home(name):
        path = os.path.join(work, name)
        os.makedirs(os.path.join(path, ".config"), exist_ok=True)
        env = dict(os.environ, HOME=path, XDG_CONFIG_HOME=os.path.join(path, ".config"),
                   XDG_DATA_HOME=os.path.join(path, ".local/share"), XDG_CACHE_HOME=os.path.join(path, ".cache"))
        return path, env

    mv_home, mv_env = home("murkvale")
    mv_data = os.path.join(mv_home, "data")
    os.makedirs(mv_data)
    for name in os.listdir(args.saves):
        shutil.copy(os.path.join(args.saves, name), mv_data)
    extra = args.murkvale_options.split()
    mv_base = [args.murkvale, "--assets", args.assets, "--data-dir", mv_data, "--window", args.window] + extra

    fl_home, fl_env = home("flare")
    fl_conf = os.path.join(fl_home, ".config", "flare")
    os.makedirs(fl_conf)
    with open(os.path.join(fl_conf, "settings.txt"), "w") as f:
        # Its own size to our window size, and the first-start question already answered: its usual title.
        f.write("resolution_w=%d\nresolution_h=%d\nmove_type_dimissed=1\n" % (width, height))
    fl_base = [args.flare]

    mv_times, fl_times, mv_own, fl_rss, mv_title_rss = [], [], [], [], []
    for run in range(args.runs + 1):
        shot = args.shots and run == 0
        # Murkvale, then Flare, in turn: a busy moment of the machine falls on both.
        t, rss = first_frame(screen, mv_base + ["--timing"], mv_env, log, args.timeout,
                             shot and os.path.join(args.shots, "murkvale-first-frame.ppm"))
        if t is None:
            sys.exit("startup_bench: murkvale showed no frame (see %s)" % log_path)
        t2, rss2 = first_frame(screen, fl_base, fl_env, log, args.timeout,
                               shot and os.path.join(args.shots, "flare-first-frame.ppm"))
        if t2 is None:
            sys.exit("startup_bench: flare showed no frame (see %s)" % log_path)
        if run == 0:
            continue  # the warm-up start
        mv_times.append(t)
        fl_times.append(t2)
        mv_title_rss.append(rss)
        fl_rss.append(rss2)
        print("start %2d: murkvale %7.1f ms   flare %7.1f ms" % (run, t * 1000, t2 * 1000), flush=True)
    log.flush()
    with open(log_path) as f:
        for line in f:
            m = re.search(r"murkvale: first frame drawn ([0-9.]+) ms", line)
            if m:
                mv_own.append(float(m.group(1)) / 1000.0)
    mv_own = mv_own[1:]  # the warm-up start

    mv_med, fl_med = median_ms(mv_times), median_ms(fl_times)
    print()
    print("start-up to the first frame, median of %d starts (window %s, Xvfb):" % (args.runs, args.window))
    print("  murkvale  %7.1f ms   (min %.1f, max %.1f)" % (mv_med, min(mv_times) * 1000, max(mv_times) * 1000))
    print("  flare     %7.1f ms   (min %.1f, max %.1f)" % (fl_med, min(fl_times) * 1000, max(fl_times) * 1000))
    print("  ratio     %7.3f      (goal: at most 0.2)" % (mv_med / fl_med))
    if mv_own:
        print("  murkvale's own --timing: median %.1f ms" % median_ms(mv_own))

    # Peak memory: a few seconds on each screen, in a window as above and headless.
    script = os.path.join(work, "stay.txt")
    with open(script, "w") as f:
        f.write("wait 3\n")
    cases = [("title", []), ("floor", ["--start-dungeon", "1"]), ("fight", ["--start-combat", "1"]),
             ("boss fight", ["--start-combat", "1,boss"])]
    print()
    print("peak memory (maximum resident set size), median of 3 runs:")
    for mode, flags in (("window", []), ("headless", ["--headless"])):
        for name, start in cases:
            sizes = []
            for _ in range(3):
                status, rss = peak_memory(mv_base + flags + ["--script", script, "--seed-time", "1000"] + start,
                                          mv_env, log)
                if status != 0:
                    sys.exit("startup_bench: murkvale %s %s failed (see %s)" % (mode, name, log_path))
                sizes.append(rss)
            print("  murkvale %-8s %-10s %6.1f MiB" % (mode, name, statistics.median(sizes) / 1024.0))
    print("  murkvale window   title      %6.1f MiB (while timed)" % (statistics.median(mv_title_rss) / 1024.0))
    print("  flare    window   title      %6.1f MiB (while timed)" % (statistics.median(fl_rss) / 1024.0))
    print("  (goal: at most 80 MiB on the floor and in a fight)")
    print()
    print("program output: %s" % log_path)


if __name__ == "__main__":
    main()
