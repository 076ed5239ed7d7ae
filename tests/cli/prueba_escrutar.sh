#!/usr/bin/env bash
# torvesa escrutar: the prize summary on small files of bets and on a
# calculation, the draw's checks, the two sources of bets and the exit codes.
# Usage: prueba_escrutar.sh PATH_TO_TORVESA
set -u
. "$(dirname "$0")/comun.sh" "$1"
idioma 1
export LC_ALL=C LANG=C

run escrutar --help
espera_rc 0 "escrutar --help"
for opcion in --sorteo --fichero --numeros --estrellas --base; do contiene "$opcion" out "escrutar --help documents $opcion"; done
# Four bets as they stand: a repeat is kept, stars in any order, one bet without the draw.
printf '01 02 03 04 05 01 02\r\n03 14 25 36 47 09 02\r\n03 14 25 36 47 02 09\r\n03 10 11 12 13 02 09\r\n' >"$tmp/apuestas.txt"
run escrutar --sorteo 47,36,25,14,3+9,2 --fichero "$tmp/apuestas.txt"
espera_rc 0 "escrutar fichero"
cat >"$tmp/esperado" <<'FIN'
Boletos : 1
Apuestas : 4
Importe : 10.00
De 5 + 2 :  2
De 5 + 1 :  -
De 5 + 0 :  -
De 4 + 2 :  -
De 4 + 1 :  -
De 3 + 2 :  -
De 4 + 0 :  -
De 2 + 2 :  -
De 3 + 1 :  -
De 3 + 0 :  -
De 1 + 2 :  1
De 2 + 1 :  -
De 2 + 0 :  -
----------------
De 1 + 1 :  1
De 1 + 0 :  -
De 0 + 2 :  -
De 0 + 1 :  -
De 0 + 0 :  -
FIN
cmp -s "$tmp/out" "$tmp/esperado" && ok || mal "escrutar fichero: $(cat "$tmp/out")"

# English and another price: the configuration's.
printf 'PRECIOAPUESTA=3\r\nIDIOMA=2\r\n' >"$config"
run escrutar --sorteo 3,14,25,36,47+2,9 --fichero "$tmp/apuestas.txt"
espera_rc 0 "escrutar english"
[ "$(head -n 3 "$tmp/out" | tr '\n' '|')" = "Tickets : 1|Bets : 4|Cost : 12.00|" ] && ok || mal "english: $(head -n 3 "$tmp/out")"
# A price written with Spanish settings ("3,5") keeps its value in this shell's C locale.
printf 'PRECIOAPUESTA=3,5\r\nIDIOMA=1\r\n' >"$config"
run escrutar --sorteo 3,14,25,36,47+2,9 --fichero "$tmp/apuestas.txt"
espera_rc 0 "escrutar with a price written with a comma"
contiene "Importe : 14.00" out "4 bets x 3,5 read under another locale"
idioma 1

# The final bets of a calculation: the summary counts them all, and equals the
# summary of the same bets written by calcular and read back as a file.
run escrutar --sorteo 1,2,3,4,5+1,2 --numeros 1,2,3,4,5,6,7 --estrellas 1,2,3
espera_rc 0 "escrutar calculo"
cp "$tmp/out" "$tmp/calculo"
contiene "Apuestas : 63" out "escrutar calculo"
contiene "De 5 + 2 :  1" out "escrutar calculo"
run calcular --numeros 1,2,3,4,5,6,7 --estrellas 1,2,3 --salida "$tmp/finales.txt"
run escrutar --sorteo 1,2,3,4,5+1,2 --fichero "$tmp/finales.txt"
cmp -s "$tmp/out" "$tmp/calculo" && ok || mal "calculation and its file differ"

# A bet that writes the same star twice holds it once: one star hit, never the jackpot,
# here as in the history.
printf '01 02 03 04 05 02 02\r\n' >"$tmp/doble.txt"
run escrutar --sorteo 1,2,3,4,5+1,2 --fichero "$tmp/doble.txt"
espera_rc 0 "escrutar a bet with the same star twice"
contiene "De 5 + 1 :  1" out "02 02 against 1, 2 hits one star"
contiene "De 5 + 2 :  -" out "no jackpot for 02 02"
run historico --fichero "$tmp/doble.txt"
espera_rc 0 "historico a bet with the same star twice"
[ "$(grep '^[0-5]+2=' "$tmp/out" | cut -d= -f2 | sort -u)" = "0" ] && ok \
    || mal "02 02 hits two stars in the history: $(grep '^[0-5]+2=' "$tmp/out" | tr '\n' ' ')"
[ "$(grep '^[0-5]+1=' "$tmp/out" | cut -d= -f2 | sort -u)" != "0" ] && ok || mal "02 02 never hits one star in the history"

# Bad draws and sources: exit 2 with a clear line.
for sorteo in 1,2,3,4+1,2 1,2,3,4,5,6+1,2 1,2,3,4,4+1,2 1,2,3,4,51+1,2 1,2,3,4,5+1 1,2,3,4,5+1,1 1,2,3,4,5+1,13 \
              1,2,3,4,5 1,2,3,4,5+1,2+3 a,2,3,4,5+1,2 ""; do
    run escrutar --sorteo "$sorteo" --fichero "$tmp/apuestas.txt"
    espera_rc 2 "bad draw '$sorteo'"
    contiene "--sorteo" err "bad draw '$sorteo' names the option"
    [ ! -s "$tmp/out" ] && ok || mal "bad draw '$sorteo': something on standard output"
done
run escrutar --fichero "$tmp/apuestas.txt"
espera_rc 2 "no draw"
run escrutar --sorteo 1,2,3,4,5+1,2
espera_rc 2 "no bets"
run escrutar --sorteo 1,2,3,4,5+1,2 --fichero "$tmp/apuestas.txt" --numeros 1,2,3,4,5 --estrellas 1,2
espera_rc 2 "both sources"

# A file that cannot be read, and one with a broken bet: refused with message 1.
run escrutar --sorteo 1,2,3,4,5+1,2 --fichero "$tmp/no_existe.txt"
espera_rc 1 "missing file"
contiene "ERROR AL IMPORTAR EL FICHERO" err "missing file"
printf '01 02 03 04 05 01 02\r\n05 04 03 02 01 01 02\r\n' >"$tmp/rota.txt"
run escrutar --sorteo 1,2,3,4,5+1,2 --fichero "$tmp/rota.txt"
espera_rc 1 "broken file"
contiene "ERROR AL IMPORTAR EL FICHERO" err "broken file"

echo "prueba_escrutar: $pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
