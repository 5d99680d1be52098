#!/usr/bin/env bash
# Load times of a document base in headless Chromium (a benchmark, not a test): every key-word
# index and search page, index.htm, files_list.htm and the largest rendered pages, then the slowest.
#
#   bench/browser_load.sh FOLDER [--pages N] [--limit SECONDS]
#
# N largest rendered pages (default 3); a page not loaded within the limit (default 120 s) is
# reported as such.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
browser_dir=$(cd "$here/../tests/browser" && pwd)
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 FOLDER [--pages N] [--limit SECONDS]" >&2
  exit 2
fi
folder=$(cd "$1" && pwd)
shift

"$browser_dir/setup.sh"
node "$browser_dir/load_base.js" "$folder" "$@"
