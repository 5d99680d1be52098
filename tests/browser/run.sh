#!/usr/bin/env bash
# Checks word highlighting of a document base in headless Chromium; saves screenshots. Then checks
# that the screenshot comparison tells a block cut that shows from one that does not.
# Usage: tests/browser/run.sh DOCUMENT_BASE_FOLDER [SCREENSHOT_FOLDER]   (default: build/browser)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 DOCUMENT_BASE_FOLDER [SCREENSHOT_FOLDER]" >&2
  exit 2
fi
base="$(cd "$1" && pwd)"
screenshots="${2:-$here/../../build/browser}"
mkdir -p "$screenshots"
screenshots="$(cd "$screenshots" && pwd)"

"$here/setup.sh"
cd "$here"
timeout 120 node highlight.test.js "$base" "$screenshots"
timeout 120 node compare_looks.test.js "$base"
echo "screenshots: $screenshots"
