#!/usr/bin/env bash
# Instruction counts of whole kiv-headless runs under callgrind (stable on a busy machine):
# start-up to the first key wait, one main-screen key pass (also with the screen's text kept),
# and a window opened and closed.
# Usage: bench/callgrind.sh [build folder]
set -euo pipefail
build=${1:-build}
runner=$(realpath "$build/kiv-headless")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

count() {  # instructions of one run with the given key script
    valgrind --tool=callgrind --callgrind-out-file=cg.out "$runner" --keys "$1" >/dev/null 2>cg.log || true
    grep -E '^summary:|^totals:' cg.out | head -1 | awk '{print $2}'
}
repeat() { local out=""; for ((i = 0; i < $2; i++)); do out+="$1 "; done; echo "$out"; }

base=$(count "Esc")
keys=$(count "$(repeat Right 1000) Esc")
windows=$(count "$(repeat 'F1 Esc' 100) Esc")
echo "start-up to the first key, and shutdown: $base instructions"
echo "one main-screen key pass (Right): $(( (keys - base) / 1000 )) instructions"
echo "help window opened and closed, with its pass: $(( (windows - base) / 100 )) instructions"
# The same pass where the screen's text is kept, as for a reader (@text, the web page).
kept=$(count "@text t Esc")
keptKeys=$(count "@text t $(repeat Right 1000) Esc")
echo "one main-screen key pass with the screen's text kept: $(( (keptKeys - kept) / 1000 )) instructions"
