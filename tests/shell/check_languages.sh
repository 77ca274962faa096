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
LANG=de_DE.UTF-8 "$zenoval" --help | head -1 | grep -q '^Aufruf: zenoval' || fail "German --help"
LANG=C "$zenoval" --help | head -1 | grep -q '^Aufruf: zenoval' || fail "the C locale is German"
LANG=de_DE.UTF-8 "$zenoval" --language en --help | head -1 | grep -q '^Usage:' || fail "--language en over the locale"
LANG=en_GB.UTF-8 "$zenoval" --help --sprache=de | head -1 | grep -q '^Aufruf:' || fail "--sprache=de over the locale"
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
sed -n 1p "$work/en.csv" | grep -q $'n,20,p,0.25\r$' || fail "English CSV row: $(sed -n 1p "$work/en.csv")"
grep -q ';' "$work/en.csv" && fail "a semicolon in the English CSV"
sed -n 1p "$work/de.csv" | grep -q $'n;20;p;0,25\r$' || fail "German CSV row"
tr ',;' '.,' <"$work/de.csv" | cmp -s - "$work/en.csv" || fail "the two tables differ in more than their separators"
exit $status
