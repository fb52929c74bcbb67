#!/usr/bin/env bash
# A newcomer's first `make run`: clones the repository into a fresh folder, runs
# `make run` there on a private X server and times from its start to the moment
# the program's window is shown (configure, build and start; the packages are
# taken to be installed). Each of ROUNDS rounds (3) clones and builds each
# commit named once, one after the other, so that a change of load on the host
# falls on all of them alike; then the median and the spread for each.
#
#   bench/first-run.sh              the commit checked out here (HEAD)
#   bench/first-run.sh A B ...      each commit (or branch) named, interleaved
#
# JOBS is passed to make as a user's `make run` would take it (nproc by default).
set -euo pipefail
cd "$(dirname "$0")/.."
source_repo=$PWD
rounds=${ROUNDS:-3}
[ $# -gt 0 ] || set -- HEAD
commits=()
for c in "$@"; do commits+=("$(git rev-parse --verify "$c^{commit}")"); done

work=$(mktemp -d "${TMPDIR:-/tmp}/lumero-first-run.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One first run: seconds from `make run` until a window of the program is mapped.
# Runs on the private X server that with-xvfb started for it.
cat >"$work/one-run" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
cd "$1"
log=$2
start=$(date +%s.%N)
setsid make run ${JOBS:+JOBS=$JOBS} >"$log" 2>&1 &
make_pid=$!
shown=
# Looking for the window costs a process and a round trip to the X server each
# time: while make builds, a look every quarter second, so as not to take the
# build's processor time; from make's launch of the program on, every 20 ms.
while kill -0 "$make_pid" 2>/dev/null; do
  if xdotool search --onlyvisible --class lumero >/dev/null 2>&1; then
    shown=$(date +%s.%N)
    break
  fi
  if grep -q '^\./build/.*/lumero' "$log"; then sleep 0.02; else sleep 0.25; fi
done
kill -TERM -- "-$make_pid" 2>/dev/null || true
wait "$make_pid" 2>/dev/null || true
if [ -z "$shown" ]; then
  echo "first-run: make run ended without showing the window; its log:" >&2
  tail -30 "$log" >&2
  exit 1
fi
awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.1f\n", b - a }'
EOF
chmod +x "$work/one-run"

declare -A seconds
for ((r = 1; r <= rounds; ++r)); do
  for c in "${commits[@]}"; do
    dir="$work/clone"
    rm -rf "$dir"
    git clone -q --no-checkout "$source_repo" "$dir"
    git -C "$dir" checkout -q --detach "$c"
    s=$(scripts/with-xvfb "$work/one-run" "$dir" "$work/make-run.log")
    echo "round $r: ${c:0:10}: window after $s s" >&2
    seconds[$c]+="$s "
  done
done
rm -rf "$work/clone"

for c in "${commits[@]}"; do
  sorted=$(tr ' ' '\n' <<<"${seconds[$c]}" | grep . | sort -n | tr '\n' ' ')
  median=$(tr ' ' '\n' <<<"$sorted" | grep . | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  echo "$(git log -1 --format='%h %s' "$c" | cut -c1-60): first make run shows the window after" \
    "$median s (median of $rounds; all: ${sorted% })"
done
