#!/usr/bin/env bash
# Fuzzes the file readers with libFuzzer (coverage-guided, under AddressSanitizer and
# UndefinedBehaviorSanitizer; tools/fuzz-build.sh builds them), each target for as long as
# asked, one after the other:
#   bash tools/fuzz.sh [seconds per target, default 60] [target[,target...]]
# `build/fuzz/tests/fuzz/velmora_fuzz --list` names the targets of the text readers,
# `build/fuzz/tests/fuzz/velmora_fuzz_pictures --list` those of the picture reader.
# Each target's corpus grows in build/fuzz-corpus/<target> from run to run (its seeds are the
# files of data/); a finding (crash, hang, sanitizer report, unexpected exception) is kept as
# build/fuzz-findings/<target>-crash-..., and the README says how to run it again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
wanted="${2:-}"
bash "$root/tools/fuzz-build.sh" >/dev/null
corpus="$root/build/fuzz-corpus"
findings="$root/build/fuzz-findings"
work="$(mktemp -d /tmp/velmora-fuzz-run-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$corpus" "$findings"
status=0
for fuzzer in velmora_fuzz velmora_fuzz_pictures; do
  program="$root/build/fuzz/tests/fuzz/$fuzzer"
  [ -x "$program" ] || continue
  for target in $("$program" --list); do
    if [ -n "$wanted" ] && ! tr ',' '\n' <<<"$wanted" | grep -qx "$target"; then continue; fi
    rm -rf "$work/seeds"
    "$program" --target="$target" --seeds="$work/seeds" >/dev/null
    mkdir -p "$corpus/$target"
    if "$program" --target="$target" --folder="$work/folder" -max_total_time="$seconds" -timeout=30 \
         -rss_limit_mb=3072 -malloc_limit_mb=1024 -dict="$root/tests/fuzz/readers.dict" \
         -artifact_prefix="$findings/$target-" -print_final_stats=1 \
         "$corpus/$target" "$work/seeds" >"$work/log" 2>&1; then
      runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || echo "?")
      printf '%-26s %10s runs in %s s\n' "$target" "$runs" "$seconds"
    else
      status=1
      echo "== $target: FOUND something (input kept in $findings) =="
      tail -n 40 "$work/log"
    fi
  done
done
exit $status
