#!/usr/bin/env bash
# End-to-end check of nuvra-host print on a plant on the database server: a throwaway
# PostgreSQL cluster, the demo plant of the golden pages' size built in it by nuvra-db create,
# and the host program printing through the real plug-in with --db naming the server. The
# pages are the golden ones of the embedded plant (the plants are the same row for row): the
# reference form, a company handed to its own form, a continuous form over two pages and an
# issuing form, which numbers its invoice once however often it prints. Four workstations
# issuing at once get consecutive numbers, never the same one; a refused invoice exits with
# status 1 and its message, unmarked.
# Without PostgreSQL the test fails; NUVRA_PG_TESTS=skip (never under CI) skips it.
# Arguments: nuvra-db, nuvra-host, the plug-in, the golden pages folder, scripts/pg-cluster.sh.
set -u
db=$1 host=$2 plugin=$3 golden=$4 cluster_script=$5
dir=$(mktemp -d)
cluster=
cleanup() {
  [ -n "$cluster" ] && "$cluster_script" stop "$cluster" >/dev/null 2>&1
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! cluster=$("$cluster_script" start $$ 2>"$dir/err"); then
  cluster=
  if [ "${NUVRA_PG_TESTS:-}" = skip ] && [ -z "${CI+set}" ]; then
    echo "skipped: no PostgreSQL cluster (NUVRA_PG_TESTS=skip): $(cat "$dir/err")"
    exit 77
  fi
  fail "the PostgreSQL cluster could not be started (NUVRA_PG_TESTS=skip skips this on a" \
    "machine without PostgreSQL 15): $(cat "$dir/err")"
fi
psql -X -q -h "$cluster" -U nuvra_admin -d postgres -c "CREATE DATABASE plant" 2>"$dir/err" ||
  fail "create database: $(cat "$dir/err")"

export NUVRA_PASSWORD=pw NUVRA_ROLE_PASSWORD=rp NUVRA_DEMO_PASSWORD=dp NUVRA_PLUGIN=$plugin
export XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir/runtime
export QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$dir/runtime"
plant="host=$cluster dbname=plant"

"$db" create "$plant user=nuvra_admin" --demo --materials 40 >/dev/null 2>"$dir/err" ||
  fail "demo create on the server: $(cat "$dir/err")"
# The shell logs in as the URI's login, else NUVRA_USER, else libpq's default: name the plant's.
# A plant's login reads nothing without the module's role.
sql() {
  NUVRA_USER=NUVRA "$db" sql "$plant" --csv -e "SET ROLE NUVRA_USER IDENTIFIED BY $NUVRA_ROLE_PASSWORD" \
    -e "$1"
}
uso() {
  sql "select nvl(uso_interno, '-') u from nuvra_mat.nota_entrada where sequencial_nota_entrada = $1"
}
last() {
  sql "select sequencia_nota s from nuvra_mat.nota_saida_sequencia where codigo_empresa = 1"
}
[ "$(uso 1)" = $'U\n-' ] || fail "invoice 1 printed before the test: $(uso 1)"

print() {
  local out=$1
  shift
  "$host" print --db "$plant" --output "$dir/$out" "$@" 2>"$dir/err" ||
    fail "print $*: $(cat "$dir/err")"
}
same() {
  cmp -s "$golden/$2/expected.txt" "$dir/$1" ||
    fail "$1 differs from the golden page $2: $(diff "$golden/$2/expected.txt" "$dir/$1" | head -20)"
}

print nota.txt --invoice 1
same nota.txt gelmit-1-item
[ "$(uso 1)" = $'U\nI' ] || fail "invoice 1 not marked: $(uso 1)"

# Company 3 goes to its own form.
print empresa3.txt --invoice 4
same empresa3.txt tarquel-company-3

# The continuous form over two pages, the time of entry (the server's clock) masked.
print continuo.txt --invoice 42 --export ex_imprime_nota_entrada_lumarck_continuo
sed -E 's/[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$/########/' "$dir/continuo.txt" >"$dir/continuo-masked.txt"
same continuo-masked.txt continuo-26-items-carried
[ "$(uso 42)" = $'U\nI' ] || fail "invoice 42 not marked: $(uso 42)"

# An issuing form numbers the invoice at its first print only.
[ "$(last)" = $'S\n1022' ] || fail "company 1's last number before issuing: $(last)"
for round in 1 2; do
  print rambeco.txt --invoice 32 --export ex_imprime_nota_entrada_rambeco --property 3
  same rambeco.txt rambeco-property-21-items
  [ "$(last)" = $'S\n1023' ] || fail "rambeco, print $round: last number $(last)"
done

# Four workstations issuing at once.
pids=()
for invoice in 7 12 17 22; do
  "$host" print --db "$plant" --invoice $invoice --export ex_imprime_nota_entrada_belquim \
    --output "$dir/belquim-$invoice.txt" 2>"$dir/err-$invoice" &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || fail "a workstation failed to issue: $(cat "$dir"/err-*)"
done
numbers=$(sql "select nota_entrada n from nuvra_mat.nota_entrada where sequencial_nota_entrada in (7, 12, 17, 22) order by nota_entrada" | tail -n +2 | tr '\n' ' ')
[ "$numbers" = "1024 1025 1026 1027 " ] || fail "numbers issued at once: $numbers"
[ "$(last)" = $'S\n1027' ] || fail "last number after issuing at once: $(last)"

"$host" print --db "$plant" --invoice 30 --output "$dir/longa.txt" 2>"$dir/err"
[ $? -eq 1 ] || fail "body limit: exit status"
[ "$(grep -c "A nota possui mais itens que o permitido!" "$dir/err")" = 1 ] ||
  fail "body limit: $(cat "$dir/err")"
[ -e "$dir/longa.txt" ] && fail "body limit wrote a page"
[ "$(uso 30)" = $'U\n-' ] || fail "invoice 30 marked after the refusal: $(uso 30)"
echo ok
