#!/usr/bin/env bash
# torvesa analizar: the analysis report on a small file of bets and on a
# calculation, counts and percentages.
# Usage: prueba_analizar.sh PATH_TO_TORVESA
set -u
. "$(dirname "$0")/comun.sh" "$1"
idioma 1
export LC_ALL=C LANG=C

run analizar --help
espera_rc 0 "analizar --help"
for opcion in --fichero --porcentajes --numeros; do contiene "$opcion" out "analizar --help documents $opcion"; done

# Four bets as they stand: a repeat is kept, stars in any order.
printf '01 02 03 04 05 01 02\r\n03 14 25 36 47 09 02\r\n03 14 25 36 47 02 09\r\n03 10 11 12 13 02 09\r\n' >"$tmp/apuestas.txt"

# analizar: lines 1 and 9 of the numbers, the stars, and the percentages.
run analizar --fichero "$tmp/apuestas.txt"
espera_rc 0 "analizar"
[ "$(sed -n 1p "$tmp/out")" = "TORVESA ANALISIS:" ] && ok || mal "analizar title"
[ "$(sed -n 5p "$tmp/out")" = "1 1         10 1         19 --        28 --        37 --        46 --        " ] && ok \
    || mal "analizar line 1: '$(sed -n 5p "$tmp/out")'"
[ "$(sed -n 13p "$tmp/out")" = "9 --        18 --        27 --        36 2         45 --        " ] && ok \
    || mal "analizar line 9: '$(sed -n 13p "$tmp/out")'"
[ "$(sed -n 18p "$tmp/out")" = " 1 1          5 --         9 3         " ] && ok || mal "analizar stars: '$(sed -n 18p "$tmp/out")'"
[ "$(wc -l <"$tmp/out")" -eq 21 ] && ok || mal "analizar: $(wc -l <"$tmp/out") lines"
run analizar --fichero "$tmp/apuestas.txt" --porcentajes
espera_rc 0 "analizar porcentajes"
[ "$(sed -n 7p "$tmp/out" | cut -c1-24)" = "3 100 %     12 25 %     " ] && ok || mal "percentages: '$(sed -n 7p "$tmp/out")'"
run analizar --numeros 1,2,3,4,5,6 --estrellas 1,2
espera_rc 0 "analizar calculo"
contiene "6 5 " out "analizar calculo: 6 in five of the six bets"
run analizar
espera_rc 2 "analizar without bets"

echo "prueba_analizar: $pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
