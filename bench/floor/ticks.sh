#!/usr/bin/env bash
# CPU per animation frame of a program and the X server, against emptytick repainting the same
# area at the same interval, in paired rounds (floor, program, floor, program ...).
#
#   FLOOR_BIN=/path/to/floor/bin DISPLAY=:N bench/floor/ticks.sh [-r ROUNDS] [-s SECS] SCENARIO...
#
# Scenarios: vasko (reversible variant), lumrid (reversible), halvek, quensa, tirvane,
# 电解 (blinking bubbles), 相图 (title fade). Each round starts the program, drives it into its
# animation, and counts frames, damaged area and CPU with `ticks` for SECS seconds; the floor
# round that precedes it repaints a square of the area the program damaged per frame in its
# previous round, at its frame interval. Prints each pair and the median ratio of
# (program + X server CPU) / (floor + X server CPU) with its spread.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

rounds=15 secs=4
while getopts r:s: opt; do
    case $opt in
    r) rounds=$OPTARG ;;
    s) secs=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }

# Drives a program's window into the animation the scenario measures.
drive() {
    local scenario=$1 w=$2
    case $scenario in
    vasko) click "$w" 598 52 && click "$w" 640 140 ;;
    lumrid) click "$w" 455 60 && click "$w" 640 44 ;;
    halvek) click "$w" 250 37 ;;
    quensa) click "$w" 300 90 ;;
    tirvane) click "$w" 237 115 ;;
    电解) drag "$w" 190 20 190 30 && drag "$w" 100 80 330 80 ;;
    相图) ;;
    *)
        echo "unknown scenario $scenario" >&2
        return 1
        ;;
    esac
    xdotool mousemove 0 0
    sleep 0.5
}

# ticks' report → "cpu_per_frame_ms frames area_per_frame" (program and X server CPU together).
measure() {
    "$FLOOR_BIN/ticks" -w "$1" -p "$2" -S "$secs" -X "$(xserver_pid)" |
        awk '{for (i = 1; i < NF; i++) v[$i] = $(i + 1)
              print v["app_cpu_per_frame_ms"] + v["x_cpu_per_frame_ms"], v["frames"], v["area_per_frame"]}'
}

for scenario in "$@"; do
    echo "== $scenario"
    # A first program round, not counted, gives the area and interval of the first floor round.
    start_program "$scenario"
    pid=$STARTED_PID
    window=$(window_of "$pid")
    read -r width height < <(window_size "$window")
    drive "$scenario" "$window"
    read -r cpu frames area < <(measure "$window" "$pid")
    stop "$pid"
    ratios=()
    for ((round = 1; round <= rounds; round++)); do
        side=$(awk -v a="$area" 'BEGIN {s = int(sqrt(a) + 0.5); print s < 1 ? 1 : s}')
        interval=$(awk -v f="$frames" -v s="$secs" 'BEGIN {print f ? int(s * 1000 / f + 0.5) : 100}')
        start_floor emptytick "$width" "$height" "$side" "$side" "$interval"
        pid=$STARTED_PID
        window=$(window_of "$pid")
        sleep 1
        read -r floor_cpu floor_frames _ < <(measure "$window" "$pid")
        stop "$pid"

        start_program "$scenario"
        pid=$STARTED_PID
        window=$(window_of "$pid")
        drive "$scenario" "$window"
        read -r cpu frames area < <(measure "$window" "$pid")
        stop "$pid"
        ratio=$(awk -v p="$cpu" -v f="$floor_cpu" 'BEGIN {printf "%.3f", (f > 0 ? p / f : 0)}')
        ratios+=("$ratio")
        printf "round %2d  floor %.3f ms (%d frames)  %s %.3f ms (%d frames, %d px²)  ratio %s\n" \
            "$round" "$floor_cpu" "$floor_frames" "$scenario" "$cpu" "$frames" "$area" "$ratio"
    done
    printf "%s\n" "${ratios[@]}" | summary
done
