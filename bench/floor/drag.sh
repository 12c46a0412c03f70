#!/usr/bin/env bash
# CPU per slider move of the circuit programs (program and X server), against emptytrack (an
# empty window painting a 20 x 20 square per drag move) at the same place, in paired rounds
# (floor, program, floor, program ...).
#
#   FLOOR_BIN=/path/to/floor/bin DISPLAY=:N bench/floor/drag.sh [-r ROUNDS] [-n MOVES] PROGRAM...
#
# Programs: 电解, 极化, 电动势. Each round starts the program, closes its switch, and drags its
# slide-wire contact to and fro with `evlat` (button held), one pixel a move. Prints each pair
# and the median ratio of the CPU per move with its spread.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

rounds=15 moves=200
while getopts r:n: opt; do
    case $opt in
    r) rounds=$OPTARG ;;
    n) moves=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))

# Per program: the switch's drag (x y to x y), where the slider drag starts (x y) and its length.
declare -A SWITCH=([电解]="190 20 190 30" [极化]="188 26 188 34" [电动势]="176 40 178 40")
declare -A SLIDER=([电解]="100 80 150" [极化]="100 80 100" [电动势]="262 224 50")

window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF} END {print x, y}'
}

close_switch() {
    local x1 y1 x2 y2
    read -r x1 y1 x2 y2 <<<"$2"
    drag "$1" "$x1" "$y1" "$x2" "$y2"
}

# evlat's report → "cpu_per_move_ms area_per_move" (program and X server CPU together).
drag_moves() { # window, process, screen x y, length
    "$FLOOR_BIN/evlat" -w "$1" -p "$2" -b -n "$moves" -x "$3" -y "$4" -u 1 -v 0 -L "$5" \
        -X "$(xserver_pid)" |
        awk '{for (i = 1; i < NF; i++) v[$i] = $(i + 1)
              print v["app_cpu_per_move_ms"] + v["x_cpu_per_move_ms"], v["area_per_move"]}'
}

for program in "$@"; do
    echo "== $program"
    read -r sx sy length <<<"${SLIDER[$program]}"
    # The window's size and place, for the floor window.
    start_program "$program"
    pid=$STARTED_PID
    window=$(window_of "$pid")
    read -r width height < <(window_size "$window")
    read -r ox oy < <(window_origin "$window")
    stop "$pid"
    ratios=()
    for ((round = 1; round <= rounds; round++)); do
        start_floor emptytrack "$width" "$height" "$ox" "$oy"
        pid=$STARTED_PID
        window=$(window_of "$pid")
        sleep 0.5
        read -r floor_cpu floor_area < <(drag_moves "$window" "$pid" $((ox + sx)) $((oy + sy)) "$length")
        stop "$pid"

        start_program "$program"
        pid=$STARTED_PID
        window=$(window_of "$pid")
        close_switch "$window" "${SWITCH[$program]}"
        read -r cpu area < <(drag_moves "$window" "$pid" $((ox + sx)) $((oy + sy)) "$length")
        stop "$pid"
        ratio=$(awk -v p="$cpu" -v f="$floor_cpu" 'BEGIN {printf "%.3f", (f > 0 ? p / f : 0)}')
        ratios+=("$ratio")
        printf "round %2d  floor %.4f ms (%d px²)  %s %.4f ms (%d px²)  ratio %s\n" "$round" \
            "$floor_cpu" "$floor_area" "$program" "$cpu" "$area" "$ratio"
    done
    printf "%s\n" "${ratios[@]}" | summary
done
