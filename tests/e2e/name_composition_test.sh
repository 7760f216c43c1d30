#!/usr/bin/env bash
# Types a name through a real input method (IBus with Anthy) into the real
# game's window on a virtual X display of its own. GAME opens the window on
# the high-score hall asking for a name; this turns the input method on, composes
# "かんじ" and checks that it is drawn underlined after the caret, converts it
# with Space (which must neither type a blank nor confirm the name) and
# checks the converted clause is marked, commits it with Enter, composes once
# more and quits with X while composing, which must end the game at once
# with the hall's file untouched. Screenshots go to SHOT_FOLDER when given.
#
# Usage: name_composition_test.sh GAME [SHOT_FOLDER]
set -euo pipefail

# IBus talks over a session bus of its own.
if [ -z "${NAGITAMA_OWN_BUS:-}" ]; then
  NAGITAMA_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

game=$(realpath "$1")
source "$(dirname "$0")/virtual_display.sh"
shots=${2:+$(realpath "$2")}

fail() {
  echo "FAIL: $*" >&2
  [ -n "$shots" ] && [ -f "$work/screen.png" ] && cp "$work/screen.png" "$shots/failed.png"
  exit 1
}

# A home of its own: IBus and Anthy keep their settings and their address there.
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_CACHE_HOME=$work/.cache
start_virtual_display 800 600
unset XMODIFIERS GTK_IM_MODULE QT_IM_MODULE SDL_IM_MODULE

# Anthy's engine is a Python program of Debian's, which needs Debian's Python.
PATH=/usr/bin:/bin:$PATH ibus-daemon --panel=disable --config=/usr/libexec/ibus-memconf >"$work/ibus.log" 2>&1 &
pids+=($!)
# Setting the engine answers failure even when it has set it.
engine_is_anthy() {
  ibus engine anthy || true
  [ "$(ibus engine)" = anthy ]
}
eventually 30 engine_is_anthy || fail "IBus did not start Anthy: $(cat "$work/ibus.log")"

# A high-score hall whose file must outlive the X that ends the entry.
printf '"A","B","C","D","E","0","0","0","0","0","99/01/01","99/01/01","99/01/01","99/01/01","99/01/01"\r\n' \
  >"$work/high.nmx"
cp "$work/high.nmx" "$work/high.before"

(cd "$work" && exec "$game" 2>"$work/stderr") &
game_pid=$!
pids+=("$game_pid")
eventually xdotool search --onlyvisible --pid "$game_pid" || fail "the game's window did not appear"
window=$(xdotool search --onlyvisible --pid "$game_pid" | head -n 1)
geometry=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")

shoot() { import -window root "$work/screen.png"; }
keep_shot() { [ -z "$shots" ] || cp "$work/screen.png" "$shots/$1.png"; }
# How many pixels of a stretch of one pixel row of the client area have a colour.
count_in_row() { # y x-from x-to colour
  convert "$work/screen.png" -crop "$(($3 - $2))x1+$((left + $2))+$((top + $1))" +repage \
    -alpha off -fuzz 30% -fill red -opaque "$4" -fill black +opaque red -fill white -opaque red \
    -format "%[fx:round(mean*w)]" info:
}

# The high-score hall's name box lies on the row being named, 64 + 32 * row
# from the page's inside, one pixel in from the window's edge; under it the
# page is black. Its last rows inside are white while it is shown.
box_row=
find_name_box() {
  shoot
  local format= row
  for row in 0 1 2 3 4; do
    for x in 30 60 100; do format+="%[pixel:p{$((left + x)),$((top + 65 + 32 * row + 17))}] "; done
    format+=";"
  done
  IFS=";" read -r -a rows <<<"$(convert "$work/screen.png" -format "$format" info:)"
  for row in 0 1 2 3 4; do
    if [ "${rows[row]}" = "srgb(255,255,255) srgb(255,255,255) srgb(255,255,255) " ]; then
      box_row=$row
      return 0
    fi
  done
  return 1
}

eventually find_name_box || fail "the window shows no name box"
box_top=$((65 + 32 * box_row)) text_left=27
text_top=$((box_top + 3)) underline=$((box_top + 16))

# The input method on (Anthy starts in Latin), then a word composed in kana.
xdotool key ctrl+j
sleep 0.3
for key in k a n j i; do xdotool key "$key"; sleep 0.1; done
# かんじ is three full-width characters, 13 pixels each, drawn from the text's left.
underlined() { shoot && [ "$(count_in_row $underline $text_left $((text_left + 39)) black)" -ge 36 ]; }
eventually underlined || fail "the composition is not underlined"
keep_shot composing
[ "$(count_in_row $underline $((text_left + 41)) 100 black)" -eq 0 ] || fail "the underline runs on past the composition"

# Space converts: the clause being converted shows in reverse, and the name is not confirmed.
xdotool key space
reversed() { shoot && [ "$(count_in_row $((text_top + 1)) $text_left $((text_left + 26)) black)" -ge 16 ]; }
eventually reversed || fail "the converted clause is not marked"
sleep 0.5
find_name_box || fail "Space while composing confirmed the name"
keep_shot converting

# Enter commits: the text stays, its underline goes.
xdotool key Return
committed() { shoot && [ "$(count_in_row $underline $text_left $((text_left + 26)) black)" -le 4 ]; }
eventually committed || fail "the committed text is still underlined"
find_name_box || fail "Enter confirmed the name"
keep_shot committed

# Composing again, X ends the game at once and the hall keeps its file.
xdotool key a
sleep 0.3
xdotool key x
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "X while composing did not end the game"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/stderr")"
cmp -s "$work/high.nmx" "$work/high.before" || fail "high.nmx changed"
echo "1 passed, 0 failed"
