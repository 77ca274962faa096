#!/usr/bin/env bash
# Runs a client of the accessibility bus as a user's screen reader sees the
# program: a private D-Bus session, the accessibility bus launcher and the
# registry on it, the Qt bridge forced on. Meant to run on an X display (see
# tests/x11/run_under_xvfb.sh). Every process started here is ended here, by
# its id.
# usage: run_on_bus.sh CLIENT [ARGUMENTS...]
set -u
tmp=$(mktemp -d)
pids=()
finish() {
  # Last started first: the registry, the launcher (it ends its own bus),
  # whatever of its bus is left, the session bus.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for p in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$p" 2>/dev/null
  done
  rm -rf "$tmp"
}
trap finish EXIT

dbus-daemon --session --nofork --print-address=1 >"$tmp/address" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/address" ] && break; sleep 0.05; done
if [ ! -s "$tmp/address" ]; then echo "run_on_bus.sh: no session bus" >&2; exit 1; fi
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/address")

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
pids+=("$launcher")
a11y=""
for _ in $(seq 100); do
  a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
  [ -n "$a11y" ] && break
  sleep 0.05
done
if [ -z "$a11y" ]; then echo "run_on_bus.sh: no accessibility bus" >&2; exit 1; fi
# The launcher's own bus: ended by the launcher, and here too should it stay.
for stat in /proc/[0-9]*/stat; do
  { read -r child _ _ parent _ <"$stat"; } 2>/dev/null || continue
  [ "$parent" = "$launcher" ] && pids+=("$child")
done
/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
pids+=($!)

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=1  # no other toolkit's bridge in the client
export XDG_CONFIG_HOME="$tmp/config" LC_ALL=C.UTF-8
"$@"
rc=$?
exit $rc
