#!/usr/bin/env bash
# Time from launch to a visible window, for a bare Qt window, for the same
# window with one text, and for the program, on a private X server; then the
# program's time as a multiple of each yardstick. Uses the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/default}
runs=${RUNS:-21}
exec scripts/with-xvfb bash -c "
  set -euo pipefail
  timer=$build/bench/startup/startup_timer
  bare=\$(\$timer $runs $build/bench/startup/bare_window)
  text=\$(\$timer $runs $build/bench/startup/text_window)
  prog=\$(\$timer $runs $build/app/lumero)
  printf '%s\n' \"\$bare\" \"\$text\" \"\$prog\"
  median() { sed -E 's/.*median ([0-9.]+) ms.*/\1/' <<<\"\$1\"; }
  awk -v b=\"\$(median \"\$bare\")\" -v t=\"\$(median \"\$text\")\" -v p=\"\$(median \"\$prog\")\" \
    'BEGIN { printf \"lumero: %.2f x the bare window, %.2f x the window with one text\n\", p / b, p / t }'
"
