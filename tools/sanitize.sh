#!/usr/bin/env bash
# The tests that need no display, under AddressSanitizer and UndefinedBehaviorSanitizer
# (build/sanitize). CI does not run this (it fuzzes the readers under the sanitizers instead);
# run it after changing the models' memory handling, the readers or the calculations, and before
# a release. Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh" --tests
# No table generators: their checks (Python and Node) are the same in the test build.
BUILD_NAME=sanitize bash "$root/tools/build.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DVELMORA_SANITIZE=ON \
  -DVELMORA_GUI=OFF -DVELMORA_BENCH=OFF -DVELMORA_GENERATORS=OFF -DVELMORA_FUZZ_ONLY=OFF "$@"
cd "$root/build/sanitize"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 900 -LE "gui|generator"
