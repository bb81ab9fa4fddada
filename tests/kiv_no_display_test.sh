#!/usr/bin/env bash
# kiv where no window can be opened (no display): only the fatal line, exit status 1, at once.
set -u
kiv=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$kiv" >out.txt 2>err.txt
status=$?
[ $status -eq 1 ] || { echo "FAIL: exit status $status"; cat err.txt; exit 1; }
grep -qx "Fatal error: KIV only runs on an HP100/200LX Palmtop" err.txt ||
    { echo "FAIL: no fatal line"; cat err.txt; exit 1; }
[ ! -s out.txt ] || { echo "FAIL: output on stdout"; cat out.txt; exit 1; }
[ ! -e KIV.CFG ] || { echo "FAIL: KIV.CFG was written"; exit 1; }
echo "kiv without a display test passed"
