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
  grep -q "^Copyright (C) " "$tmp/out" || fail "$word names no copyright"
  grep -q "KEINE GARANTIE" "$tmp/out" || fail "$word does not say there is no warranty"
done

# Help and version fit a terminal of 80 columns without wrapping.
for word in --help --version; do
  run $word
  while IFS= read -r line; do
    # shellcheck disable=SC2030
    [ "$(printf '%s' "$line" | LC_ALL=C.UTF-8 wc -m)" -le 79 ] || fail "$word has a line over 79 columns: $line"
  done <"$tmp/out"
done

# A failed write of help or version is no success.
for word in --help --version; do
  env -u DISPLAY timeout 20 "$zenoval" $word >/dev/full 2>"$tmp/err"
  rc=$?
  [ $rc -eq 1 ] || fail "$word > /dev/full ended with $rc"
  [ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q '^zenoval: ' "$tmp/err" || fail "$word > /dev/full: $(cat "$tmp/err")"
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
-style|-style
--reverse=1|-reverse
-stylesheet --kontrast|-stylesheet
--modul rad|rad
--modul binomial extra|extra
--modul binomial --n 19 --p 0,5 --export bild.pdf|--n
--modul nagelbrett --reihen 3 --p 0,5 --export bild.pdf|--wiederholungen
--modul gluecksrad --winkel 90 --drehungen 20 --wiederholungen 100 --kurve --export bild.png|--kurve
--modul normal --n 50 --p 0,5 --export bild.gif|bild.gif
CASES

# A terminal line carries no invisible isolates round the user's text, and
# bytes that are no UTF-8 (also F5 to FF, which begin no sequence) are shown escaped.
run --modul "$(printf '\377\231\227')"
grep -qF 'zenoval: „\xFF\x99\x97“ ist kein Modul' "$tmp/err" || fail "invalid bytes not escaped: $(od -c "$tmp/err")"
LC_ALL=C grep -q "$(printf '\342\201[\250\251]')" "$tmp/err" && fail "isolates on the terminal: $(od -c "$tmp/err")"
LC_ALL=C grep -q "$(printf '\377')" "$tmp/err" && fail "a raw invalid byte reached the terminal"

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
  [ -s "$tmp/err" ] && fail "export with DISPLAY='$display' wrote to stderr: $(cat "$tmp/err")"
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

# A picture too large for reasonable memory is refused at once, naming its size
# and the limit, and no file is made: with both lengths when the command line is
# read (status 2), with one when the figure's proportions are known (status 1).
while IFS='|' read -r lengths status; do
  rm -f "$tmp/gross.png"
  start=$(date +%s)
  # shellcheck disable=SC2086
  (cd "$tmp" && env -u DISPLAY timeout 60 "$zenoval" --modul binomial --n 40 --p 0,5 --nur-grafik $lengths \
     --dpi 1200 --export gross.png >"$tmp/out" 2>"$tmp/err")
  rc=$?
  [ $rc -eq "$status" ] || fail "$lengths at 1200 dpi: status $rc, not $status: $(cat "$tmp/err")"
  grep -q "Die Grafik hätte [0-9]* × [0-9]* Pixel.*höchstens 100 Megapixel" "$tmp/err" ||
    fail "$lengths at 1200 dpi: the message names no size and limit: $(cat "$tmp/err")"
  [ -e "$tmp/gross.png" ] && fail "$lengths at 1200 dpi: a file was written"
  [ $(($(date +%s) - start)) -le 10 ] || fail "$lengths at 1200 dpi: refused only after $(($(date +%s) - start)) s"
done <<'CASES'
--breite 60cm|1
--breite 100cm --hoehe 100cm|2
CASES

# Where XDG_RUNTIME_DIR is not set (root shells, cron, ssh) an export says nothing at all.
(cd "$tmp" && env -u DISPLAY -u XDG_RUNTIME_DIR timeout 60 "$zenoval" --modul normal --n 50 --p 0,5 \
   --export ohne.png >"$tmp/out" 2>"$tmp/err")
rc=$?
[ $rc -eq 0 ] && [ ! -s "$tmp/err" ] || fail "export without XDG_RUNTIME_DIR: status $rc, stderr: $(cat "$tmp/err")"

# A file name that is no UTF-8 is written under its own bytes, whatever the locale.
for locale in C.UTF-8 C; do
  name=$(printf '\377\376x.csv')
  rm -f "$tmp/$name"
  (cd "$tmp" && env -u DISPLAY LANG=$locale LC_ALL=$locale timeout 60 "$zenoval" --modul binomial --n 40 --p 0,5 \
     --export "$name" 2>"$tmp/err")
  rc=$?
  [ $rc -eq 0 ] && [ -s "$tmp/$name" ] || fail "LANG=$locale: the file '\377\376x.csv' not written: $rc $(ls "$tmp" | od -c | head -3)"
  ls "$tmp" | LC_ALL=C grep -q "$(printf '\357\277\275')" && fail "LANG=$locale: written under another name"
  rm -f "$tmp/$name"
done
# Its error names it escaped, quoted like every other message.
env -u DISPLAY timeout 60 "$zenoval" --modul binomial --n 40 --p 0,5 --export "$tmp/nix/$(printf '\377')a.pdf" \
  >"$tmp/out" 2>"$tmp/err"
grep -qF "Die Datei „$tmp/nix/\xFFa.pdf“ konnte nicht geschrieben werden" "$tmp/err" \
  || fail "a file error does not quote its path: $(cat "$tmp/err")"

# A save killed while it writes leaves no file of its own behind.
mkdir -p "$tmp/kill"
for delay in 0.05 0.1 0.15 0.2 0.3 0.4 0.5 0.7; do
  (cd "$tmp/kill" && exec env -u DISPLAY "$zenoval" --modul nagelbrett --reihen 10 --p 0,5 \
     --wiederholungen 10000 --seed 1 --export gross.pdf 2>/dev/null) &
  victim=$!
  sleep $delay
  kill -9 $victim 2>/dev/null
  wait $victim 2>/dev/null
done
left=$(ls -A "$tmp/kill" | grep -v '^gross.pdf$')
[ -z "$left" ] || fail "killed saves left files behind: $left"

# No font for the pictures' texts: said once, the export still written.
mkdir -p "$tmp/nofonts"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$tmp/nofonts" >"$tmp/nofonts/fonts.conf"
(cd "$tmp" && env -u DISPLAY FONTCONFIG_FILE="$tmp/nofonts/fonts.conf" timeout 60 "$zenoval" --modul binomial \
   --n 40 --p 0,5 --export ohneschrift.png >"$tmp/out" 2>"$tmp/err")
rc=$?
[ $rc -eq 0 ] || fail "export without fonts ended with $rc"
[ "$(grep -c 'Keine Schrift „Arial“' "$tmp/err")" -eq 1 ] || fail "no font not said once: $(cat "$tmp/err")"

# QT_QPA_PLATFORM may list platforms; a platform Qt does not have is one German line, status 1.
if [ -n "${CHECK_X_DISPLAY:-}" ]; then
  env -u WAYLAND_DISPLAY DISPLAY="$CHECK_X_DISPLAY" QT_QPA_PLATFORM='wayland;xcb' timeout 60 "$zenoval" \
    --quit-after-first-paint >"$tmp/out" 2>"$tmp/err"
  rc=$?
  [ $rc -eq 0 ] || fail "QT_QPA_PLATFORM='wayland;xcb' with an X display ended with $rc: $(cat "$tmp/err")"
fi
env -u WAYLAND_DISPLAY DISPLAY=:199 QT_QPA_PLATFORM=nonsense timeout 20 "$zenoval" >"$tmp/out" 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] && [ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -qF "„nonsense“ (QT_QPA_PLATFORM)" "$tmp/err" \
  || fail "QT_QPA_PLATFORM=nonsense: status $rc, $(cat "$tmp/err")"

# Qt's own options reach Qt: -platform stands for QT_QPA_PLATFORM (no display is
# asked for), the others in their one- and two-dash forms start the program too.
while IFS='|' read -r args; do
  # shellcheck disable=SC2086
  run $args --quit-after-first-paint
  [ $rc -eq 0 ] || fail "'$args' ended with $rc: $(cat "$tmp/err")"
  grep -q "Unbekannte Option\|could not connect" "$tmp/err" && fail "'$args' was refused: $(cat "$tmp/err")"
done <<'CASES'
-platform offscreen
--platform=offscreen -style fusion -reverse
-platform offscreen --style=Fusion -widgetcount -qwindowgeometry 800x700+0+0 -session x
-platform offscreen -stylesheet /dev/null --kontrast -platformpluginpath /nonexistent
CASES
# An unknown style is Qt's to report, which the program names no mistake.
run -platform offscreen -style nosuchstyle --quit-after-first-paint
[ $rc -eq 0 ] || fail "-style nosuchstyle ended with $rc: $(cat "$tmp/err")"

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

# A sheet keeps its name's bytes, whatever they are, and overwrites no other
# file; its messages are plain text; an empty list has no figure to show.
printf -- '--modul binomial --n 40 --p 0,5 --nur-grafik\n' >"$tmp/l.txt"
latin1_name=$(printf 'blatt-\xe4.pdf')
lookalike=$(printf 'blatt-\xef\xbf\xbd.pdf')
echo IMPORTANT >"$tmp/$lookalike"
(cd "$tmp" && env -u DISPLAY timeout 60 "$zenoval" --liste l.txt --blatt "$latin1_name" >/dev/null 2>"$tmp/err")
rc=$?
[ $rc -eq 0 ] && [ -s "$tmp/$latin1_name" ] || fail "a sheet named in Latin-1 ended with $rc: $(cat "$tmp/err")"
[ "$(head -c 9 "$tmp/$lookalike")" = IMPORTANT ] || fail "a sheet named in Latin-1 overwrote another file"
mkdir -p "$tmp/$(printf 'ordner-\xe4')"
(cd "$tmp" && env -u DISPLAY timeout 60 "$zenoval" --liste l.txt --blatt "$(printf 'ordner-\xe4/b.pdf')" >/dev/null 2>"$tmp/err")
rc=$?
[ $rc -eq 0 ] && [ -s "$tmp/$(printf 'ordner-\xe4/b.pdf')" ] || fail "a sheet in a Latin-1 folder ended with $rc: $(cat "$tmp/err")"
(cd "$tmp" && env -u DISPLAY timeout 60 "$zenoval" --liste l.txt --blatt /nonexist/dir/x.pdf >/dev/null 2>"$tmp/err")
rc=$?
[ $rc -eq 1 ] || fail "a sheet into a missing folder ended with $rc"
grep -q '\\u206[89]' "$tmp/err" && fail "a sheet's error shows its isolation marks as text: $(cat "$tmp/err")"
grep -qF '/nonexist/dir/x.pdf' "$tmp/err" || fail "a sheet's error does not name the file: $(cat "$tmp/err")"
: >"$tmp/empty.txt"
for list in "$tmp/empty.txt" /dev/null; do
  (cd "$tmp" && env -u DISPLAY timeout 60 "$zenoval" --liste "$list" --blatt e.pdf >/dev/null 2>"$tmp/err")
  rc=$?
  [ $rc -eq 2 ] && grep -q "enthält keine Abbildung" "$tmp/err" || fail "the empty list $list: status $rc, $(cat "$tmp/err")"
done
(cd "$tmp" && env -u DISPLAY timeout 60 "$zenoval" --liste "$tmp" --blatt e.pdf >/dev/null 2>"$tmp/err")
rc=$?
[ $rc -eq 2 ] && grep -q "lässt sich nicht lesen" "$tmp/err" || fail "a folder as list: status $rc, $(cat "$tmp/err")"

[ $failed -eq 0 ] && echo "command line checks passed"
exit $failed
