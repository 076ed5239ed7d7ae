#!/usr/bin/env bash
# Checks the include direction of the three libraries under the given src folder and of the command
# line beside it (SRC_DIR/../cli):
#  - src/motor includes no Qt header and no project header outside motor/;
#  - src/nucleo includes no widgets header and nothing under ventanas/ (of Qt PrintSupport only the
#    printer classes QPrinter and QPrinterInfo, which need no widget);
#  - cli/ includes no widgets header and nothing under ventanas/, and its CMakeLists.txt does not
#    link the ventanas library (torvesa stands on motor + nucleo).
# Prints every offending line and exits 1 when there is one.
set -uo pipefail
src="${1:?usage: comprobar_inclusiones.sh SRC_DIR [QTWIDGETS_INCLUDE_DIR ...]}"
fallos=0

informar() {  # informar REGLA (reads grep -n lines on stdin)
    while IFS= read -r linea; do
        echo "$1: $linea"
        fallos=$((fallos + 1))
    done
}

# Project headers are included with quotes and name their library first.
informar "motor: fuera de motor" < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src/motor" \
    | grep -vE '#[[:space:]]*include[[:space:]]*"motor/')
informar "motor: cabecera Qt" < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|Qt)' "$src/motor")
informar "nucleo: ventanas" < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ventanas/' "$src/nucleo")
cli="$src/../cli"
if [ -d "$cli" ]; then
    informar "cli: ventanas" < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ventanas/' "$cli")
    # The libraries named in target_link_libraries (a call may span lines).
    informar "cli: enlaza ventanas" < <(tr '\n' ' ' < "$cli/CMakeLists.txt" | grep -oE 'target_link_libraries\([^)]*\)' \
        | grep -E '[[:space:](]ventanas([[:space:])]|$)' | sed "s|^|$cli/CMakeLists.txt: |")
fi
# Widgets headers: the module headers by name, and every class header the installed QtWidgets and
# QtPrintSupport folders hold (their folders are passed after SRC_DIR; without them, the module names).
clases=()
for carpeta in "${@:2}"; do
    [ -d "$carpeta" ] || continue
    case "$(basename "$carpeta")" in QtWidgets|QtPrintSupport) ;; *) continue ;; esac
    while IFS= read -r f; do clases+=("$f"); done < <(ls "$carpeta" | grep -E '^Q[A-Za-z0-9]+$' | grep -vxE 'QPrinter|QPrinterInfo')
done
patron='(QtWidgets|QtPrintSupport|QtCharts)(/|>)'
if [ ${#clases[@]} -gt 0 ]; then
    patron="$patron|($(IFS='|'; echo "${clases[*]}"))>"
fi
informar "nucleo: widgets" < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($patron)" "$src/nucleo")
[ -d "$cli" ] && informar "cli: widgets" < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($patron)" "$cli")

if [ "$fallos" -gt 0 ]; then
    echo "$fallos inclusion(es) contra el orden de las capas"
    exit 1
fi
echo "capas en orden"
