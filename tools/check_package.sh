#!/usr/bin/env bash
# Makes the Debian package from a build folder into a temporary folder and checks it: the files it
# holds (and nothing of the tests or benches), a stripped program, its Depends, AppStream data that
# matches the menu entry, and lintian without errors. Exits 77, which ctest shows as skipped, when
# dpkg-deb or dpkg-shlibdeps is missing, or after the other checks passed when a validator is missing.
# Usage: tools/check_package.sh BUILD-DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev; do
  command -v "${tool%%:*}" >/dev/null || { echo "SKIPPED: ${tool%%:*} is not installed (Debian package ${tool#*:})"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$tmp/tallivo_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$tmp"; echo "FAIL: no $(basename "$deb")"; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
icons=/usr/share/icons/hicolor
mime=application-x-tallivo-vermoegensbuch
expected=(/usr/bin/tallivo /usr/share/tallivo/Tallivo.qch /usr/share/applications/tallivo.desktop
  /usr/share/mime/packages/tallivo.xml /usr/share/metainfo/de.kestrowe.Tallivo.metainfo.xml
  /usr/share/man/man1/tallivo.1.gz /usr/share/doc/tallivo/copyright /usr/share/doc/tallivo/changelog.gz
  $icons/scalable/apps/tallivo.svg $icons/scalable/mimetypes/$mime.svg)
for size in 16 32 48 64 128 256; do
  expected+=("$icons/${size}x$size/apps/tallivo.png" "$icons/${size}x$size/mimetypes/$mime.png")
done
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$files" || fail "missing $f"
done
stray=$(grep -v '/$' <<<"$files" | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$stray" ] || fail "unexpected files: $stray"
! grep -Eiq 'test|bench|tallivo-controls|\.a$|/include/' <<<"$files" || fail "test, bench or build files in the package"

dpkg-deb -x "$deb" "$tmp/root"
if readelf -S "$tmp/root/usr/bin/tallivo" | grep -q '\.symtab'; then fail "usr/bin/tallivo is not stripped"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6sql6-sqlite qt6-translations-l10n libsqlite3-0 libcups2; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done

skipped=()
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$tmp/root" || fail "appstreamcli validate-tree"
else
  skipped+=("appstreamcli (appstream)")
fi
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || fail "lintian reports errors"
else
  skipped+=("lintian (lintian)")
fi

[ $status -eq 0 ] || exit 1
if [ ${#skipped[@]} -gt 0 ]; then
  echo "SKIPPED: package contents and Depends are fine, not installed: ${skipped[*]}"
  exit 77
fi
echo "$(basename "$deb"): contents, Depends, AppStream and lintian fine"
