#!/usr/bin/env bash
# Fails when a view folder (or its tests) includes a header of another view folder, or a view library
# links another: views reach each other only through the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
views=(categories bookings reports evaluation)
status=0
for v in "${views[@]}"; do
  for other in "${views[@]}"; do
    [ "$v" = "$other" ] && continue
    for h in "$other"/*.h; do
      name=$(basename "$h")
      if grep -rlF "#include \"$name\"" "$v" "tests/$v" 2>/dev/null; then
        echo "$v includes $other/$name" >&2
        status=1
      fi
    done
    if grep -q "tallivo_$other" "$v/CMakeLists.txt"; then
      echo "$v/CMakeLists.txt links tallivo_$other" >&2
      status=1
    fi
  done
done
exit $status
