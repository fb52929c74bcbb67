#!/usr/bin/env bash
# Time from launch to a visible window, for a bare Qt window, for the same
# window with one text, and for the program, on a private X server; then the
# program's time as a multiple of each yardstick. The three are run in turn,
# one launch each per round, so that a change of load on the host falls on all
# of them alike. Then their peak memory, each held half a second after it is
# shown so that it has painted.
#
#   bench/startup.sh            the Linux programs of the default build
#   bench/startup.sh windows    the Windows programs of the windows build under
#                               wine64, launched alike through scripts/wine-run
#
# Under wine the wine server and its services are started first in a fresh
# prefix and kept running, and each program is launched twice unmeasured: what
# is timed is the start of a Windows program on a running wine, as a user's
# second start would be. The timer is the Linux one of the default build in
# either case (wine's windows are X windows); the peak memory is that of the
# program's own wine process.
set -euo pipefail
cd "$(dirname "$0")/.."
timer=${BUILD_DIR:-build/default}/bench/startup/startup_timer
runs=${RUNS:-21}
memory_runs=${MEMORY_RUNS:-5}
case "${1:-linux}" in
  linux)
    build=${BUILD_DIR:-build/default}
    launch=""
    programs="$build/bench/startup/bare_window $build/bench/startup/text_window $build/app/lumero"
    ;;
  windows)
    bin=${WINDOWS_BUILD_DIR:-build/windows}/bin
    launch=scripts/wine-run
    programs="$bin/bare_window.exe $bin/text_window.exe $bin/lumero.exe"
    ;;
  *)
    echo "usage: $0 [linux|windows]" >&2
    exit 2
    ;;
esac
if [ -n "$launch" ]; then
  export WINEPREFIX=$(mktemp -d)
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
  trap '/usr/lib/wine/wineserver -k || true; /usr/lib/wine/wineserver -w || true; rm -rf "$WINEPREFIX"' EXIT
fi
scripts/with-xvfb bash -c "
  set -euo pipefail
  timer=$timer
  launch=\"$launch\"
  programs=($programs)
  if [ -n \"\$launch\" ]; then
    # The Windows programs take Qt's Windows platform: scripts/wine-run would hand
    # them the X11 one that with-xvfb names, and Qt would show its error box instead.
    unset QT_QPA_PLATFORM
    /usr/lib/wine/wineserver -p
    WINEDEBUG=-all /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
    for p in \"\${programs[@]}\" \"\${programs[@]}\"; do \$timer 1 \$launch \$p >/dev/null; done
  fi
  declare -A ms kb
  for ((r = 0; r < $runs; ++r)); do
    for p in \"\${programs[@]}\"; do
      ms[\$p]+=\"\$(\$timer 1 \$launch \$p | sed -E 's/.*median ([0-9.]+) ms.*/\1/') \"
    done
  done
  for ((r = 0; r < $memory_runs; ++r)); do
    for p in \"\${programs[@]}\"; do
      kb[\$p]+=\"\$(\$timer -h 500 1 \$launch \$p | sed -E 's/.*peak memory ([0-9]+) kB.*/\1/') \"
    done
  done
  median() { tr ' ' '\n' <<<\"\$1\" | grep . | sort -n | awk '{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }'; }
  fastest() { tr ' ' '\n' <<<\"\$1\" | grep . | sort -n | head -1; }
  for p in \"\${programs[@]}\"; do
    printf '%s%s: median %s ms, fastest %s ms over $runs runs; peak memory %s kB (median of $memory_runs)\n' \
      \"\${launch:+\$launch }\" \"\$p\" \"\$(median \"\${ms[\$p]}\")\" \"\$(fastest \"\${ms[\$p]}\")\" \"\$(median \"\${kb[\$p]}\")\"
  done
  awk -v b=\"\$(median \"\${ms[\${programs[0]}]}\")\" -v t=\"\$(median \"\${ms[\${programs[1]}]}\")\" \
      -v p=\"\$(median \"\${ms[\${programs[2]}]}\")\" \
      -v tm=\"\$(median \"\${kb[\${programs[1]}]}\")\" -v pm=\"\$(median \"\${kb[\${programs[2]}]}\")\" \
      -v name=\"\$(basename \${programs[2]})\" \
    'BEGIN {
       printf \"%s: %.2f x the bare window, %.2f x the window with one text\n\", name, p / b, p / t
       printf \"%s: peak memory %.2f MB above the window with one text\n\", name, (pm - tm) / 1024
     }'
"
