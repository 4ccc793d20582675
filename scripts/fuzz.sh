#!/usr/bin/env bash
# Builds the engine's fuzz target with clang in its own folder (build-fuzz/, or
# TALLIX_FUZZ_BUILD_DIR) and runs libFuzzer on it for the given seconds (default 60), starting
# from the seed corpus in tests/fuzz/corpus, with the words of tests/fuzz/clipboard.dict. Fails
# on any finding and names the file that holds it. Further arguments go to cmake's configure
# step.
#
# What the fuzzer adds to the corpus stays in the build folder (corpus/), never in the
# repository, and the next run starts from it again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
build=${TALLIX_FUZZ_BUILD_DIR:-$root/build-fuzz}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTALLIX_FUZZ=ON "$@" >/dev/null
cmake --build "$build" --target tallix_engine_fuzz

corpus=$build/corpus
findings=$build/findings
mkdir -p "$corpus" "$findings"
cp "$root"/tests/fuzz/corpus/* "$corpus/"

status=0
"$build/tests/fuzz/tallix_engine_fuzz" -max_total_time="$seconds" -max_len=128 -timeout=10 -dict="$root/tests/fuzz/clipboard.dict" \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" || status=$?
if [ "$status" -ne 0 ]; then
    echo "The fuzzer found a fault (status $status); the input is in $findings/." >&2
    echo "Replay it with: $build/tests/fuzz/tallix_engine_fuzz <file>" >&2
    exit 1
fi
