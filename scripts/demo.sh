#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo company (SQLite) when there is none,
# and opens Morvel on the companies' data sources.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh
scripts/compilar.sh morvel morvel-demo
build/main/morvel-demo
exec build/main/morvel
