#!/usr/bin/env bash
# The program started where it finds no display: one line that says it needs a desktop
# session and how to run it under scripts/with-xvfb, and exit status 1 (Qt alone
# prints its advice to reinstall and aborts).
#   no_display_test.sh PATH/TO/lumero
set -uo pipefail
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0

# name | environment the program is started in (env's options first)
cases=(
  "no display at all|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
  "an X display without a server|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4093"
  "a Wayland display without a compositor|-u DISPLAY WAYLAND_DISPLAY=lumero-none QT_QPA_PLATFORM=wayland"
)
for c in "${cases[@]}"; do
  name=${c%%|*}
  read -r -a environment <<<"${c#*|}"
  output=$(env "${environment[@]}" XDG_RUNTIME_DIR="$runtime" "$program" 2>&1 </dev/null)
  status=$?
  lines=$(printf '%s\n' "$output" | wc -l)
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] ||
     [[ "$output" != *"needs a desktop session (X11 or Wayland)"* ]] ||
     [[ "$output" != *"scripts/with-xvfb $program"* ]]; then
    echo "FAIL: $name: status $status, $lines lines:" >&2
    printf '%s\n' "$output" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "no-display test: one line and status 1 in every case"
exit "$failed"
