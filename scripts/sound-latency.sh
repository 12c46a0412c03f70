#!/usr/bin/env bash
# Times each of 相图's sounds from its cue to its first sample on a sound server: starts a
# private PulseAudio with a null sink, records the sink's monitor and prints, per cue, when the
# sound was opened, when its first sample played and how much of it was heard before the next
# cue. Needs pulseaudio and pulseaudio-utils (parec, pacat); does not touch a running server.
#   bash scripts/sound-latency.sh [--pace MS] [--rounds N] [--record-latency MS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target sound_latency courseware_media phasediagram_sounds > /dev/null

runtime=$(mktemp -d)
trap 'kill "$(cat "$runtime/pid")" 2> /dev/null || true; rm -rf "$runtime"' EXIT
cat > "$runtime/default.pa" <<PA
load-module module-native-protocol-unix socket=$runtime/native auth-anonymous=1
load-module module-null-sink sink_name=probe norewinds=1
set-default-sink probe
PA
PULSE_RUNTIME_PATH=$runtime PULSE_STATE_PATH=$runtime HOME=$runtime \
    pulseaudio -n -F "$runtime/default.pa" --exit-idle-time=-1 --system=false \
    --use-pid-file=no --log-target=file:"$runtime/log" &
echo $! > "$runtime/pid"
export PULSE_SERVER=unix:$runtime/native
for _ in $(seq 50); do pactl info > /dev/null 2>&1 && break; sleep 0.1; done

sounds=build/phasediagram/Sound
build/bench/sound_latency "$@" "$sounds/Back.mid" "$sounds/Problem.wav" "$sounds/end.mid"
