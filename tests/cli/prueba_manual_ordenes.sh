#!/usr/bin/env bash
# The command-line examples of the manual, run as a reader would type them.
# Each <pre class="orden"> block of a manual holds commands ("$ torvesa ...")
# and, after each command, the whole of what it prints: its standard output,
# then its standard error. The printed lines must be those shown, in that
# order and no others, except that a line "..." stands for one or more lines
# left out. A command with nothing shown after it must print nothing. The
# commands of one language run in order in one empty scratch folder, so every
# file an example reads must be written by an earlier example; the program's
# language is the manual's. Every subcommand that `torvesa --help` lists must
# have an example in each manual.
# Usage: prueba_manual_ordenes.sh TORVESA manual_es.html manual_en.html
set -u
source "$(dirname "$0")/comun.sh" "$1"
es_html="$2"
en_html="$3"

bin="$tmp/bin"
mkdir -p "$bin"
ln -s "$(cd "$(dirname "$torvesa")" && pwd)/$(basename "$torvesa")" "$bin/torvesa"
# Qt's notice about a missing runtime folder is no output of the examples.
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# The examples of an HTML file, one per line: "C<TAB>command", "E<TAB>expected line"
# or "F<TAB>" at the end of each block. A command that ends with a here-document
# (<<'WORD') takes the lines up to WORD, joined with \001 for newlines.
ejemplos() {
    awk '
        /<pre class="orden">/ { dentro = 1 }
        dentro {
            linea = $0
            fin = index(linea, "</pre>") > 0
            gsub(/<[^>]*>/, "", linea)
            gsub(/&lt;/, "<", linea); gsub(/&gt;/, ">", linea); gsub(/&quot;/, "\"", linea); gsub(/&amp;/, "\\&", linea)
            sub(/[ \t\r]+$/, "", linea)
            if (hasta != "") {
                orden = orden "\001" linea
                if (linea == hasta) { print "C\t" orden; hasta = "" }
            } else if (linea ~ /^\$ /) {
                orden = substr(linea, 3)
                if (match(orden, /<<.[A-Z]+.$/)) { hasta = substr(orden, RSTART + 3, RLENGTH - 4) }
                else print "C\t" orden
            } else if (linea != "") print "E\t" linea
            if (fin) { dentro = 0; print "F\t" }
        }' "$1"
}

# coincide EXPECTED ACTUAL: the lines of ACTUAL are those of EXPECTED, in order, where a line
# "..." of EXPECTED matches one or more lines. Blanks at the ends of lines, and blank lines, do
# not count.
# On a mismatch, prints the first line where they part.
coincide() {
    awk '
        { sub(/[ \t\r]+$/, "") }
        $0 == "" { next }
        FILENAME == ARGV[1] { e[++ne] = $0; next }
        { a[++na] = $0 }
        END {
            ne += 0; na += 0
            # m[i, j]: the first i expected lines match the first j actual lines.
            m[0, 0] = 1
            for (i = 1; i <= ne; i++)
                for (j = 0; j <= na; j++) {
                    if (e[i] == "...") v = j > 0 && (m[i - 1, j - 1] || m[i, j - 1])
                    else v = j > 0 && m[i - 1, j - 1] && e[i] == a[j]
                    m[i, j] = v
                }
            if (m[ne, na]) exit 0
            # Where they part: the longest matched prefix of the output.
            best = 0
            for (i = 0; i <= ne; i++) for (j = 0; j <= na; j++) if (m[i, j] && j >= best) { best = j; bi = i }
            printf "after %d matching lines, expected \"%s\", got \"%s\"", best, (bi < ne ? e[bi + 1] : "(end)"),
                   (best < na ? a[best + 1] : "(end)")
            exit 1
        }' "$1" "$2"
}

# The matcher itself, on a few cases.
printf '%s\n' a ... d >"$tmp/e"
printf '%s\n' a b c d >"$tmp/a"; coincide "$tmp/e" "$tmp/a" >/dev/null && ok || mal "'...' does not stand for two lines"
printf '%s\n' a d >"$tmp/a"; coincide "$tmp/e" "$tmp/a" >/dev/null && mal "'...' stands for no line" || ok
printf '%s\n' a b d x >"$tmp/a"; coincide "$tmp/e" "$tmp/a" >/dev/null && mal "a line after the last expected one passes" || ok
printf '%s\n' b a d >"$tmp/a"; coincide "$tmp/e" "$tmp/a" >/dev/null && mal "lines out of order pass" || ok
: >"$tmp/e"; : >"$tmp/a"; coincide "$tmp/e" "$tmp/a" >/dev/null && ok || mal "nothing expected, nothing printed fails"
echo x >"$tmp/a"; coincide "$tmp/e" "$tmp/a" >/dev/null && mal "a line printed where nothing is shown passes" || ok

# The subcommands `torvesa --help` lists.
subordenes="$("$torvesa" --help | awk '/^Subcommands:/ { s = 1; next } s && /^  [a-z]/ { print $1 } s && /^$/ { exit }')"
[ -n "$subordenes" ] && ok || mal "torvesa --help lists no subcommands"

probar_manual() {
    local html="$1" idioma_manual="$2" nombre
    nombre="$(basename "$html")"
    local dir="$tmp/ejemplos-$idioma_manual"
    mkdir -p "$dir"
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

    # Runs the pending command and compares what it printed with the lines shown after it.
    local orden="" esperado="$tmp/esperado"
    comprobar() {
        [ -n "$orden" ] || return 0
        (cd "$dir" && PATH="$bin:$PATH" bash -o pipefail -c "$orden") >"$tmp/salida" 2>"$tmp/errores"
        local rc=$?
        [ "$rc" -eq 0 ] && ok || mal "$nombre: '$orden' exited with $rc ($(head -c 400 "$tmp/errores"))"
        cat "$tmp/salida" "$tmp/errores" >"$tmp/todo"
        local diferencia
        diferencia="$(coincide "$esperado" "$tmp/todo")" && ok ||
            mal "$nombre: '$orden' printed other lines than shown: $diferencia"
        orden=""
    }
    local tipo texto
    while IFS=$'\t' read -r tipo texto; do
        case "$tipo" in
            C) comprobar; orden="${texto//$'\001'/$'\n'}"; : >"$esperado" ;;
            E) if [ -z "$orden" ]; then mal "$nombre: output line before any command: $texto"
               else printf '%s\n' "$texto" >>"$esperado"; fi ;;
            F) comprobar ;;
        esac
    done <"$lista"
}

probar_manual "$es_html" 1
probar_manual "$en_html" 2

echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
