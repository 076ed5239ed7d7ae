#!/usr/bin/env bash
# Configures and builds into build/ (or $TORVESA_BUILD). Extra arguments go to cmake --build.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${TORVESA_BUILD:-$raiz/build}"
cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE="${TORVESA_TIPO:-RelWithDebInfo}" ${TORVESA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --parallel "$(nproc)" "$@"
