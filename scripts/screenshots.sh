#!/usr/bin/env bash
# Draws the calculator and its farewell window on a virtual screen and saves them as
# docs/calculator.png and docs/farewell.png. Needs no display of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALLIX_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

screen_log=$(mktemp)
displayfd=$(mktemp -u)
mkfifo "$displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$displayfd" 2>"$screen_log" &
xvfb=$!
tallix=
cleanup() {
    [ -n "$tallix" ] && kill "$tallix" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -f "$displayfd" "$screen_log"
}
trap cleanup EXIT
read -r -t 30 number <"$displayfd" || { cat "$screen_log" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The window with this title, once it is on the screen and has been drawn.
window() {
    local id
    for _ in $(seq 100); do
        if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); then
            sleep 1
            echo "$id"
            return
        fi
        sleep 0.2
    done
    echo "no window \"$1\" appeared" >&2
    return 1
}

# The window's pixels, without the dates that would make every run a new file.
grab() {
    import -silent -strip -define png:exclude-chunks=date,time -window "$1" "$root/docs/$2.png"
}

"$build/app/tallix" &
tallix=$!
mkdir -p "$root/docs"
calculator=$(window Tallix)
grab "$calculator" calculator

"$build/tests/e2e/tallix_send_close" "$calculator"
farewell=$(window Good-bye)
grab "$farewell" farewell

"$build/tests/e2e/tallix_send_close" "$farewell"
wait "$tallix"
tallix=
echo "Saved docs/calculator.png and docs/farewell.png"
