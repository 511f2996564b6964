#!/usr/bin/env bash
# Start-up time (launch to the first title frame) and peak memory (title, floor, fight) of Murkvale, beside
# Flare, a free 2D RPG from Debian, started the same way: a window on one virtual X display (Xvfb).
# Not part of ctest or CI: it needs Xvfb and Flare, which it installs itself. Figures: docs/startup.md.
#
#   tools/bench/startup.sh [--runs N] [--build DIR] [--no-install] [-- more options of startup_bench.py]
#
# --build DIR   a build folder with murkvale and its assets (default build/release, built Release here
#               when it is missing)
# --runs N      timed starts of each game (default 15; one more of each warms up first)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)

runs=15
build=build/release
install=1
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        --no-install) install=0; shift ;;
        --) shift; extra=("$@"); break ;;
        *) echo "startup.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

# What the benchmark needs beyond the game's own packages (tools/packages.txt).
if [ "$install" = 1 ]; then
    missing=()
    for pkg in flare-game xvfb xauth python3; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
fi

if [ ! -x "$build/murkvale" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target murkvale
fi

# The screen is larger than both windows, so each window is wholly on it and can be read back.
exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    python3 "$root/tools/bench/startup_bench.py" \
    --murkvale "$build/murkvale" --assets "$build/assets" --saves "$root/tests/combat/saves/party" \
    --runs "$runs" "${extra[@]}"
