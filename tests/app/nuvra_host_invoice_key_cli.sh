#!/usr/bin/env bash
# nuvra-host print takes an invoice key written in plain decimal digits only:
# other spellings the number parsers accept (hexadecimal, infinity, exponent,
# sign, blanks) are refused as bad arguments (status 2) before any database
# is opened; a plain key goes on to the database (here a missing one).
set -u
host=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$dir/config

for bad in 0x10 inf INF nan 1e1 +16 -16 " 16" "16 " 16. .5 0 0.0 "" 1,5; do
  "$host" print --db "$dir/missing.db" --invoice "$bad" --output "$dir/x.txt" 2>"$dir/err"
  status=$?
  [ $status -eq 2 ] || fail "key '$bad': exit status $status: $(cat "$dir/err")"
  grep -q "chave de nota de entrada inválida" "$dir/err" || fail "key '$bad': $(cat "$dir/err")"
done

for good in 16 007 16.5; do
  "$host" print --db "$dir/missing.db" --invoice "$good" --output "$dir/x.txt" 2>"$dir/err"
  grep -q "chave de nota de entrada inválida" "$dir/err" && fail "key '$good' refused"
done
echo ok
