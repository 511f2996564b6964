#!/usr/bin/env bash
# Plays the built browser version in Chromium on a phone-sized touch screen (play.mjs) and keeps a screenshot of
# every step.   tools/web/test/run.sh SITE_DIR SCREENS_DIR
# Needs node and npm (Debian's are installed when no node is present) and Debian's chromium; the test's only
# npm package, playwright-core, drives that chromium and downloads no browser of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$1
screens=$2
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends nodejs npm
fi
wanted=$(node -p "require('$here/package.json').dependencies['playwright-core']")
have=$(node -p "try { require('$here/node_modules/playwright-core/package.json').version } catch (e) { '' }")
if [ "$wanted" != "$have" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --silent)
fi
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
status=0
node "$here/play.mjs" "$site" "$shots" || status=$?
# The shots are kept small for the docs: 256 colours (Debian's Pillow), then optipng when it is there.
/usr/bin/python3 - "$shots"/*.png <<'PY' || true
import sys
from PIL import Image
for name in sys.argv[1:]:
    Image.open(name).convert("RGB").quantize(colors=256).save(name, optimize=True)
PY
if command -v optipng >/dev/null; then optipng -quiet -o2 "$shots"/*.png || true; fi
mkdir -p "$screens"
cp "$shots"/*.png "$screens"/ 2>/dev/null || true
echo "screenshots in $screens"
exit $status
