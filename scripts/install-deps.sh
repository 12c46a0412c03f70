#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the courseware need,
# skipping those already installed.
set -euo pipefail

packages=(
    # The build; Qt's CMake packages look up some of their dependencies with pkg-config.
    build-essential cmake ninja-build pkg-config
    # Qt: windows and painting, its Chinese translations, the offscreen platform.
    qt6-base-dev qt6-translations-l10n qt6-qpa-plugins
    # XCB, through which a window kept out of the taskbar says so on X11.
    libxcb1-dev
    # GStreamer: it plays the clips (the media library builds on its app and video libraries),
    # and gst-launch writes the sample clips at build time (videotestsrc, avimux, mpeg2enc,
    # mpegpsmux, the libav encoders, textoverlay from -x).
    libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
    gstreamer1.0-libav gstreamer1.0-tools gstreamer1.0-x
    # The sounds play without a media framework: WildMidi with the freepats instruments
    # synthesises MIDI, libsndfile reads WAV (and writes the self-test's chime in tools/), and
    # PulseAudio's client library hands the samples to the sound server (PulseAudio, or PipeWire
    # with its PulseAudio service).
    libwildmidi-dev libwildmidi-config freepats libsndfile1-dev libpulse-dev
    # giflib, with which the generators in tools/ write the GIF animations and the animated
    # picture checks that a GIF is whole.
    libgif-dev
    # The faces that stand in for the stored font names (forms/font.cpp), and fontconfig, whose
    # configuration the programs read while they connect to the display.
    fonts-arphic-ukai fonts-arphic-uming fonts-liberation2 libfontconfig-dev
    # Tests and benchmarks.
    libgtest-dev libbenchmark-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
# sudo resets the environment, so the variable goes through env; as root env sets it alike.
# On a desktop the system's updater may hold the package locks for a while: apt-get waits for
# them (and says so) instead of stopping at once.
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200)
if [ "$(id -u)" -ne 0 ]; then
    apt_get=(sudo "${apt_get[@]}")
fi
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
