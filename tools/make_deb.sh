#!/usr/bin/env bash
# Builds what the Debian package holds (not the tests) into ./build and makes
# tallivo_<version>_<arch>.deb in the given folder (default ./out).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-out}")
tools/setup.sh --packages-only
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIVO_WERROR=ON
cmake --build build -j"$(nproc)" --target tallivo tallivo_help tallivo_desktop_files
mkdir -p "$out"
(cd build && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"
ls "$out"/tallivo_*.deb
