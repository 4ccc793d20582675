#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$@"
build=${TALLIX_BUILD_DIR:-$root/build}
ctest --test-dir "$build" --output-on-failure --timeout 300
