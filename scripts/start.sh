#!/usr/bin/env bash
# Installs what is missing, builds, and starts the phase-diagram program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec "build/phasediagram/相图"
