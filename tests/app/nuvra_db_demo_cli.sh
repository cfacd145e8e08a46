#!/usr/bin/env bash
# End-to-end check of nuvra-db create --demo: bad sizes and seeds exit with
# status 2 and create nothing; a small demo builds, its users log in with the
# demo password, the owner's materials list shows every material, and an
# upgrade leaves the new plant as it is and refuses a missing one.
set -u
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export NUVRA_PASSWORD=pw NUVRA_ROLE_PASSWORD=rp

for bad in "--materials 0" "--materials -5" "--materials 12x" "--materials abc" \
           "--seed -1" "--seed x1" "--seed 1.5"; do
  # shellcheck disable=SC2086
  "$bin" create "$dir/bad.db" --demo $bad 2>"$dir/err" && fail "accepted $bad"
  [ $? -eq 2 ] || fail "exit status of $bad"
  [ -s "$dir/err" ] || fail "no message for $bad"
  [ -e "$dir/bad.db" ] && fail "file left behind by $bad"
done
"$bin" create "$dir/bad.db" --materials 10 2>/dev/null
[ $? -eq 2 ] || fail "--materials without --demo"

NUVRA_DEMO_PASSWORD=dp "$bin" create "$dir/demo.db" --demo --materials 30 --seed 3 \
  >/dev/null 2>"$dir/progress" || fail "demo create: $(cat "$dir/progress")"
grep -q "materiais" "$dir/progress" || fail "no progress shown"

out=$("$bin" sql "$dir/demo.db" --user comprador --password dp --csv -e "select user u from dual") ||
  fail "demo user login"
[ "$out" = $'U\nCOMPRADOR' ] || fail "demo user: $out"

out=$("$bin" sql "$dir/demo.db" --csv -e "select count(*) n from nuvra_mat.v_material m, nuvra_mat.grupo_usuario gu where gu.codigo_familia = m.codigo_familia and gu.codigo_grupo = m.codigo_grupo and gu.usuario = trim(user) and gu.manutencao = 1") ||
  fail "owner's list"
[ "$out" = $'N\n30' ] || fail "owner's list: $out"

out=$("$bin" upgrade "$dir/demo.db") || fail "upgrade of a new plant"
[ "$out" = "$dir/demo.db is up to date (schema version 3)" ] || fail "upgrade: $out"
"$bin" upgrade "$dir/missing.db" 2>"$dir/err" && fail "upgraded a missing plant"
grep -q "does not exist" "$dir/err" || fail "missing plant: $(cat "$dir/err")"
echo ok
