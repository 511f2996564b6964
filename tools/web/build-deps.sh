#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType, pugixml) from
# Debian's own source packages with emscripten, as static libraries, into a prefix that is kept between runs.
#   tools/web/build-deps.sh PREFIX_DIR
# Each library is built once; delete PREFIX_DIR (or its stamps/ folder) to build them again.
# Only the pieces the game uses are compiled: PNG through SDL2_image's built-in reader, MP3 and WAV in the
# mixer, FreeType without compression, PNG glyph or shaping libraries, SDL2_ttf without HarfBuzz.
set -euo pipefail
top=$(mkdir -p "$1" && cd "$1" && pwd)
prefix=$top/prefix
srcdir=$top/src
stamps=$top/stamps
mkdir -p "$prefix" "$srcdir" "$stamps"
jobs=${MURKVALE_JOBS:-$(nproc 2>/dev/null || echo 2)}

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

# apt-get source needs deb-src lines; add them for the archive this machine already installs from.
ensure_deb_src() {
    if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then return; fi
    echo "Adding deb-src entries for the archive in use"
    local list=/etc/apt/sources.list.d/murkvale-web-src
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list.sources" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' | $sudo tee "$list.list" >/dev/null
    else
        echo "build-deps: no apt source list found to derive deb-src lines from" >&2
        exit 1
    fi
    $sudo apt-get update -qq
}

# The unpacked source tree of a Debian source package (fetched once).
fetch() {
    local pkg=$1
    local tree
    tree=$(find "$srcdir" -maxdepth 1 -mindepth 1 -type d -name "${2}*" | head -n 1)
    if [ -z "$tree" ]; then
        ensure_deb_src
        (cd "$srcdir" && apt-get source -qq "$pkg" >/dev/null)
        tree=$(find "$srcdir" -maxdepth 1 -mindepth 1 -type d -name "${2}*" | head -n 1)
    fi
    echo "$tree"
}

# emcmake configure, build and install of one CMake project into the prefix.
build() {
    local name=$1 tree=$2; shift 2
    if [ -f "$stamps/$name" ]; then return; fi
    echo "== $name (from $(basename "$tree"))"
    local out=$top/build/$name
    rm -rf "$out"
    emcmake cmake -S "$tree" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        "$@" >"$top/$name.log" 2>&1 || { tail -n 40 "$top/$name.log"; exit 1; }
    cmake --build "$out" -j "$jobs" >>"$top/$name.log" 2>&1 || { tail -n 40 "$top/$name.log"; exit 1; }
    cmake --install "$out" >>"$top/$name.log" 2>&1 || { tail -n 40 "$top/$name.log"; exit 1; }
    touch "$stamps/$name"
}

build sdl2 "$(fetch libsdl2 libsdl2-2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build pugixml "$(fetch pugixml pugixml-)" -DPUGIXML_BUILD_TESTS=OFF
build freetype "$(fetch freetype freetype-)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_image "$(fetch libsdl2-image libsdl2-image-)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
build sdl2_mixer "$(fetch libsdl2-mixer libsdl2-mixer-)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=ON \
    -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
build sdl2_ttf "$(fetch libsdl2-ttf libsdl2-ttf-)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
# The SDL2 satellite libraries install no pkg-config files when built static; the game's build finds its
# libraries through pkg-config, so describe them (SDL2_ttf pulls in FreeType).
pc() {
    local name=$1 lib=$2 requires=$3
    cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name built for the browser
Version: 0
Requires: $requires
Libs: -L\${libdir} -l$lib
Cflags: -I\${includedir}/SDL2
PC
}
pc SDL2_image SDL2_image sdl2
pc SDL2_mixer SDL2_mixer sdl2
pc SDL2_ttf SDL2_ttf "sdl2 freetype2"
echo "web libraries ready in $prefix"
