#!/usr/bin/env bash
# The real program's command line: help, version and mistakes work without a
# display and without opening a window; a good command line starts the program.
# usage: check_command_line.sh ZENOVAL
set -uo pipefail
zenoval=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# Runs the program with no display at all; status in $rc, output in $tmp/out and $tmp/err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$zenoval" "$@" >"$tmp/out" 2>"$tmp/err"
  rc=$?
}

run --help
[ $rc -eq 0 ] || fail "--help ended with $rc"
grep -q "^Aufruf: zenoval" "$tmp/out" || fail "--help printed no German usage: $(cat "$tmp/out")"
for word in --modul --seed --version gluecksrad uebergang; do
  grep -q -- "$word" "$tmp/out" || fail "--help does not mention $word"
done
[ -s "$tmp/err" ] && fail "--help wrote to stderr: $(cat "$tmp/err")"

run --version
[ $rc -eq 0 ] && [ "$(cat "$tmp/out")" = "Zenoval 4.0" ] || fail "--version: status $rc, said $(cat "$tmp/out")"

while IFS='|' read -r args named; do
  # shellcheck disable=SC2086
  run $args
  [ $rc -eq 2 ] || fail "'$args' ended with $rc, not 2"
  [ -s "$tmp/out" ] && fail "'$args' wrote to stdout"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "'$args' did not write one line: $(cat "$tmp/err")"
  grep -qF -- "$named" "$tmp/err" || fail "'$args' did not name '$named': $(cat "$tmp/err")"
  grep -qF -- "zenoval --help" "$tmp/err" || fail "'$args' did not point to --help"
done <<'CASES'
--bogus|--bogus
--seed abc|abc
--seed|--seed
--modul rad|rad
--modul binomial extra|extra
CASES

# Without a display and without a chosen platform the program says so instead of starting.
run --seed 3
[ $rc -eq 1 ] || fail "start without a display ended with $rc"
grep -q "DISPLAY" "$tmp/err" || fail "start without a display did not say why: $(cat "$tmp/err")"

# Good options start the program: its start window is painted, then it quits.
QT_QPA_PLATFORM=offscreen timeout 60 "$zenoval" --seed 7 --quit-after-first-paint >"$tmp/out" 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || fail "offscreen start ended with $rc: $(cat "$tmp/err")"

[ $failed -eq 0 ] && echo "command line checks passed"
exit $failed
