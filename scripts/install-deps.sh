#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the courseware need,
# skipping those already installed.
set -euo pipefail

packages=(
    # The build; Qt's CMake packages look up some of their dependencies with pkg-config.
    build-essential cmake ninja-build pkg-config
    # Qt: windows and painting, clip playback, its Chinese translations, the offscreen platform.
    qt6-base-dev qt6-multimedia-dev qt6-translations-l10n qt6-qpa-plugins
    libqt6multimedia6
    # GStreamer: Qt's playback backend and gst-launch, which writes the sample clips at build
    # time (videotestsrc, avimux, mpeg2enc, mpegpsmux, the libav encoders, textoverlay from -x).
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
    gstreamer1.0-libav gstreamer1.0-tools gstreamer1.0-x
    # The sounds play without the media framework: WildMidi with the freepats instruments
    # synthesises MIDI, libsndfile reads WAV (and writes the self-test's chime in tools/).
    libwildmidi-dev libwildmidi-config freepats libsndfile1-dev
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
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
