#!/usr/bin/env bash
# Runs every test function of every test program on its own, two at a time; prints the ones that fail.
# Usage: tools/run_alone.sh [build-dir] [program-name-pattern]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
pattern=${2:-_test_}
export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/offscreen-screen.json"
list=$(mktemp)
for prog in "$build"/bin/*; do
  case "$(basename "$prog")" in *"$pattern"*) ;; *) continue ;; esac
  [ -x "$prog" ] || continue
  "$prog" -functions 2>/dev/null | sed 's/()$//' | while read -r fn; do
    [ -n "$fn" ] && echo "$prog $fn"
  done
done > "$list"
echo "$(wc -l < "$list") test functions" >&2
fails=$(xargs -P 2 -L 1 sh -c 'timeout 300 "$0" "$1" >/dev/null 2>&1 || echo "FAIL $(basename "$0") $1"' < "$list")
rm -f "$list"
if [ -n "$fails" ]; then
  echo "$fails"
  exit 1
fi
echo "every function passed alone" >&2
