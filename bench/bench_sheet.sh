#!/usr/bin/env bash
# Time per worksheet: the README's three-figure sheet (two tables) made by the
# real program with --liste/--blatt, and a sheet of 20 exercises with its
# solutions (--aufgaben binomial, 20 figures on each), without a display;
# five runs give the median, printed with the machine's load (uptime), since
# other work on a shared machine lengthens every run.
# usage: bench/bench_sheet.sh [ZENOVAL] [RUNS]   (default build-rel/zenoval, 5)
set -euo pipefail
zenoval=${1:-build-rel/zenoval}
runs=${2:-5}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/blatt.txt" <<'LISTE'
# Übung 3: Binomialverteilung und ihre Annäherung
--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --kurve --nur-grafik --k-von 10 --k-bis 30 --tabelle
--modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260 --nur-grafik
--modul nagelbrett --reihen 6 --p 0,3 --wiederholungen 1000 --seed 7 --nur-grafik --tabelle
LISTE
times=()
for _ in $(seq "$runs"); do
  rm -f "$tmp/blatt.pdf"
  start=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zenoval" --liste "$tmp/blatt.txt" --blatt "$tmp/blatt.pdf" \
    --titel "Übung 3: Binomialverteilung" 2>/dev/null
  end=$(date +%s%N)
  [ -s "$tmp/blatt.pdf" ] || { echo "no sheet written" >&2; exit 1; }
  times+=($(( (end - start) / 1000000 )))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}')
echo "sheet of 3 figures: median ${median} ms of ${runs} runs (${times[*]} ms); $(uptime)"

times=()
for _ in $(seq "$runs"); do
  rm -f "$tmp/aufgaben.pdf" "$tmp/loesungen.pdf"
  start=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zenoval" --aufgaben binomial --anzahl 20 --seed 7 \
    --blatt "$tmp/aufgaben.pdf" --loesungen "$tmp/loesungen.pdf" 2>/dev/null
  end=$(date +%s%N)
  [ -s "$tmp/aufgaben.pdf" ] && [ -s "$tmp/loesungen.pdf" ] || { echo "no exercise sheet written" >&2; exit 1; }
  times+=($(( (end - start) / 1000000 )))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}')
echo "20 exercises with solutions: median ${median} ms of ${runs} runs (${times[*]} ms); $(uptime)"
