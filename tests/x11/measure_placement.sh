#!/usr/bin/env bash
# Counts how often the program's module windows open with their frame centred
# on the screen: fresh program runs on a private Xvfb with openbox, each
# opening the module windows one after another from the start window's menu
# (the first opening of the run, then later ones), idle or with the X server
# kept busy by other clients. Not a test: a measurement for the notes.
# usage: measure_placement.sh ZENOVAL [RUNS] [WxH] [idle|busy]
# Needs xdotool, xwininfo, xprop and setxkbmap.
set -u
zenoval=$1
runs=${2:-20}
screen=${3:-1280x1024}
load=${4:-idle}
# Menu key and title of each module window, opened in this order in every run.
# (The simulation windows ask for start values as they open; the tests of
# test_placement.cpp place them and their dialogs.)
keys=(alt+i alt+udiaeresis alt+o alt+i alt+udiaeresis alt+o)
titles=("Binomialverteilung" "Von der Binomialverteilung zur Normalverteilung" "Normalverteilung"
        "Binomialverteilung" "Von der Binomialverteilung zur Normalverteilung" "Normalverteilung")
first_ok=0 first_all=0 later_ok=0 later_all=0
for run in $(seq "$runs"); do
  exec {fds}<> <(:)
  Xvfb -displayfd "$fds" -screen 0 "${screen}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 30 number <&"$fds"
  exec {fds}<&-
  export DISPLAY=":$number"
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done
  # A German keymap, as the menu keys are meant: on the server's US map
  # xdotool types Ü through a keycode it remaps for the moment, and the
  # program may see the key before the new map (about 1 in 8 presses lost).
  setxkbmap de 2>/dev/null || true
  busy=()
  if [ "$load" = busy ]; then
    for _ in 1 2 3; do
      (while :; do xwininfo -root -tree >/dev/null 2>&1; xprop -root >/dev/null 2>&1; done) &
      busy+=($!)
    done
  fi
  QT_QPA_PLATFORM=xcb "$zenoval" >/dev/null 2>&1 &
  app=$!
  start=$(xdotool search --sync --onlyvisible --name '^Zenoval$' 2>/dev/null | head -1)
  sleep 0.5
  for i in "${!keys[@]}"; do
    xdotool windowactivate --sync "$start" >/dev/null 2>&1
    xdotool key "${keys[$i]}"
    id=""
    for _ in $(seq 200); do
      id=$(xdotool search --onlyvisible --name "^${titles[$i]}\$" 2>/dev/null | head -1)
      [ -n "$id" ] && break
      sleep 0.05
    done
    [ -z "$id" ] && { echo "run $run: ${titles[$i]} did not open" >&2; continue; }
    sleep 0.6
    read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                                                  /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x, y, w, h}')
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r sw sh < <(xdpyinfo | awk '/dimensions/{split($2, d, "x"); print d[1], d[2]}')
    fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
    ex=$(( (sw - fw + 1) / 2 )) ey=$(( (sh - fh + 1) / 2 ))
    [ "$fh" -gt "$sh" ] && ey=0
    [ "$fw" -gt "$sw" ] && ex=0
    maximised=$(xprop -id "$id" _NET_WM_STATE | grep -c MAXIMIZED_VERT)
    ok=0
    if [ "$maximised" -gt 0 ]; then
      [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$sw" ] && [ $((fy + fh)) -le "$sh" ] && ok=1
    else
      dx=$((fx - ex)) dy=$((fy - ey))
      [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] && ok=1
    fi
    if [ "$i" -eq 0 ]; then first_all=$((first_all + 1)); first_ok=$((first_ok + ok))
    else later_all=$((later_all + 1)); later_ok=$((later_ok + ok)); fi
    [ $ok -eq 1 ] || echo "run $run opening $((i + 1)) ${titles[$i]}: frame at $fx,$fy ${fw}x${fh}, centred at $ex,$ey, maximised $maximised" >&2
    xdotool windowactivate --sync "$id" >/dev/null 2>&1; xdotool key ctrl+w
    for _ in $(seq 100); do xdotool search --onlyvisible --name "^${titles[$i]}\$" >/dev/null 2>&1 || break; sleep 0.05; done
    sleep 0.3
  done
  kill "$app" "${busy[@]}" "$wm" "$xvfb" 2>/dev/null
  wait 2>/dev/null
done
echo "$screen $load: first openings centred $first_ok/$first_all, later openings $later_ok/$later_all"
