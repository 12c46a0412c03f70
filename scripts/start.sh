#!/usr/bin/env bash
# Installs what is missing, builds the twenty programs (not the tests and benchmarks) and starts
# the phase-diagram program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh programs
exec "build/phasediagram/相图"
