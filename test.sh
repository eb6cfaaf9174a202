#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. It needs no display and no sound card.
# With --sanitize it does so under ASan and UBSan. Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
. Tools/setup.sh

preset=release folder=build
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize folder=build/sanitize
    shift
fi

install_packages
build $preset $folder
say "Testing ($preset)"
ctest --preset $preset -j "$(nproc)" "$@"
