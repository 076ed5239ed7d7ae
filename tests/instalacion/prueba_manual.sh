#!/usr/bin/env bash
# The manual the build wrote: a PDF that opens, a page for each window, and the
# titles of the main sections in both languages.
# Usage: prueba_manual.sh PATH_TO_ayudaTORVESAPLUS.pdf
set -u
pdf="$1"
pasadas=0
fallos=0
ok() { pasadas=$((pasadas + 1)); }
mal() { fallos=$((fallos + 1)); echo "FAIL: $*"; }

info="$(pdfinfo "$pdf" 2>&1)" && ok || mal "pdfinfo cannot open $pdf: $info"
paginas="$(printf '%s\n' "$info" | sed -n 's/^Pages: *//p')"
# Thirteen chapters a language, each on a page of its own, and the title pages.
[ "${paginas:-0}" -ge 28 ] && ok || mal "only ${paginas:-0} pages"
# Ligatures (fi, fl) come out as one character: read them as their letters.
texto="$(pdftotext -layout "$pdf" - 2>/dev/null | sed "s/ﬁ/fi/g; s/ﬂ/fl/g")"
for titulo in "TORVESAPLUS — Manual de usuario" "La ventana principal" "Los filtros" "Reducciones y garantías" \
              "El escrutador" "Garantías y premios" "Histórico de sorteos" "Impresión" "Draw history" "Printing" \
              "La ventana de proceso" "Bases y ficheros de apuestas" "La línea de órdenes" \
              "TORVESAPLUS — User manual" "The main window" "The filters" "Reductions and guarantees" \
              "The process window" "Bases and bet files" "The command line"; do
    printf '%s' "$texto" | grep -qF -- "$titulo" && ok || mal "title '$titulo' not in the manual"
done
# Spanish first.
es="$(printf '%s\n' "$texto" | grep -nF "Manual de usuario" | head -n 1 | cut -d: -f1)"
en="$(printf '%s\n' "$texto" | grep -nF "User manual" | head -n 1 | cut -d: -f1)"
[ -n "$es" ] && [ -n "$en" ] && [ "$es" -lt "$en" ] && ok || mal "the Spanish part does not come first"
echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
