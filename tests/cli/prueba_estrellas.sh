#!/usr/bin/env bash
# torvesa estrellas: copy onto a target file, filter a source file.
set -u
. "$(dirname "$0")/comun.sh"
idioma 1

# The same numbers twice: the later stars (11 12) win the copy; a line with the same numbers and stars is a repeat.
printf '01 02 03 04 05 01 02\r\n06 07 08 09 10 03 04\r\n01 02 03 04 05 11 12\r\n06 07 08 09 10 03 04\r\n' >"$tmp/origen.txt"
printf '01 02 03 04 05\r\n20 21 22 23 24\r\n01 02 03 04 05\r\n' >"$tmp/destino.txt"

run estrellas copiar --origen "$tmp/origen.txt" --destino "$tmp/destino.txt" --estrellas 6,9
espera_rc 0 "copy"
[ "$(tr '\n' ',' <"$tmp/out")" = "01 02 03 04 05 11 12,20 21 22 23 24 06 09," ] && ok || mal "copy: $(tr '\n' ',' <"$tmp/out")"
for l in origen=3 repetidas_origen=1 destino=2 repetidas_destino=1 encontradas=1 no_encontradas=1; do contiene "$l" err "copy"; done

# The stars given in any order are written ascending, as the window writes them.
run estrellas copiar --origen "$tmp/origen.txt" --destino "$tmp/destino.txt" --estrellas 10,3
espera_rc 0 "copy with the stars given high first"
contiene "20 21 22 23 24 03 10" out "stars written ascending"

run estrellas filtrar --origen "$tmp/origen.txt" --estrella1 3,11 --estrella2 12
espera_rc 0 "filter"
[ "$(tr '\n' ',' <"$tmp/out")" = "01 02 03 04 05 11 12," ] && ok || mal "filter: $(tr '\n' ',' <"$tmp/out")"
# Every line whose stars match, not only the last line of its numbers; the repeat once.
run estrellas filtrar --origen "$tmp/origen.txt" --estrella1 1,3,11 --estrella2 2,4,12
espera_rc 0 "filter every line"
[ "$(tr '\n' ',' <"$tmp/out")" = "01 02 03 04 05 01 02,06 07 08 09 10 03 04,01 02 03 04 05 11 12," ] && ok || mal "filter every line: $(tr '\n' ',' <"$tmp/out")"
contiene "apuestas=3" err "filter every line"

# A file saved with three stars (each set of five once per star pair): one pair keeps every set.
for i in 1 2 3 4 5 6 7; do
    c=$(printf '%02d ' $(seq "$i" $((i + 4))))
    for par in "02 05" "02 09" "05 09"; do printf '%s%s\r\n' "$c" "$par"; done
done >"$tmp/tres.txt"
run estrellas filtrar --origen "$tmp/tres.txt" --estrella1 2 --estrella2 5 --salida "$tmp/filtradas.txt"
espera_rc 0 "filter a file saved with three stars"
contiene "apuestas=7" err "every set of the pair 02 05"
contiene "repetidas_origen=0" err "a set with other stars is not a repeat"
[ "$(grep -c ' 02 05$' "$tmp/filtradas.txt")" -eq 7 ] && ok || mal "filtered file: $(cat "$tmp/filtradas.txt")"

# No source bet with those stars: refused as the window refuses it, the output file untouched.
printf 'antes\n' >"$tmp/previo.txt"
run estrellas filtrar --origen "$tmp/origen.txt" --estrella1 5 --estrella2 6 --salida "$tmp/previo.txt"
espera_rc 1 "filter keeping no bet"
contiene "apuestas=0" err "filter keeping no bet"
contiene "ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS" err "message 65"
[ "$(cat "$tmp/previo.txt")" = "antes" ] && ok || mal "output file changed: $(cat "$tmp/previo.txt")"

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
