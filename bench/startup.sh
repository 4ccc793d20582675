#!/usr/bin/env bash
# Start-up benchmark: Tallix against the floor, a bare Qt Widgets program with 30 push buttons and
# 2 line edits built with the same Qt. Both run alternately on one Xvfb screen without a window
# manager, after one discarded warm-up each. For every run: exec to the first non-blank frame of
# the top-level window (and the CPU time the program used until then, which a busy machine
# disturbs less); PSS, private dirty memory and the libraries loaded 2 s after the window maps;
# and the median time from an XTest key press to the changed frame. Prints medians with min-max
# and the ratios tallix / floor. The floor runs a second time with the two fonts of the calculator's
# template ("floor+fonts"), which shows how much of the difference those fonts make.
# Usage: bench/startup.sh [ROUNDS] [KEY_PRESSES]   (default 9 rounds, 10 presses per run)
# TALLIX=path/to/tallix measures another build of the program against the same floor.
# A benchmark, not a test: it fails only when something cannot run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALLIX_BUILD_DIR:-$root/build}
rounds=${1:-9}
presses=${2:-10}

if [ ! -f "$build/build.ninja" ]; then
    "$root/scripts/build.sh" >/dev/null
fi
cmake --build "$build" --target tallix tallix_floor tallix_startup_probe >/dev/null
# A file just written holds dirty pages until they reach the disk, and they would count as the
# program's own private memory.
sync
probe=$build/bench/tallix_startup_probe
programs=(tallix floor floor+fonts)

screen_log=$(mktemp)
results=$(mktemp)
displayfd=$(mktemp -u)
mkfifo "$displayfd"
# -br: a plain black root, so that a window nothing has been drawn on yet reads as blank.
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -noreset 3>"$displayfd" 2>"$screen_log" &
xvfb=$!
cleanup() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -f "$displayfd" "$screen_log" "$results"
}
trap cleanup EXIT
read -r -t 30 number <"$displayfd" || { cat "$screen_log" >&2; exit 1; }
export DISPLAY=":$number"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

run() {
    case $1 in
        tallix) "$probe" "$presses" "${TALLIX:-$build/app/tallix}" ;;
        floor) "$probe" "$presses" "$build/bench/tallix_floor" ;;
        floor+fonts) "$probe" "$presses" "$build/bench/tallix_floor" --template-fonts ;;
    esac
}

for program in "${programs[@]}"; do
    run "$program" >/dev/null
done
# The order turns every round, so that no program always runs on the heels of the same other.
for ((round = 1; round <= rounds; ++round)); do
    shift=$((round % ${#programs[@]}))
    order=("${programs[@]:shift}" "${programs[@]:0:shift}")
    for program in "${order[@]}"; do
        figures=$(run "$program")
        echo "$program $figures" >>"$results"
    done
done

python3 - "$results" "$rounds" "$presses" <<'PYTHON'
import statistics, sys

rows = [line.split() for line in open(sys.argv[1])]
figures = {}
for program, *values in rows:
    figures.setdefault(program, []).append([float(v) for v in values])
columns = [("first paint ms", 0, 1), ("CPU to paint ms", 1, 1), ("PSS MB", 2, 1024),
           ("private dirty MB", 3, 1024), ("key->display ms", 4, 1), ("libraries", 5, 1)]

def median(program, column, scale):
    return statistics.median(run[column] / scale for run in figures[program])

print(f"{sys.argv[2]} rounds after a warm-up, {sys.argv[3]} key presses per run; "
      "median (min-max)")
print(f"{'program':20}" + "".join(f"{name:>22}" for name, _, _ in columns))
for program in ("tallix", "floor", "floor+fonts"):
    cells = []
    for _, column, scale in columns:
        values = [run[column] / scale for run in figures[program]]
        cells.append(f"{statistics.median(values):.1f} ({min(values):.1f}-{max(values):.1f})")
    print(f"{program:20}" + "".join(f"{cell:>22}" for cell in cells))
for floor in ("floor", "floor+fonts"):
    print(f"{'tallix / ' + floor:20}" + "".join(
        f"{median('tallix', column, scale) / median(floor, column, scale):>21.2f}x"
        for _, column, scale in columns))
PYTHON
