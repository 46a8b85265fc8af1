#!/usr/bin/env bash
# Installs the Debian packages Tallivo needs (when missing) and builds it into ./build.
# With --packages-only it stops after the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-charts-dev libqt6opengl6-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools qt6-svg-dev libqt6svg6 qt6-gtk-platformtheme qt6-translations-l10n
  libcanberra-dev zlib1g-dev fonts-liberation2 fonts-dejavu-core xvfb xauth x11-utils imagemagick poppler-utils
  python3-pyatspi at-spi2-core dbus-x11
  cups cups-client cups-daemon cups-filters libcups2-dev
  librsvg2-bin shared-mime-info desktop-file-utils appstream libxml2-utils dpkg-dev lintian)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ "${1:-}" = "--packages-only" ] && exit 0

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIVO_WERROR=ON
cmake --build build -j"$(nproc)"
