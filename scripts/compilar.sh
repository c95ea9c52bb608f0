#!/usr/bin/env bash
# Configures and builds Morvel.
#   scripts/compilar.sh                 everything (program, tests, benchmarks) into build/
#   scripts/compilar.sh morvel ...      only the targets named
# MORVEL_COMPILACION=pruebas builds into build-pruebas/ without debug information and with light
# optimisation (the test run: about half the compile time of the program's build, same results).
# ccache is used when it is installed; its cache is shared by every checkout of the project.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${MORVEL_COMPILACION:-}" = "pruebas" ]; then
  carpeta=build-pruebas
  opciones=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG")
else
  carpeta=build
  opciones=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
if command -v ccache >/dev/null 2>&1; then
  opciones+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Paths below the checkout are hashed relative to it, so another clone hits the same entries;
  # the precompiled header needs the two sloppiness flags.
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  export CCACHE_NOHASHDIR=1
  ccache --max-size=20G >/dev/null 2>&1 || true
fi
cmake -S . -B "$carpeta" -G Ninja "${opciones[@]}" >/dev/null
cmake --build "$carpeta" ${1:+--target "$@"}
