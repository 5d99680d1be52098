#!/usr/bin/env bash
# Builds everything and runs every test: the end-to-end scenarios of the
# Windows build under wine, then every test of the Linux build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh
tests/browser/setup.sh
scripts/build.sh
status=0
scripts/test_windows.sh || status=$?
ctest --test-dir build --output-on-failure -j "$(nproc)" || status=$?
exit "$status"
