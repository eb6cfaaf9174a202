#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. With --build-only it stops before the start.
set -euo pipefail
cd "$(dirname "$0")"
. Tools/setup.sh

case "${1:-}" in
    "" | --build-only) ;;
    *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
esac

install_packages
build release build programs
[ "${1:-}" = --build-only ] || exec build/lumbervale
