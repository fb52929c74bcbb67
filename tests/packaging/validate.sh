#!/usr/bin/env bash
# Runs a metadata validator when it is installed; exits 77 (skipped) when it is not.
# usage: validate.sh <tool> <arguments...>
command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed (scripts/install-deps brings it)"; exit 77; }
exec "$@"
