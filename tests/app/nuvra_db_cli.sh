#!/usr/bin/env bash
# End-to-end check of the nuvra-db command line: create, sql with -e,
# standard input with "/" separators, --csv, --translate, error exit codes,
# wrong password, creating over an existing installation.
set -u
umask 022
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
db=$dir/cli.db
fail() { echo "FAIL: $*" >&2; exit 1; }

NUVRA_PASSWORD=pw NUVRA_ROLE_PASSWORD=rp "$bin" create "$db" --user operador >/dev/null || fail create
NUVRA_PASSWORD=pw NUVRA_ROLE_PASSWORD=rp "$bin" create "$db" --user operador 2>/dev/null && fail "create over existing"
# The files hold password hashes: owner only, whatever the umask.
for f in "$db" "$db-aux" "$db-seq"; do
  [ "$(stat -c %a "$f")" = 600 ] || fail "mode of $f: $(stat -c %a "$f")"
done

out=$("$bin" sql "$db" --user operador --password pw --csv -e "select user u, 'a,b' t from dual") || fail "csv"
[ "$out" = $'U,T\nOPERADOR,"a,b"' ] || fail "csv output: $out"

out=$(printf 'begin\n  NUVRA.PKG_NUVRA_X;\nend;\n/\n' | "$bin" sql "$db" --user operador --password pw 2>&1) && fail "unknown routine accepted"
case "$out" in *"unknown server routine NUVRA.PKG_NUVRA_X"*) ;; *) fail "routine error: $out" ;; esac

out=$(printf "select 1 a from dual;\nselect 2 b\n  from dual\n/\nset role nuvra_user identified by rp;\n" |
      "$bin" sql "$db" --user operador --password pw --csv) || fail "stdin script"
[ "$out" = $'A\n1\nB\n2' ] || fail "stdin output: $out"

out=$("$bin" sql "$db" --user operador --password pw --translate -e "select x from a.t, b.u where a.t.k = u.k(+) and rownum <= 5") || fail translate
[ "$out" = 'SELECT "X" AS "X" FROM "A.T" AS "T" LEFT JOIN "B.U" AS "U" ON ("T"."K" = "U"."K") LIMIT IFNULL(MAX(0, CAST(5 AS INTEGER)), 0)' ] || fail "translate output: $out"

"$bin" sql "$db" --user operador --password errada -e "select 1 from dual" 2>"$dir/err" && fail "wrong password accepted"
grep -q "ORA-01017" "$dir/err" || fail "wrong password message: $(cat "$dir/err")"

"$bin" sql "$db" --user operador --password pw -e "select 1 from dual" -e "select nada from dual" -e "select 3 from dual" >"$dir/out" 2>"$dir/err"
[ $? -eq 1 ] || fail "exit status of a failing statement"
grep -q '"NADA": invalid identifier' "$dir/err" || fail "error text: $(cat "$dir/err")"
grep -q '^3$' "$dir/out" && fail "ran past the failing statement"
echo ok
