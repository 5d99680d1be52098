#!/usr/bin/env bash
# Installs what the browser test needs when missing: Chromium (Debian package), Node.js and the
# locked Node packages. Fails, naming what is missing, when something cannot be installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
chromium="${CHROMIUM:-/usr/bin/chromium}"
min_node_major=20

fail() { echo "browser test setup failed: $*" >&2; exit 1; }

packages=()
[ -x "$chromium" ] || packages+=(chromium)
command -v node >/dev/null || packages+=(nodejs npm)
if [ ${#packages[@]} -gt 0 ]; then
  "$here/../../scripts/install_deps.sh" "${packages[@]}" ||
    fail "could not install ${packages[*]} with apt-get"
fi

[ -x "$chromium" ] || fail "no Chromium at $chromium"
command -v node >/dev/null || fail "node is not installed"
command -v npm >/dev/null || fail "npm is not installed"
node -e "process.exit(+process.versions.node.split('.')[0] >= $min_node_major ? 0 : 1)" ||
  fail "node $(node --version) is older than $min_node_major"

installed="$here/node_modules/.package-lock.json"
if [ ! -f "$installed" ] || [ "$here/package-lock.json" -nt "$installed" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error) ||
    fail "npm ci could not install the Node packages of $here/package-lock.json"
fi
