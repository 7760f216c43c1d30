# Shared by the checks of the real window; sourced. Gives the caller `work`,
# a scratch folder, and `pids`, processes ended on exit with the folder
# removed; the caller provides `fail`.

work=$(realpath "$(mktemp -d)")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to twenty seconds, or the seconds given, for a command to succeed:
# a machine busy with the other tests in parallel can be slow to start a window.
eventually() {
  local tenths=200
  if [[ $1 =~ ^[0-9]+$ ]]; then
    tenths=$(($1 * 10))
    shift
  fi
  for _ in $(seq "$tenths"); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Starts Xvfb with a screen of WIDTH x HEIGHT and points DISPLAY and SDL at it.
start_virtual_display() {
  # Xvfb takes the first free display number itself and writes it down once it listens.
  Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  eventually grep -q . "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$(cat "$work/display") SDL_VIDEODRIVER=x11
}
