#!/usr/bin/env bash
# Plays the real game in a real window on a virtual X display of its own,
# bare or under the openbox window manager: checks the window, its frame and
# its captions, leaves the title with a click, moves the coin pointer with
# the keypad and quits with X. Bare, it also starts a copy of the game that
# has no pictures beside it.
#
# Usage: game_window_test.sh GAME bare|openbox
set -euo pipefail

game=$(realpath "$1")
source "$(dirname "$0")/virtual_display.sh"
mode=$2
assets=$(dirname "$game")/assets

fail() {
  echo "FAIL ($mode): $*" >&2
  exit 1
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

screen_width=1024 screen_height=768
start_virtual_display $screen_width $screen_height

case $mode in
  bare) ;;
  openbox)
    # A home of its own, so that no configuration of the machine's user counts.
    HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    eventually window_manager_runs || fail "openbox did not start"
    ;;
  *) fail "no such mode: $mode" ;;
esac

# Starts a game binary in the scratch folder; sets `window` to its window.
start_game() {
  (cd "$work" && exec "$1" 2>>"$work/stderr") &
  game_pid=$!
  pids+=("$game_pid")
  eventually xdotool search --onlyvisible --pid "$game_pid" || fail "the window of $1 did not appear"
  window=$(xdotool search --onlyvisible --pid "$game_pid" | head -n 1)
}

start_game "$game"

[[ $(xprop -id "$window" _NET_WM_NAME) == *'"ナギタマ２"'* ]] || fail "caption is $(xprop -id "$window" _NET_WM_NAME)"
# What a window manager reading only WM_NAME shows, decoded as such a one does.
wm_name=$(LC_ALL=C.UTF-8 xprop -id "$window" WM_NAME)
[ "$wm_name" = 'WM_NAME(COMPOUND_TEXT) = "ナギタマ２"' ] || fail "the old-style caption is $wm_name"

geometry=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$width x $height" = "296 x 258" ] || fail "client area is $width x $height"

# The frame's left, right, top and bottom, none without a window manager.
frame=(0 0 0 0)
if [ "$mode" = openbox ]; then
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
  read -r -a frame <<<"$(sed -n 's/.*= *//p' <<<"$extents" | tr -d ',')"
  [ ${#frame[@]} -eq 4 ] && [ "${frame[2]}" -gt 0 ] || fail "openbox put no frame around the window: $extents"
fi
outer_width=$((width + frame[0] + frame[1])) outer_height=$((height + frame[2] + frame[3]))
frame_left=$((left - frame[0])) frame_top=$((top - frame[2]))
centred="$(((screen_width - outer_width) / 2)),$(((screen_height - outer_height) / 2))"
[ "$frame_left,$frame_top" = "$centred" ] ||
  fail "the frame of $outer_width x $outer_height at $frame_left,$frame_top is not centred at $centred"

[[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon (32 x 32)"* ]] || fail "the window has no 32 x 32 icon"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
[[ $hints == *"minimum size: 296 by 258"* && $hints == *"maximum size: 296 by 258"* ]] ||
  fail "the window can be resized: $hints"
# Move, minimise and close; a border, a title with its menu and a minimise box.
motif=$(xprop -id "$window" _MOTIF_WM_HINTS)
[[ $motif == *"= 0x3, 0x2c, 0x3a,"* ]] || fail "the window manager is offered more than minimise and close: $motif"
if [ "$mode" = openbox ]; then
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions == *_NET_WM_ACTION_MINIMIZE* && $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "allowed: $actions"
  [[ $actions != *MAXIMIZE* && $actions != *RESIZE* ]] || fail "the window can be maximised: $actions"
fi

# The colour of a pixel of the client area on screen, and of a picture file.
shoot() { import -window root "$work/screen.png"; }
screen_pixel() {
  shoot
  convert "$work/screen.png" -format "%[pixel:p{$((left + $1)),$((top + $2))}]" info:
}
picture_pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
# How many pixels of a 20 x 20 square of the client area differ from a picture.
square_differs_from() {
  shoot
  convert "$work/screen.png" -crop "20x20+$((left + $1))+$((top + $2))" +repage "$work/square.png"
  compare -metric AE "$work/square.png" "$3" null: 2>&1 || true
}

[ "$(screen_pixel 5 150)" = "$(picture_pixel "$work/screen.png" 0 0)" ] ||
  fail "the title screen does not cover the table"
felt=$(picture_pixel "$assets/Form1.bmp" 5 150)

table_uncovered() { [ "$(screen_pixel 5 150)" = "$felt" ]; }
xdotool mousemove --sync $((left + 150)) $((top + 120)) click 1
eventually table_uncovered || fail "the table is not uncovered: $(screen_pixel 5 150) is not $felt"

# With NumLock off the keypad's 4 is Left: the coin pointer moves from the 1 coin to the 10 coin.
coin_pointer_at() { [ "$(square_differs_from "$1" 228 "$assets/Image17.bmp")" = 0 ]; }
coin_pointer_at 202 || fail "the coin pointer is not under the 1 coin"
xdotool key KP_Left
eventually coin_pointer_at 170 || fail "the keypad's Left did not move the coin pointer"

xdotool key x
status=0
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
eventually game_ended || fail "X did not end the game"
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
! grep -q "no picture" "$work/stderr" || fail "the game missed pictures: $(cat "$work/stderr")"

if [ "$mode" = bare ]; then
  # A copy without its assets/ says once where it looked for its pictures.
  mkdir "$work/copy"
  cp "$game" "$work/copy/"
  : >"$work/stderr"
  start_game "$work/copy/$(basename "$game")"
  eventually grep -q "no picture" "$work/stderr" || fail "a game without its pictures said nothing"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  [ "$(grep -c "" "$work/stderr")" -eq 1 ] || fail "more than one line on missing pictures: $(cat "$work/stderr")"
  grep -q " $work/copy/assets;" "$work/stderr" || fail "the line names no folder $work/copy/assets: $(cat "$work/stderr")"
fi
echo "1 passed, 0 failed"
