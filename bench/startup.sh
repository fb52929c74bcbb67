#!/usr/bin/env bash
# Time from launch to a visible window, for a bare Qt window, for the same
# window with one text, and for the program, on a private X server; then the
# program's time as a multiple of each yardstick. The three are run in turn,
# one launch each per round, so that a change of load on the host falls on all
# of them alike. Then their peak memory, each held half a second after it is
# shown so that it has painted. Uses the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/default}
runs=${RUNS:-21}
memory_runs=${MEMORY_RUNS:-5}
exec scripts/with-xvfb bash -c "
  set -euo pipefail
  timer=$build/bench/startup/startup_timer
  programs=($build/bench/startup/bare_window $build/bench/startup/text_window $build/app/lumero)
  declare -A ms kb
  for ((r = 0; r < $runs; ++r)); do
    for p in \"\${programs[@]}\"; do
      ms[\$p]+=\"\$(\$timer 1 \$p | sed -E 's/.*median ([0-9.]+) ms.*/\1/') \"
    done
  done
  for ((r = 0; r < $memory_runs; ++r)); do
    for p in \"\${programs[@]}\"; do
      kb[\$p]+=\"\$(\$timer -h 500 1 \$p | sed -E 's/.*peak memory ([0-9]+) kB.*/\1/') \"
    done
  done
  median() { tr ' ' '\n' <<<\"\$1\" | grep . | sort -n | awk '{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }'; }
  fastest() { tr ' ' '\n' <<<\"\$1\" | grep . | sort -n | head -1; }
  for p in \"\${programs[@]}\"; do
    printf '%s: median %s ms, fastest %s ms over $runs runs; peak memory %s kB (median of $memory_runs)\n' \
      \"\$p\" \"\$(median \"\${ms[\$p]}\")\" \"\$(fastest \"\${ms[\$p]}\")\" \"\$(median \"\${kb[\$p]}\")\"
  done
  awk -v b=\"\$(median \"\${ms[\${programs[0]}]}\")\" -v t=\"\$(median \"\${ms[\${programs[1]}]}\")\" \
      -v p=\"\$(median \"\${ms[\${programs[2]}]}\")\" \
      -v tm=\"\$(median \"\${kb[\${programs[1]}]}\")\" -v pm=\"\$(median \"\${kb[\${programs[2]}]}\")\" \
    'BEGIN {
       printf \"lumero: %.2f x the bare window, %.2f x the window with one text\n\", p / b, p / t
       printf \"lumero: peak memory %.2f MB above the window with one text\n\", (pm - tm) / 1024
     }'
"
