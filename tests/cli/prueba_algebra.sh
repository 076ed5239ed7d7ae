#!/usr/bin/env bash
# torvesa algebra: each operation on two small systems, the report lines, the
# refusals and the bad arguments.
set -u
. "$(dirname "$0")/comun.sh"
idioma 1

printf '01 02 03 04 06 01 02\r\n01 02 03 04 05 03 04\r\n01 02 03 04 06 05 06\r\n' >"$tmp/a.txt"
printf '0102030406\r\n1020304050\r\n' >"$tmp/b.txt"
printf '05 04 03 02 01 01 02\r\n' >"$tmp/roto.txt"

# operation | expected standard output | a report line
casos=(
    "ordenar|01 02 03 04 05,01 02 03 04 06,01 02 03 04 06|Nº Apuestas Ordenadas : 3"
    "ordenar-desc|01 02 03 04 06,01 02 03 04 06,01 02 03 04 05|Proceso de ORDENACION (Descendente) terminado CORRECTAMENTE"
    "sumar|01 02 03 04 06,01 02 03 04 05,01 02 03 04 06,01 02 03 04 06,10 20 30 40 50|Nº Apuestas Sistema Resultante : 5"
    "sumar-unicas|01 02 03 04 05,01 02 03 04 06,10 20 30 40 50|Nº Apuestas repetidas : 2"
    "interseccion|01 02 03 04 06|Nº Apuestas COMUNES : 1"
    "restar|01 02 03 04 05|Nº Apuestas Sistema Resultante : 1"
)
for c in "${casos[@]}"; do
    IFS='|' read -r op salida linea <<<"$c"
    segundo="$tmp/b.txt"
    case "$op" in ordenar*) segundo="" ;; esac
    # shellcheck disable=SC2086
    run algebra "$op" "$tmp/a.txt" $segundo
    espera_rc 0 "$op"
    [ "$(tr '\n' ',' <"$tmp/out")" = "$salida," ] && ok || mal "$op: output $(tr '\n' ',' <"$tmp/out")"
    contiene "$linea" err "$op"
done

# The result in a file; English report.
idioma 2
run algebra restar "$tmp/a.txt" "$tmp/a.txt" --salida "$tmp/r.txt"
espera_rc 0 "a system minus itself"
[ -f "$tmp/r.txt" ] && [ ! -s "$tmp/r.txt" ] && ok || mal "a system minus itself: the file should be empty"
contiene "Final bets : 0" err "English report"

# A broken system 1: the import's message, then message 69.
run algebra ordenar "$tmp/roto.txt"
espera_rc 1 "broken system 1"
contiene "ERROR IMPORTING THE FILE" err "broken system 1"
contiene "ERROR: SYSTEM 1 IS NOT LOADED" err "broken system 1"
run algebra interseccion "$tmp/a.txt" "$tmp/nada.txt"
espera_rc 1 "missing system 2"
contiene "ERROR: SYSTEM 2 IS NOT LOADED" err "missing system 2"

for m in "algebra" "algebra sumar $tmp/a.txt" "algebra ordenar $tmp/a.txt $tmp/b.txt" "algebra mezclar $tmp/a.txt $tmp/b.txt" \
         "algebra sumar $tmp/a.txt $tmp/b.txt --salida"; do
    # shellcheck disable=SC2086
    run $m
    espera_rc 2 "bad arguments '$m'"
    [ ! -s "$tmp/out" ] && ok || mal "bad arguments '$m': output on stdout"
done

echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
