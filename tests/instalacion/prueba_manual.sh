#!/usr/bin/env bash
# The manual the build wrote: a PDF that opens, Spanish first; every chapter
# title of both sources in the text and in the outline, each outline entry
# pointing at the page that shows its title; the contents' page numbers right;
# an index; every word and every picture inside its page; pictures at 200
# pixels an inch or more; the examples' lines whole (wrapped, never cut); code
# spans never broken over two lines; no line shown twice across a page break;
# a caption under every figure.
# Usage: prueba_manual.sh MANUAL.pdf manual_es.html manual_en.html
set -u
pdf="$1"
fuentes=("$2" "$3")
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
pasadas=0
fallos=0
ok() { pasadas=$((pasadas + 1)); }
mal() { fallos=$((fallos + 1)); echo "FAIL: $*"; }

info="$(pdfinfo "$pdf" 2>&1)" && ok || mal "pdfinfo cannot open $pdf: $info"
paginas="$(printf '%s\n' "$info" | sed -n 's/^Pages: *//p')"
# Ligatures (fi, fl) come out as one character: read them as their letters.
texto_de() { pdftotext -enc UTF-8 "$@" 2>/dev/null | sed "s/ﬁ/fi/g; s/ﬂ/fl/g"; }
texto="$(texto_de -layout "$pdf" -)"

# The titles (h1, h2) of a source, one a line, as plain text.
titulos() {
    tr '\n' ' ' <"$1" | grep -oE '<h[12][^>]*>[^<]*</h[12]>' | sed -E 's/<[^>]*>//g; s/&amp;/\&/g; s/^ +| +$//g'
}
for f in "${fuentes[@]}"; do
    [ "$(titulos "$f" | wc -l)" -ge 10 ] && ok || mal "$f: fewer than ten titles"
done
# The two languages have the same chapters.
[ "$(titulos "${fuentes[0]}" | wc -l)" -eq "$(titulos "${fuentes[1]}" | wc -l)" ] && ok ||
    mal "the sources have different numbers of titles"
# A few titles named here as well, so that a chapter dropped from a source is noticed.
for titulo in "TORVESAPLUS — Manual de usuario" "La ventana principal" "Los filtros" "Reducciones y garantías" \
              "El escrutador" "Garantías y premios" "Histórico de sorteos" "Impresión" "Draw history" "Printing" \
              "La ventana de proceso" "Bases y ficheros de apuestas" "La línea de órdenes" \
              "TORVESAPLUS — User manual" "The main window" "The filters" "Reductions and guarantees" \
              "The process window" "Bases and bet files" "The command line"; do
    printf '%s' "$texto" | grep -qF -- "$titulo" && ok || mal "title '$titulo' not in the manual"
done

# The outline: one entry per title of each source, on the page that shows the title.
pdftohtml -xml -i -stdout "$pdf" >"$tmp/xml" 2>/dev/null
texto_de "$pdf" - >"$tmp/paginas"   # pages end with a form feed
grep -oE '<item page="[0-9]+">[^<]*</item>' "$tmp/xml" | sed -E 's/<item page="([0-9]+)">(.*)<\/item>/\1\t\2/; s/&amp;/\&/g' >"$tmp/indice"
for f in "${fuentes[@]}"; do
    : >"$tmp/paginas_titulos"
    while IFS= read -r titulo; do
        pagina="$(awk -F'\t' -v t="$titulo" '$2 == t { print $1; exit }' "$tmp/indice")"
        if [ -z "$pagina" ]; then mal "no outline entry '$titulo'"; continue; fi
        ok
        echo "$pagina" >>"$tmp/paginas_titulos"
        awk -v RS='\f' -v p="$pagina" 'NR == p' "$tmp/paginas" | tr -s ' \n' ' ' | grep -qF -- "$titulo" && ok ||
            mal "outline entry '$titulo' points at page $pagina, which does not show it"
    done < <(titulos "$f")
    # Chapters follow one another on the page; they do not each take pages of their own.
    [ "$(sort -u "$tmp/paginas_titulos" | wc -l)" -lt "$(wc -l <"$tmp/paginas_titulos")" ] && ok ||
        mal "$f: every title starts a page of its own"
done

# Every word inside its page, and clear of the right-hand margin's outer half.
pdftotext -bbox "$pdf" "$tmp/cajas.html" 2>/dev/null
fuera="$(awk '
    /<page / { match($0, /width="[0-9.]+"/); w = substr($0, RSTART + 7, RLENGTH - 8) + 0
               match($0, /height="[0-9.]+"/); h = substr($0, RSTART + 8, RLENGTH - 9) + 0; p++ }
    /<word / {
        n = split($0, a, "\"")
        for (i = 1; i < n; i++) { if (a[i] ~ /xMin=$/) x0 = a[i+1]; if (a[i] ~ /yMin=$/) y0 = a[i+1]
                                  if (a[i] ~ /xMax=$/) x1 = a[i+1]; if (a[i] ~ /yMax=$/) y1 = a[i+1] }
        if (x0 < 0 || y0 < 0 || x1 > w - 26 || y1 > h) { print "page " p ": " $0; c++ }
    }
    END { exit c > 0 }' "$tmp/cajas.html")" && ok || mal "words outside their page: $(printf '%s\n' "$fuera" | head -n 5)"

# Every picture inside its page and clear of the margin as the words (its place from pdftohtml), at 200 ppi or more (pdfimages).
mkdir -p "$tmp/img"
pdftohtml -xml -zoom 1 -stdout "$pdf" "$tmp/img/p" >"$tmp/xmlimg" 2>/dev/null
fuera="$(awk '
    /<page / { match($0, /width="[0-9.]+"/); w = substr($0, RSTART + 7, RLENGTH - 8) + 0
               match($0, /height="[0-9.]+"/); h = substr($0, RSTART + 8, RLENGTH - 9) + 0; p++ }
    /<image / {
        match($0, /top="-?[0-9.]+"/); t = substr($0, RSTART + 5, RLENGTH - 6) + 0
        match($0, /left="-?[0-9.]+"/); l = substr($0, RSTART + 6, RLENGTH - 7) + 0
        match($0, /width="[0-9.]+"/); iw = substr($0, RSTART + 7, RLENGTH - 8) + 0
        match($0, /height="[0-9.]+"/); ih = substr($0, RSTART + 8, RLENGTH - 9) + 0
        n++
        if (t < 0 || l < 0 || l + iw > w - 26 || t + ih > h) { print "page " p ": " $0; c++ }
    }
    END { if (n == 0) { print "no pictures"; c++ } exit c > 0 }' "$tmp/xmlimg")" && ok || mal "pictures outside their page: $(printf '%s\n' "$fuera" | head -n 5)"
bajas="$(pdfimages -list "$pdf" | awk 'NR > 2 { n++; if ($13 < 200 || $14 < 200) print "page " $1 " image " $2 ": " $4 "x" $5 " at " $13 "x" $14 " ppi" }
                                     END { if (n == 0) print "no pictures" }')"
[ -z "$bajas" ] && ok || mal "pictures under 200 ppi: $bajas"

# Every line of every example is in the text whole (wrapped lines joined, blanks and the
# continuations of long commands aside).
printf '%s' "$texto" | tr -d ' \n\f\\' >"$tmp/seguido"
for f in "${fuentes[@]}"; do
    while IFS= read -r linea; do
        [ -n "$linea" ] || continue
        grep -qF -- "$(printf '%s' "$linea" | tr -d ' \\')" "$tmp/seguido" && ok || mal "example line cut or missing: $linea"
    done < <(awk '/<pre/ { d = 1 } d { l = $0; f = index(l, "</pre>") > 0; gsub(/<[^>]*>/, "", l)
                                        gsub(/&lt;/, "<", l); gsub(/&gt;/, ">", l); gsub(/&quot;/, "\"", l); gsub(/&amp;/, "\\&", l)
                                        print l; if (f) d = 0 }' "$f")
done

# Every code span of the sources on one line of the text (an option broken at its hyphen is copied wrong).
printf '%s\n' "$texto" | tr -s ' ' >"$tmp/lineas"
for f in "${fuentes[@]}"; do
    while IFS= read -r codigo; do
        [ -n "$codigo" ] || continue
        grep -qF -- "$codigo" "$tmp/lineas" && ok || mal "code span broken over two lines or missing: $codigo"
    done < <(tr '\n' ' ' <"$f" | grep -oE '<code>[^<]*</code>' | sed -E 's/<[^>]*>//g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' | tr -s ' ' | sort -u)
done

# No line shown twice across a page break: none of the last three lines of a page (its foot aside)
# is among the first three of the next.
repetidas="$(texto_de -layout "$pdf" - | awk -v RS='\f' '
    { n = split($0, l, "\n"); k = 0
      for (i = 1; i <= n; i++) { t = l[i]; gsub(/^ +| +$/, "", t); gsub(/ +/, " ", t)
                                 if (t != "" && t !~ /^TORVESAPLUS · [0-9]+ \/ [0-9]+$/) linea[++k] = t }
      if (NR > 1) for (i = 1; i <= 3 && i <= k; i++) for (j = 0; j < 3 && j < previas; j++)
                      if (length(linea[i]) >= 8 && linea[i] == cola[j]) print "pages " NR - 1 "/" NR ": " linea[i]
      previas = 0; for (j = 0; j < 3 && k - j >= 1; j++) cola[previas++] = linea[k - j] }')"
[ -z "$repetidas" ] && ok || mal "lines shown twice across a page break: $(printf '%s\n' "$repetidas" | head -n 5)"

# The contents: each chapter's line ends with the page that shows the chapter's title.
for f in "${fuentes[@]}"; do
    while IFS= read -r titulo; do
        pagina="$(grep -F -- "$titulo" "$tmp/lineas" | grep -m1 -oE ' [0-9]+$' | tr -d ' ')"
        if [ -z "$pagina" ]; then mal "no contents line for '$titulo'"; continue; fi
        awk -v RS='\f' -v p="$pagina" 'NR == p' "$tmp/paginas" | tr -s ' \n' ' ' | grep -qF -- "$titulo" && ok ||
            mal "the contents put '$titulo' on page $pagina, which does not show it"
    done < <(tr '\n' ' ' <"$f" | grep -oE '<h2[^>]*>[^<]*</h2>' | sed -E 's/<[^>]*>//g; s/&amp;/\&/g; s/^ +| +$//g')
done

# An index: its entries end with page numbers.
entradas="$(awk '/^ *(Índice alfabético|Index)$/ { d = 1 } d' "$tmp/lineas" | grep -cE '[^ ] [0-9]+(, [0-9]+)*$')"
[ "${entradas:-0}" -ge 60 ] && ok || mal "the index shows ${entradas:-0} entries with pages"
echo "index: $entradas entries"

# A caption under every figure of the sources.
for f in "${fuentes[@]}"; do
    sin="$(tr '\n' ' ' <"$f" | grep -oE '<p class="figura">[^/]*/p>( *<p class="[a-z]*")?' | grep -cv 'class="pie"$')"
    [ "$sin" -eq 0 ] && ok || mal "$f: $sin figures without a caption"
done

# Spanish first.
es="$(printf '%s\n' "$texto" | grep -nF "Manual de usuario" | head -n 1 | cut -d: -f1)"
en="$(printf '%s\n' "$texto" | grep -nF "User manual" | head -n 1 | cut -d: -f1)"
[ -n "$es" ] && [ -n "$en" ] && [ "$es" -lt "$en" ] && ok || mal "the Spanish part does not come first"
echo "manual: ${paginas:-?} pages"
echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
