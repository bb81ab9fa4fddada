#!/usr/bin/env bash
# Builds the settings fuzz targets with clang and runs each for the given time.
#   fuzz/run.sh SECONDS [TARGET...]   targets: settings_read settings_roundtrip (default: both)
# The build goes to build-fuzz (or $KIV_FUZZ_BUILD); each target grows its own corpus there,
# seeded from fuzz/corpus/settings, and a failing input is kept in the build's artifacts/.
# Prints one line of figures per target and a closing count; exits 1 when any target failed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: $0 SECONDS [TARGET...]" >&2
    exit 2
fi
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(settings_read settings_roundtrip)
build=${KIV_FUZZ_BUILD:-build-fuzz}

# clang with its runtime libraries (libFuzzer and the sanitizers).
packages=(cmake make clang libclang-rt-dev)
scripts/install-missing.sh "${packages[@]}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DKIV_WITH_FUZZERS=ON -DKIV_WITH_SDL=OFF -DKIV_WITH_TERM=OFF \
    -DKIV_WITH_WEB=OFF -DKIV_WITH_TESTS=OFF -DKIV_WITH_GENERATORS=OFF -DKIV_WITH_BENCHMARKS=OFF \
    >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/kiv_fuzz_}"

failed=0
passed=0
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    log="$build/$target.log"
    mkdir -p "$corpus"
    status=0
    # Each input gets 10 s before it counts as a hang; the whole run a margin past its time.
    timeout $((seconds + 300)) "$build/fuzz/kiv_fuzz_$target" -max_total_time="$seconds" \
        -max_len=4096 -timeout=10 -rss_limit_mb=2048 -dict=fuzz/settings.dict \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        "$corpus" fuzz/corpus/settings >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    inputs=$(find "$corpus" -type f | wc -l)
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "$target: ${runs:-?} executions in $seconds s, 0 failures, corpus $inputs inputs"
    else
        failed=$((failed + 1))
        echo "$target: FAILED (status $status) after ${runs:-?} executions; log $log:" >&2
        grep -E "ERROR|check failed|PalMemFail|SUMMARY|Test unit written" "$log" >&2 || tail -30 "$log" >&2
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
