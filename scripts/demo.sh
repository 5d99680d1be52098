#!/usr/bin/env bash
# Builds the program and runs it on the sample texts in demo/: the program is
# named after a web site (www.example.com.exe) and sits beside txt_in. On a
# terminal it runs interactively; otherwise the default answers are piped in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh
scripts/build.sh --target program

rm -rf demo
mkdir -p demo
cp build/quorvane_free_01_030.exe demo/www.example.com.exe
cp -r examples/txt_in demo/txt_in
cd demo
if [ -t 0 ]; then
  ./www.example.com.exe
else
  printf '1\n1\n1\n1\n\n\n' | ./www.example.com.exe
fi
echo
echo "The document base is in demo/htm_out (open demo/htm_out/index.htm or files_list.htm)."
