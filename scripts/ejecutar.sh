#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compilar.sh" --target torvesaplus
build="${TORVESA_BUILD:-$raiz/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "There is no display on this machine. Start the program inside a virtual one:"
  echo "  xvfb-run -a -s '-screen 0 1280x900x24' $build/torvesaplus"
  exit 1
fi
exec "$build/torvesaplus" "$@"
