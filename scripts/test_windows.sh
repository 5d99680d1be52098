#!/usr/bin/env bash
# Cross-builds the Windows program with MinGW-w64 into build-windows/ and runs
# the end-to-end scenarios with it under wine: the same answers piped in, the
# same expected files, the same comparison as for the Linux build, whose
# unit_tests drives the runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh g++-mingw-w64-x86-64 wine64 wine
scripts/build.sh

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build-windows -j "$(nproc)"

# A wine setup of its own, made once (the first start is slow); one wine
# server kept running for all runs, ended when the script ends.
export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1 || true  # fails when one runs already
trap 'wineserver -k </dev/null >/dev/null 2>&1 || true' EXIT
wineboot --init </dev/null >/dev/null 2>&1

# Every whole-program run but CorpusLinkCheck: its input names cannot exist on
# Windows (a double quote in a name), and its large corpus (when present) runs
# for minutes under wine, which looks up each new file name by scanning the
# folder.
E2E_PROGRAM_EXE="$PWD/build-windows/quorvane_free_01_030.exe" E2E_LAUNCHER=wine \
  build/unit_tests </dev/null \
  --gtest_filter='Recorded/RecordedRun.*:StartUpRun.*:RepeatedRun.*:EarlyExitRun.*:Runs/BothSystems.*'
