#!/usr/bin/env bash
# Plays the real game in a real window on a virtual X display of its own:
# checks the window, leaves the title with a click, and quits with X.
set -euo pipefail

game=$(realpath "$1")
assets=$(dirname "$game")/assets
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to five seconds for a command to succeed.
eventually() {
  for _ in $(seq 50); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "${display:-}" ] || fail "no free X display number"
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display SDL_VIDEODRIVER=x11
eventually xdpyinfo || fail "Xvfb did not start"

(cd "$work" && exec "$game") &
game_pid=$!
pids+=("$game_pid")
eventually xdotool search --onlyvisible --pid "$game_pid" || fail "the game window did not appear"
window=$(xdotool search --onlyvisible --pid "$game_pid" | head -n 1)

caption=$(xprop -id "$window" _NET_WM_NAME)
[[ $caption == *'"ナギタマ２"'* ]] || fail "caption is $caption"

geometry=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$width x $height" = "296 x 258" ] || fail "client area is $width x $height"
[ "$left,$top" = "$(((800 - 296) / 2)),$(((600 - 258) / 2))" ] || fail "window at $left,$top is not centred"
[[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon (32 x 32)"* ]] || fail "the window has no 32 x 32 icon"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
[[ $hints == *"minimum size: 296 by 258"* && $hints == *"maximum size: 296 by 258"* ]] ||
  fail "the window can be resized: $hints"

# The colour of a pixel of the client area on screen, and of a picture file.
screen_pixel() {
  import -window root "$work/screen.png"
  convert "$work/screen.png" -format "%[pixel:p{$((left + $1)),$((top + $2))}]" info:
}
picture_pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

[ "$(screen_pixel 5 150)" = "$(picture_pixel "$work/screen.png" 0 0)" ] ||
  fail "the title screen does not cover the table"
felt=$(picture_pixel "$assets/Form1.bmp" 5 150)

xdotool mousemove --sync $((left + 150)) $((top + 120)) click 1
eventually test "$(screen_pixel 5 150)" = "$felt" || fail "the table is not uncovered: $(screen_pixel 5 150) is not $felt"

xdotool key x
status=0
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "X did not end the game"
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "1 passed, 0 failed"
