#!/usr/bin/env bash
# Time from start to the first painted pixel of a program, against `empty` (an empty Qt window
# of the same size), in paired rounds (floor, program, floor, program ...).
#
#   FLOOR_BIN=/path/to/floor/bin DISPLAY=:N bench/floor/firstpaint.sh [-r ROUNDS] PROGRAM...
#
# The display's root must be black (Xvfb -br) and nothing else shown on it. Prints each pair
# and the median ratio of the program's time to the floor's with its spread.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

rounds=15
while getopts r: opt; do
    case $opt in
    r) rounds=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))

# firstpaint's report → milliseconds to the first painted pixel.
first_paint() {
    "$FLOOR_BIN/firstpaint" -- "$@" | awk '{print $1}'
}

for program in "$@"; do
    echo "== $program"
    # The window's size, for the floor window.
    start_program "$program"
    pid=$STARTED_PID
    read -r width height < <(window_size "$(window_of "$pid")")
    stop "$pid"
    sleep 0.5
    ratios=()
    for ((round = 1; round <= rounds; round++)); do
        floor_ms=$(first_paint "$FLOOR_BIN" ./empty "$width" "$height")
        program_ms=$(first_paint "$BUILD/${PROGRAM_DIR[$program]}" "./$program")
        ratio=$(awk -v p="$program_ms" -v f="$floor_ms" 'BEGIN {printf "%.3f", (f > 0 ? p / f : 0)}')
        ratios+=("$ratio")
        printf "round %2d  floor %s ms  %s %s ms  ratio %s\n" "$round" "$floor_ms" "$program" \
            "$program_ms" "$ratio"
    done
    printf "%s\n" "${ratios[@]}" | summary
done
