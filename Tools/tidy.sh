#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy over every source file, on a build without precompiled headers, so that it also
# shows a file that does not include what it uses. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build/tidy
cmake -S . -B $folder -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
# The GCC-only warning flags mean nothing to clang.
run-clang-tidy -p $folder -quiet -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option "$@" >$folder/tidy.log 2>&1 || {
    grep -E 'warning:|error:' $folder/tidy.log | sort -u
    echo "clang-tidy found the above (the whole output is in $folder/tidy.log)" >&2
    exit 1
}
