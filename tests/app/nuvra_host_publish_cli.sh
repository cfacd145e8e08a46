#!/usr/bin/env bash
# End-to-end check of "nuvra-host publish" on a demo plant: publication off
# sends nothing and succeeds; a peer that refuses the connection fails the
# command and the exchange stays in the log, and resending it fails again; bad command lines and bad
# credentials are refused.
set -u
db_tool=$1
host=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
db=$dir/plant.db
fail() { echo "FAIL: $*" >&2; exit 1; }
export NUVRA_PASSWORD=pw NUVRA_ROLE_PASSWORD=RP
unset NUVRA_SETTINGS

"$db_tool" create "$db" --demo --materials 30 >/dev/null 2>&1 || fail create
code=$("$db_tool" sql "$db" --csv -e "select min(codigo_material) from nuvra_mat.material" | tail -1)

"$host" publish --db "$db" --material "$code" >"$dir/out" 2>"$dir/err" || fail "publication off should succeed"
grep -q "^OK$" "$dir/out" || fail "no OK: $(cat "$dir/out")"
grep -q "não está configurado" "$dir/err" || fail "publication off not said: $(cat "$dir/err")"

"$db_tool" sql "$db" -e "update nuvra_mat.integracao_api set url = 'http://127.0.0.1:9'" >/dev/null || fail "set url"
"$host" publish --db "$db" --material "$code" >"$dir/out" 2>"$dir/err" && fail "refused connection reported as success"
grep -q "^OK$" "$dir/out" && fail "OK printed for a failure"
logged=$("$db_tool" sql "$db" --csv -e "select count(*) from nuvra_mat.integracao_log where chave = '$code'" | tail -1)
[ "$logged" = 1 ] || fail "exchange not logged: $logged"
grep -q "pw" "$dir/err" && fail "password shown"

# The exchange is still pending: resending it to a peer still down fails again, says so
# per record and in the summary.
"$host" publish --db "$db" --pending >"$dir/out" 2>"$dir/err" && fail "resend to a peer still down reported as success"
grep -q "^\[1/1\] Produtos $code (ALTERAÇÃO): falhou" "$dir/out" || fail "resend line: $(cat "$dir/out")"
grep -q "^1 registro(s) pendente(s): 0 enviado(s), 1 com falha" "$dir/out" || fail "resend summary: $(cat "$dir/out")"

"$host" publish --db "$db" --material >/dev/null 2>&1
[ $? -eq 2 ] || fail "missing code not refused with status 2"
"$host" publish --db "$db" --password errada --material "$code" >/dev/null 2>"$dir/err" && fail "wrong password accepted"
grep -q "ORA-01017" "$dir/err" || fail "wrong password message: $(cat "$dir/err")"
echo ok
