# shellcheck shell=bash
# Sourced by the sound measurements: starts a private PulseAudio whose default sink is a null
# sink, points PULSE_SERVER at it for this shell and its children, and stops it on exit. Needs
# pulseaudio and pulseaudio-utils; a running sound server is never touched.
sound_runtime=$(mktemp -d)
trap 'kill "$(cat "$sound_runtime/pid")" 2> /dev/null || true; rm -rf "$sound_runtime"' EXIT
cat > "$sound_runtime/default.pa" <<PA
load-module module-native-protocol-unix socket=$sound_runtime/native auth-anonymous=1
load-module module-null-sink sink_name=probe norewinds=1
set-default-sink probe
PA
PULSE_RUNTIME_PATH=$sound_runtime PULSE_STATE_PATH=$sound_runtime HOME=$sound_runtime \
    pulseaudio -n -F "$sound_runtime/default.pa" --exit-idle-time=-1 --system=false \
    --use-pid-file=no --log-target=file:"$sound_runtime/log" &
echo $! > "$sound_runtime/pid"
export PULSE_SERVER=unix:$sound_runtime/native
for _ in $(seq 50); do pactl info > /dev/null 2>&1 && break; sleep 0.1; done
