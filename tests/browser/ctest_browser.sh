#!/usr/bin/env bash
# Builds a document base with the built program from a small sample and checks it in Chromium.
# Usage: ctest_browser.sh PROGRAM SOURCE_ROOT BINARY_DIR
set -euo pipefail
program="$1" source_root="$2" binary_dir="$3"
sample="$source_root/tests/e2e/recorded/single-file/txt_in"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The program works in its own folder and deletes its work files there, so the console log
# stays outside it.
mkdir "$scratch/base"
cp "$program" "$scratch/base/www.example.com.exe"
cp -r "$sample" "$scratch/base/txt_in"
status=0
(cd "$scratch/base" && printf '1\n1\n1\n1\n\n\n' | timeout 60 ./www.example.com.exe) \
  > "$scratch/console.log" 2>&1 || status=$?
if [ ! -f "$scratch/base/htm_out/s_1.htm" ]; then
  echo "the program (exit status $status) made no document base in htm_out; its console ends:" >&2
  tail -n 20 "$scratch/console.log" >&2
  exit 1
fi
"$source_root/tests/browser/run.sh" "$scratch/base/htm_out" "$binary_dir/browser"
