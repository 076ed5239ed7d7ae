#!/usr/bin/env bash
# The Debian package: built by CPack from the build folder, it holds the
# program, the command line, the manual, the menu entry and the icon, and
# declares its run-time dependencies; the menu entry passes desktop-file-validate.
# Usage: prueba_paquete.sh BUILD_DIR
set -u
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
pasadas=0
fallos=0
ok() { pasadas=$((pasadas + 1)); }
mal() { fallos=$((fallos + 1)); echo "FAIL: $*"; }

if ! (cd "$tmp" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1); then
    mal "cpack failed: $(tail -n 20 "$tmp/cpack.log")"
fi
deb="$(ls "$tmp"/torvesaplus_*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] && ok || { mal "no torvesaplus_*.deb"; echo "$pasadas passed, $fallos failed"; exit 1; }

contenido="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/torvesaplus ./usr/bin/torvesa ./usr/share/torvesaplus/ayudaTORVESAPLUS.pdf \
         ./usr/share/applications/torvesaplus.desktop ./usr/share/icons/hicolor/scalable/apps/torvesaplus.svg; do
    printf '%s\n' "$contenido" | grep -qF " $f" && ok || mal "$f not in the package"
done
control="$(dpkg-deb -f "$deb" Package Version Depends)"
for d in "Package: torvesaplus" libqt6widgets6 libqt6network6 qt6-qpa-plugins qt6-translations-l10n libqt6pdfwidgets6 libcups2; do
    printf '%s\n' "$control" | grep -qF -- "$d" && ok || mal "control lacks $d: $control"
done
dpkg-deb -x "$deb" "$tmp/raiz"
desktop-file-validate "$tmp/raiz/usr/share/applications/torvesaplus.desktop" && ok || mal "desktop-file-validate"
grep -q '^Name\[es\]=\|^GenericName\[es\]=' "$tmp/raiz/usr/share/applications/torvesaplus.desktop" && ok || mal "no Spanish name"
# The packed command line runs from its place.
"$tmp/raiz/usr/bin/torvesa" --numeros 1,2,3,4,5 --estrellas 1,2 >"$tmp/out" 2>/dev/null && ok || mal "packed torvesa does not run"
[ "$(cat "$tmp/out")" = "01 02 03 04 05 01 02" ] && ok || mal "packed torvesa wrote $(cat "$tmp/out")"
echo "$pasadas passed, $fallos failed"
[ "$fallos" -eq 0 ]
