#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. It needs no display and no sound card.
# With --sanitize it does so under ASan and UBSan. Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
. Tools/setup.sh

preset=release folder=build
# The sanitize preset keeps the leak checker from following the threads' dynamic TLS: its runtime guesses where each
# block begins from the block's address, and a block that lands at the wrong place in a page sends it reading a range
# that is not there, so that it crashes at exit now and then ("Tracer caught signal 11"). The blocks are still found
# through the pointers to them.
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize folder=build/sanitize
    shift
fi

install_packages
build $preset $folder
say "Testing ($preset)"
ctest --preset $preset -j "$(nproc)" "$@"
