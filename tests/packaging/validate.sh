#!/usr/bin/env bash
# Runs a metadata validator when it is installed; exits 77 (skipped) when it is not.
# desktop-file-validate must also print nothing: its hints (such as more than one main
# category, which puts the program in two menus) count as failures here.
# usage: validate.sh <tool> <arguments...>
command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed (scripts/install-deps brings it)"; exit 77; }
output=$("$@" 2>&1)
status=$?
[ -z "$output" ] || echo "$output"
[ "$status" -eq 0 ] || exit "$status"
if [ "$1" = desktop-file-validate ] && [ -n "$output" ]; then
  echo "FAIL: the desktop entry is not free of warnings and hints"
  exit 1
fi
