#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it as a user's package manager and
# Debian's checker would: lintian finds neither error nor warning, the program carries no debug
# sections, the copyright file, the changelog and the manual page are there, and Installed-Size is
# what the files take.
#
#   check_deb.sh BUILD_FOLDER
set -euo pipefail
build="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >/dev/null
deb=$(ls "$scratch"/*.deb)
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

lintian --allow-root --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
dpkg-deb -x "$deb" "$scratch/root"
readelf -S "$scratch/root/usr/bin/dezozodevo" | grep -q '\.debug_info\|\.symtab' && fail "the program is not stripped"
[ -f "$scratch/root/usr/share/doc/dezozodevo/copyright" ] || fail "no copyright file"
head -1 "$scratch/root/usr/share/doc/dezozodevo/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not machine-readable"
gzip -t "$scratch/root/usr/share/doc/dezozodevo/changelog.gz" || fail "no compressed changelog"
manual="$scratch/root/usr/share/man/man1/dezozodevo.1.gz"
[ -f "$manual" ] && [ -z "$(LC_ALL=C.UTF-8 man --warnings -l "$manual" 2>&1 >/dev/null)" ] \
  || fail "no manual page, or groff warns about it"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 4 ] || fail "the description has no long part"
declared=$(dpkg-deb -f "$deb" Installed-Size)
actual=$(du -sk --apparent-size "$scratch/root" | cut -f1)
[ $((declared - actual)) -le 64 ] && [ $((actual - declared)) -le 64 ] \
  || fail "Installed-Size $declared KiB, files $actual KiB"
[ $failures -eq 0 ] && echo "ok   $(basename "$deb"): lintian clean, stripped, documented, with its manual page, $declared KiB"
exit $((failures > 0))
