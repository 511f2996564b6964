"""Locating the Debian-installed source files. A missing file is a build error naming the package."""
import os
import sys

# Every third-party source directory and the Debian package that installs it.
FONT_DIR = "/usr/share/fonts/truetype"
CRAWL_TILES = "/usr/share/crawl/dat/tiles"
WESNOTH = "/usr/share/games/wesnoth/1.16/data/core"

PACKAGE_OF_PREFIX = [
    (FONT_DIR + "/dejavu/DejaVuSansCondensed", "fonts-dejavu-extra"),
    (FONT_DIR + "/dejavu/", "fonts-dejavu-core"),
    (FONT_DIR + "/adf/", "fonts-adf-oldania"),
    (FONT_DIR + "/lato/", "fonts-lato"),
    (CRAWL_TILES, "crawl-tiles-data"),
    (WESNOTH, "wesnoth-1.16-data"),
]


def package_for(path):
    for prefix, package in PACKAGE_OF_PREFIX:
        if path.startswith(prefix):
            return package
    return "an unknown package"


def require(path):
    """Return path if it exists; otherwise stop the build with the package to install."""
    if not os.path.exists(path):
        sys.stderr.write(
            "error: asset source %s is missing: install the Debian package '%s' "
            "(apt-get install %s)\n" % (path, package_for(path), package_for(path)))
        sys.exit(2)
    return path


def font(name):
    """A font file by its short name, e.g. 'dejavu/DejaVuSansCondensed-Bold.ttf'."""
    return require(os.path.join(FONT_DIR, name))


def crawl(name):
    return require(os.path.join(CRAWL_TILES, name))


def wesnoth(rel):
    return require(os.path.join(WESNOTH, rel))
