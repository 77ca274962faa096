#!/usr/bin/env bash
# The real program in both languages: the locale and --sprache/--language
# choose it, --help and the messages speak it, and an exported table has its
# separators. German is what the program speaks without a choice.
set -uo pipefail
zenoval=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen
unset LC_ALL LC_MESSAGES LANGUAGE
status=0
fail() { echo "FAIL: $*"; status=1; }

# --help in each language: its first word, and no word of the other language.
LANG=en_GB.UTF-8 "$zenoval" --help >"$work/help_en" || fail "--help in English failed"
head -1 "$work/help_en" | grep -q '^Usage: zenoval' || fail "English --help: $(head -1 "$work/help_en")"
grep -q '[äöüß]\|Aufruf\|Wahrscheinlichkeit' "$work/help_en" && fail "German left in the English --help"
# (Read from a file: a reader that stops after one line would make the
# program's write of the rest fail, which it reports with status 1.)
first_line() { "$@" >"$work/out"; head -1 "$work/out"; }
LANG=de_DE.UTF-8 first_line "$zenoval" --help | grep -q '^Aufruf: zenoval' || fail "German --help"
LANG=C first_line "$zenoval" --help | grep -q '^Aufruf: zenoval' || fail "the C locale is German"
LANG=de_DE.UTF-8 first_line "$zenoval" --language en --help | grep -q '^Usage:' || fail "--language en over the locale"
LANG=en_GB.UTF-8 first_line "$zenoval" --help --sprache=de | grep -q '^Aufruf:' || fail "--sprache=de over the locale"
LANG=en_US.UTF-8 "$zenoval" --version | grep -q '^Licence: GNU GPL version 3 or later$' || fail "English --version"

# A bad command line: one line in the language, status 2.
message=$(LANG=en_GB.UTF-8 "$zenoval" --module wheel --angle 400 --spins 3 --repetitions 10 --export a.png 2>&1 >/dev/null)
[ $? -eq 2 ] || fail "a bad command line ends with status 2"
[ "$message" = "zenoval: --angle: “400” is outside the allowed range from 0 to 360. (help: zenoval --help)" ] ||
  fail "English message: $message"
message=$(LANG=de_DE.UTF-8 "$zenoval" --sprache fr 2>&1 >/dev/null)
[ "$message" = "zenoval: „fr“ ist keine Sprache für --sprache (de oder en). (Hilfe: zenoval --help)" ] ||
  fail "German message: $message"

# The same table in both languages: the same cells, with their separators.
LANG=en_GB.UTF-8 "$zenoval" --module binomial --n 20 --p 0.25 --export "$work/en.csv" || fail "English CSV export"
"$zenoval" --sprache de --modul binomial --n 20 --p 0,25 --export "$work/de.csv" || fail "German CSV export"
head -c 3 "$work/en.csv" | od -An -tx1 | grep -q 'ef bb bf' || fail "English CSV without byte-order mark"
# The parameter rows name their values in the language, the numbers follow.
[ "$(sed -n 1,3p "$work/en.csv" | tr -d '\r' | sed '1s/^\xEF\xBB\xBF//' | tr '\n' '|')" = "Module,Binomial distribution|n,20|p,0.25|" ] ||
  fail "English CSV parameter rows: $(sed -n 1,3p "$work/en.csv")"
sed -n 4p "$work/en.csv" | grep -q $'^Program,Zenoval ' || fail "English CSV program row: $(sed -n 4p "$work/en.csv")"
grep -q ';' "$work/en.csv" && fail "a semicolon in the English CSV"
[ "$(sed -n 1,3p "$work/de.csv" | tr -d '\r' | sed '1s/^\xEF\xBB\xBF//' | tr '\n' '|')" = "Modul;Binomialverteilung|n;20|p;0,25|" ] ||
  fail "German CSV parameter rows: $(sed -n 1,3p "$work/de.csv")"
# The column headers name the random variable as each language does (H, X),
# the numbers under them differ in their separators only.
[ "$(sed -n '/^\r$/{n;p;q}' "$work/de.csv" | tr -d '\r')" = "k;P(H = k);P(H ≤ k);P(H ≥ k)" ] ||
  fail "German CSV column headers: $(sed -n '/^\r$/{n;p;q}' "$work/de.csv")"
[ "$(sed -n '/^\r$/{n;p;q}' "$work/en.csv" | tr -d '\r')" = "k,P(X = k),P(X ≤ k),P(X ≥ k)" ] ||
  fail "English CSV column headers: $(sed -n '/^\r$/{n;p;q}' "$work/en.csv")"
sed '1,/^\r$/d' "$work/de.csv" | sed 1d | tr ',;' '.,' | cmp -s - <(sed '1,/^\r$/d' "$work/en.csv" | sed 1d) ||
  fail "the two tables differ in more than their separators"
# The wheel's table in English: frequencies, relative frequencies and X.
LANG=en_GB.UTF-8 "$zenoval" --module wheel --angle 90 --spins 3 --repetitions 20 --seed 5 --export "$work/wheel.csv" ||
  fail "English wheel CSV export"
[ "$(sed -n '/^\r$/{n;p;q}' "$work/wheel.csv" | tr -d '\r')" = "k,Frequency,Relative frequency in %,P(X = k) in %" ] ||
  fail "English wheel CSV column headers: $(sed -n '/^\r$/{n;p;q}' "$work/wheel.csv")"

# The figure and sheet options in English words, their messages in English.
LANG=en_GB.UTF-8 "$zenoval" --module binomial --n 40 --p 0.5 --figure-only --width 8cm --dpi 150 \
  --k-from 10 --k-to 30 --export "$work/figure.png" || fail "an English figure export"
[ -s "$work/figure.png" ] || fail "no figure from the English options"
message=$(LANG=en_GB.UTF-8 "$zenoval" --module binomial --n 40 --p 0.5 --width 8cm --export a.png 2>&1 >/dev/null)
[ "$message" = "zenoval: The option “--width” applies only together with --figure-only. (help: zenoval --help)" ] ||
  fail "English figure message: $message"
message=$(LANG=de_DE.UTF-8 "$zenoval" --modul binomial --n 40 --p 0,5 --breite 8cm --export a.png 2>&1 >/dev/null)
[ "$message" = "zenoval: Die Option „--breite“ gilt nur zusammen mit --nur-grafik. (Hilfe: zenoval --help)" ] ||
  fail "German figure message: $message"
printf '%s\n' '--n 40' >"$work/list"
LANG=en_GB.UTF-8 "$zenoval" --list "$work/list" --sheet "$work/sheet.pdf" 2>"$work/sheet_err" >/dev/null
[ $? -eq 2 ] || fail "a bad list ends with status 2"
message=$(grep '^zenoval:' "$work/sheet_err")
case $message in
  "zenoval: list “"*"”, line 1: The line lacks the option --module.") ;;
  *) fail "English sheet message: $message" ;;
esac
for line in '--figure-only' '--width L, --height L' '--k-from K, --k-to K' '--list FILE --sheet SHEET.pdf'; do
  grep -q -- "$line" "$work/help_en" || fail "the English help lacks $line"
done
exit $status
