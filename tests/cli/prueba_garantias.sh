#!/usr/bin/env bash
# torvesa garantias: the summary lines over the three systems, a file of bets
# measured as it stands (a wheel), both languages and the refusals.
# Usage: prueba_garantias.sh PATH_TO_TORVESA
set -u
. "$(dirname "$0")/comun.sh" "$1"
idioma 1

# Every 5-set of 3 8 15 21 30 34 47 (21 bets): the whole system.
m=(03 08 15 21 30 34 47)
for ((a = 0; a < 7; a++)); do for ((b = a + 1; b < 7; b++)); do for ((c = b + 1; c < 7; c++)); do
    for ((d = c + 1; d < 7; d++)); do for ((e = d + 1; e < 7; e++)); do
        printf '%s %s %s %s %s 01 02\r\n' "${m[a]}" "${m[b]}" "${m[c]}" "${m[d]}" "${m[e]}"
    done; done
done; done; done >"$tmp/rueda.txt"
run garantias --fichero "$tmp/rueda.txt" --sistema total
espera_rc 0 "whole system"
printf '%s\n' "100.000% 5 si 5  1-1 de 5, 10-10 de 4, 10-10 de 3, 0-0 de 2, 0-0 de 1, 0-0 de 0" \
    "100.000% 4 si 5" "100.000% 3 si 5" "100.000% 2 si 5" "100.000% 1 si 5" "100.000% 0 si 5" >"$tmp/esperado"
cmp -s "$tmp/out" "$tmp/esperado" && ok || mal "whole system: $(cat "$tmp/out")"
contiene "sorteos=21" err "whole system"
contiene "apuestas=21" err "whole system"

# A wheel of two bets over 1..7: draws of 3 numbers (35), the rows best 3 to best 0.
printf '01 02 03 04 05 01 02\r\n03 04 05 06 07 01 02\r\n' >"$tmp/dos.txt"
run garantias --fichero "$tmp/dos.txt" --sistema total:3
espera_rc 0 "total:3"
[ "$(wc -l <"$tmp/out")" -eq 4 ] && ok || mal "total:3: $(cat "$tmp/out")"
# 3-sets inside one of the bets: C(5,3) * 2 - C(3,3) = 19 of 35.
contiene "054.286% 3 si 3  1-2 de 3" out "total:3"
contiene "100.000% 2 si 3" out "total:3"
contiene "sorteos=35" err "total:3"

# Every line of a file is a final bet: the same five numbers with two star pairs are two bets
# (a file saved with a star treatment), and an identical line counts again.
printf '01 02 03 04 05 01 02\r\n01 02 03 04 05 03 04\r\n03 04 05 06 07 01 02\r\n03 04 05 06 07 01 02\r\n' >"$tmp/pares.txt"
run garantias --fichero "$tmp/pares.txt" --sistema total:5
espera_rc 0 "a file with repeated numbers"
contiene "apuestas=4" err "every line measured"
contiene "sorteos=21" err "the draws of the file's numbers"
contiene "% 5 si 5  2-2 de 5" out "both lines of each set hit 5"
no_contiene "repetidas" err "nothing removed"
run garantias --fichero "$tmp/pares.txt" --sistema importado
espera_rc 0 "the imported draws of a file with repeats"
contiene "sorteos=2" err "the draws are the different sets"

# English: " if " and " of ".
idioma 2
run garantias --fichero "$tmp/dos.txt" --sistema condicionado
espera_rc 0 "english"
contiene "100.000% 5 if 5  1-1 of 5, 0-0 of 4, 1-1 of 3, 0-0 of 2" out "english"
idioma 1

# From a calculation: 8 numbers reduced "4 (n-1)": every conditioned draw has a bet with 4 hits or more.
run garantias --numeros 1,2,3,4,5,6,7,8 --estrellas 1,2 --tipo 1 --sistema condicionado
espera_rc 0 "calculation"
contiene "100.000% 4 si 5" out "calculation"
contiene "sorteos=56" err "calculation"

# Three stars: the final bets are the 21 sets once per star pair, as they are saved and bought.
run garantias --numeros 1,2,3,4,5,6,7 --estrellas 1,2,3 --sistema total
espera_rc 0 "calculation with three stars"
contiene "apuestas=63" err "every star pair measured"

# The imported system is the file's bets; with a calculation it needs the file.
run garantias --fichero "$tmp/dos.txt" --sistema importado
espera_rc 0 "imported"
contiene "sorteos=2" err "imported"
run garantias --numeros 1,2,3,4,5,6 --estrellas 1,2 --sistema importado
espera_rc 2 "imported without a file"

# Refusals: bad systems, nothing to measure, options that need a base, a file that cannot be read.
for s in total:6 total:0 parcial; do
    run garantias --fichero "$tmp/dos.txt" --sistema "$s"
    espera_rc 2 "system $s"
done
run garantias --sistema total
espera_rc 2 "no final bets"
run garantias --fichero "$tmp/dos.txt" --tipo 1
espera_rc 2 "--tipo without --base"
contiene "--tipo needs --base" err "--tipo without --base"
run garantias --fichero "$tmp/no-existe.txt"
espera_rc 1 "missing file"
contiene "ERROR AL IMPORTAR EL FICHERO" err "missing file"

echo "prueba_garantias: $pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
