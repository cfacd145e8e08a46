#!/usr/bin/env bash
# Builds the project and opens the SQL shell on the demo database,
# creating the database on first use.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j2 --target nuvra-db
db=${NUVRA_DB:-var/demo.db}
mkdir -p "$(dirname "$db")"
bin=build/default/app/nuvra-db/nuvra-db
[ -e "$db" ] || "$bin" create "$db" --demo
exec "$bin" sql "$db" "$@"
