#!/usr/bin/env bash
# torvesa propios: a source of ten numbers and two stars carried over in order.
set -u
. "$(dirname "$0")/comun.sh"
idioma 1

printf '01 02 03 04 05 01 02\r\n06 07 08 09 10 02 01\r\n01 03 05 07 09 01 02\r\n' >"$tmp/origen.txt"

run propios --origen "$tmp/origen.txt" --numeros 50,45,40,35,30,25,20,15,10,5 --estrellas 12,3
espera_rc 0 "in order"
[ "$(tr '\n' ',' <"$tmp/out")" = "05 10 15 20 25 03 12,30 35 40 45 50 03 12,05 15 25 35 45 03 12," ] && ok \
    || mal "in order: $(tr '\n' ',' <"$tmp/out")"
contiene "origen_numeros=1,2,3,4,5,6,7,8,9,10" err "source numbers"
contiene "apuestas=3" err "count"

run propios --origen "$tmp/origen.txt" --numeros 1,2,3,4,5,6,7,8,9 --estrellas 1,2
espera_rc 1 "nine numbers for ten"
contiene "ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN" err "message 33"
run propios --origen "$tmp/origen.txt" --numeros 1,2,3,4,5,6,7,8,9,10 --estrellas 1
espera_rc 1 "one star for two"
contiene "ERROR: Cantidad de estrellas seleccionadas" err "message 34"
printf '01 02 03 04 05 01 13\r\n' >"$tmp/roto.txt"
run propios --origen "$tmp/roto.txt" --numeros 1,2,3,4,5 --estrellas 1,2
espera_rc 1 "broken source"
contiene "ERROR AL IMPORTAR EL FICHERO" err "broken source"

# A source bet with the same star twice cannot be carried over: the reason names the bet.
printf '01 02 03 04 05 01 02\r\n06 07 08 09 10 02 02\r\n' >"$tmp/doble.txt"
run propios --origen "$tmp/doble.txt" --numeros 11,12,13,14,15,16,17,18,19,20 --estrellas 5,6
espera_rc 1 "a bet with the same star twice"
contiene "ERROR: La apuesta 2 del sistema ORIGEN tiene dos veces la misma estrella (06 07 08 09 10 02 02)" err \
    "the reason, not message 35"
no_contiene "Rellene los Combos" err "not the window's message 35"
[ ! -s "$tmp/out" ] && ok || mal "no bets written for a refused source"

for m in "propios --numeros 1,2,3,4,5 --estrellas 1,2" "propios --origen $tmp/origen.txt --numeros 1,2,51 --estrellas 1,2" \
         "propios --origen $tmp/origen.txt --numeros 1,1,2 --estrellas 1,2"; do
    # shellcheck disable=SC2086
    run $m
    espera_rc 2 "bad arguments '$m'"
done

echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
