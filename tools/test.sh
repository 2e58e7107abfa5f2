#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh" --tests
# Tests need no full optimisation: -O1 builds in about half the time of -O2 -g. The libraries
# compile in unity batches (see CMakeLists.txt): a build from scratch takes far less time, a
# rebuild after a change to one file a little more.
BUILD_NAME=test bash "$root/tools/build.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG" -DVELMORA_UNITY=ON "$@"
echo "== $(date -u +%H:%M:%S) Tests =="
export QT_QPA_PLATFORM=offscreen
cd "$root/build/test"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 600
