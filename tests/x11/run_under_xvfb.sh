#!/usr/bin/env bash
# Runs a test program on a private Xvfb display with the openbox window manager.
# usage: run_under_xvfb.sh [--screen WxH] PROGRAM [ARGUMENTS...]
set -u
screen=1280x1024
if [ "${1:-}" = "--screen" ]; then screen=$2; shift 2; fi
prog="$1"; shift
# Xvfb chooses a free display itself and writes its number to the pipe once
# it accepts clients: no guessing from lock files, no race with another run.
exec {fds}<> <(:)
Xvfb -displayfd "$fds" -screen 0 "${screen}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
number=""
read -r -t 30 number <&"$fds"
exec {fds}<&-
if [ -z "$number" ]; then
  echo "run_under_xvfb.sh: Xvfb did not start" >&2
  kill "$xvfb" 2>/dev/null
  exit 1
fi
display=":$number"
DISPLAY="$display" openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# Wait until the window manager has taken the screen (it announces itself on
# the root window); under load that can take seconds.
for _ in $(seq 200); do
  DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
sleep 0.2
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$prog" "$@"
rc=$?
kill "$wm" "$xvfb" 2>/dev/null
wait 2>/dev/null
exit $rc
