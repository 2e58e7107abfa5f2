#!/usr/bin/env bash
# Installs on Debian 12 what is missing, skipping apt when all is there.
#   setup.sh           what the program needs to build and start (tools/run.sh)
#   setup.sh --tests   that, and what the tests, the benchmarks and the generators' checks need
#                      (tools/test.sh, tools/sanitize.sh, CI)
set -euo pipefail
tests=0
case "${1:-}" in
  --tests) tests=1 ;;
  "") ;;
  *) echo "usage: setup.sh [--tests]" >&2; exit 2 ;;
esac
packages=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-translations-l10n libgl1-mesa-dev ccache
          lld libjpeg-dev zlib1g-dev fonts-liberation2 fonts-dejavu xdg-utils python3)
if [ $tests -eq 1 ]; then
  # clang and its libFuzzer runtime: the readers' fuzzers (tools/fuzz-build.sh).
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The checks of the Jupiter phenomena tables run node: Debian's nodejs and npm, unless some node
# with its npm is there already (NodeSource's nodejs package brings its own npm and conflicts
# with Debian's).
if [ $tests -eq 1 ] && { ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; }; then
  missing+=(nodejs npm)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
[ $tests -eq 1 ] || exit 0

# The npm package astronomy-engine at the version the generators in tools/events name, for the
# checks of the tables made from it (galsat_tables_current): into build/node, not the system.
root="$(cd "$(dirname "$0")/.." && pwd)"
engine="$(grep -ho 'astronomy-engine@[0-9][0-9.]*' "$root/tools/events/make_galsat.js" | head -n 1)"
node_dir="$root/build/node"
installed="$(node -p "require('$node_dir/node_modules/astronomy-engine/package.json').version" 2>/dev/null || true)"
if [ "astronomy-engine@$installed" != "$engine" ]; then
  echo "Installing $engine into $node_dir"
  mkdir -p "$node_dir"
  npm install --prefix "$node_dir" --no-save --no-audit --no-fund --loglevel=error "$engine"
fi
