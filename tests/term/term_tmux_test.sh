#!/usr/bin/env bash
# kiv-term under tmux, as a person sees it: in braille and block characters the main screen, a
# window and the menu bar are kiv-headless's screenshots reduced to the pane (read back from
# capture-pane); a resize redraws at the new size; and after every way out (Escape, the fatal
# path, SIGINT, SIGTERM, SIGHUP, the pane closed) the terminal is as it was. Exit 77: skipped.
#   term_tmux_test.sh KIV_TERM KIV_HEADLESS KIV_TERM_DOTS
set -u
term=$(realpath "$1") headless=$(realpath "$2") dots=$(realpath "$3")
source "$(dirname "$0")/../../scripts/need-tools.sh"
need tmux
export LC_ALL=C.UTF-8
work=$(mktemp -d "${TMPDIR:-/tmp}/kiv-tmux-XXXXXX")
tm() { tmux -S "$work/tmux.socket" -f /dev/null "$@"; }
trap 'tm kill-server 2>/dev/null; [ -n "${KIV_KEEP_RUNS:-}" ] || rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
# Bounded waits: up to thirty seconds, on a loaded machine, for what a person would wait a
# moment for.
until_true() { for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done; return 1; }

"$headless" --shots "$work" --keys "@shot main F4 @shot window Esc A-F10 @shot menu Esc S-F1 @shot about Esc Esc" \
    >/dev/null || fail "kiv-headless"

# A pane that runs kiv-term in folder $1 with options $2, then records how it ended and keeps
# the pane open for the checks. The pane's shell outlives a Ctrl+C (a trap, which kiv-term does
# not inherit, rather than an ignored signal, which it would).
start() {  # name, cols, rows, kiv-term options
    local name=$1 cols=$2 rows=$3 options=${4:-}
    mkdir -p "$work/$name"
    tm new-session -d -s "$name" -x "$cols" -y "$rows" \
        "trap true INT; cd '$work/$name' && stty -g >before && sh -c 'echo \$\$ >pid; exec \"\$0\" \"\$@\"' '$term' $options; echo status=\$? >status; stty -g >after; exec sleep 600"
    tm set-option -t "$name" window-size manual
    until_true test -s "$work/$name/pid" || fail "$name: no pane"
}
capture() { tm capture-pane -p -t "$1" >"$work/$1/screen.txt"; }
shows() {  # name, mode, cols, rows, screenshot
    capture "$1" && "$dots" "$2" "$3" "$4" "$work/$5.pbm" "$work/$1/screen.txt" >"$work/$1/dots.txt"
}
expect_picture() {  # name, mode, cols, rows, screenshot
    until_true shows "$@" || fail "$1: $5 at $3x$4 in $2: $(cat "$work/$1/dots.txt")"
}
ended() { test -s "$work/$1/status" && test -s "$work/$1/after"; }
flags() {
    tm display -p -t "$1" '#{alternate_on} #{cursor_flag} #{mouse_any_flag} #{mouse_sgr_flag} #{keypad_cursor_flag} #{keypad_flag}'
}
pane_restored() { [ "$(flags "$1")" = "0 1 0 0 0 0" ]; }
# The terminal as it was: the same tty modes, the normal screen, the cursor shown, no mouse
# reporting, the keypad in normal mode; and what the program said last is on that screen.
expect_restored() {  # name, exit status, text on the screen
    local name=$1 status=$2 text=$3
    until_true ended "$name" || fail "$name: kiv-term did not end"
    grep -qx "status=$status" "$work/$name/status" || fail "$name: $(cat "$work/$name/status"), not $status"
    cmp -s "$work/$name/before" "$work/$name/after" || fail "$name: tty modes not restored"
    pane_restored "$name" || fail "$name: pane modes (alternate cursor mouse sgr keypad) $(flags "$name")"
    capture "$name"
    [ -z "$text" ] || grep -qF -- "$text" "$work/$name/screen.txt" || fail "$name: no '$text' on the screen"
}

for mode in braille blocks; do
    start "$mode" 80 24 "--mode $mode"
    expect_picture "$mode" "$mode" 80 24 main
    tm send-keys -t "$mode" F4
    expect_picture "$mode" "$mode" 80 24 window
    tm send-keys -t "$mode" Escape
    expect_picture "$mode" "$mode" 80 24 main
    for key in M-F10 F12 M-m; do  # Alt+F10 and the Menu key's stand-ins
        tm send-keys -t "$mode" "$key"
        expect_picture "$mode" "$mode" 80 24 menu
        tm send-keys -t "$mode" Escape
        expect_picture "$mode" "$mode" 80 24 main
    done
    tm send-keys -t "$mode" S-F1
    expect_picture "$mode" "$mode" 80 24 about
    tm send-keys -t "$mode" Escape
    tm resize-window -t "$mode" -x 100 -y 30
    expect_picture "$mode" "$mode" 100 30 main
    tm resize-window -t "$mode" -x 60 -y 20
    expect_picture "$mode" "$mode" 60 20 main
    tm send-keys -t "$mode" Escape
    expect_restored "$mode" 0 "Thank you for using KIV."
done

# Asked, tmux answers the device attributes without sixels or kitty images: braille.
start auto 80 24
expect_picture auto braille 80 24 main
tm send-keys -t auto C-c
expect_restored auto 130 ""

start term 80 24
expect_picture term braille 80 24 main
# Idle, kiv-term sleeps in poll without a time limit (x86-64: system call 7, timeout -1).
idle() {
    local number _fds _count timeout _rest
    read -r number _fds _count timeout _rest <"/proc/$1/syscall" || return 1
    [ "$number" = 7 ] && [ "$timeout" = 0xffffffff ]
}
if [ "$(uname -m)" = x86_64 ]; then
    until_true idle "$(cat "$work/term/pid")" || fail "term: not asleep in poll: $(cat "/proc/$(cat "$work/term/pid")/syscall")"
fi
kill -TERM "$(cat "$work/term/pid")"
expect_restored term 143 ""

start hup 80 24
expect_picture hup braille 80 24 main
kill -HUP "$(cat "$work/hup/pid")"
expect_restored hup 129 ""

# The fatal path: a KIV.CFG past the memory budget ends the start-up with status 99.
mkdir -p "$work/fatal"
awk 'BEGIN { print "[Dlines]"; for (i = 0; i < 400000; i++) printf "KEY%07d=%d\n", i, i }' >"$work/fatal/KIV.CFG"
start fatal 80 24
expect_restored fatal 99 "Fatal error: PalMemFail: Out of memory !"

# The pane closed under it: kiv-term ends (SIGHUP) rather than waiting on a terminal gone.
start closed 80 24
expect_picture closed braille 80 24 main
pid=$(cat "$work/closed/pid")
tm kill-session -t closed
# Ended, or ended and not yet reaped: orphaned, it waits for an init that may never reap it.
ended_process() {
    ! kill -0 "$1" 2>/dev/null || [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)" = Z ]
}
until_true ended_process "$pid" || fail "closed: kiv-term still runs"
# Ctrl+Z from an interactive shell: the shell's screen and modes back while kiv-term is stopped,
# its picture again after fg.
mkdir -p "$work/stop"
tm new-session -d -s stop -x 80 -y 24 "cd '$work/stop' && exec bash --norc --noprofile -i"
tm send-keys -t stop "'$term' --mode braille" Enter
expect_picture stop braille 80 24 main
tm send-keys -t stop C-z
until_true pane_restored stop || fail "stop: pane modes while stopped $(flags stop)"
until_true sh -c "tmux -S '$work/tmux.socket' capture-pane -p -t stop | grep -q Stopped" ||
    fail "stop: the shell did not see kiv-term stop"
tm send-keys -t stop fg Enter
expect_picture stop braille 80 24 main
tm send-keys -t stop Escape
until_true sh -c "tmux -S '$work/tmux.socket' capture-pane -p -t stop | grep -q 'Thank you for using KIV.'" ||
    fail "stop: kiv-term did not end after fg"
pane_restored stop || fail "stop: pane modes at the end $(flags stop)"
echo "kiv-term tmux test passed"
