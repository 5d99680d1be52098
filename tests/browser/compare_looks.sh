#!/usr/bin/env bash
# Compares screenshots of the pages two document bases have in common, pixel by pixel; exit
# status 1 when any pixel or page height differs or a page did not load. Differing pairs are
# saved in SHOT_FOLDER (default build/browser/compare).
# Usage: tests/browser/compare_looks.sh OLD_FOLDER NEW_FOLDER [SHOT_FOLDER] [--timeout SECONDS] [--pages A,B,...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
usage="usage: $0 OLD_FOLDER NEW_FOLDER [SHOT_FOLDER] [--timeout SECONDS] [--pages A,B,...]"
if [ $# -lt 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
  echo "$usage" >&2
  exit 2
fi
old="$(cd "$1" && pwd)"
new="$(cd "$2" && pwd)"
shift 2
shots="$here/../../build/browser/compare"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  shots="$1"
  shift
fi
mkdir -p "$shots"
shots="$(cd "$shots" && pwd)"

"$here/setup.sh"
node "$here/compare_looks.js" "$old" "$new" "$shots" "$@"
