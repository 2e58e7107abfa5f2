# Shared by the benchmark scripts that run the real program under X. Source it after setting
# `display` (e.g. :25) and `work` (a scratch folder); it checks the tools, removes `work` and
# every process recorded in `pids` on exit (last started, first stopped), and
# `start_x_session` starts Xvfb at 1920x1080 with openbox on that display.
#
#   tools="Xvfb openbox xdotool" . "$here/bench/x_session.sh"

for tool in ${tools:-Xvfb openbox xdotool}; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/setup.sh installs it)" >&2; exit 1; }
done

pids=()
cleanup() {
    for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A window manager, as on a desktop: the start-up's loading waits for the window's activation.
start_x_session() {
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.2; done
    DISPLAY=$display openbox >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
}
