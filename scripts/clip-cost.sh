#!/usr/bin/env bash
# Measures the clip player while its clip plays, in paired rounds against an empty Qt window of
# the same size (the floor tools, in the folder FLOOR_BIN): peak memory (VmHWM), threads,
# libraries, and CPU per video frame (ticks over the player's window). Needs an X server in
# DISPLAY with a window manager, and a sound server for the clip's sound.
#   FLOOR_BIN=/path/to/floor/bin DISPLAY=:13 bash scripts/clip-cost.sh [ROUNDS] [BUILD]
# (BUILD: morvik, tessil, ...)
set -euo pipefail
cd "$(dirname "$0")/.."
floor=${FLOOR_BIN:?set FLOOR_BIN to the folder of the floor tools}
rounds=${1:-15}
build=${2:-morvik}
cmake --build build --target "$build" courseware_media > /dev/null

hwm() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: > /tmp/clip-cost.$$
for round in $(seq "$rounds"); do
    "$floor/empty" 492 400 > /dev/null 2>&1 &
    floor_pid=$!
    sleep 2.5
    floor_hwm=$(hwm $floor_pid)
    kill $floor_pid

    "build/player/$build" > /dev/null 2>&1 &
    pid=$!
    sleep 2 # the clip has started; it plays four seconds
    window=$(xdotool search --pid $pid | tail -1)
    per_frame=$("$floor/ticks" -w "$window" -p $pid -S 1.2 | sed 's/.*app_cpu_per_frame_ms \([0-9.]*\).*/\1/')
    player_hwm=$(hwm $pid)
    threads=$(ls /proc/$pid/task | wc -l)
    libraries=$(grep -o '/[^ ]*\.so[^ ]*' /proc/$pid/maps | sort -u | wc -l)
    kill $pid
    wait $pid 2> /dev/null || true
    echo "$round $floor_hwm $player_hwm $per_frame $threads $libraries" | tee -a /tmp/clip-cost.$$
done
echo "median memory ratio: $(awk '{print $3 / $2}' /tmp/clip-cost.$$ | median)"
echo "median player peak memory MiB: $(awk '{print $3 / 1024}' /tmp/clip-cost.$$ | median)"
echo "median CPU per frame ms: $(awk '{print $4}' /tmp/clip-cost.$$ | median)"
rm /tmp/clip-cost.$$
