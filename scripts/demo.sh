#!/usr/bin/env bash
# Installs what is missing, builds the program and the SQLite extension beside it, creates the demo
# company (SQLite) when there is none, and opens Morvel on the companies' data sources.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh
scripts/compilar.sh morvel morvel-demo morvel_sqlite
build/main/morvel-demo
exec build/main/morvel
