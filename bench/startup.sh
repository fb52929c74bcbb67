#!/usr/bin/env bash
# Time from launch to a visible window, for the program and for a bare Qt
# window, on a private X server. Uses the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/default}
runs=${RUNS:-21}
exec scripts/with-xvfb bash -c "
  $build/bench/startup/startup_timer $runs $build/bench/startup/bare_window
  $build/bench/startup/startup_timer $runs $build/app/lumero
"
