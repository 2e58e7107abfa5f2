#!/usr/bin/env bash
# The real program's redraw under X: starts a copy of a program folder on its own Xvfb display
# with openbox, maximises the window (1920 x 1080), turns the time animation on (as the memory
# script does) and collects the redraw times the program writes with VELMORA_REDRAW_TIMES for
# SECONDS seconds; prints their count and the median and 90th percentile of the wall clock and
# of the redrawing thread's processor time (a loaded machine stretches the first, much less the
# second), for every redraw and for the animation's steps (a new instant) alone.
#
#   bash bench/redraw/animation_redraw_times.sh [program folder] [seconds]
#
# Environment: DISPLAY_NUMBER (default 27), CPUS (taskset list, default 2-7), SCALE (the map
# scale the copy starts at, written into its settings file; default: the folder's own).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$here/build/release/velmora}
seconds=${2:-60}
display=:${DISPLAY_NUMBER:-27}
cpus=${CPUS:-2-7}

[ -x "$program/velmora" ] || { echo "no program in $program (build it first)" >&2; exit 1; }

work=$(mktemp -d /tmp/velmora-redraws.XXXXXX)
tools="Xvfb openbox xdotool" . "$here/bench/x_session.sh"

cp -a "$program" "$work/velmora"
# The scale is the 57th line of the settings file.
if [ -n "${SCALE:-}" ]; then sed -i "57s/.*/$SCALE/" "$work/velmora/vm.cfg"; fi

start_x_session

(cd "$work/velmora" && TZ=Europe/Warsaw DISPLAY=$display VELMORA_REDRAW_TIMES=1 exec taskset -c "$cpus" ./velmora) \
    >/dev/null 2>"$work/times" &
pids+=($!)

window=$(DISPLAY=$display timeout 120 xdotool search --sync --onlyvisible --name Velmora | head -1)
DISPLAY=$display xdotool windowactivate --sync "$window" windowsize --sync "$window" 100% 100% || true
sleep 10

# The animation switch, as in bench/memory/animation_memory.sh.
read -r wx wy < <(DISPLAY=$display xdotool getwindowgeometry --shell "$window" |
    awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}')
DISPLAY=$display xdotool mousemove $((wx + 47)) $((wy + 216)) click 1
sleep 1
DISPLAY=$display xdotool mousemove $((wx + 258)) $((wy + 116)) click 1
sleep 2
from=$(grep -c '^redraw ' "$work/times" || true)
sleep "$seconds"
tail -n +"$((from + 1))" "$work/times" | grep '^redraw ' | awk '{print $2, $5, $8}' >"$work/animated"

python3 - "$work/animated" <<'EOF'
import statistics, sys
rows = [tuple(map(float, line.split())) for line in open(sys.argv[1]) if line.strip()]
if len(rows) < 2:
    sys.exit("too few redraws during the animation")
def pct(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(p * len(values)))]
def report(what, rows):
    if not rows:
        print(f"no {what}")
        return
    wall = [r[0] for r in rows]
    cpu = [r[1] for r in rows]
    print(f"{len(rows)} {what}: wall median {statistics.median(wall):.1f} ms (90 % {pct(wall, 0.9):.1f}), "
          f"processor median {statistics.median(cpu):.1f} ms (90 % {pct(cpu, 0.9):.1f})")
report("redraws", rows)
# The animation's steps: the redraws of an instant other than the one before.
report("steps", [r for prev, r in zip(rows, rows[1:]) if r[2] != prev[2]])
EOF
