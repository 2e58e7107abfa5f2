#!/usr/bin/env bash
# The tests that need no display under ThreadSanitizer (build/sanitize-threads): the jobs spread
# over the pool of threads, the loaders, searches and tables that use it, and the threads of
# their own that the models start. CI does not run this; run it after changing how work is
# handed to other threads, and before a release. Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh" --tests
# One process per test program (a process per test costs far more under the sanitizer).
BUILD_NAME=sanitize-threads bash "$root/tools/build.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DVELMORA_SANITIZE_THREADS=ON \
  -DVELMORA_GUI=OFF -DVELMORA_BENCH=OFF -DVELMORA_GENERATORS=OFF -DVELMORA_FUZZ_ONLY=OFF \
  -DVELMORA_TEST_PER_PROCESS=OFF "$@"
cd "$root/build/sanitize-threads"
# A finding ends its program with a failure, the report in the test's output.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 3600 -LE "gui|generator"
