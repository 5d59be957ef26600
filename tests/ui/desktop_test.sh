#!/usr/bin/env bash
# The window as a user drives it, on a real X server with a window manager:
# the keyboard and the mouse through xdotool, the report file on disk.
#
#   1. 规范 → GB 50010-2010 from the right-click menu; V 150 and the general
#      check give its results and warning; 保存数据 writes the line with the
#      edition at its end.
#   2. A restart opens on the edition chosen last time.
#   3. --code gbj10-89 opens on the default edition for that run: the general
#      check gives 119.42 and the report line of the default edition, byte
#      for byte, and the choice kept for later runs stays as it was.
#
# Usage: desktop_test.sh PATH/TO/tovrane. Exits 77 (skipped) where Xvfb,
# openbox or xdotool are missing.
set -euo pipefail
program=${1:?usage: desktop_test.sh PATH/TO/tovrane}
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# Finds a visible window by its name, waiting for it at most 30 seconds.
find_window() {
  timeout 30 xdotool search --sync --onlyvisible --name "$1" ||
    { echo "FAILED: no window named $1"; exit 1; }
}

# Waits until a command succeeds, for at most 30 seconds.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 30))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      echo "FAILED: timed out waiting for $what"
      exit 1
    fi
    sleep 0.1
  done
}

# A display of our own: Xvfb picks a free number and tells it.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 display <&"$displayfd" || { echo "FAILED: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
wait_for "the window manager" xdotool search --class openbox

# The real X platform, whatever the other tests run on.
export QT_QPA_PLATFORM=xcb
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$HOME/Documents"
report="$HOME/Documents/Tovrane书.txt"

window=""
start() {
  "$program" "$@" >"$scratch/tovrane.log" 2>&1 &
  tovrane=$!
  pids+=("$tovrane")
  window=$(find_window '^Tovrane v')
  xdotool windowactivate --sync "$window"
}

# Closed as the user closes it, through the window manager; then waited for.
stop() {
  xdotool windowactivate --sync "$window" key alt+F4
  wait "$tovrane" || true
}

caption_ends_with() {
  [[ $(xdotool getwindowname "$window") == *"$1" ]]
}

expect_report() {
  local expected=$1
  wait_for "the report line" test -s "$report"
  if ! printf '%s' "$expected" | cmp -s - "$report"; then
    echo "FAILED: the report holds"
    od -c "$report"
    exit 1
  fi
  rm "$report"
}

# V 150 into vv (the focus at start), the general check, its warning answered,
# then 保存数据: by the keyboard order of the controls.
check_and_save() {
  xdotool type --window "$window" 150
  for _ in $(seq 13); do xdotool key Tab; done
  xdotool key space
  local box
  box=$(find_window '^注意$')
  xdotool windowactivate --sync "$box" key Return
  wait_for "the warning to close" bash -c "! xdotool search --onlyvisible --name '^注意$'"
  xdotool windowactivate --sync "$window"
  for _ in $(seq 5); do xdotool key Tab; done
  xdotool key space
}

# 1. The edition from the menu, on the window's background.
start
caption_ends_with "v2002.09.01    GBJ 10-89" || { echo "FAILED: the caption does not name GBJ 10-89"; exit 1; }
# A menu is one more visible window of the program's.
more_windows_than() { (($(xdotool search --onlyvisible --class tovrane | wc -l) > $1)); }
before=$(xdotool search --onlyvisible --class tovrane | wc -l)
xdotool mousemove --window "$window" 12 200 click 3
wait_for "the menu" more_windows_than "$before"
xdotool key Up Right
wait_for "the 规范 submenu" more_windows_than $((before + 1))
xdotool key Down Down Return
wait_for "the caption to name GB 50010-2010" caption_ends_with "    GB 50010-2010"
check_and_save
expect_report $'  150  210  20  240  350  35  102.55  0.2793  0.1257  GB50010-2010\r\n'
stop

# 2. A restart keeps the choice.
start
caption_ends_with "    GB 50010-2010" || { echo "FAILED: the choice was not kept"; exit 1; }
stop

# 3. --code for one run.
start --code gbj10-89
caption_ends_with "v2002.09.01    GBJ 10-89" || { echo "FAILED: --code gbj10-89 not taken"; exit 1; }
check_and_save
expect_report $'  150  210  20  240  350  35  119.42  0.2793  0.0952\r\n'
stop
grep -qx 'code=gb50010-2010' "$XDG_CONFIG_HOME/Praxen/Tovrane.conf" ||
  { echo "FAILED: --code changed the kept choice"; exit 1; }

echo "passed: the edition menu, the restart and --code"
