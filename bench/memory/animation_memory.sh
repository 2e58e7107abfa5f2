#!/usr/bin/env bash
# Resident memory of the real program under X: starts a copy of a program folder on its own
# Xvfb display with openbox, maximises the window, reads the resident memory once the first
# sky is drawn, turns the time animation on and reads it again every SAMPLE seconds for
# MINUTES minutes. Prints the memory after start (MiB), its peak, the growth per minute
# (least-squares line through the samples after the first minute of animation), the total
# growth (the last sample less the memory after start) and whether the memory stayed flat:
# every sample after the first minute within 1 MiB of each other.
#
#   bash bench/memory/animation_memory.sh [program folder] [minutes]
#
# Environment: DISPLAY_NUMBER (default 25), CPUS (taskset list, default 2-7), SAMPLE (seconds,
# default 30), SHOT (a file: a picture of the screen once the animation runs).
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$here/build/release/velmora}
minutes=${2:-5}
display=:${DISPLAY_NUMBER:-25}
cpus=${CPUS:-2-7}
sample=${SAMPLE:-30}

[ -x "$program/velmora" ] || { echo "no program in $program (build it first)" >&2; exit 1; }

work=$(mktemp -d /tmp/velmora-memory.XXXXXX)
tools="Xvfb openbox xdotool" . "$here/bench/x_session.sh"

# A copy, so that the program folder's files are never written.
cp -a "$program" "$work/velmora"

start_x_session

(cd "$work/velmora" && TZ=Europe/Warsaw DISPLAY=$display exec taskset -c "$cpus" ./velmora) >/dev/null 2>&1 &
app=$!
pids+=($app)

window=$(DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name Velmora | head -1)
DISPLAY=$display xdotool windowactivate --sync "$window" windowsize --sync "$window" 100% 100% || true
sleep 10  # the first sky after the resize, and the loaders' stragglers

rss() { awk '/^VmRSS/ {print $2}' "/proc/$app/status"; }
hwm() { awk '/^VmHWM/ {print $2}' "/proc/$app/status"; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

start=$(rss)
echo "after start: $(mib "$start") MiB resident (peak $(mib "$(hwm)") MiB)"

# The animation switch ("Włącz animację") on the date bar, which the tab "Data >" at the left
# edge slides in (positions in the window's client area).
read -r wx wy < <(DISPLAY=$display xdotool getwindowgeometry --shell "$window" |
    awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}')
DISPLAY=$display xdotool mousemove $((wx + 47)) $((wy + 216)) click 1
sleep 1
DISPLAY=$display xdotool mousemove $((wx + 258)) $((wy + 116)) click 1
sleep 2
[ -n "${SHOT:-}" ] && command -v import >/dev/null && DISPLAY=$display import -window root "$SHOT"

: >"$work/samples"
end=$((SECONDS + minutes * 60))
while [ $SECONDS -lt $end ]; do
    sleep "$sample"
    kill -0 "$app" 2>/dev/null || { echo "the program ended during the animation" >&2; exit 1; }
    now=$(rss)
    echo "$SECONDS $now" >>"$work/samples"
    echo "  $(awk -v s=$SECONDS -v e=$end -v m=$minutes 'BEGIN {printf "%5.1f", m - (e - s) / 60}') min: $(mib "$now") MiB"
done

echo "peak: $(mib "$(hwm)") MiB"
awk -v first=$((end - minutes * 60 + 60)) '
    $1 >= first { n++; sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2 }
    END {
        if (n < 2) { print "growth: too few samples (animate longer)"; exit }
        slope = (n * sxy - sx * sy) / (n * sxx - sx * sx)  # KiB per second
        printf "growth during the animation: %.3f MiB per minute (%d samples)\n", slope * 60 / 1024, n
    }' "$work/samples"
awk -v start="$start" -v first=$((end - minutes * 60 + 60)) -v minutes="$minutes" '
    { last = $2 }
    $1 >= first { n++; if (n == 1 || $2 < low) low = $2; if (n == 1 || $2 > high) high = $2 }
    END {
        if (NR == 0) exit
        printf "total growth over %d minutes: %.2f MiB (after start %.1f MiB, last sample %.1f MiB)\n",
            minutes, (last - start) / 1024, start / 1024, last / 1024
        if (n < 2) { print "flat: too few samples (animate longer)"; exit }
        range = (high - low) / 1024
        if (range <= 1) printf "flat within 1 MiB over %d minutes (samples after the first minute span %.2f MiB)\n", minutes, range
        else printf "NOT flat within 1 MiB over %d minutes (samples after the first minute span %.2f MiB)\n", minutes, range
    }' "$work/samples"
