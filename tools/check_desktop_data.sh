#!/usr/bin/env bash
# Validates one of the files a desktop reads from the package: desktop (menu entry), metainfo
# (AppStream) or mime (the book's file type). Exits 77, which ctest shows as skipped, when the
# validator is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
need() {
  command -v "$1" >/dev/null || { echo "SKIPPED: $1 is not installed (Debian package $2)"; exit 77; }
}
case "${1:-}" in
  desktop)
    need desktop-file-validate desktop-file-utils
    # It exits 0 on hints and warnings; any line it prints is a finding.
    out=$(desktop-file-validate resources/tallivo.desktop 2>&1) || { echo "$out"; exit 1; }
    [ -z "$out" ] || { echo "$out"; exit 1; }
    ;;
  metainfo)
    need appstreamcli appstream
    # Fails on errors and warnings; infos and pedantic notes are printed only.
    appstreamcli validate --no-net --explain resources/de.kestrowe.Tallivo.metainfo.xml
    ;;
  mime)
    need xmllint libxml2-utils
    need update-mime-database shared-mime-info
    xmllint --noout resources/tallivo.xml
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    mkdir "$tmp/packages"
    cp resources/tallivo.xml "$tmp/packages/"
    # update-mime-database exits 0 even on a broken rule; its complaints are the result.
    out=$(XDG_DATA_DIRS="$tmp" XDG_DATA_HOME="$tmp" update-mime-database "$tmp" 2>&1)
    if grep -Eiq 'error|failed|warning|unknown' <<<"$out"; then echo "$out"; exit 1; fi
    [ -s "$tmp/mime.cache" ] || { echo "no mime.cache written"; exit 1; }
    ;;
  *)
    echo "usage: $0 desktop|metainfo|mime" >&2
    exit 2
    ;;
esac
echo "$1: valid"
