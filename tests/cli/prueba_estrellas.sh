#!/usr/bin/env bash
# torvesa estrellas: copy onto a target file, filter a source file.
set -u
. "$(dirname "$0")/comun.sh"
idioma 1

# The same numbers twice: the later stars (11 12) win.
printf '01 02 03 04 05 01 02\r\n06 07 08 09 10 03 04\r\n01 02 03 04 05 11 12\r\n' >"$tmp/origen.txt"
printf '01 02 03 04 05\r\n20 21 22 23 24\r\n01 02 03 04 05\r\n' >"$tmp/destino.txt"

run estrellas copiar --origen "$tmp/origen.txt" --destino "$tmp/destino.txt" --estrellas 6,9
espera_rc 0 "copy"
[ "$(tr '\n' ',' <"$tmp/out")" = "01 02 03 04 05 11 12,20 21 22 23 24 06 09," ] && ok || mal "copy: $(tr '\n' ',' <"$tmp/out")"
for l in origen=2 repetidas_origen=1 destino=2 repetidas_destino=1 encontradas=1 no_encontradas=1; do contiene "$l" err "copy"; done

# The stars given in any order are written ascending, as the window writes them.
run estrellas copiar --origen "$tmp/origen.txt" --destino "$tmp/destino.txt" --estrellas 10,3
espera_rc 0 "copy with the stars given high first"
contiene "20 21 22 23 24 03 10" out "stars written ascending"

run estrellas filtrar --origen "$tmp/origen.txt" --estrella1 3,11 --estrella2 12
espera_rc 0 "filter"
[ "$(tr '\n' ',' <"$tmp/out")" = "01 02 03 04 05 11 12," ] && ok || mal "filter: $(tr '\n' ',' <"$tmp/out")"

run estrellas copiar --origen "$tmp/origen.txt" --destino "$tmp/destino.txt" --estrellas 6
espera_rc 1 "one default star"
contiene "ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS" err "message 66"
run estrellas filtrar --origen "$tmp/origen.txt" --estrella1 3
espera_rc 1 "no second-star values"
contiene "ERROR: TIENE QUE SELECCIONAR MINIMO 1 ESTRELLA EN CADA POSICION" err "message 85"
run estrellas copiar --origen "$tmp/nada.txt" --destino "$tmp/destino.txt" --estrellas 1,2
espera_rc 1 "no source"
contiene "ERROR: NO ESTA CARGADO EL FICHERO ORIGEN" err "message 84"
run estrellas copiar --origen "$tmp/origen.txt" --destino "$tmp/nada.txt" --estrellas 1,2
espera_rc 1 "no target"
contiene "ERROR: NO ESTA CARGADO EL FICHERO DESTINO" err "message 87"

for m in "estrellas" "estrellas copiar --origen $tmp/origen.txt --estrellas 1,2" "estrellas mezclar --origen $tmp/origen.txt" \
         "estrellas filtrar --origen $tmp/origen.txt --estrella1 13 --estrella2 1"; do
    # shellcheck disable=SC2086
    run $m
    espera_rc 2 "bad arguments '$m'"
done

echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
