#!/usr/bin/env bash
# The command-line front end with a base (--base) and a file of bets
# (--fichero): the calculation the base describes, the flags that override
# it, the counts of every ticked filter, and the refusals.
# Usage: prueba_cli_base.sh PATH_TO_TORVESA
set -u
. "$(dirname "$0")/comun.sh" "$1"
idioma 1

# base FILE MARKS STARS FILTERS REDUCTION: a base as the program writes it.
base() {
    printf '<XML>\r\n<BASE>\r\n<Combinacion>\r\n<Base_Numeros numeros="%s"/>\r\n<Base_Estrellas estrellas="%s"/>\r\n</Combinacion>\r\n<CombinacionGanadora valor="1,2,3,4,5,6,7"/>\r\n<BaseASCII valor=""/>\r\n<Filtros>\r\n%s</Filtros>\r\n<Reduccion>\r\n%s</Reduccion>\r\n</BASE>\r\n</XML>\r\n' \
        "$2" "$3" "$4" "$5" >"$1"
}
pares='<Filtro nombre="PARESIMPARES" activado="1"><ParesActivos valores="2"/></Filtro>'
sumas='<Filtro nombre="SUMAS" activado="0"><intervalos><intervalo numero="1" suma="10-20"/></intervalos></Filtro>'
porcentaje='<Tipo valor="0"/><Metodo valor="0"/><Porcentaje valor="100"/><ActivarPorcentaje valor="1"/><NuApuestas valor="1"/><ActivarCiclos valor="0"/><Aleatorio valor="0"/><Estrellas valor="0"/>'

# Numbers 1..8 with "exactly 2 even numbers": 24 of the 56 bets stay, 32 removed. The unticked
# filter (sums) has no line; the line of filter 5 comes after condicionadas.
base "$tmp/pares.xml" "1,2,3,4,5,6,7,8" "1,2" "$pares$sumas" "$porcentaje"
run --base "$tmp/pares.xml"
espera_rc 0 "base"
printf 'iniciales=56\ncondicionadas=24\neliminadas_5=32\nreducidas=24\nmultiplicador=1\ntotal=24\nciclos=0\n' >"$tmp/esperado"
cmp -s "$tmp/err" "$tmp/esperado" && ok || mal "base: stderr is $(tr '\n' ' ' <"$tmp/err")"
[ "$(wc -l <"$tmp/out")" -eq 24 ] && ok || mal "base: $(wc -l <"$tmp/out") bets"
cp "$tmp/out" "$tmp/base_out"

# The same marks given as flags, without filters: all 56 bets.
run --numeros 1,2,3,4,5,6,7,8 --estrellas 1,2
contiene "condicionadas=56" err "flags"
no_contiene "eliminadas_" err "flags"

# Flags beside --base override its options.
run --base "$tmp/pares.xml" --apuestas 5 --tratamiento-estrellas 0 --estrellas 1,2,3
espera_rc 0 "override"
contiene "reducidas=5" err "override"
contiene "multiplicador=3" err "override"
run --base "$tmp/pares.xml" --tipo 1
espera_rc 0 "override tipo"
contiene "eliminadas_5=32" err "override tipo"
no_contiene "reducidas=24" err "override tipo"

# A base with cycles on runs 10 seconds unless --ciclos or --segundos say otherwise.
ciclos='<Tipo valor="2"/><Metodo valor="0"/><ActivarPorcentaje valor="1"/><Porcentaje valor="100"/><ActivarCiclos valor="1"/>'
base "$tmp/ciclos.xml" "1,2,3,4,5,6,7,8,9,10" "1,2" "" "$ciclos"
run --base "$tmp/ciclos.xml" --ciclos 2
espera_rc 0 "ciclos"
contiene "ciclos=2" err "ciclos"
no_contiene "10 seconds" err "ciclos"
inicio=$(date +%s)
run --base "$tmp/ciclos.xml"
fin=$(date +%s)
espera_rc 0 "10 s"
contiene "running for 10 seconds" err "10 s"
[ $((fin - inicio)) -ge 9 ] && [ $((fin - inicio)) -le 40 ] && ok || mal "10 s: ran $((fin - inicio)) s"

# --fichero: the bets of the file, without repeats; the base's marks are ignored and the stars
# go in turn (multiplier 1). Three different stars: a note on standard error.
printf '01 02 03 04 05 01 02\r\n01 02 03 04 06 01 03\r\n01 02 03 04 05 01 02\r\n01 02 03 05 06 01 02\r\n' >"$tmp/apuestas.txt"
base "$tmp/otra.xml" "40,41,42,43,44,45" "5,6" "$pares" "$porcentaje"
run --base "$tmp/otra.xml" --fichero "$tmp/apuestas.txt" --porcentaje 100
espera_rc 0 "fichero"
contiene "iniciales=3" err "fichero"
contiene "TOTAL apuestas repetidas: 1" err "fichero"
contiene "3 different stars" err "fichero"
contiene "multiplicador=1" err "fichero"
contiene "eliminadas_5=" err "fichero"
no_contiene "40" out "fichero"
[ "$(wc -l <"$tmp/out")" -ge 1 ] && ok || mal "fichero: no bets"
# The counts describe the lines written: total= is the number of bets on standard output.
total="$(sed -n 's/^total=//p' "$tmp/err")"
[ "$total" = "$(wc -l <"$tmp/out")" ] && ok || mal "fichero: total=$total for $(wc -l <"$tmp/out") lines"
# A star treatment beside a file of bets would write other bets than the counts say: refused.
for t in 0 1 2 3; do
    run --base "$tmp/otra.xml" --fichero "$tmp/apuestas.txt" --tratamiento-estrellas "$t"
    espera_rc 2 "fichero with treatment $t"
    [ ! -s "$tmp/out" ] && ok || mal "fichero with treatment $t: output on stdout"
done

# Refusals.
run --fichero "$tmp/apuestas.txt" --numeros 1,2,3,4,5 --estrellas 1,2
espera_rc 2 "fichero without base"
printf '01020304050607\r\n0504030201\r\n05040302010607\r\n' >"$tmp/mala.txt"
run --base "$tmp/otra.xml" --fichero "$tmp/mala.txt"
espera_rc 1 "bad file of bets"
contiene "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con números no en orden ascendente (Apuesta 2))" err "bad file"
printf 'esto no es una base\r\n' >"$tmp/no_xml.xml"
run --base "$tmp/no_xml.xml"
espera_rc 1 "not a base"
contiene "ERRORES detectados al abrir la BASE:" err "not a base"
contiene "FICHERO : ERROR AL ABRIR EL FICHERO" err "not a base"
[ ! -s "$tmp/out" ] && ok || mal "not a base: bets written"
run --base "$tmp/no_existe.xml"
espera_rc 1 "missing base"
idioma 2
run --base "$tmp/no_xml.xml"
contiene "ERRORS found opening the BASE:" err "not a base, English"
contiene "FILE : ERROR OPENING THE FILE" err "not a base, English"
idioma 1

# A base with a failure inside a section is still calculated; its error list goes to standard error.
base "$tmp/errores.xml" "1,2,3,4,5,6,7,8" "1,2" "$pares" '<Tipo valor="9"/>'"$porcentaje"
run --base "$tmp/errores.xml"
espera_rc 0 "errors in a section"
contiene "REDUCCION : Valor fuera de intervalo: 9" err "errors in a section"
contiene "eliminadas_5=32" err "errors in a section"

echo "prueba_cli_base: $pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
