#!/usr/bin/env bash
# Installs the Debian 12 packages Morvel needs, when missing.
#   scripts/dependencias.sh          build and run
#   scripts/dependencias.sh pruebas  also the test server (MariaDB)
set -euo pipefail
paquetes=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
          libqt6sql6-mysql libgl-dev libxlsxwriter-dev libsodium-dev unixodbc unixodbc-dev nlohmann-json3-dev
          libzip-dev libsqlite3-dev qt6-translations-l10n ccache)
if [ "${1:-}" = "pruebas" ]; then
  paquetes+=(mariadb-server mariadb-client poppler-utils sqlite3)
fi
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0
echo "Instalando: ${faltan[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# The packaged MariaDB service is not needed (tests start a private server): keep it stopped.
if [ ! -e /usr/sbin/policy-rc.d ]; then
  printf '#!/bin/sh\nexit 101\n' | $sudo tee /usr/sbin/policy-rc.d >/dev/null
  $sudo chmod +x /usr/sbin/policy-rc.d
  quitar_politica=1
fi
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${faltan[@]}"
if [ "${quitar_politica:-0}" = 1 ]; then $sudo rm -f /usr/sbin/policy-rc.d; fi
