#!/usr/bin/env bash
# The first sky of the real program with its folder's files out of the page cache: copies a
# program folder to a fresh path, asks the kernel to drop the copy's cached pages (each file's
# own pages only: dropping the whole cache needs privileges and disturbs everything else on
# the machine), starts the copy on its own Xvfb display and reports the time from the start
# to the end of the first redraw (the program's VELMORA_REDRAW_TIMES line), with the processor
# time, the page faults, the resident memory and the bytes read from storage up to then, RUNS
# times, each on a fresh copy. The system's libraries (Qt, the C++ runtime, fonts) stay in the
# cache unless SYSTEM=1: then before each run the pages of every library the program and Qt's
# plugins link, the plugins themselves, the fonts, fontconfig's cache, the icon themes and the
# locale files are dropped as well (pages that another running program maps, such as the C
# library, stay; the line says how many were left).
#
#   bash bench/startup/first_sky_cold.sh [program folder] [runs]
#
# The display runs openbox, as the memory script's does.
#
# Environment: DISPLAY_NUMBER (default 26), CPUS (taskset list, default 2-7), WARM=1 keeps the
# copy's pages in the cache (the same start with a warm cache, for comparison), SYSTEM=1 drops
# the system files' pages too (see above).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$here/build/release/velmora}
runs=${2:-3}
display=:${DISPLAY_NUMBER:-26}
cpus=${CPUS:-2-7}

[ -x "$program/velmora" ] || { echo "no program in $program (build it first)" >&2; exit 1; }

work=$(mktemp -d /tmp/velmora-firstsky.XXXXXX)
tools="Xvfb openbox xdotool dd fincore" . "$here/bench/x_session.sh"

start_x_session

# The system files a start reads, for SYSTEM=1: every library the program and Qt's plugins
# link, the plugins, the fonts, fontconfig's cache, the icon themes' indexes, the X and C
# locales and the zone's file. One process drops them all (a process per file is slow).
drop() { python3 -c '
import os, sys
for name in sys.stdin.read().split("\0"):
    try:
        fd = os.open(name, os.O_RDONLY | os.O_NONBLOCK)
    except OSError:
        continue
    try:
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    except OSError:
        pass
    os.close(fd)
'; }
system_files="$work/system-files"
if [ "${SYSTEM:-0}" = 1 ]; then
    command -v python3 >/dev/null || { echo "python3 is missing (tools/setup.sh installs it)" >&2; exit 1; }
    plugins=$(find /usr/lib/*/qt6/plugins -name '*.so' 2>/dev/null || true)
    {
        # (the folder's velmora may be the launcher of velmora.bin)
        # shellcheck disable=SC2086
        for object in "$program/velmora" "$program/velmora.bin" $plugins; do
            [ -e "$object" ] || continue
            ldd "$object" 2>/dev/null | awk '$3 ~ /^\// {print $3} $1 ~ /^\// {print $1}'
        done
        printf '%s\n' $plugins
        find /usr/share/fonts /usr/local/share/fonts /var/cache/fontconfig /etc/fonts \
            /usr/share/X11/locale /usr/lib/locale -type f 2>/dev/null
        find /usr/share/icons -maxdepth 2 \( -name index.theme -o -name icon-theme.cache \) 2>/dev/null
        echo /usr/share/zoneinfo/Europe/Warsaw
    } | sort -u | xargs -r readlink -f | sort -u | tr '\n' '\0' >"$system_files"
fi

for run in $(seq "$runs"); do
    copy="$work/run$run"
    cp -a "$program" "$copy"
    sync
    if [ "${WARM:-0}" != 1 ]; then
        find "$copy" -type f -exec dd if={} iflag=nocache count=0 status=none \;
    fi
    cached=$(find "$copy" -type f -print0 | xargs -0 fincore --bytes --noheadings --output RES |
        awk '{s += $1} END {printf "%.1f", s / 1048576}')
    system_note=""
    if [ "${SYSTEM:-0}" = 1 ]; then
        drop <"$system_files"
        left=$({ xargs -0 fincore --bytes --noheadings --output RES <"$system_files" 2>/dev/null || true; } |
            awk '{s += $1} END {printf "%.1f", s / 1048576}')
        system_note="; system files dropped, $left MiB of them still cached (mapped by running programs)"
    fi
    start=$(date +%s%N)
    (cd "$copy" && TZ=Europe/Warsaw DISPLAY=$display VELMORA_REDRAW_TIMES=1 exec taskset -c "$cpus" ./velmora) \
        2>"$copy.err" >/dev/null &
    app=$!
    first=""
    for _ in $(seq 6000); do
        if grep -q '^redraw ' "$copy.err" 2>/dev/null; then
            first=$(date +%s%N)
            # The processor time so far (user and system) and what was read from storage: a
            # loaded machine stretches the wall clock, not these.
            cpu=$(awk -v hz="$(getconf CLK_TCK)" '{printf "%.2f", ($14 + $15) / hz}' "/proc/$app/stat")
            read_mib=$(awk '/^read_bytes/ {printf "%.1f", $2 / 1048576}' "/proc/$app/io")
            # The page faults so far (minor and major) and the resident memory, of it in huge pages.
            faults=$(awk '{printf "%d minor and %d major", $10, $12}' "/proc/$app/stat")
            memory=$(awk '/^Rss:/ {r = $2} /^AnonHugePages:/ {h = $2}
                END {printf "%.1f MiB resident, %.1f MiB of it in huge pages", r / 1024, h / 1024}' \
                "/proc/$app/smaps_rollup")
            break
        fi
        kill -0 "$app" 2>/dev/null || break
        sleep 0.01
    done
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    if [ -z "$first" ]; then echo "run $run: no redraw (see $copy.err)" >&2; exit 1; fi
    echo "run $run: first sky after $(( (first - start) / 1000000 )) ms, processor $cpu s, $faults page faults, $memory, $read_mib MiB read from storage ($cached MiB of the folder cached at the start$system_note; $(grep -m1 '^redraw ' "$copy.err"))"
    rm -rf "$copy" "$copy.err"
done
