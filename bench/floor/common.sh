# shellcheck shell=bash
# Shared pieces of the floor comparisons: starting a program or a floor window on the display,
# finding its window, dragging in it, and the median and spread of a column of ratios.
#
# Needs FLOOR_BIN (the folder of the floor tools: empty, emptytick, emptytrack, ticks, evlat,
# firstpaint) and DISPLAY (an X server such as Xvfb, with a black root for firstpaint).
# BUILD is the build folder whose programs are measured (default: build/ of the project).

set -euo pipefail

: "${FLOOR_BIN:?set FLOOR_BIN to the folder of the floor tools}"
: "${DISPLAY:?set DISPLAY to the X server to measure on}"
FLOOR_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUILD=${BUILD:-$FLOOR_HERE/../../build}

# The X server's process, whose CPU is counted with the program's: XSERVER_PID, else the Xvfb
# serving DISPLAY.
xserver_pid() {
    if [[ -n ${XSERVER_PID:-} ]]; then
        echo "$XSERVER_PID"
    else
        pgrep -f "^Xvfb ${DISPLAY}( |\$)" | head -1
    fi
}

# The programs measured: name → folder under the build and executable.
declare -A PROGRAM_DIR=(
    [vasko]=demos/vasko [lumrid]=demos/lumrid [halvek]=demos/halvek [quensa]=demos/quensa
    [tirvane]=demos/tirvane [brelta]=demos/brelta [电解]=demos/electrolysis
    [极化]=demos/polarization [电动势]=demos/emf [相图]=phasediagram [morvik]=player)

# Starts a program from its own folder (it finds its files there); sets STARTED_PID.
start_program() {
    local name=$1
    (cd "$BUILD/${PROGRAM_DIR[$name]}" && exec "./$name" >/dev/null 2>&1) &
    STARTED_PID=$!
}

# Starts a floor tool with its arguments; sets STARTED_PID.
start_floor() {
    "$FLOOR_BIN/$1" "${@:2}" >/dev/null 2>&1 &
    STARTED_PID=$!
}

# The largest shown window of a process, once it is shown.
window_of() {
    local pid=$1 window best=0 area=0 w h
    for _ in $(seq 200); do
        for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            read -r w h < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
            if ((w * h > area)); then
                area=$((w * h))
                best=$window
            fi
        done
        if ((best)); then
            echo "$best"
            return
        fi
        sleep 0.1
    done
    echo "no window for process $pid" >&2
    return 1
}

# The client size "W H" of a window.
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Median, lowest and highest of the numbers on standard input, one a line.
summary() {
    sort -g | awk '{v[NR] = $1} END {
        if (NR == 0) exit 1
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "median %.2f  min %.2f  max %.2f  (%d rounds)\n", m, v[1], v[NR], NR }'
}

# Drags with button 1 held in the window, from x y to x y in ten steps.
drag() {
    local step
    xdotool mousemove --window "$1" "$2" "$3" mousedown 1
    for step in $(seq 10); do
        xdotool mousemove --window "$1" $(($2 + ($4 - $2) * step / 10)) $(($3 + ($5 - $3) * step / 10))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.3
}
