#!/usr/bin/env bash
# The window path, measured under Xvfb in one run for kiv and for gperiodic (Debian's GTK
# periodic table), each started several times in turn:
#   - start to a painted window (window_probe: the program's start until its window is mapped
#     and its pixels are no longer one colour),
#   - CPU per key press: Right pressed through XTEST (xdotool) at 2x, the process's run time read
#     from /proc/PID/schedstat before and after,
#   - peak resident memory (VmHWM in /proc/PID/status) after the keys,
#   - the GL, GPU and shader-compiler libraries mapped (/proc/PID/maps),
#   - the files the program wrote under its HOME (a fresh folder).
# Usage: bench/window_bench.sh [build folder] [runs] [key presses]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
build=$(realpath "${1:-build}")
runs=${2:-5}
presses=${3:-200}
scripts/install-missing.sh gperiodic xdotool xvfb
probe=$build/bench/window_probe
[ -x "$probe" ] && [ -x "$build/kiv" ] ||
    { echo "build $build with kiv and bench/window_probe first" >&2; exit 2; }

work=$(mktemp -d)
xpid=""
trap 'kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb "$work" 1600x1000x24 -br || { echo "no Xvfb display" >&2; exit 1; }

ontime() {  # nanoseconds the process has run on a CPU
    awk '{print $1}' "/proc/$1/schedstat"
}

measure() {  # name title command...: one run, one line of figures
    local name=$1 title=$2; shift 2
    local home=$work/home-$name
    rm -rf "$home"; mkdir -p "$home"
    local line pid window
    line=$(cd "$home" && env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME="$home" \
        "$probe" "$title" "$@" 2>/dev/null) || { echo "$name: no window"; return; }
    read -r seconds pid window <<<"$line"
    sleep 1  # let start-up finish
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    local before after keys=()
    for ((i = 0; i < presses; i++)); do keys+=(Right); done
    before=$(ontime "$pid")
    xdotool key --delay 10 "${keys[@]}"
    sleep 1  # the last keys handled
    after=$(ontime "$pid")
    local hwm gl written
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    gl=$(grep -cE "$gl_libraries" "/proc/$pid/maps" || true)
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    written=$(find "$home" -type f | wc -l)
    awk -v n="$name" -v s="$seconds" -v cpu=$((after - before)) -v k="$presses" -v m="$hwm" \
        -v gl="$gl" -v w="$written" 'BEGIN {
        printf "%-10s start %.3f s  CPU/key %.3f ms  peak RSS %.1f MB  GL libraries %d",
               n, s, cpu / k / 1e6, m / 1024, gl
        printf "  files written %d\n", w }'
}

echo "Xvfb 1600x1000x24, $runs runs each, $presses Right presses a run, $(nproc) cores"
for ((run = 1; run <= runs; run++)); do
    measure kiv Kivarra "$build/kiv"
    measure gperiodic GPeriodic gperiodic
done
