#!/usr/bin/env bash
# torvesa historico: bets of a file and of a calculation against the shipped
# history and a given one, the range, the frequency table, and the refusals.
# Usage: prueba_historico.sh PATH_TO_TORVESA FOLDER_OF_FIXTURES
set -u
. "$(dirname "$0")/comun.sh" "$1"
datos="$2"
idioma 2

run historico --help
espera_rc 0 "historico --help"
for opcion in --sorteos --desde --hasta --frecuencias --fichero --numeros; do
    contiene "$opcion" out "historico --help documents $opcion"
done

# The last two draws of the history as bets, over January 2025 (9 draws).
printf '01 23 32 42 47 04 11\r\n02 07 28 43 46 05 12\r\n' >"$tmp/apuestas.txt"
run historico --fichero "$tmp/apuestas.txt" --desde 2025-01-01 --precio 2.5
espera_rc 0 "historico --fichero"
contiene "sorteos=9" out "draws in January 2025"
contiene "desde=2025-01-03" out "first draw of the range"
contiene "hasta=2025-01-31" out "last draw of the range"
contiene "apuestas=2" out "bets read"
contiene "5+2=2" out "each bet is one draw's result"
contiene "importe=45.00" out "9 draws x 2 bets x 2.50"
contiene "destacado=2025-01-31;01 23 32 42 47+04 11;5+2;1" out "best draw, newest first"
[ "$(grep -c '^[0-5]+[0-2]=' "$tmp/out")" -eq 18 ] && ok || mal "18 class lines"
# The pairs add up to draws x bets.
suma=$(grep '^[0-5]+[0-2]=' "$tmp/out" | cut -d= -f2 | awk '{s += $1} END {print s}')
[ "$suma" -eq 18 ] && ok || mal "pairs add up to 9 x 2, got $suma"

# A price is a finite number within bounds.
for precio in nan inf -1 1001 2,5 0x2; do
    run historico --fichero "$tmp/apuestas.txt" --precio "$precio"
    espera_rc 2 "--precio $precio"
    no_contiene "importe=" out "--precio $precio"
done

# The whole shipped history, and the same history given in another layout.
run historico --fichero "$tmp/apuestas.txt"
contiene "sorteos=1812" out "the shipped history"
run historico --sorteos "$datos/ingles.csv" --fichero "$tmp/apuestas.txt"
espera_rc 0 "a history with an English header"
contiene "sorteos=2" out "two draws in the English file"
contiene "desde=2025-01-28" out "sorted by date"

# The bets of a calculation.
run historico --numeros 1,2,3,4,5,6 --estrellas 1,2 --hasta 2004-12-31
espera_rc 0 "historico with a calculation"
contiene "apuestas=6" out "C(6,5) final bets"

# Every star pair of the star treatment is checked: 6 sets x 3 pairs, exactly the bets
# that calcular writes, with the same results as the file of those bets.
run historico --numeros 1,2,3,4,5,6 --estrellas 2,7,9
espera_rc 0 "historico with three stars"
contiene "apuestas=18" out "C(6,5) x 3 pairs"
contiene "importe=$(awk 'BEGIN {printf "%.2f", 1812 * 18 * 2.5}')" out "spending of every pair"
grep '^[0-5]+[0-2]=' "$tmp/out" >"$tmp/clases_calculo"
run calcular --numeros 1,2,3,4,5,6 --estrellas 2,7,9 --salida "$tmp/finales.txt"
espera_rc 0 "calcular with three stars"
[ "$(grep -c . "$tmp/finales.txt")" -eq 18 ] && ok || mal "18 lines saved"
run historico --fichero "$tmp/finales.txt"
grep '^[0-5]+[0-2]=' "$tmp/out" >"$tmp/clases_fichero"
cmp -s "$tmp/clases_calculo" "$tmp/clases_fichero" && ok || mal "a calculation and its saved bets give other results"

# A range before the first draw counts nothing.
run historico --frecuencias --hasta 2000-01-01
espera_rc 0 "frequencies of an empty range"
contiene "sorteos=0" out "no draws"
[ "$(grep -E '^(numero|estrella);' "$tmp/out" | cut -d';' -f3 | sort -u)" = "0" ] && ok \
    || mal "an empty range counts some number or star: $(grep -E ';[1-9][0-9]*;' "$tmp/out" | head -3)"
run historico --fichero "$tmp/apuestas.txt" --hasta 2000-01-01
espera_rc 0 "check over an empty range"
[ "$(grep '^[0-5]+[0-2]=' "$tmp/out" | cut -d= -f2 | sort -u)" = "0" ] && ok || mal "an empty range checks some draw"
contiene "importe=0.00" out "nothing spent"
run historico --frecuencias --desde 2030-01-01
[ "$(grep -E '^(numero|estrella);' "$tmp/out" | cut -d';' -f3 | sort -u)" = "0" ] && ok || mal "a range after the last draw"

# The frequency table.
run historico --frecuencias --desde 2025-01-28
espera_rc 0 "historico --frecuencias"
contiene "sorteos=2" out "two draws"
contiene "tipo;valor;veces;sin_salir" out "table header"
contiene "numero;1;1;0" out "number 1 came out in the last draw"
contiene "numero;2;1;1" out "number 2 one draw before"
contiene "numero;3;0;2" out "number 3 never in the range"
contiene "estrella;12;1;1" out "star 12"
[ "$(grep -c '^numero;' "$tmp/out")" -eq 50 ] && ok || mal "50 number lines"
[ "$(grep -c '^estrella;' "$tmp/out")" -eq 12 ] && ok || mal "12 star lines"

# Refusals: bad arguments exit 2, unreadable files exit 1 with the message.
for m in "historico" "historico --fichero $tmp/apuestas.txt --numeros 1,2,3,4,5 --estrellas 1,2" \
         "historico --frecuencias --fichero $tmp/apuestas.txt" "historico --frecuencias --desde 2025-02-30" \
         "historico --frecuencias --hasta ayer"; do
    run $m
    espera_rc 2 "bad arguments '$m'"
    [ ! -s "$tmp/out" ] && ok || mal "bad arguments '$m': output on stdout"
done
run historico --frecuencias --sorteos "$tmp/no_existe.csv"
espera_rc 1 "missing history"
contiene "ERROR OPENING THE FILE" err "message 30"
printf '01 02 03 04 99 01 02\r\n' >"$tmp/rota.txt"
run historico --fichero "$tmp/rota.txt"
espera_rc 1 "broken bet file"
contiene "ERROR IMPORTING THE FILE" err "message 1"
# A history with a bad line: reported on standard error, the rest used.
printf 'fecha;n1;n2;n3;n4;n5;e1;e2\n2025-01-31;1;23;32;42;47;4;11\n2025-02-04;1;2;3;4;5;1;13\n' >"$tmp/h.csv"
run historico --frecuencias --sorteos "$tmp/h.csv"
espera_rc 0 "history with a bad line"
contiene "sorteos=1" out "the good line"
contiene "Draw with stars not in 1-12 (Line 3)" err "the bad line's reason"

echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
