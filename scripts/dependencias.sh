#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

paquetes=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  libcli11-dev qt6-translations-l10n qt6-charts-dev
  poppler-utils cups printer-driver-cups-pdf desktop-file-utils
  dpkg-dev file
  libcups2-dev qt6-pdf-dev
)

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done

if [ ${#faltan[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${faltan[*]}"
if [ "$(id -u)" -eq 0 ]; then
  como=()
elif command -v sudo >/dev/null 2>&1; then
  como=(sudo)
else
  echo "These packages are missing and this user is not root (and there is no sudo): ${faltan[*]}" >&2
  exit 1
fi
"${como[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${como[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
