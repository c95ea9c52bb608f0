#!/usr/bin/env bash
# Starts or stops the private MariaDB server of a test run.
#   mariadb.sh start DIR   -> server on a loopback port and DIR/mysqld.sock; DIR/conexion holds "127.0.0.1:PORT"
#   mariadb.sh stop DIR
set -u
cmd=${1:?start|stop}
dir=${2:?folder}
user=$(id -un)

# Stops the server by the process id recorded when it was started (DIR/servidor.pid, written by
# this script; DIR/mysqld.pid, written by the server, when the first is missing). A recorded id
# is only signalled while it still names this folder's server, never any other process.
es_nuestro() {
  [ -r "/proc/$1/cmdline" ] && tr '\0' '\n' < "/proc/$1/cmdline" | grep -qxF -- "--socket=$dir/mysqld.sock"
}

parar() {
  local f pid
  for f in "$dir/servidor.pid" "$dir/mysqld.pid"; do
    [ -f "$f" ] || continue
    pid=$(cat "$f")
    if [[ "$pid" =~ ^[0-9]+$ ]] && es_nuestro "$pid"; then
      kill "$pid" 2>/dev/null
      for _ in $(seq 1 60); do es_nuestro "$pid" || break; sleep 0.5; done
      es_nuestro "$pid" && kill -9 "$pid" 2>/dev/null
    fi
    rm -f "$f"
  done
}

stop() {
  parar
  if [ -L "$dir/data" ]; then rm -rf "$(readlink "$dir/data")"; fi
  rm -rf "$dir/data" "$dir/conexion" "$dir/tmp"
}

case "$cmd" in
start)
  stop
  mkdir -p "$dir"
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    data=$(mktemp -d /dev/shm/morvel-mariadb.XXXXXX)
    ln -sfn "$data" "$dir/data"
  else
    data="$dir/data"; mkdir -p "$data"
  fi
  # The server's temporary tables live in the run's own folder, not in the shared /tmp: the
  # install's too, whose names in a shared folder clash when several servers are set up at once.
  mkdir -p "$dir/tmp"
  install_db=$(command -v mariadb-install-db || command -v mysql_install_db)
  server=$(command -v mariadbd || echo /usr/sbin/mariadbd)
  admin=$(command -v mariadb-admin || command -v mysqladmin)
  if ! "$install_db" --no-defaults --datadir="$data" --auth-root-authentication-method=normal \
        --skip-test-db --user="$user" --tmpdir="$dir/tmp" >"$dir/install.log" 2>&1; then
    echo "mariadb-install-db failed:"; cat "$dir/install.log"; exit 1
  fi
  for attempt in 1 2 3 4 5; do
    port=$(( 20000 + (RANDOM * 7 + $$ + attempt * 131) % 40000 ))
    "$server" --no-defaults --datadir="$data" --socket="$dir/mysqld.sock" --port="$port" \
      --bind-address=127.0.0.1 --lower-case-table-names=1 --user="$user" --pid-file="$dir/mysqld.pid" \
      --tmpdir="$dir/tmp" --log-error="$dir/error.log" --skip-log-bin --skip-name-resolve --max-connections=400 \
      --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 --innodb-file-per-table=0 --innodb-buffer-pool-size=256M \
      --innodb-log-file-size=64M --sync-binlog=0 --sql-mode=NO_ENGINE_SUBSTITUTION \
      --character-set-server=latin1 --collation-server=latin1_swedish_ci >/dev/null 2>&1 &
    echo $! > "$dir/servidor.pid"
    for _ in $(seq 1 240); do
      if "$admin" --no-defaults --socket="$dir/mysqld.sock" -uroot ping >/dev/null 2>&1; then
        echo "127.0.0.1:$port" > "$dir/conexion"
        echo "MariaDB listo en 127.0.0.1:$port"
        exit 0
      fi
      kill -0 $! 2>/dev/null || break
      sleep 0.5
    done
    echo "Intento $attempt (puerto $port) fallido:"; tail -n 5 "$dir/error.log" 2>/dev/null
    parar
  done
  echo "MariaDB no arrancó:"; tail -n 30 "$dir/error.log" 2>/dev/null
  stop
  exit 1
  ;;
stop)
  stop
  ;;
*)
  echo "uso: $0 start|stop DIR"; exit 2 ;;
esac
