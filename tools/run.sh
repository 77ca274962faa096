#!/usr/bin/env bash
# Sets up, builds and starts Zenoval.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENOVAL_TESTS=OFF -DZENOVAL_BENCH=OFF >/dev/null
cmake --build build --target zenoval
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "zenoval: no display found (DISPLAY is not set) - run this in a desktop session, or start a virtual one with: xvfb-run -a ./build/zenoval" >&2
  exit 1
fi
exec ./build/zenoval
