#!/usr/bin/env bash
# The benchmark of the whole program (not a test).
#
#   bench/run.sh CORPUS                 one run on a corpus of bench/make_corpus.sh
#   bench/run.sh CORPUS --vs-pagefind   also Pagefind 1.6 on the same texts, A B A B, five pairs
#   bench/run.sh --scaling              kjv and kjvx4 alternately: time and memory ratios
#
# Reports wall time, peak memory (max RSS), words per second (words of 3 or
# more bytes) and the size of htm_out. Work folders live under $BENCH_DIR
# (default /tmp/builder_bench).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
bench_dir=${BENCH_DIR:-/tmp/builder_bench}
answers=$'1\n1\n1\n1\n\n\n'
pairs=5

usage() { echo "usage: $0 CORPUS [--vs-pagefind] | $0 --scaling" >&2; exit 2; }

ensure_tools() {
  "$root/scripts/install_deps.sh" time bc
  "$root/scripts/build.sh" --target program >/dev/null
}

# Makes the corpus once per name.
corpus() {
  local name=$1 dest="$bench_dir/corpus/$1"
  [ -d "$dest/txt_in" ] || bash "$here/make_corpus.sh" "$name" "$dest" >&2
  echo "$dest/txt_in"
}

# Words of 3 or more bytes, blanks separating them.
count_words() {
  cat "$1"/*.txt | tr -s ' \t\r' '\n\n\n' | awk 'length($0) >= 3 { n++ } END { print n + 0 }'
}

# Runs the program on a corpus in a fresh folder; prints "seconds max_rss_kb htm_out_bytes".
run_program() {
  local txt_in=$1 run_dir="$bench_dir/run"
  rm -rf "$run_dir" && mkdir -p "$run_dir"
  cp "$root/build/quorvane_free_01_030.exe" "$run_dir/www.example.com.exe"
  cp -r "$txt_in" "$run_dir/txt_in"
  (cd "$run_dir" && printf '%s' "$answers" |
     /usr/bin/time -f '%e %M' -o ../time.txt ./www.example.com.exe >/dev/null)
  echo "$(cat "$bench_dir/time.txt") $(du -sb "$run_dir/htm_out" | cut -f1)"
}

ensure_pagefind() {
  local dir="$bench_dir/pagefind"
  if [ ! -x "$dir/node_modules/.bin/pagefind" ]; then
    mkdir -p "$dir"
    (cd "$dir" && npm init -y >/dev/null && npm install --silent pagefind@1.6 >&2)
  fi
  echo "$dir/node_modules/.bin/pagefind"
}

# Wraps every text file as a minimal HTML page for Pagefind.
wrap_site() {
  local txt_in=$1 site="$bench_dir/site"
  rm -rf "$site" && mkdir -p "$site"
  local i=0 f
  for f in "$txt_in"/*.txt; do
    i=$((i + 1))
    { printf '<!DOCTYPE html><html><head><meta charset="utf-8"><title>%s</title></head><body><pre>' "$(basename "$f")"
      sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' "$f"
      printf '</pre></body></html>\n'; } > "$site/page_$i.html"
  done
  echo "$site"
}

run_pagefind() {
  local pagefind=$1 site=$2
  rm -rf "$site/pagefind"
  /usr/bin/time -f '%e %M' -o "$bench_dir/time.txt" "$pagefind" --site "$site" >/dev/null 2>&1
  cat "$bench_dir/time.txt"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report_run() {
  local name=$1 words=$2 seconds rss bytes
  read -r seconds rss bytes <<<"$3"
  printf '%-8s wall %6.2f s   max RSS %7.1f MB   %9.0f words/s   htm_out %8.1f MB\n' \
    "$name" "$seconds" "$(echo "$rss / 1024" | bc -l)" "$(echo "$words / $seconds" | bc -l)" \
    "$(echo "$bytes / 1048576" | bc -l)"
}

single() {
  local name=$1 txt_in words
  txt_in=$(corpus "$name")
  words=$(count_words "$txt_in")
  echo "corpus $name: $(ls "$txt_in" | wc -l) files, $words words of 3+ bytes"
  report_run "$name" "$words" "$(run_program "$txt_in")"
}

vs_pagefind() {
  local name=$1 txt_in pagefind site ratios=() ours theirs
  txt_in=$(corpus "$name")
  pagefind=$(ensure_pagefind)
  site=$(wrap_site "$txt_in")
  for _ in $(seq $pairs); do
    ours=$(run_program "$txt_in" | cut -d' ' -f1)
    theirs=$(run_pagefind "$pagefind" "$site" | cut -d' ' -f1)
    echo "pair: program ${ours}s  pagefind ${theirs}s"
    ratios+=("$(echo "$ours / $theirs" | bc -l)")
  done
  printf 'median program/pagefind time ratio over %d pairs: %.2f\n' "$pairs" \
    "$(printf '%s\n' "${ratios[@]}" | median)"
}

scaling() {
  local small large time_ratios=() rss_ratios=() a b
  small=$(corpus kjv)
  large=$(corpus kjvx4)
  for _ in $(seq $pairs); do
    a=$(run_program "$small")
    b=$(run_program "$large")
    echo "pair: kjv $(echo "$a" | cut -d' ' -f1-2)   kjvx4 $(echo "$b" | cut -d' ' -f1-2)   (s, KB)"
    time_ratios+=("$(echo "$(echo "$b" | cut -d' ' -f1) / $(echo "$a" | cut -d' ' -f1)" | bc -l)")
    rss_ratios+=("$(echo "$(echo "$b" | cut -d' ' -f2) / $(echo "$a" | cut -d' ' -f2)" | bc -l)")
  done
  printf 'median kjvx4/kjv time ratio: %.2f   memory ratio: %.2f\n' \
    "$(printf '%s\n' "${time_ratios[@]}" | median)" "$(printf '%s\n' "${rss_ratios[@]}" | median)"
}

[ $# -ge 1 ] || usage
ensure_tools
mkdir -p "$bench_dir"
case $1 in
  --scaling) scaling ;;
  --*) usage ;;
  *)
    single "$1"
    [ "${2:-}" = "--vs-pagefind" ] && vs_pagefind "$1"
    ;;
esac
