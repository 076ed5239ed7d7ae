#!/usr/bin/env bash
# The command-line examples of the manual, run as a reader would type them.
# Each <pre class="orden"> block of a manual holds commands ("$ torvesa ...")
# and, after a command, lines of what it prints: every such line must be in the
# command's output (standard output and error together; a line "..." stands
# for lines left out). The commands of one language run in order in one scratch
# folder, so an example can read the files an earlier one wrote, with the
# program's language set to the manual's. Every subcommand that `torvesa
# --help` lists must have an example in each manual.
# Usage: prueba_manual_ordenes.sh TORVESA manual_es.html manual_en.html FIXTURES_FOLDER
set -u
source "$(dirname "$0")/comun.sh" "$1"
es_html="$2"
en_html="$3"
fixturas="$4"

bin="$tmp/bin"
mkdir -p "$bin"
ln -s "$(cd "$(dirname "$torvesa")" && pwd)/$(basename "$torvesa")" "$bin/torvesa"

# The examples of an HTML file, one per line: "C<TAB>command" or "E<TAB>expected line".
ejemplos() {
    awk '
        /<pre class="orden">/ { dentro = 1 }
        dentro {
            linea = $0
            fin = index(linea, "</pre>") > 0
            gsub(/<[^>]*>/, "", linea)
            gsub(/&lt;/, "<", linea); gsub(/&gt;/, ">", linea); gsub(/&quot;/, "\"", linea); gsub(/&amp;/, "\\&", linea)
            sub(/[ \t\r]+$/, "", linea)
            if (linea ~ /^\$ /) print "C\t" substr(linea, 3)
            else if (linea != "" && linea != "...") print "E\t" linea
            if (fin) dentro = 0
        }' "$1"
}

# The subcommands `torvesa --help` lists.
subordenes="$("$torvesa" --help | awk '/^Subcommands:/ { s = 1; next } s && /^  [a-z]/ { print $1 } s && /^$/ { exit }')"
[ -n "$subordenes" ] && ok || mal "torvesa --help lists no subcommands"
# A torvesa without "imprimir" reads "imprimir --help" as calcular's help (the
# default subcommand) and exits 0, so the list decides too.
if printf '%s\n' "$subordenes" | grep -qx imprimir && "$torvesa" imprimir --help >/dev/null 2>&1; then
    con_imprimir=1
else
    con_imprimir=0
fi

probar_manual() {
    local html="$1" idioma_manual="$2" nombre
    nombre="$(basename "$html")"
    local dir="$tmp/ejemplos-$idioma_manual"
    mkdir -p "$dir"
    cp "$fixturas"/* "$dir"/
    idioma "$idioma_manual"
    local lista="$tmp/lista-$idioma_manual"
    ejemplos "$html" >"$lista"
    local ordenes
    ordenes="$(grep -c $'^C\t' "$lista")"
    [ "$ordenes" -gt 0 ] && ok || mal "$nombre: no examples found"

    # Each subcommand has an example ("calcular" is also the command without a name).
    for s in $subordenes; do
        if grep -qE $'^C\ttorvesa '"$s"'( |$)' "$lista" ||
           { [ "$s" = calcular ] && grep -qE $'^C\ttorvesa --' "$lista"; }; then ok; else mal "$nombre: no example of torvesa $s"; fi
    done
    grep -qE $'^C\ttorvesa imprimir ' "$lista" && ok || mal "$nombre: no example of torvesa imprimir"

    local orden="" saltar=0 tipo texto
    while IFS=$'\t' read -r tipo texto; do
        if [ "$tipo" = C ]; then
            orden="$texto"
            saltar=0
            if [[ "$orden" == "torvesa imprimir "* ]] && [ "$con_imprimir" -eq 0 ]; then
                echo "SKIP ($nombre): '$orden' - this torvesa has no imprimir subcommand yet"
                saltar=1
                continue
            fi
            (cd "$dir" && PATH="$bin:$PATH" bash -o pipefail -c "$orden") >"$tmp/salida" 2>&1
            rc=$?
            [ "$rc" -eq 0 ] && ok || mal "$nombre: '$orden' exited with $rc ($(head -c 400 "$tmp/salida"))"
        elif [ "$saltar" -eq 0 ]; then
            if [ -z "$orden" ]; then mal "$nombre: output line before any command: $texto"; continue; fi
            grep -qF -- "$texto" "$tmp/salida" && ok || mal "$nombre: '$orden' did not print '$texto' ($(head -c 600 "$tmp/salida"))"
        fi
    done <"$lista"
}

probar_manual "$es_html" 1
probar_manual "$en_html" 2

echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
