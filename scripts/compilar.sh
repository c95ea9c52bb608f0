#!/usr/bin/env bash
# Configures and builds Morvel into build/ (Release with debug information).
#   scripts/compilar.sh                 everything (program, tests, benchmarks)
#   scripts/compilar.sh morvel ...      only the targets named
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build ${1:+--target "$@"}
