#!/usr/bin/env bash
# Builds the project and opens the SQL shell on the demo database, creating
# the database with the demo plant (and its credentials file, readable by its
# owner only, with the password of the demo's users) on first use.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j2 --target nuvra-db
db=${NUVRA_DB:-var/demo.db}
credentials="$db.credentials"
bin=build/default/app/nuvra-db/nuvra-db
mkdir -p "$(dirname "$db")"
if [ ! -e "$db" ]; then
  umask 077
  {
    echo "NUVRA_USER=NUVRA"
    echo "NUVRA_PASSWORD=$(openssl rand -hex 12)"
    echo "NUVRA_ROLE_PASSWORD=$(openssl rand -hex 12)"
    echo "NUVRA_DEMO_PASSWORD=$(openssl rand -hex 12)"
  } > "$credentials"
  set -a; . "$credentials"; set +a
  "$bin" create "$db" --demo
fi
set -a; . "$credentials"; set +a
exec "$bin" sql "$db" "$@"
