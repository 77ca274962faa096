#!/usr/bin/env bash
# Runs a test program on a private Xvfb display with the openbox window manager.
set -u
prog="$1"; shift
for d in $(seq 90 130); do
  [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ] || { display=":$d"; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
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
