#!/usr/bin/env bash
# Builds the project and starts the host program with the materials plug-in
# on the demo database ("scripts/run.sh sql" opens the SQL shell instead).
# On first use the database is created with the demo plant, with its
# credentials file beside it, readable by its owner only; a database of an
# older build is upgraded in place first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j2 --target nuvra-db nuvra-host nuvra_suprimentos
db=${NUVRA_DB:-var/demo.db}
bin=build/default/app
if [[ $db == postgresql://* || $db == postgres://* || $db == *=* ]]; then
  # A plant on a database server, built beforehand with `nuvra-db create`; the
  # login's and the role's passwords come from the environment or from the
  # credentials file NUVRA_CREDENTIALS names.
  if [ -n "${NUVRA_CREDENTIALS:-}" ]; then
    set -a; . "$NUVRA_CREDENTIALS"; set +a
  fi
  if [ "${1:-}" = sql ]; then
    shift
    exec "$bin/nuvra-db/nuvra-db" sql "$db" --user "${NUVRA_USER:-NUVRA}" "$@"
  fi
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display to show the host's windows; use 'scripts/run.sh sql' for the SQL shell" >&2
    exit 1
  fi
  exec "$bin/nuvra-host/nuvra-host" --db "$db" --user "${NUVRA_USER:-NUVRA}" "$@"
fi
credentials="$db.credentials"
mkdir -p "$(dirname "$db")"
if [ ! -e "$db" ]; then
  umask 077
  {
    echo "NUVRA_USER=NUVRA"
    echo "NUVRA_PASSWORD=$(openssl rand -hex 12)"
    echo "NUVRA_ROLE_PASSWORD=$(openssl rand -hex 12 | tr a-f A-F)"
    echo "NUVRA_DEMO_PASSWORD=$(openssl rand -hex 12)"
  } > "$credentials"
  set -a; . "$credentials"; set +a
  "$bin/nuvra-db/nuvra-db" create "$db" --demo
fi
set -a; . "$credentials"; set +a
# A database made by an older build gets what this one adds (its progress on stderr).
"$bin/nuvra-db/nuvra-db" upgrade "$db" >/dev/null
if [ "${1:-}" = sql ]; then
  shift
  exec "$bin/nuvra-db/nuvra-db" sql "$db" "$@"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display to show the host's windows; use 'scripts/run.sh sql' for the SQL shell" >&2
  exit 1
fi
exec "$bin/nuvra-host/nuvra-host" --db "$db" --user "$NUVRA_USER" "$@"
