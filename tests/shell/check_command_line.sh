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

for word in --version -V -v; do
  run $word
  [ $rc -eq 0 ] && [ "$(head -1 "$tmp/out")" = "Zenoval 4.0" ] || fail "$word: status $rc, said $(cat "$tmp/out")"
  grep -q "^Lizenz: GNU GPL Version 3 oder später$" "$tmp/out" || fail "$word names no licence"
done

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
--modul binomial --n 19 --p 0,5 --export bild.pdf|--n
--modul nagelbrett --reihen 3 --p 0,5 --export bild.pdf|--wiederholungen
--modul gluecksrad --winkel 90 --drehungen 20 --wiederholungen 100 --kurve --export bild.png|--kurve
--modul normal --n 50 --p 0,5 --export bild.gif|bild.gif
CASES

# An argument with a newline and an escape sequence stays one line, the escape never raw.
run --modul "$(printf 'x\n\033[2Jy')"
[ $rc -eq 2 ] || fail "control characters: status $rc"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "control characters split the line: $(cat "$tmp/err")"
grep -q "$(printf '\033')" "$tmp/err" && fail "an escape character reached the terminal"
grep -qF 'x\n\x1B[2Jy' "$tmp/err" || fail "control characters not shown escaped: $(cat "$tmp/err")"

# A bad export writes no file.
(cd "$tmp" && env -u DISPLAY timeout 20 "$zenoval" --modul binomial --n 40 --p 0,05 --export bild.pdf 2>/dev/null)
[ -e "$tmp/bild.pdf" ] && fail "a refused export left a file"

# An export chooses the offscreen platform itself, with a dead display or none, and writes its file.
for display in ":199" ""; do
  rm -f "$tmp/bild.pdf"
  (cd "$tmp" && DISPLAY=$display timeout 60 "$zenoval" --modul binomial --n 40 --p 0,5 --export bild.pdf \
     >"$tmp/out" 2>"$tmp/err")
  rc=$?
  [ $rc -eq 0 ] || fail "export with DISPLAY='$display' ended with $rc: $(cat "$tmp/err")"
  grep -q "propagateSizeHints\|could not connect\|xcb" "$tmp/err" && fail "export with DISPLAY='$display' asked for a display"
  # (Qt itself may warn about the environment, e.g. an unset XDG_RUNTIME_DIR.)
  grep -q '^zenoval: ' "$tmp/err" && fail "export with DISPLAY='$display' complained: $(cat "$tmp/err")"
  [ "$(head -c 5 "$tmp/bild.pdf" 2>/dev/null)" = "%PDF-" ] || fail "export with DISPLAY='$display' wrote no PDF"
done

# One export per module and format; each file is what its format says.
while IFS='|' read -r args file magic; do
  rm -f "$tmp/$file"
  # shellcheck disable=SC2086
  (cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$zenoval" $args --export "$file" \
     >"$tmp/out" 2>"$tmp/err")
  rc=$?
  [ $rc -eq 0 ] || fail "'$args --export $file' ended with $rc: $(cat "$tmp/err")"
  [ -s "$tmp/out" ] && fail "'$args --export $file' wrote to stdout"
  head -c 16 "$tmp/$file" 2>/dev/null | grep -qa -- "$magic" || fail "'$args --export $file' did not write a $magic file"
done <<'CASES'
--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --kurve|bild.pdf|%PDF-
--modul normal --n 500 --p 0,5 --ereignis 7|bild.svg|<?xml
--modul uebergang --n 50 --p 0.5 --ansicht 3 --kurve|bild.png|PNG
--modul gluecksrad --winkel 90 --drehungen 20 --wiederholungen 1000 --seed 7|tabelle.csv|Modul;Gl
--modul nagelbrett --reihen 10 --p 0,3 --wiederholungen 1000 --koeffizienten --seed 7|bild.jpg|JFIF
CASES

# A display that cannot be opened is named in one German line, status 1, before Qt starts.
for display in ":199" "garbage" ""; do
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" timeout 20 "$zenoval" >"$tmp/out" 2>"$tmp/err"
  rc=$?
  [ $rc -eq 1 ] || fail "DISPLAY='$display' ended with $rc: $(cat "$tmp/err")"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "DISPLAY='$display' did not write one line: $(cat "$tmp/err")"
  if [ -n "$display" ]; then
    grep -qF -- "$display" "$tmp/err" || fail "DISPLAY='$display' not named: $(cat "$tmp/err")"
  else
    grep -q "DISPLAY ist leer" "$tmp/err" || fail "an empty DISPLAY not named: $(cat "$tmp/err")"
  fi
done
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-zenoval-none timeout 20 "$zenoval" >"$tmp/out" 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] && grep -qF "wayland-zenoval-none" "$tmp/err" && [ "$(wc -l <"$tmp/err")" -eq 1 ] \
  || fail "an unusable WAYLAND_DISPLAY: status $rc, $(cat "$tmp/err")"

# Without a display and without a chosen platform the program says so instead of starting.
run --seed 3
[ $rc -eq 1 ] || fail "start without a display ended with $rc"
grep -q "DISPLAY" "$tmp/err" || fail "start without a display did not say why: $(cat "$tmp/err")"

# Good options start the program: its start window is painted, then it quits.
QT_QPA_PLATFORM=offscreen timeout 60 "$zenoval" --seed 7 --quit-after-first-paint >"$tmp/out" 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || fail "offscreen start ended with $rc: $(cat "$tmp/err")"

# The desktop's scaling does not enlarge an exported picture: it has the window's size.
(cd "$tmp" && env -u DISPLAY QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_FONT_DPI=192 timeout 60 "$zenoval" \
   --modul binomial --n 40 --p 0,5 --export gross.png 2>"$tmp/err")
size=$(od -An -tu1 -j16 -N8 "$tmp/gross.png" 2>/dev/null | tr -s ' ')
[ "$size" = " 0 0 3 248 0 0 2 202" ] || fail "a scaled desktop changed the exported picture's size: $size $(cat "$tmp/err")"

# Every export shown in the README and the manual page writes its file.
docs=$(cd "$(dirname "$0")/../.." && pwd)
examples=$( (grep -h '^zenoval --modul .*--export' "$docs/README.md";
             grep -h '^\.B zenoval \\-\\-modul .*\\-\\-export' "$docs/packaging/zenoval.1" | sed 's/^\.B //; s/\\-/-/g') )
[ "$(echo "$examples" | grep -c .)" -ge 10 ] || fail "the README and the manual page show fewer than ten exports"
for module in binomial normal uebergang gluecksrad nagelbrett; do
  [ "$(echo "$examples" | grep -c -- "--modul $module ")" -ge 2 ] || fail "no export of $module in the README and the manual page"
done
while read -r _ args; do
  file=${args##* }
  rm -f "$tmp/$file"
  # shellcheck disable=SC2086
  (cd "$tmp" && env -u DISPLAY timeout 60 "$zenoval" $args >/dev/null 2>"$tmp/err")
  rc=$?
  [ $rc -eq 0 ] && [ -s "$tmp/$file" ] || fail "documented 'zenoval $args' ended with $rc: $(cat "$tmp/err")"
done <<<"$examples"

[ $failed -eq 0 ] && echo "command line checks passed"
exit $failed
