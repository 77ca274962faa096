#!/usr/bin/env bash
# Brings the translation files in translations/ up to date with the texts in
# src/ (new texts are added unfinished, texts no longer used are dropped).
# Translate the unfinished ones with Qt Linguist (linguist) or in a text editor.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for ts in translations/zenoval_*.ts; do
  "$lupdate" -silent -locations none -no-obsolete -source-language de_DE src -ts "$ts"
done
