#!/usr/bin/env bash
# One entry point for players and developers. See README.md.
#   ./build.sh play [game options]   install what is missing, build, start the game
#   ./build.sh test                  install what is missing, build, run every test
#   ./build.sh bench                 build and run the benchmarks
#   ./build.sh fuzz [SECONDS]        build and run the fuzzers (default 60 s in all)
#   ./build.sh portability           build the rules with clang 14 and libc++
#   ./build.sh web                   build the browser version into build/web/game/site (docs/web.md)
#   ./build.sh web-serve [PORT]      build it and serve it on http://127.0.0.1:PORT (default 8080)
#   ./build.sh web-test              build it and play it in Chromium on a phone-sized touch screen
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

install_missing() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' "${1:-tools/packages.txt}" | grep -v '^\s*$')
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# MURKVALE_JOBS caps the build's parallel jobs (the machine's cores otherwise).
jobs() { echo "${MURKVALE_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# The browser version: the libraries from Debian's sources (built once), then the game with emscripten.
web_build() {
    install_missing
    install_missing tools/web/packages.txt
    local deps=$root/build/web/deps prefix=$root/build/web/deps/prefix
    # emscripten's JavaScript tools use Debian's node modules (acorn); a node not from Debian does not look there.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    tools/web/build-deps.sh "$deps"
    PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH="" emcmake cmake -S "$root" -B build/web/game -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DMURKVALE_BENCH=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build build/web/game -j "$(jobs)" --target murkvale
    local site=build/web/game/site f
    echo "browser version in $site:"
    for f in index.html index.js index.wasm index.data; do
        printf '  %-11s %8d KB, %8d KB gzipped\n' "$f" $(( $(stat -c %s "$site/$f") / 1024 )) \
            $(( $(gzip -9 -c "$site/$f" | wc -c) / 1024 ))
    done
}

configure() {
    local dir=$1; shift
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
}

case "${1:-}" in
    play)
        shift
        install_missing
        configure build/release -DCMAKE_BUILD_TYPE=Release
        cmake --build build/release -j "$(jobs)" --target murkvale
        exec build/release/murkvale "$@"
        ;;
    test)
        install_missing
        if [ "${CI:-}" = "true" ]; then
            # CI: tests under AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors;
            # -O1 keeps the sanitized balance check to about a minute.
            configure build/ci -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DMURKVALE_SANITIZE=ON \
                -DMURKVALE_WERROR=ON -DMURKVALE_BENCH=OFF
            dir=build/ci
        else
            configure build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
            dir=build/test
        fi
        cmake --build "$dir" -j "$(jobs)"
        export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        ctest --test-dir "$dir" --output-on-failure -j "$(jobs)"
        if [ "${CI:-}" = "true" ]; then
            "$0" portability
            "$0" fuzz 60
            "$0" web-test "$root/build/web/shots"
        elif command -v emcc >/dev/null && command -v chromium >/dev/null; then
            "$0" web-test "$root/build/web/shots"
        else
            echo "browser test skipped: emscripten and chromium are not installed (./build.sh web-test installs them and runs it)"
        fi
        ;;
    bench)
        install_missing
        configure build/bench -DCMAKE_BUILD_TYPE=Release -DMURKVALE_BENCH=ON
        cmake --build build/bench -j "$(jobs)"
        # The GPU canvas's runs need a display; without one, Xvfb gives them Mesa's software GL.
        display=()
        if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then display=(xvfb-run -a); fi
        for b in build/bench/bench_*; do [ -x "$b" ] && "${display[@]}" "$b"; done
        ;;
    portability)
        # The rules must also build with clang 14 and libc++ (the planned web build uses them).
        install_missing
        configure build/libcxx -DCMAKE_BUILD_TYPE=Debug -DMURKVALE_WERROR=ON -DMURKVALE_BENCH=OFF \
            -DMURKVALE_FRONTEND=OFF -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
            -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++
        cmake --build build/libcxx -j "$(jobs)" --target murkvale_rules_check
        echo "rules build with clang 14 and libc++"
        ;;
    fuzz)
        install_missing
        seconds=${2:-60}
        configure build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMURKVALE_FUZZ=ON -DMURKVALE_BENCH=OFF \
            -DMURKVALE_FRONTEND=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
        cmake --build build/fuzz -j "$(jobs)" --target murkvale_fuzzers
        targets=(build/fuzz/fuzz_*)
        if [ ! -x "${targets[0]}" ]; then echo "no fuzz targets"; exit 0; fi
        each=$(( seconds / ${#targets[@]} )); [ "$each" -lt 5 ] && each=5
        for t in "${targets[@]}"; do
            name=$(basename "$t")
            corpus="build/fuzz/corpus/$name"; mkdir -p "$corpus"
            echo "== $name for ${each}s"
            "$t" -max_total_time="$each" -print_final_stats=1 "$corpus" "fuzz/corpus/${name#fuzz_}" 2>&1 | tail -n 12
        done
        ;;
    web)
        web_build
        ;;
    web-serve)
        web_build
        port=${2:-8080}
        echo "serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
        exec python3 -m http.server --bind 127.0.0.1 --directory build/web/game/site "$port"
        ;;
    web-test)
        # Screenshots go to docs/screens/web, or to the folder given (the test command keeps them in the build).
        web_build
        install_missing tools/web/test-packages.txt
        exec tools/web/test/run.sh "$root/build/web/game/site" "${2:-$root/docs/screens/web}"
        ;;
    *)
        sed -n '2,11p' "$0"
        exit 2
        ;;
esac
