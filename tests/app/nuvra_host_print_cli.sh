#!/usr/bin/env bash
# End-to-end check of nuvra-host print: a demo plant of the golden pages' size, the reference
# layout printed by the host program through the real plug-in into a text grid (the same page
# as the golden case) and a PDF, the invoice marked; bad arguments exit with status 2, and a
# refused invoice with status 1 and its message.
# Arguments: nuvra-db, nuvra-host, the plug-in, the golden pages folder.
set -u
db=$1 host=$2 plugin=$3 golden=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export NUVRA_PASSWORD=pw NUVRA_ROLE_PASSWORD=rp NUVRA_DEMO_PASSWORD=dp NUVRA_PLUGIN=$plugin
export XDG_CONFIG_HOME=$dir/config
export QT_QPA_PLATFORM=offscreen

"$db" create "$dir/plant.db" --demo --materials 40 >/dev/null 2>"$dir/err" ||
  fail "demo create: $(cat "$dir/err")"
uso() {
  "$db" sql "$dir/plant.db" --csv -e \
    "select nvl(uso_interno, '-') u from nuvra_mat.nota_entrada where sequencial_nota_entrada = $1"
}
[ "$(uso 1)" = $'U\n-' ] || fail "invoice 1 printed before the test: $(uso 1)"

"$host" print --db "$dir/plant.db" --invoice 1 --output "$dir/nota.txt" 2>"$dir/err" ||
  fail "print to text: $(cat "$dir/err")"
cmp -s "$dir/nota.txt" "$golden/gelmit-1-item/expected.txt" ||
  fail "text page differs from the golden page: $(diff "$golden/gelmit-1-item/expected.txt" "$dir/nota.txt" | head -20)"
[ "$(uso 1)" = $'U\nI' ] || fail "invoice 1 not marked: $(uso 1)"

"$host" print --db "$dir/plant.db" --invoice 6 --output "$dir/nota.pdf" 2>"$dir/err" ||
  fail "print to PDF: $(cat "$dir/err")"
[ "$(head -c 5 "$dir/nota.pdf")" = "%PDF-" ] || fail "not a PDF"
[ "$(uso 6)" = $'U\nI' ] || fail "invoice 6 not marked: $(uso 6)"

"$host" print --db "$dir/plant.db" --invoice 4 --output "$dir/empresa3.txt" 2>"$dir/err"
[ $? -eq 1 ] || fail "company 3: exit status"
grep -q "layout da empresa 3" "$dir/err" || fail "company 3: $(cat "$dir/err")"
[ -e "$dir/empresa3.txt" ] && fail "company 3 wrote a page"

"$host" print --db "$dir/plant.db" --invoice 30 --output "$dir/longa.txt" 2>"$dir/err"
[ $? -eq 1 ] || fail "body limit: exit status"
grep -q "A nota possui mais itens que o permitido!" "$dir/err" || fail "body limit: $(cat "$dir/err")"

for bad in "--output $dir/x.txt" "--invoice abc" "--invoice 1 --output $dir/x.doc" "--invoice"; do
  # shellcheck disable=SC2086
  "$host" print --db "$dir/plant.db" $bad 2>"$dir/err" && fail "accepted: $bad"
  [ $? -eq 2 ] || fail "exit status of: $bad"
  [ -s "$dir/err" ] || fail "no message for: $bad"
done
echo ok
