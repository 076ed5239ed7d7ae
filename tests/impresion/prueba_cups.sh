#!/usr/bin/env bash
# End to end through the system's print spooler: starts a private CUPS daemon
# (its own folders and socket under a temporary folder, nothing of the
# machine's own CUPS set-up is used or changed), adds a cups-pdf queue, lets
# the ticket window print three tickets (15 bets, "all", landscape) to that
# queue by name, and reads the PDF that comes out of the spooler back with
# poppler-utils: 3 pages, landscape, "Bol.: 2 de 3". Then `torvesa imprimir`
# prints the tickets of a bet file to the same queue (4 pages, "Bol.: 4 de 4").
# Then the queue rejects jobs (cupsreject): both printing windows and the
# command line must say so, with the reason, and no job may reach the queue;
# and a queue that accepts jobs but refuses the one sent (a spent quota) is a
# failure too.
# The daemon is stopped and the folder removed when the script ends, however it
# ends.
#
# Usage: prueba_cups.sh PRUEBA_IMPRESION_VENTANAS [TORVESA]
# Needs root (the cups-pdf backend runs as root) and Debian's cups,
# printer-driver-cups-pdf and poppler-utils (scripts/dependencias.sh); exits 77
# (skipped) when they are not there.
set -euo pipefail

prueba="${1:?usage: prueba_cups.sh PRUEBA_IMPRESION_VENTANAS [TORVESA]}"
torvesa="${2:-}"

saltar() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || saltar "the cups-pdf backend needs cupsd running as root"
for p in cupsd lpadmin lpstat cupsreject cupsaccept pdfinfo pdftotext; do
    command -v "$p" >/dev/null || saltar "$p is not installed"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || saltar "printer-driver-cups-pdf is not installed"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -f "$ppd" ] || saltar "$ppd is missing"

tmp="$(mktemp -d /tmp/torvesa-cups.XXXXXX)"
chmod 755 "$tmp"
pid=""
terminar() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap terminar EXIT

mkdir -p "$tmp/conf/ppd" "$tmp/spool/tmp" "$tmp/cache" "$tmp/state" "$tmp/log"
chgrp lp "$tmp/spool" "$tmp/spool/tmp" "$tmp/cache" 2>/dev/null || true
chmod 0710 "$tmp/spool"
chmod 1770 "$tmp/spool/tmp"
chmod 0770 "$tmp/cache"
socket="$tmp/cups.sock"

cat > "$tmp/conf/cups-files.conf" <<FIN
ServerRoot $tmp/conf
RequestRoot $tmp/spool
TempDir $tmp/spool/tmp
CacheDir $tmp/cache
StateDir $tmp/state
ErrorLog $tmp/log/error_log
AccessLog $tmp/log/access_log
PageLog $tmp/log/page_log
SystemGroup root
FileDevice No
FIN
cat > "$tmp/conf/cupsd.conf" <<FIN
Listen $socket
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
FIN

cupsd -f -c "$tmp/conf/cupsd.conf" -s "$tmp/conf/cups-files.conf" &
pid=$!
export CUPS_SERVER="$socket"
for _ in $(seq 1 100); do
    [ -S "$socket" ] && lpstat -r >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || { cat "$tmp/log/error_log" 2>/dev/null; echo "cupsd did not start"; exit 1; }
    sleep 0.1
done
lpstat -r

cola=TORVESA_PRUEBA_PDF
# The PDF reaches cups-pdf as PostScript; pdftocairo keeps the texts readable (the default
# renderer turns them into Type 3 glyphs that pdftotext cannot read back).
lpadmin -p "$cola" -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo
lpadmin -d "$cola"
lpstat -p "$cola"

# Where cups-pdf writes: the "Out" folder of its configuration, for this user.
salida="$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf | tail -1)"
[ -n "$salida" ] || salida='/var/spool/cups-pdf/${USER}'
usuario="$(id -un)"
casa="$(getent passwd "$usuario" | cut -d: -f6)"
salida="${salida//\$\{HOME\}/$casa}"
salida="${salida//\$\{USER\}/$usuario}"
mkdir -p "$salida"
marca="$tmp/marca"
touch "$marca"
sleep 1

# The window prints to the queue by name (offscreen, message boxes answered by the test).
TORVESA_COLA_CUPS="$cola" QT_QPA_PLATFORM=offscreen "$prueba" colaCups

# The spooler runs a job on its own: wait for cups-pdf's file newer than the mark.
esperar_pdf() {
    pdf=""
    for _ in $(seq 1 300); do
        pdf="$(find "$salida" -maxdepth 1 -name '*.pdf' -newer "$marca" -size +0 2>/dev/null | head -1)"
        if [ -n "$pdf" ] && [ -z "$(lpstat -o "$cola" 2>/dev/null)" ]; then break; fi
        sleep 0.2
    done
    if [ -z "$pdf" ]; then
        echo "no PDF came out of the spooler in $salida"
        lpstat -l -o "$cola" || true
        cat "$tmp/log/error_log" || true
        exit 1
    fi
    salidas+=("$pdf")
}
salidas=()
trap 'rm -f "${salidas[@]}"; terminar' EXIT
esperar_pdf
echo "spooler output: $pdf"
# TORVESA_CUPS_COPIA=file keeps a copy of what the spooler printed.
if [ -n "${TORVESA_CUPS_COPIA:-}" ]; then cp "$pdf" "$TORVESA_CUPS_COPIA"; fi

info="$(pdfinfo "$pdf")"
echo "$info" | grep -E '^(Pages|Page size|Page rot)'
paginas="$(echo "$info" | sed -n 's/^Pages:[[:space:]]*//p')"
[ "$paginas" = 3 ] || { echo "expected 3 pages, got $paginas"; exit 1; }
# Landscape: the page is wider than tall (size and rotation), or the spooler kept portrait
# sheets and turned the content a quarter: then the header's words run up the sheet.
read -r ancho alto < <(echo "$info" | sed -n 's/^Page size:[[:space:]]*\([0-9.]*\) x \([0-9.]*\).*/\1 \2/p')
giro="$(echo "$info" | sed -n 's/^Page rot:[[:space:]]*//p')"
giro="${giro:-0}"
if [ "$giro" = 90 ] || [ "$giro" = 270 ]; then read -r ancho alto <<< "$alto $ancho"; fi
caja="$(pdftotext -bbox -f 1 -l 1 "$pdf" - | grep -m1 '>Bol\.:<' || true)"
[ -n "$caja" ] || { echo "no \"Bol.:\" word on page 1"; exit 1; }
read -r x0 y0 x1 y1 < <(sed -E 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)".*/\1 \2 \3 \4/' <<< "$caja")
if ! awk -v a="$ancho" -v h="$alto" -v w="$(awk -v a="$x0" -v b="$x1" 'BEGIN{print b-a}')" \
        -v t="$(awk -v a="$y0" -v b="$y1" 'BEGIN{print b-a}')" 'BEGIN { exit !((a > h) != (t > w)) }'; then
    echo "expected landscape pages: page $ancho x $alto (rotation $giro), word box $x0 $y0 $x1 $y1"
    exit 1
fi
texto="$(pdftotext "$pdf" -)"
for t in "Bol.: 1 de 3" "Bol.: 2 de 3" "Bol.: 3 de 3" "cups.xml"; do
    grep -qF "$t" <<< "$texto" || { echo "missing \"$t\" in the printed PDF"; exit 1; }
done
echo "CUPS end to end: 3 landscape pages, ticket counters read back"

trabajos() { lpstat -W all -o "$cola" 2>/dev/null | wc -l; }
motivo="TORVESA fuera de servicio"
if [ -n "$torvesa" ]; then
    # The command line to the same queue: 16 bets, 4 tickets.
    for j in $(seq 1 16); do printf '%02d %02d %02d %02d %02d 01 02\n' "$j" $((j + 1)) $((j + 2)) $((j + 3)) $((j + 4)); done \
        > "$tmp/apuestas.txt"
    touch "$marca"
    sleep 1
    XDG_DATA_HOME="$tmp/datos" QT_QPA_PLATFORM=offscreen "$torvesa" imprimir --boletos --fichero "$tmp/apuestas.txt" --impresora "$cola" \
        --margen-superior 500 --margen-izquierdo 500 --orientacion horizontal
    esperar_pdf
    paginas="$(pdfinfo "$pdf" | sed -n 's/^Pages:[[:space:]]*//p')"
    [ "$paginas" = 4 ] || { echo "torvesa imprimir: expected 4 pages, got $paginas"; exit 1; }
    texto="$(pdftotext "$pdf" -)"
    for t in "Bol.: 1 de 4" "Bol.: 4 de 4" "apuestas.txt"; do
        grep -qF "$t" <<< "$texto" || { echo "torvesa imprimir: missing \"$t\" in the printed PDF"; exit 1; }
    done
    echo "torvesa imprimir through CUPS: 4 pages"
fi

# A queue that rejects jobs: a refusal, with the reason, and no job.
cupsreject -r "$motivo" "$cola"
antes="$(trabajos)"
TORVESA_COLA_CUPS_RECHAZA="$cola" TORVESA_MOTIVO_RECHAZO="$motivo" QT_QPA_PLATFORM=offscreen "$prueba" colaCupsQueRechaza
if [ -n "$torvesa" ]; then
    set +e
    error="$(XDG_DATA_HOME="$tmp/datos" QT_QPA_PLATFORM=offscreen "$torvesa" imprimir --informe --fichero "$tmp/apuestas.txt" --impresora "$cola" 2>&1 >/dev/null)"
    estado=$?
    set -e
    [ "$estado" = 1 ] || { echo "torvesa imprimir on a rejecting queue: exit $estado (expected 1)"; exit 1; }
    grep -qE 'AL IMPRIMIR|PRINTING FAILED' <<< "$error" && grep -qF "$motivo" <<< "$error" ||
        { echo "torvesa imprimir on a rejecting queue said: $error"; exit 1; }
fi
[ "$(trabajos)" = "$antes" ] || { echo "a job reached the rejecting queue"; lpstat -W all -o "$cola"; exit 1; }
echo "rejecting queue: refused with the reason in the windows and on the command line"

# A queue that accepts jobs but refuses this one when it comes (the user's quota is spent): the
# document made no job, and that is a failure too (said in the program's language, Spanish here).
cupsaccept "$cola"
lpadmin -p "$cola" -o job-k-limit=1 -o job-quota-period=86400
antes="$(trabajos)"
TORVESA_COLA_CUPS_RECHAZA="$cola" TORVESA_MOTIVO_RECHAZO="el sistema de impresi" QT_QPA_PLATFORM=offscreen "$prueba" colaCupsQueRechaza
[ "$(trabajos)" = "$antes" ] || { echo "a job went past the quota"; lpstat -W all -o "$cola"; exit 1; }
echo "queue over quota: the job that was not made is reported"
