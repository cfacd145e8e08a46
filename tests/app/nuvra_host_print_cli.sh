#!/usr/bin/env bash
# End-to-end check of nuvra-host print: a demo plant of the golden pages' size, the reference
# layout printed by the host program through the real plug-in into a text grid (the same page
# as the golden case) and a PDF, the invoice marked; bad arguments exit with status 2, and a
# refused invoice or a print that reached no spooler with status 1 and its message, the
# invoice left unmarked.
# The forms that read the invoice screen print from the hand-over the command builds, the
# issuing ones numbering the invoice once.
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

# Company 3 goes to its own form, from the reference export as from Jostreva's.
"$host" print --db "$dir/plant.db" --invoice 4 --output "$dir/empresa3.txt" 2>"$dir/err" ||
  fail "company 3: $(cat "$dir/err")"
cmp -s "$dir/empresa3.txt" "$golden/tarquel-company-3/expected.txt" ||
  fail "company 3 page: $(diff "$golden/tarquel-company-3/expected.txt" "$dir/empresa3.txt" | head)"
[ "$(uso 4)" = $'U\nI' ] || fail "invoice 4 not marked: $(uso 4)"

# Each export by name, and the installation's setting when no name is given.
"$host" print --db "$dir/plant.db" --invoice 1 --export ex_imprime_nota_entrada_jostreva \
  --output "$dir/jostreva.txt" 2>"$dir/err" || fail "jostreva: $(cat "$dir/err")"
cmp -s "$dir/jostreva.txt" "$golden/jostreva-producer-1-item/expected.txt" || fail "jostreva page"
printf 'invoice_export = ex_ImpressaoNotaEntradaWolbera\n' >"$dir/suprimentos.conf"
NUVRA_SETTINGS=$dir/suprimentos.conf "$host" print --db "$dir/plant.db" --invoice 1 \
  --output "$dir/wolbera.txt" 2>"$dir/err" || fail "wolbera: $(cat "$dir/err")"
cmp -s "$dir/wolbera.txt" "$golden/wolbera-three-titles/expected.txt" || fail "wolbera page"
for name in ex_imprime_nota_entrada_dastrel ex_imprime_nota_entrada_kelbranoCP; do
  "$host" print --db "$dir/plant.db" --invoice 6 --export $name --output "$dir/$name.pdf" \
    2>"$dir/err" || fail "$name: $(cat "$dir/err")"
  [ "$(head -c 5 "$dir/$name.pdf")" = "%PDF-" ] || fail "$name: not a PDF"
done

# Lumarck hands company 4's invoice to the Quedril form (the time of entry is the server's
# clock, masked as the golden page masks it); each Lumarck export prints on its own.
"$host" print --db "$dir/plant.db" --invoice 57 --export ex_imprime_nota_entrada_lumarck \
  --output "$dir/quedril.txt" 2>"$dir/err" || fail "lumarck for company 4: $(cat "$dir/err")"
sed '15s/[0-2][0-9]:[0-5][0-9]:[0-5][0-9]/########/' "$dir/quedril.txt" >"$dir/quedril-masked.txt"
cmp -s "$dir/quedril-masked.txt" "$golden/lumarck-quedril-six-titles/expected.txt" ||
  fail "company 4 page: $(diff "$golden/lumarck-quedril-six-titles/expected.txt" "$dir/quedril-masked.txt" | head)"
[ "$(uso 57)" = $'U\nI' ] || fail "invoice 57 not marked: $(uso 57)"
for pair in lumarck:56 lumarck_quedril:60 lumarck_ostreni:61; do
  name=ex_imprime_nota_entrada_${pair%:*}
  "$host" print --db "$dir/plant.db" --invoice "${pair#*:}" --export $name \
    --output "$dir/$name.pdf" 2>"$dir/err" || fail "$name: $(cat "$dir/err")"
  [ "$(head -c 5 "$dir/$name.pdf")" = "%PDF-" ] || fail "$name: not a PDF"
done

# The forms that read the host's invoice screen get the hand-over built from the invoice's
# row, with the rural property given on the command line; the issuing ones number the
# invoice once and print it again with that number.
last() {
  "$db" sql "$dir/plant.db" --csv -e \
    "select sequencia_nota s from nuvra_mat.nota_saida_sequencia where codigo_empresa = 1"
}
[ "$(last)" = $'S\n1022' ] || fail "company 1's last number before issuing: $(last)"
for round in 1 2; do
  "$host" print --db "$dir/plant.db" --invoice 32 --export ex_imprime_nota_entrada_rambeco \
    --property 3 --output "$dir/rambeco.txt" 2>"$dir/err" || fail "rambeco: $(cat "$dir/err")"
  cmp -s "$dir/rambeco.txt" "$golden/rambeco-property-21-items/expected.txt" ||
    fail "rambeco page, print $round: $(diff "$golden/rambeco-property-21-items/expected.txt" "$dir/rambeco.txt" | head)"
  [ "$(last)" = $'S\n1023' ] || fail "rambeco, print $round: last number $(last)"
done
"$host" print --db "$dir/plant.db" --invoice 7 --export ex_imprime_nota_entrada_harvilo \
  --carrier 3 --output "$dir/harvilo.txt" 2>"$dir/err" || fail "harvilo: $(cat "$dir/err")"
cmp -s "$dir/harvilo.txt" "$golden/harvilo-client-11-items/expected.txt" || fail "harvilo page"
# Invoice 3 has no client: the client's form finds no header, says so and prints nothing.
"$host" print --db "$dir/plant.db" --invoice 3 --export ex_imprime_nota_entrada_belquim \
  --output "$dir/belquim.txt" 2>"$dir/err"
[ $? -eq 1 ] || fail "belquim without client: exit status"
grep -q "transportadora" "$dir/err" || fail "belquim without client: $(cat "$dir/err")"
[ -e "$dir/belquim.txt" ] && fail "belquim without client wrote a page"
# The continuous forms by name: the reference one's two forms as its golden pages (the time of
# entry masked on each), one PNG a form, and every other continuous export to PDF.
"$host" print --db "$dir/plant.db" --invoice 42 --export ex_imprime_nota_entrada_lumarck_continuo \
  --output "$dir/continuo.txt" 2>"$dir/err" || fail "lumarck continuo: $(cat "$dir/err")"
sed -E 's/[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$/########/' "$dir/continuo.txt" >"$dir/continuo-masked.txt"
cmp -s "$dir/continuo-masked.txt" "$golden/continuo-26-items-carried/expected.txt" ||
  fail "continuo pages: $(diff "$golden/continuo-26-items-carried/expected.txt" "$dir/continuo-masked.txt" | head)"
[ "$(uso 42)" = $'U\nI' ] || fail "invoice 42 not marked: $(uso 42)"
"$host" print --db "$dir/plant.db" --invoice 47 --export ex_ImpressaoNotaEntradaSivoltaTremuna \
  --output "$dir/sivolta.png" 2>"$dir/err" || fail "sivolta to PNG: $(cat "$dir/err")"
[ -s "$dir/sivolta.png" ] && [ -s "$dir/sivolta-2.png" ] && [ ! -e "$dir/sivolta-3.png" ] ||
  fail "sivolta: not one PNG for each of its two forms: $(ls "$dir")"
for pair in lumarck_pelvari:52 lumarck_nordeli:52 vantrel:55; do
  name=ex_imprime_nota_entrada_${pair%:*}
  "$host" print --db "$dir/plant.db" --invoice "${pair#*:}" --export $name \
    --output "$dir/$name.pdf" 2>"$dir/err" || fail "$name: $(cat "$dir/err")"
  [ "$(head -c 5 "$dir/$name.pdf")" = "%PDF-" ] || fail "$name: not a PDF"
  [ "$(uso "${pair#*:}")" = $'U\nI' ] || fail "$name: invoice ${pair#*:} not marked"
done

"$host" print --db "$dir/plant.db" --invoice 30 --output "$dir/longa.txt" 2>"$dir/err"
[ $? -eq 1 ] || fail "body limit: exit status"
[ "$(grep -c "A nota possui mais itens que o permitido!" "$dir/err")" = 1 ] ||
  fail "body limit: $(cat "$dir/err")"
[ -e "$dir/longa.txt" ] && fail "body limit wrote a page"
[ "$(uso 30)" = $'U\n-' ] || fail "invoice 30 marked after the refusal: $(uso 30)"

# A print that does not reach the spooler: no lp at all, then an lp that does not know the
# printer (a stand-in: CUPS is not installed here). Either way the spooler's words reach
# stderr, the status is 1 and the invoice stays unmarked.
mkdir "$dir/bin"
for spooler in missing refusing; do
  if [ $spooler = refusing ]; then
    printf '%s\n' '#!/bin/sh' 'cat >/dev/null' \
      "echo 'lp: The printer or class does not exist.' >&2" 'exit 1' >"$dir/bin/lp"
    chmod +x "$dir/bin/lp"
  fi
  PATH=$dir/bin "$host" print --db "$dir/plant.db" --invoice 10 --printer Matricial 2>"$dir/err"
  [ $? -eq 1 ] || fail "$spooler spooler: exit status"
  case $spooler in
    missing) grep -q '"lp" was not found on PATH' "$dir/err" || fail "missing lp: $(cat "$dir/err")" ;;
    refusing) grep -q "The printer or class does not exist" "$dir/err" || fail "lp: $(cat "$dir/err")" ;;
  esac
  [ "$(uso 10)" = $'U\n-' ] || fail "$spooler spooler: invoice 10 marked: $(uso 10)"
done

"$host" print --db "$dir/plant.db" --invoice 10 --export ex_nao_existe --output "$dir/x.txt" 2>"$dir/err"
[ $? -eq 2 ] || fail "unknown export: exit status"
grep -q "ex_nao_existe" "$dir/err" || fail "unknown export: $(cat "$dir/err")"

for bad in "--output $dir/x.txt" "--invoice abc" "--invoice 1 --output $dir/x.doc" "--invoice" \
  "--invoice 1 --carrier x" "--invoice 1 --property 0" "--invoice 1 --property -3"; do
  # shellcheck disable=SC2086
  "$host" print --db "$dir/plant.db" $bad 2>"$dir/err" && fail "accepted: $bad"
  [ $? -eq 2 ] || fail "exit status of: $bad"
  [ -s "$dir/err" ] || fail "no message for: $bad"
done
echo ok
