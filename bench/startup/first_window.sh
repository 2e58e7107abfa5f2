#!/usr/bin/env bash
# The time from the program's start to its first window and to its first sky, cold and warm,
# for one or more program folders in turns (so that a before and an after share the machine's
# state): each run copies the folder to a fresh path, drops the copy's pages from the page
# cache for a cold start (each file's own pages, as first_sky_cold.sh does; WARM runs start
# the same copy once more with its pages cached), starts it on its own Xvfb display with
# openbox and reports, from the moment it was started:
#   mapped  the main window is on the screen (seen from outside, xdotool every few ms: any build)
#   painted the window's first paint, as the program writes it with VELMORA_START_TIMES set
#           (a build that writes no such line shows "-")
#   sky     the end of the first redraw of the sky (VELMORA_REDRAW_TIMES, seen from outside)
# and the medians of each folder at the end.
#
#   bash bench/startup/first_window.sh [runs] [program folder...]
#
# Environment: DISPLAY_NUMBER (default 27), CPUS (taskset list, default 2-7).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-3}
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$here/build/release/velmora")
display=:${DISPLAY_NUMBER:-27}
cpus=${CPUS:-2-7}
for program in "${programs[@]}"; do
    [ -x "$program/velmora" ] || { echo "no program in $program (build it first)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/velmora-firstwindow.XXXXXX)
tools="Xvfb openbox xdotool dd" . "$here/bench/x_session.sh"
start_x_session

ms() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.0f", (b - a) * 1000}'; }

# One start of the copy in $1: prints "mapped painted sky" in milliseconds.
measure() {
    local copy=$1 err=$1.err started mapped="" sky="" painted="-" app
    rm -f "$err"
    started=$EPOCHREALTIME
    (cd "$copy" && TZ=Europe/Warsaw DISPLAY=$display VELMORA_REDRAW_TIMES=1 VELMORA_START_TIMES=1 \
        exec taskset -c "$cpus" ./velmora) 2>"$err" >/dev/null &
    app=$!
    for _ in $(seq 3000); do
        if [ -z "$mapped" ] && DISPLAY=$display xdotool search --onlyvisible --name '^Velmora' >/dev/null 2>&1; then
            mapped=$EPOCHREALTIME
        fi
        if grep -q '^redraw ' "$err" 2>/dev/null; then
            sky=$EPOCHREALTIME
            [ -n "$mapped" ] || mapped=$sky
            break
        fi
        kill -0 "$app" 2>/dev/null || break
        sleep 0.002
    done
    # The program's own line, when it writes one, times both events on its clock.
    for _ in $(seq 100); do
        grep -q '^start: ' "$err" 2>/dev/null && break
        kill -0 "$app" 2>/dev/null || break
        sleep 0.01
    done
    local line
    line=$(grep -m1 '^start: ' "$err" 2>/dev/null || true)
    if [ -n "$line" ]; then
        local at_paint
        at_paint=$(sed -E 's/.*painted at ([0-9.]+),.*/\1/' <<<"$line")
        painted=$(ms "$started" "$at_paint")
    fi
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    [ -n "$sky" ] || { echo "no sky drawn (see $err)" >&2; exit 1; }
    echo "$(ms "$started" "$mapped") $painted $(ms "$started" "$sky")"
}

results="$work/results"
: >"$results"
for run in $(seq "$runs"); do
    for k in "${!programs[@]}"; do
        copy="$work/copy$k"
        rm -rf "$copy"
        cp -a "${programs[k]}" "$copy"
        sync
        find "$copy" -type f -exec dd if={} iflag=nocache count=0 status=none \;
        cold=$(measure "$copy")
        warm=$(measure "$copy")
        echo "run $run, ${programs[k]}: cold mapped/painted/sky $cold ms; warm $warm ms"
        echo "$k $cold $warm" >>"$results"
        rm -rf "$copy"
    done
done
echo "medians (ms), mapped / painted / sky:"
for k in "${!programs[@]}"; do
    med() { grep "^$k " "$results" | awk -v c="$1" '{print $c}' | sort -n | awk '{v[NR] = $1} END {print (NR ? v[int((NR + 1) / 2)] : "-")}'; }
    echo "  ${programs[k]}: cold $(med 2) / $(med 3) / $(med 4), warm $(med 5) / $(med 6) / $(med 7)"
done
