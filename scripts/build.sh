#!/usr/bin/env bash
# Configures build/ and builds the given targets into it, or everything without any.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
targets=()
if [ $# -gt 0 ]; then
    targets=(--target "$@")
fi
cmake --build build --parallel "$(nproc)" "${targets[@]}"
