#!/usr/bin/env bash
# Times each of 相图's sounds from its cue to its first sample on a sound server: starts a
# private PulseAudio with a null sink, records the sink's monitor and prints, per cue, when the
# sound was opened, when its first sample played and how much of it was heard before the next
# cue. Needs pulseaudio and pulseaudio-utils (parec, pacat); does not touch a running server.
# The first sound of a freshly started program: scripts/first-sound-latency.sh.
#   bash scripts/sound-latency.sh [--pace MS] [--rounds N] [--record-latency MS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target sound_latency courseware_media phasediagram_sounds > /dev/null
source scripts/private-sound-server.sh

sounds=build/phasediagram/Sound
build/bench/sound_latency "$@" "$sounds/Back.mid" "$sounds/Problem.wav" "$sounds/end.mid"
