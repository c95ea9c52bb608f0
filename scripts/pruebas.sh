#!/usr/bin/env bash
# Installs what is missing, builds the test build (build-pruebas/), and runs every test (a private
# MariaDB server is started by the tests themselves and stopped at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh pruebas
MORVEL_COMPILACION=pruebas scripts/compilar.sh
cd build-pruebas
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc)" "$@"
