#!/usr/bin/env bash
# Every text of the program has a finished translation in every language: runs
# lupdate on a copy of each translation file and fails on a text it adds
# (missing) or finds without a translation (unfinished), and on a translation
# of a text the program no longer has.
set -euo pipefail
source_dir=$1
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/zenoval_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -source-language de_DE "$source_dir/src" -ts "$copy" >/dev/null
  if ! cmp -s "$ts" "$copy"; then
    echo "$(basename "$ts"): not up to date with the texts in src/ (tools/update_translations.sh):"
    diff "$ts" "$copy" | head -40
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
  vanished=$(grep -c 'type="vanished"\|type="obsolete"' "$copy" || true)
  if [ "$unfinished" != 0 ] || [ "$vanished" != 0 ]; then
    echo "$(basename "$ts"): $unfinished texts without translation, $vanished translations of texts no longer used"
    grep -B2 'type="unfinished"' "$copy" | grep '<source>' | head -40
    status=1
  fi
done
# English writes X for the random variable and frequency, relative frequency
# for the German H and h ("P(X ≤ 16)", not "P(H ≤ 16)"; no "H(k)", "h(k)"):
# in every translation and every help topic.
german_variable='P\(H|(£|³|≤|≥|&lt;|&gt;) ?H\b|\bH ?(=|£|³|≤|≥|\()|\bh ?(=|\()|rel\.H'
if grep -nE "<translation>.*($german_variable)" "$source_dir/translations/zenoval_en.ts"; then
  echo "zenoval_en.ts: the translations above write the German H where English writes X"
  status=1
fi
if grep -nE "$german_variable" "$source_dir"/resources/help/en/*.html; then
  echo "resources/help/en: the topics above write the German H where English writes X"
  status=1
fi
exit $status
