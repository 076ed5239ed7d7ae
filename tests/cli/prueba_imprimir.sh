# torvesa imprimir: tickets and the bet report to a PDF read back with poppler
# (pages, "Bol.: i de N", the report's totals), the offsets and orientation of
# config_imp.txt and of the options, refusals and bad arguments.
. "$(dirname "$0")/comun.sh"
idioma 1
command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null || { echo "SKIP: poppler-utils missing"; exit 77; }
impresion="$XDG_DATA_HOME/TORVESAPLUS/TORVESAPLUS/config_imp.txt"

paginas() { pdfinfo "$1" | sed -n 's/^Pages:[[:space:]]*//p'; }
# The box of the first word $2 on page 1 of $1: "xMin yMin".
caja() { pdftotext -bbox -f 1 -l 1 "$1" - | grep -m1 ">$2<" | sed -E 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)".*/\1 \2/'; }
diferencia() { awk -v a="$1" -v b="$2" 'BEGIN { d = b - a; if (d < 0) d = -d; printf "%.0f", d }'; }

# 23 bets: 5 tickets of 5, the last with 3 bets.
for j in $(seq 1 23); do printf '%02d %02d %02d %02d %02d 03 09\n' "$j" $((j + 1)) $((j + 2)) $((j + 3)) $((j + 4)); done >"$tmp/a.txt"
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/b.pdf"
espera_rc 0 "tickets to a PDF"
contiene "5 páginas -> $tmp/b.pdf" out "tickets: the pages and where"
[ "$(paginas "$tmp/b.pdf")" = 5 ] && ok || mal "23 bets: 5 pages, got $(paginas "$tmp/b.pdf")"
pdftotext "$tmp/b.pdf" "$tmp/b.txt"
for t in "Bol.: 1 de 5" "Bol.: 5 de 5" "a.txt" "B-870"; do contiene "$t" b.txt "ticket text"; done
[ "$(grep -c 'Bol\.:' "$tmp/b.txt")" = 5 ] && ok || mal "one counter a page"
# 2 bets a ticket: 12 tickets; the header's name from --nombre.
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/b2.pdf" --por-boleto 2 --nombre "Mi base"
espera_rc 0 "2 bets a ticket"
[ "$(paginas "$tmp/b2.pdf")" = 12 ] && ok || mal "23 bets at 2 a ticket: 12 pages"
# One page: the count agrees with it, in each language.
head -n 3 "$tmp/a.txt" >"$tmp/tres.txt"
run imprimir --boletos --fichero "$tmp/tres.txt" --pdf "$tmp/uno.pdf"
contiene "1 página -> $tmp/uno.pdf" out "one page, Spanish"
idioma 2
run imprimir --boletos --fichero "$tmp/tres.txt" --pdf "$tmp/uno-en.pdf"
contiene "1 page -> $tmp/uno-en.pdf" out "one page, English"
idioma 1
pdftotext "$tmp/b2.pdf" "$tmp/b2.txt"
contiene "Bol.: 12 de 12" b2.txt "2 a ticket: last counter"
contiene "Mi base" b2.txt "--nombre in the header"

# Offsets: config_imp.txt's, then the options' (1000 twips = 50 points); the file stays as it was.
printf '600\r\n1400\r\n0\r\n' >"$impresion"
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/c1.pdf"
read -r x1 y1 <<<"$(caja "$tmp/c1.pdf" 'Bol.:')"
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/c2.pdf" --margen-izquierdo 2400 --margen-superior 1600
read -r x2 y2 <<<"$(caja "$tmp/c2.pdf" 'Bol.:')"
[ "$(diferencia "$x1" "$x2")" = 50 ] && [ "$(diferencia "$y1" "$y2")" = 50 ] && ok ||
    mal "offsets: ($x1,$y1) then ($x2,$y2), expected 50 points apart each way"
[ "$(cat "$impresion")" = "$(printf '600\r\n1400\r\n0\r')" ] && ok || mal "config_imp.txt changed"
# Orientation: config_imp.txt's "Vertical" (1) turns the page; --orientacion horizontal keeps it upright.
apaisada() { pdfinfo "$1" | sed -n 's/^Page size:[[:space:]]*\([0-9.]*\) x \([0-9.]*\).*/\1 \2/p' | awk '{ exit !($1 > $2) }'; }
printf '1000\r\n1000\r\n1\r\n' >"$impresion"
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/v.pdf"
apaisada "$tmp/v.pdf" && ok || mal "config_imp.txt orientation 1: landscape"
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/h.pdf" --orientacion horizontal
apaisada "$tmp/h.pdf" && mal "--orientacion horizontal: portrait" || ok
rm -f "$impresion"

# The bet report of a calculation's final bets: 12 numbers, type 4 (n-1).
run imprimir --informe --numeros 1,2,3,4,5,6,7,8,9,10,11,12 --estrellas 1,2 --tipo 1 --pdf "$tmp/i.pdf"
espera_rc 0 "report of a calculation"
pdftotext -layout "$tmp/i.pdf" "$tmp/i.txt"
contiene "JUEGO DE EUROMILLONES" i.txt "report header"
run calcular --numeros 1,2,3,4,5,6,7,8,9,10,11,12 --estrellas 1,2 --tipo 1
n=$(wc -l <"$tmp/out")
contiene "Total Apuestas : $n" i.txt "report totals: the calculation's $n bets"
contiene "Página 1/" i.txt "report page number"

# Refusals: an existing PDF without --sobrescribir (left as it was), no bets, a bad printer.
cp "$tmp/b.pdf" "$tmp/copia.pdf"
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/b2.pdf"
espera_rc 1 "existing PDF"
contiene "EL FICHERO YA EXISTE" err "existing PDF message"
run imprimir --informe --fichero "$tmp/a.txt" --pdf "$tmp/b.pdf" --sobrescribir
espera_rc 0 "--sobrescribir replaces"
[ "$(paginas "$tmp/b.pdf")" = 1 ] && ok || mal "--sobrescribir wrote the report"
: >"$tmp/vacio.txt"
run imprimir --boletos --fichero "$tmp/vacio.txt" --pdf "$tmp/nada.pdf"
espera_rc 1 "no bets"
[ ! -e "$tmp/nada.pdf" ] && ok || mal "no bets: no PDF"
run imprimir --boletos --fichero "$tmp/a.txt" --impresora "NO_HAY_TAL_IMPRESORA"
espera_rc 1 "unknown printer"
contiene "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (" err "unknown printer: message 45"
contiene "NO_HAY_TAL_IMPRESORA" err "unknown printer named"
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/no/hay/carpeta.pdf"
espera_rc 1 "PDF in a missing folder"
contiene "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (" err "missing folder: message 45"
# A full standard output is a failure, not a success.
if [ -e /dev/full ]; then
    "$torvesa" imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/lleno.pdf" >/dev/full 2>"$tmp/err"
    [ $? -eq 1 ] && ok || mal "stdout full: exit 1"
fi
# Bad arguments.
for args in "--fichero $tmp/a.txt --pdf $tmp/x.pdf" "--boletos --informe --fichero $tmp/a.txt --pdf $tmp/x.pdf" \
            "--boletos --fichero $tmp/a.txt" "--boletos --fichero $tmp/a.txt --pdf $tmp/x.pdf --impresora P" \
            "--boletos --fichero $tmp/a.txt --pdf $tmp/x.pdf --por-boleto 6" \
            "--boletos --fichero $tmp/a.txt --pdf $tmp/x.pdf --orientacion diagonal" \
            "--boletos --fichero $tmp/a.txt --pdf $tmp/x.pdf --margen-superior 10x"; do
    # shellcheck disable=SC2086
    run imprimir $args
    espera_rc 2 "bad arguments: $args"
done
[ ! -e "$tmp/x.pdf" ] && ok || mal "bad arguments wrote a PDF"
# Margins: one bound (that of the ticket window and config_imp.txt) and one message, however
# many digits; at the bound the ticket lands off the page: a failure, no PDF, not "1 page".
for m in 40001 -99999999999 99999999999999999999999; do
    run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/m.pdf" --margen-superior "$m"
    espera_rc 2 "margin $m"
    contiene "El margen ha de estar entre -40000 y 40000" err "margin $m: the window's message"
done
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/m.pdf" --margen-superior 40000
espera_rc 1 "a ticket off the page"
contiene "SE HA PRODUCIDO UN ERROR AL IMPRIMIR (el boleto 1 queda fuera de la página" err "off the page: message 45"
no_contiene "páginas" out "off the page: no pages reported"
[ ! -e "$tmp/m.pdf" ] && ok || mal "a ticket off the page wrote a PDF"
# English messages.
idioma 2
run imprimir --boletos --fichero "$tmp/a.txt" --pdf "$tmp/b.pdf"
espera_rc 1 "existing PDF (English)"
contiene "THE FILE ALREADY EXISTS" err "English message"

echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
