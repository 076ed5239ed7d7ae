#!/usr/bin/env bash
# Writes seeds for fuzz_arbol_xml and fuzz_base into the folder $1: the bases
# of the tests, and documents made to stress the reader (many attributes on
# one element, deep nesting, many elements, long values, entities that carry
# tags). Generated, never committed.
#   fuzz/semillas_xml.sh CORPUS_DIR
set -eu
dir="$1"
raiz="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$dir"
cp "$raiz"/tests/datos/ficheros/*.xml "$dir"/ 2>/dev/null || true
atributos() { local n="$1" i; for ((i = 0; i < n; i++)); do printf ' a%d="%d"' "$i" "$i"; done; }
for n in 10 15 16 17 64 200 2000; do
    printf '<XML><BASE><Reduccion%s><Tipo valor="1"/></Reduccion></BASE></XML>' "$(atributos "$n")" >"$dir/atributos_$n.xml"
done
for n in 31 32 33 100 2000 20000; do
    { printf '<XML><BASE>'; for ((i = 0; i < n; i++)); do printf '<a x="%d">' "$i"; done
      for ((i = 0; i < n; i++)); do printf '</a>'; done; printf '</BASE></XML>'; } >"$dir/anidado_$n.xml"
done
{ printf '<XML><BASE>'; for ((i = 0; i < 3000; i++)); do printf '<e a="1" b="2" c="3"/>'; done; printf '</BASE></XML>'; } \
    >"$dir/elementos.xml"
{ printf '<XML><BASE><Combinacion><Base_Numeros numeros="'; for ((i = 0; i < 3000; i++)); do printf '1,'; done
  printf '1"/></Combinacion></BASE></XML>'; } >"$dir/lista_larga.xml"
printf "<!DOCTYPE XML [<!ENTITY e '<a%s/>'><!ENTITY f '&e;&e;&e;&e;'>]><XML><BASE>&f;</BASE></XML>" "$(atributos 70)" \
    >"$dir/entidad_atributos.xml"
printf '<!DOCTYPE XML [<!ENTITY e "<a/><a/><a/><a/>"><!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;">]><XML><BASE>&f;&f;</BASE></XML>' \
    >"$dir/entidad_elementos.xml"
printf '<XML><!-- <a%s> --><![CDATA[<b x=1 y=2>]]><?pi a="1"?><BASE/></XML>' "$(atributos 80)" >"$dir/comentarios.xml"
