#!/usr/bin/env bash
# Fuzzes every file loader with mutations of the shipped data files, in the sanitizer build
# (AddressSanitizer and UndefinedBehaviorSanitizer): a crash or a sanitizer report stops it.
#   bash tools/fuzz.sh [seconds per loader, default 60] [loader name]
# `build/sanitize/tests/fuzz/velmora_fuzz data --list` names the loaders.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
only=()
[ $# -ge 2 ] && only=(--only "$2")
BUILD_NAME=sanitize bash "$root/tools/build.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DVELMORA_SANITIZE=ON \
  -DVELMORA_GUI=OFF -DVELMORA_BENCH=OFF
"$root/build/sanitize/tests/fuzz/velmora_fuzz" "$root/data" --seconds "$seconds" "${only[@]}"
