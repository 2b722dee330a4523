#!/usr/bin/env bash
# Installs what is missing, builds the default and the sanitizer presets, runs every test of both,
# then runs each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
vexaro_install_packages "${VEXARO_RUN_PACKAGES[@]}" "${VEXARO_TEST_PACKAGES[@]}"
vexaro_generate_locale fr_FR.UTF-8

export QT_QPA_PLATFORM=offscreen
# Qt and fontconfig keep caches for the life of the process; only the project's own leaks matter.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The default build's tests and the fuzzers run as on a French desktop (a comma is the C library's
# decimal separator there), the sanitizer build's under C.UTF-8, so that both are covered.
declare -A test_locale=([default]=fr_FR.UTF-8 [sanitize]=C.UTF-8)

status=0
for preset in default sanitize; do
  echo "== $preset (LANG=${test_locale[$preset]}) =="
  VEXARO_CONFIGURE=always vexaro_build "$preset"
  LANG="${test_locale[$preset]}" LC_ALL="${test_locale[$preset]}" ctest --preset "$preset" -j2 || status=1
done

echo "== fuzz (LANG=fr_FR.UTF-8) =="
# Each fuzz target for 30 seconds on a copy of its seeds: about 100 seconds in all.
LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 scripts/fuzz.sh --scratch all 30 || status=1

echo "== skipped =="
scripts/skipped.sh build/default build/sanitize
exit $status
