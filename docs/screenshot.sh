#!/usr/bin/env bash
# Takes docs/screenshot.png: the window as it opens, on a private X server.
#   docs/screenshot.sh [PROGRAM]   (default: build/default/app/lumero)
# Needs ImageMagick's `import` (Debian package imagemagick) besides xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/app/lumero}

exec scripts/with-xvfb bash -c '
  set -euo pipefail
  "$1" & pid=$!
  wid=
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "screenshot: the window did not appear" >&2; kill "$pid"; exit 1; }
  sleep 0.5  # let the first paint settle
  import -window "$wid" docs/screenshot.png
  kill "$pid"
' screenshot "$program"
