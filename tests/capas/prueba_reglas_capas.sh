#!/usr/bin/env bash
# The layer check itself: on a small tree that breaks each rule once it names every breach and
# fails; on the same tree without the breaches it passes. Keeps the check from going blind.
set -uo pipefail
comprobar="${1:?usage: prueba_reglas_capas.sh COMPROBAR_INCLUSIONES [QT_INCLUDE_DIR ...]}"
shift
raiz="$(mktemp -d)"
trap 'rm -rf "$raiz"' EXIT
mkdir -p "$raiz/src/motor" "$raiz/src/nucleo/impresion" "$raiz/cli"
printf '#include <vector>\n#include "motor/calculo.h"\n' > "$raiz/src/motor/a.cpp"
printf '#include <QPrinter>\n#include <QPrinterInfo>\n#include "nucleo/Mensaje.h"\n' > "$raiz/src/nucleo/impresion/b.cpp"
printf '#include <QGuiApplication>\n#include "nucleo/Mensaje.h"\n' > "$raiz/cli/main.cpp"
printf 'target_link_libraries(torvesa PRIVATE nucleo)\n' > "$raiz/cli/CMakeLists.txt"
fallos=0
if ! salida=$(bash "$comprobar" "$raiz/src" "$@"); then
    echo "a clean tree was refused:"; echo "$salida"; fallos=1
fi

printf '#include "ventanas/impresion/SalidaImpresion.h"\n' >> "$raiz/cli/imprimir.cpp"
printf '#include <QApplication>\n' >> "$raiz/cli/main.cpp"
printf 'target_link_libraries(torvesa\n  PRIVATE ventanas)\n' >> "$raiz/cli/CMakeLists.txt"
printf '#include <QPrintDialog>\n#include "ventanas/comun/CajaMensaje.h"\n' >> "$raiz/src/nucleo/impresion/b.cpp"
printf '#include <QString>\n' >> "$raiz/src/motor/a.cpp"
salida=$(bash "$comprobar" "$raiz/src" "$@")
rc=$?
if [ "$rc" -ne 1 ]; then echo "a tree with breaches passed (status $rc)"; fallos=1; fi
for regla in "cli: ventanas" "cli: widgets" "cli: enlaza ventanas" "nucleo: ventanas" "nucleo: widgets" "motor: cabecera Qt"; do
    grep -qF "$regla:" <<<"$salida" || { echo "rule not reported: $regla"; fallos=1; }
done
grep -qE '<QPrinter(Info)?>' <<<"$salida" && { echo "the printer classes were refused in nucleo"; fallos=1; }
[ "$fallos" -eq 0 ] && echo "reglas de capas comprobadas"
exit "$fallos"
