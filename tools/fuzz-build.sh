#!/usr/bin/env bash
# Builds the readers' fuzzers as coverage-guided libFuzzer programs with clang, under
# AddressSanitizer and UndefinedBehaviorSanitizer, into build/fuzz (tools/fuzz.sh and CI).
# Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: bash tools/setup.sh --tests installs it" >&2
  exit 1
fi
linker=()
if command -v ld.lld >/dev/null 2>&1; then linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld); fi
BUILD_NAME=fuzz bash "$root/tools/build.sh" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DVELMORA_SANITIZE=ON -DVELMORA_LIBFUZZER=ON \
  -DVELMORA_GUI=OFF -DVELMORA_BENCH=OFF -DVELMORA_GENERATORS=OFF -DVELMORA_FUZZ_ONLY=ON -DVELMORA_UNITY=ON \
  "${linker[@]}" "$@"
