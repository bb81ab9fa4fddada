#!/usr/bin/env bash
# kiv in a real window under Xvfb: it shows the screen at 2x, the Menu key opens the menu bar,
# Escape closes it; no GL library is mapped; a typed digit and a click on a cell move the cursor
# alike, at 2x and in a larger window where the screen stands centred; the wheel moves in a
# list; the right button is the Menu key; a second Escape ends the program with the banner, its
# HOME left empty. Away from X, on SDL's window surface (its offscreen driver), kiv starts
# without GL too. Exit 77: skipped.
set -u
kiv=$(realpath "$1")
source "$(dirname "$0")/../scripts/xvfb.sh"
source "$(dirname "$0")/../scripts/need-tools.sh"
need Xvfb xdotool import convert
work=$(mktemp -d)
xpid="" kpid="" opid=""
trap 'kill $xpid $kpid $opid 2>/dev/null; rm -rf "$work"' EXIT
# Bounded waits: up to twenty seconds, on a loaded machine, for what takes a moment.
until_true() { for _ in $(seq 400); do "$@" && return 0; sleep 0.05; done; return 1; }
# The time kiv and the X server have each run and waited to run.
run_times() { awk '{print $1, $2}' "/proc/$kpid/schedstat" "/proc/$xpid/schedstat"; }
# Until neither has run nor waited to run for 0.2 s (up to 20 s): kiv has drawn what the last
# input asked for, and the server has taken it, however busy the machine is.
settle() {
    local last now quiet=0
    last=$(run_times 2>/dev/null) || return
    for _ in $(seq 400); do
        sleep 0.05
        now=$(run_times 2>/dev/null) || return
        if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
        [ $quiet -ge 4 ] && return
        last=$now
    done
}
start_xvfb "$work" 1400x700x24 || { echo "skipped: no Xvfb display"; exit 77; }
until_true xdotool getdisplaygeometry >/dev/null 2>&1 ||
    { echo "FAIL: the display does not answer"; exit 1; }
cd "$work"
mkdir home
env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME="$work/home" "$kiv" >out.txt 2>err.txt &
kpid=$!
found() {
    window=$(xdotool search --onlyvisible --name '^Kivarra$' 2>/dev/null | head -1)
    [ -n "$window" ]
}
until_true found || { echo "FAIL: no window"; cat err.txt; exit 1; }
settle
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = "1280x400" ] || { echo "FAIL: window is $geometry, not 1280x400"; exit 1; }
shot() { timeout 20 import -window "$window" "$1"; }
mean() { convert "$1" -crop "$2" -colorspace gray -format '%[fx:mean]' info:; }
same() {
    [ "$(convert "$1" "$2" -metric AE -compare -format '%[distortion]' info: 2>/dev/null)" = "0" ]
}
fail() { echo "FAIL: $*"; exit 1; }

shot main.png
xdotool key --window "$window" Menu
settle; shot menu.png
xdotool key --window "$window" Escape
settle; shot closed.png
# The frame's top rows are ink (dark); with the bar open the row below the frame turns to the
# bar's highlighted title band, which is dark too, where the main screen shows the banner row.
[ "$(mean main.png 1280x4+0+0)" \< "0.3" ] || { echo "FAIL: no dark frame at the top"; exit 1; }
bar=$(mean menu.png 200x30+4+4); before=$(mean main.png 200x30+4+4)
[ "$bar" \< "$before" ] || { echo "FAIL: the menu bar did not open ($before -> $bar)"; exit 1; }
[ "$(convert main.png closed.png -metric AE -compare -format '%[distortion]' info: 2>/dev/null)" = "0" ] ||
    { echo "FAIL: the screen differs after the menu closed"; exit 1; }
# The window is drawn without GPU or GL libraries (nor the shader compiler behind them).
gl=$(grep -E "$gl_libraries" "/proc/$kpid/maps")
[ -z "$gl" ] || fail "GL libraries mapped: $gl"

# He: the key 9, or a press on its cell (screen pixel 575,15; at 2x, window pixel 1150,30).
xdotool windowfocus --sync "$window"
xdotool key 9; settle; shot nine.png
same main.png nine.png && fail "the key 9 did not move the cursor"
xdotool key 7; settle; shot seven.png
same main.png seven.png || fail "the key 7 did not bring the cursor back to H"
xdotool mousemove --window "$window" 1150 30 click 1; settle; shot pressed.png
same nine.png pressed.png || fail "a press on He is not the key 9"
xdotool mousemove --window "$window" 130 30 click 1; settle; shot back.png
same main.png back.png || fail "a press on H did not bring the cursor back"

# A larger window: the screen at the largest whole scale that fits (2x), centred on a dark border;
# presses are mapped through the same scale and centring.
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1400 660; settle; shot big.png
convert big.png -crop 1280x400+60+130 +repage centred.png
same main.png centred.png || fail "the screen is not centred at 2x in a 1400 x 660 window"
[ "$(mean big.png 1400x130+0+0)" \< "0.1" ] || fail "no dark border above the screen"
xdotool mousemove --window "$window" 20 20 click 1; settle; shot border.png
same big.png border.png || fail "a press on the border did something"
xdotool mousemove --window "$window" $((60 + 1150)) $((130 + 30)) click 1
settle; shot bigpressed.png
convert bigpressed.png -crop 1280x400+60+130 +repage bigpressed.png
same nine.png bigpressed.png || fail "a press on He in the larger window is not the key 9"
xdotool key 7; settle

# A press on the Config label (screen pixel 548,195) is F9; the wheel moves in its pick list as
# Down and Up do.
xdotool mousemove --window "$window" $((60 + 1096)) $((130 + 390)) click 1; settle; shot list.png
same big.png list.png && fail "a press on the Config label did nothing"
xdotool key Escape; settle
xdotool key F9; settle; shot keyed.png
same list.png keyed.png || fail "a press on the Config label is not F9"
xdotool click 5; settle; shot wheeled.png
same list.png wheeled.png && fail "the wheel did not move in the pick list"
xdotool key Up; settle; shot up.png
same list.png up.png || fail "Up after a wheel step down is not where the list started"
xdotool key Escape; settle

# The right button is the Menu key: the menu bar, and About in it, without a keyboard.
xdotool key Menu; settle; shot bigmenu.png
same big.png bigmenu.png && fail "the Menu key did not open the menu bar"
xdotool key Escape; settle
xdotool mousemove --window "$window" 700 300 click 3; settle; shot rightmenu.png
same bigmenu.png rightmenu.png || fail "the right button is not the Menu key"
xdotool key Escape; settle

xdotool key --window "$window" Escape
gone() { ! kill -0 "$1" 2>/dev/null; }
until_true gone $kpid || { echo "FAIL: kiv did not end"; exit 1; }
wait $kpid; status=$?
[ $status -eq 0 ] || { echo "FAIL: exit status $status"; cat err.txt; exit 1; }
[ "$(wc -l <out.txt)" -eq 2 ] || { echo "FAIL: banner"; cat out.txt; exit 1; }
written=$(find home -mindepth 1)
[ -z "$written" ] || fail "kiv wrote under its HOME: $written"

# Away from X the picture goes into SDL's window surface: SDL's offscreen driver, asked for by
# name, takes that path; kiv draws its first screen and waits for a key, without GL.
SDL_VIDEODRIVER=offscreen "$kiv" >/dev/null 2>offscreen.txt &
opid=$!
sleep 1  # SDL polls for events on this driver: kiv is never idle to wait for
kill -0 $opid 2>/dev/null ||
    { cat offscreen.txt; fail "kiv on the window surface did not stay up"; }
grep -qE "$gl_libraries" "/proc/$opid/maps" && fail "GL mapped on the window surface"
kill $opid
echo "kiv window test passed"
