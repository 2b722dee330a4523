#!/usr/bin/env bash
# Installs what is missing, builds the default and the sanitizer presets, runs every test of both,
# then runs each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
vexaro_install_packages "${VEXARO_RUN_PACKAGES[@]}" "${VEXARO_TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
# Qt and fontconfig keep caches for the life of the process; only the project's own leaks matter.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for preset in default sanitize; do
  echo "== $preset =="
  VEXARO_CONFIGURE=always vexaro_build "$preset"
  ctest --preset "$preset" -j2 || status=1
done

echo "== fuzz =="
# Each fuzz target for 30 seconds on a copy of its seeds: about 100 seconds in all.
scripts/fuzz.sh --scratch all 30 || status=1

echo "== skipped =="
scripts/skipped.sh build/default build/sanitize
exit $status
