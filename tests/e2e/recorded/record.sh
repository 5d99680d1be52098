#!/usr/bin/env bash
# Records the expected htm_out of recorded runs from a built program: each run
# folder's txt_in, answers and program name, the clock lines masked. Read the
# new pages before committing them: they become the expectation.
# Usage: tests/e2e/recorded/record.sh PROGRAM RUN_FOLDER...
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PROGRAM RUN_FOLDER..." >&2; exit 2; }
program=$(realpath "$1"); shift
default_answers=$'1\n1\n1\n1\n\n\n'

for run in "$@"; do
  run=$(realpath "$run")
  work=$(mktemp -d)
  cp -r "$run/txt_in" "$work/"
  name=www.example.com.exe
  [ -f "$run/program_name" ] && name=$(cat "$run/program_name")
  cp "$program" "$work/$name"
  if [ -f "$run/answers" ]; then
    (cd "$work" && "./$name" <"$run/answers" >/dev/null 2>&1) || true
  else
    (cd "$work" && printf '%s' "$default_answers" | "./$name" >/dev/null 2>&1) || true
  fi
  [ -d "$work/htm_out" ] || { echo "no htm_out for $run" >&2; exit 1; }
  rm -rf "$run/expected/htm_out"
  mkdir -p "$run/expected"
  cp -r "$work/htm_out" "$run/expected/htm_out"
  sed -i -E \
    -e 's/^Date \(mm-dd-yy\) = [0-9]{2}-[0-9]{2}-[0-9]{4}<br>\r$/Date (mm-dd-yy) = 00-00-0000<br>\r/' \
    -e 's/^Time \(h:m:s\)    = [0-9]{2}:[0-9]{2}:[0-9]{2}<br>\r$/Time (h:m:s)    = 00:00:00<br>\r/' \
    "$run/expected/htm_out"/*
  rm -rf "$work"
  echo "recorded $run"
done
