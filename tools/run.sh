#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder and starts Velmora.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
BUILD_NAME=release bash "$root/tools/build.sh" -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
exec "$root/build/release/velmora/velmora"
