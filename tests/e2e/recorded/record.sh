#!/usr/bin/env bash
# Records the expected results of one recorded run from the built program:
#
#   tests/e2e/recorded/record.sh RUN [PROGRAM]
#
# RUN is a folder of tests/e2e/recorded holding txt_in/ (and optionally
# answers and program_name); PROGRAM defaults to build/quorvane_free_01_030.exe.
# The run's expected/ is written anew: htm_out with its two clock lines
# masked, every console line marked "= " (or "~ " where it ends in blanks;
# lines naming the run's folder and the indexing time are left out), and the
# folder's top-level names after the run. Look at the pages before keeping
# what it writes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
run_folder="$here/${1:?usage: $0 RUN [PROGRAM]}"
program=$(realpath "${2:-$root/build/quorvane_free_01_030.exe}")
name=www.example.com.exe
[ -f "$run_folder/program_name" ] && name=$(cat "$run_folder/program_name")
answers=$'1\n1\n1\n1\n\n\n'
[ -f "$run_folder/answers" ] && answers=$(cat "$run_folder/answers")$'\n'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$run_folder/txt_in" "$work/txt_in"
cp "$program" "$work/$name"
(cd "$work" && printf '%s' "$answers" | "./$name" > "$work.console" 2>/dev/null) || true

expected="$run_folder/expected"
rm -rf "$expected" && mkdir -p "$expected"
cp -r "$work/htm_out" "$expected/htm_out"
sed -i -E -e 's/^Date \(mm-dd-yy\) = [0-9]{2}-[0-9]{2}-[0-9]{4}<br>/Date (mm-dd-yy) = 00-00-0000<br>/' \
  -e 's/^Time \(h:m:s\)    = [0-9]{2}:[0-9]{2}:[0-9]{2}<br>/Time (h:m:s)    = 00:00:00<br>/' \
  "$expected"/htm_out/*
(cd "$work" && for f in *; do if [ -d "$f" ]; then echo "$f/"; else echo "$f"; fi; done |
  LC_ALL=C sort) > "$expected/folder_after.txt"
python3 - "$work.console" "$work" > "$expected/console.txt" <<'PY'
import sys
text = open(sys.argv[1], 'rb').read().decode('utf-8', 'surrogateescape')
lines, current, i = [], '', 0
while i < len(text):
    if text[i] == '\f':
        lines.append(current + '<CLS>'); current = ''
    elif text.startswith('\r\n', i):
        lines.append(current); current = ''; i += 1
    else:
        current += text[i]
    i += 1
if current:
    lines.append(current)
for line in lines:
    if sys.argv[2] in line or line.startswith('indexing time:'):
        continue
    mark = '~ ' if line != line.rstrip(' ') else '= '
    sys.stdout.write(mark + line.rstrip(' ') + '\n')
PY
rm -f "$work.console"
echo "recorded $run_folder/expected"
