#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
vexaro_install_packages "${VEXARO_PACKAGES[@]}"
vexaro_build default
exec build/default/app/dezozodevo "$@"
