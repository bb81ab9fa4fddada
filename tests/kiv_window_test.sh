#!/usr/bin/env bash
# kiv in a real window under Xvfb: it shows the screen at 2x, the Menu key opens the menu bar,
# Escape closes it and a second Escape ends the program with the banner. Exit 77: skipped.
set -u
kiv=$1
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'kill $xpid $kpid 2>/dev/null; rm -rf "$work"' EXIT
display=""
for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1400x500x24 -nolisten tcp >/dev/null 2>&1 &
    xpid=$!
    sleep 0.5
    if kill -0 $xpid 2>/dev/null; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "skipped: no Xvfb display"; exit 77; }
export DISPLAY=$display
cd "$work"
"$kiv" >out.txt 2>err.txt &
kpid=$!
window=""
for _ in $(seq 50); do
    window=$(xdotool search --name '^Kivarra$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window"; cat err.txt; exit 1; }
sleep 0.5
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = "1280x400" ] || { echo "FAIL: window is $geometry, not 1280x400"; exit 1; }
shot() { import -window "$window" "$1"; }
mean() { convert "$1" -crop "$2" -colorspace gray -format '%[fx:mean]' info:; }
shot main.png
xdotool key --window "$window" Menu
sleep 0.5
shot menu.png
xdotool key --window "$window" Escape
sleep 0.3
shot closed.png
# The frame's top rows are ink (dark); with the bar open the row below the frame turns to the
# bar's highlighted title band, which is dark too, where the main screen shows the banner row.
[ "$(mean main.png 1280x4+0+0)" \< "0.3" ] || { echo "FAIL: no dark frame at the top"; exit 1; }
bar=$(mean menu.png 200x30+4+4); before=$(mean main.png 200x30+4+4)
[ "$bar" \< "$before" ] || { echo "FAIL: the menu bar did not open ($before -> $bar)"; exit 1; }
[ "$(convert main.png closed.png -metric AE -compare -format '%[distortion]' info: 2>/dev/null)" = "0" ] ||
    { echo "FAIL: the screen differs after the menu closed"; exit 1; }
xdotool key --window "$window" Escape
for _ in $(seq 50); do kill -0 $kpid 2>/dev/null || break; sleep 0.1; done
if kill -0 $kpid 2>/dev/null; then echo "FAIL: kiv did not end"; exit 1; fi
wait $kpid; status=$?
[ $status -eq 0 ] || { echo "FAIL: exit status $status"; cat err.txt; exit 1; }
[ "$(wc -l <out.txt)" -eq 2 ] || { echo "FAIL: banner"; cat out.txt; exit 1; }
echo "kiv window test passed"
