#!/usr/bin/env bash
# Makes docs/kiv-term.png, the README's picture of kiv-term: kiv-term in braille in an 80 x 24
# tmux pane, the pane captured and drawn with ImageMagick, a character a cell of 10 x 20 pixels
# in DejaVu Sans (which has the braille patterns), light on dark as in a terminal.
#   scripts/term-picture.sh [build folder]
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath docs)/kiv-term.png
export LC_ALL=C.UTF-8
work=$(mktemp -d)
tm() { tmux -S "$work/socket" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null; rm -rf "$work"' EXIT
shown() { tm capture-pane -p -t picture; }
# Until the pane shows something, other than $1, that stays the same for 0.2 s (up to 20 s).
drawn() {
    local last now
    last=$(shown)
    for _ in $(seq 100); do
        sleep 0.2
        now=$(shown)
        [ "$now" = "$last" ] && [ "$now" != "$1" ] && [ -n "${now//[[:space:]]/}" ] && return
        last=$now
    done
    echo "$0: kiv-term drew nothing in the pane" >&2
    exit 1
}
tm new-session -d -s picture -x 80 -y 24 "cd '$work' && '$build/kiv-term'; sleep 60"
drawn ""
first=$(shown)
tm send-keys -t picture Right Right Down Down Down
drawn "$first"
shown >"$work/screen.txt"
draw=""
row=0
while IFS= read -r line; do
    for ((col = 0; col < ${#line}; ++col)); do
        c=${line:col:1}
        [ "$c" = " " ] || draw+="text $((col * 10)),$((row * 20 + 15)) '$c' "
    done
    row=$((row + 1))
done <"$work/screen.txt"
convert -size 800x480 xc:'#1c1f1b' -fill '#d8dccb' -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
    -pointsize 17 -draw "$draw" "$out"
echo "wrote $out"
