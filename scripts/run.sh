#!/usr/bin/env bash
# Installs what is missing, builds Tallix and starts the calculator on this machine's display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tallix is built, but this machine has no graphical display to show its window on." >&2
    echo "To see it anyway, run ./scripts/screenshots.sh: it starts the calculator on a virtual" \
        "screen (Xvfb) and saves pictures of both windows as docs/calculator.png and" \
        "docs/farewell.png; or run it under xvfb-run: xvfb-run -a build/app/tallix" >&2
    exit 1
fi
exec "${TALLIX_BUILD_DIR:-$root/build}/app/tallix"
