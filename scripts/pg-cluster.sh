#!/usr/bin/env bash
# A throwaway PostgreSQL 15 cluster for the tests of the server engine.
#
#   pg-cluster.sh start [WATCH_PID]   prints the folder of the new cluster; its
#                                     Unix socket is in that folder (port 5432)
#   pg-cluster.sh stop FOLDER         stops the cluster and removes the folder
#
# The cluster lives in a new temporary folder, listens on no network address
# (only its own socket, in a folder only its owner and root may enter), and
# runs with fsync off: nothing in it is meant to survive. The superuser
# nuvra_admin logs in over the socket without a password; every other role
# needs its password (SCRAM).
#
# initdb refuses to run as root: under root the cluster runs as the postgres
# user the server package creates. A watchdog stops the cluster and removes
# its folder as soon as the process WATCH_PID (by default the caller) ends,
# however it ends, so a crashed test run leaves no server behind.
set -euo pipefail

bindir=${NUVRA_PG_BINDIR:-/usr/lib/postgresql/15/bin}
superuser=nuvra_admin
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop_cluster() {
  local dir=$1
  [ -d "$dir" ] || return 0
  # Only a folder this script made is removed.
  [ -f "$dir/nuvra-pg-cluster" ] || { echo "pg-cluster.sh: $dir is not a test cluster" >&2; return 1; }
  if [ -f "$dir/data/postmaster.pid" ]; then
    as_owner "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
}

start_cluster() {
  local watch=${1:-$PPID}
  for tool in initdb pg_ctl postgres; do
    if [ ! -x "$bindir/$tool" ]; then
      echo "pg-cluster.sh: $bindir/$tool not found: install postgresql-15 (scripts/install-deps.sh)" >&2
      exit 3
    fi
  done
  if [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; then
    echo "pg-cluster.sh: running as root, but there is no postgres user to run the cluster as" >&2
    exit 3
  fi
  local dir
  # Under root the folder must be one the postgres user can reach: /tmp.
  local parent=${TMPDIR:-/tmp}
  [ "$(id -u)" -ne 0 ] || parent=/tmp
  dir=$(mktemp -d "$parent/nuvra-pg-XXXXXX")
  touch "$dir/nuvra-pg-cluster"
  chmod 700 "$dir"
  [ "$(id -u)" -ne 0 ] || chown -R postgres: "$dir"
  if ! as_owner "$bindir/initdb" -D "$dir/data" -U "$superuser" -E UTF8 --locale=C.UTF-8 \
      --auth-local=trust --auth-host=scram-sha-256 --no-sync >"$dir/initdb.log" 2>&1; then
    cat "$dir/initdb.log" >&2
    stop_cluster "$dir"
    echo "pg-cluster.sh: initdb failed" >&2
    exit 4
  fi
  # The superuser keeps its trusted login; every other role gives its password.
  cat >"$dir/data/pg_hba.conf" <<EOF
local all $superuser trust
local all all scram-sha-256
EOF
  if ! as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
      -o "-k $dir -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c unix_socket_permissions=0700 -c max_connections=60" \
      start >/dev/null 2>&1; then
    cat "$dir/server.log" >&2 || true
    stop_cluster "$dir"
    echo "pg-cluster.sh: the server did not start" >&2
    exit 4
  fi
  # The watchdog leaves the caller's process group, so that it outlives a
  # killed caller long enough to clean up after it.
  setsid bash -c '
    while kill -0 "$1" 2>/dev/null; do sleep 1; done
    "$2" stop "$3"
  ' watchdog "$watch" "$self" "$dir" </dev/null >/dev/null 2>&1 &
  echo "$dir"
}

case "${1:-}" in
  start) start_cluster "${2:-}" ;;
  stop)
    [ -n "${2:-}" ] || { echo "usage: pg-cluster.sh stop FOLDER" >&2; exit 2; }
    stop_cluster "$2"
    ;;
  *)
    echo "usage: pg-cluster.sh start [WATCH_PID] | stop FOLDER" >&2
    exit 2
    ;;
esac
