#!/usr/bin/env bash
# Installs what is missing, builds the calculator alone (./test.sh builds the tests, fuzzers and
# benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
vexaro_install_packages "${VEXARO_RUN_PACKAGES[@]}"
vexaro_build default dezozodevo
exec build/default/app/dezozodevo "$@"
