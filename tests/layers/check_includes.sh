#!/usr/bin/env bash
# Fails when a file of src/ includes a folder that src/layers.txt does not
# place below the file's own folder. Test code (*_test.cpp, the test_support
# folder) may also include test_support. Usage: check_includes.sh [SOURCE_ROOT]
set -euo pipefail
root="${1:-$(dirname "$0")/../..}"
cd "$root/src"

declare -A allowed
while IFS= read -r line; do
  [[ "$line" =~ ^([a-z_]+):(.*)$ ]] || continue
  allowed[${BASH_REMATCH[1]}]=" ${BASH_REMATCH[1]} ${BASH_REMATCH[2]} "
done < layers.txt

status=0
while IFS= read -r -d '' file; do
  folder=${file%%/*}
  if [[ -z "${allowed[$folder]+set}" ]]; then
    echo "$file: folder $folder is missing from src/layers.txt"; status=1; continue
  fi
  may=${allowed[$folder]}
  [[ "$file" == *_test.cpp || "$folder" == test_support ]] && may+=" test_support "
  while IFS= read -r target; do
    if [[ "$may" != *" $target "* ]]; then
      echo "$file: includes $target/, which is not below $folder/ in src/layers.txt"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)\/.*/\1/p' "$file")
done < <(find . -mindepth 2 \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0')
[ "$status" -eq 0 ] && echo "every include points down"
exit "$status"
