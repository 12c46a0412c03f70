#!/usr/bin/env bash
# Times 相图's title music from its cue to its first audible sample, the real program started
# afresh each round on an X server, playing on a private PulseAudio with a null sink whose
# monitor is recorded (bench/first_sound_latency.cpp). The music is cued while the first window
# loads, before anything of the sound path is loaded: the repeats of scripts/sound-latency.sh
# do not show that cost.
#
# How the cue is timed: each round the program is started with bench/cue_probe.cpp preloaded,
# which notes on the steady clock the first stat() of ".../Sound/Back.mid", the first thing the
# media player does with the file name it is given. That adds one string comparison per stat()
# and nothing else; start to sound, printed as well, needs no help from the program and bounds
# the delay from above. With --no-probe the program runs untouched and only start to sound is
# printed, to check that the probe changes nothing.
#
#   DISPLAY=:N bash scripts/first-sound-latency.sh [--rounds N] [--no-probe] [--also PROGRAM]...
# --also takes turns with another build of 相图 (a copy of the program beside the original, so
# that it finds the same files and library), to compare two builds on a machine whose load
# changes.
# Without DISPLAY it starts an Xvfb of its own. Needs pulseaudio and pulseaudio-utils; does not
# touch a running sound server.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target first_sound_latency cue_probe phasediagram courseware_media \
    phasediagram_sounds > /dev/null

probe=(--probe build/bench/libcue_probe.so)
rounds=(--rounds 15)
programs=()
while (($#)); do
    case $1 in
    --no-probe) probe=() ;;
    --rounds) rounds=(--rounds "$2") && shift ;;
    --also) programs+=("$2") && shift ;;
    *) echo "usage: first-sound-latency.sh [--rounds N] [--no-probe] [--also PROGRAM]..." >&2 && exit 2 ;;
    esac
    shift
done

source scripts/private-sound-server.sh
if [[ -z ${DISPLAY:-} ]]; then
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -br > /dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2> /dev/null || true; kill "$(cat "$sound_runtime/pid")" 2> /dev/null || true; rm -rf "$sound_runtime"' EXIT
    read -r -u "$display_fd" number
    export DISPLAY=:$number
fi

build/bench/first_sound_latency "${rounds[@]}" "${probe[@]}" /Sound/Back.mid \
    build/phasediagram/相图 "${programs[@]}"
