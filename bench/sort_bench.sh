#!/usr/bin/env bash
# Times the external sort against the C locale's sort tool with the same limits
# (about 200 KB of lines in memory, merges of at most 50 files) on one file of
# word records, side by side, and reports the medians of wall time and peak
# memory and their ratio.
#
#   bench/sort_bench.sh [LINES (1000000)] [RUNS (5)]
set -euo pipefail

lines=${1:-1000000}
runs=${2:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
[ -x /usr/bin/time ] || "$root/scripts/install_deps.sh" time

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target bench_tool -j2 > /dev/null
tool=$build/bench_tool

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/ours" "$scratch/gnu"
"$tool" --make-records "$scratch/ours/records.txt" "$lines"
cp "$scratch/ours/records.txt" "$scratch/gnu/records.txt"
echo "input: $lines lines, $(du -h "$scratch/ours/records.txt" | cut -f1)"

# Prints "seconds kilobytes" of one timed command.
measure() {
  /usr/bin/time -v "$@" 2> "$scratch/time.txt" > /dev/null
  awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0;
                                         for (i = 1; i <= n; i++) s = s * 60 + t[i] }
              /Maximum resident set size/ { kb = $2 }
              END { printf "%.3f %d\n", s, kb }' "$scratch/time.txt"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$scratch/ours.txt"
: > "$scratch/gnu.txt"
for ((i = 1; i <= runs; i++)); do
  measure "$tool" --sort "$scratch/ours/records.txt" sorted.txt >> "$scratch/ours.txt"
  measure env LC_ALL=C sort -S 200K --batch-size=50 -T "$scratch/gnu" \
    -o "$scratch/gnu/sorted.txt" "$scratch/gnu/records.txt" >> "$scratch/gnu.txt"
done

if ! cmp -s <(tr -d '\r' < "$scratch/ours/sorted.txt") <(tr -d '\r' < "$scratch/gnu/sorted.txt"); then
  echo "the two sorted files differ" >&2
  exit 1
fi

ours_s=$(cut -d' ' -f1 "$scratch/ours.txt" | median)
ours_kb=$(cut -d' ' -f2 "$scratch/ours.txt" | median)
gnu_s=$(cut -d' ' -f1 "$scratch/gnu.txt" | median)
gnu_kb=$(cut -d' ' -f2 "$scratch/gnu.txt" | median)
printf '%-16s %10s %14s\n' "median of $runs" "wall (s)" "peak RSS (KB)"
printf '%-16s %10s %14s\n' "external_sort" "$ours_s" "$ours_kb"
printf '%-16s %10s %14s\n' "sort -S 200K" "$gnu_s" "$gnu_kb"
awk -v a="$ours_s" -v b="$gnu_s" 'BEGIN { printf "time ratio external_sort / sort: %.2f\n", a / b }'
