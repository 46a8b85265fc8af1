#!/usr/bin/env bash
# Installs what Tallivo needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/bin/tallivo "$@"
