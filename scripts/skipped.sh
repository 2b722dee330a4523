#!/usr/bin/env bash
# Says how many tests of the builds given did not run, and why, from CTest's last log of each.
#
#   scripts/skipped.sh build/default build/sanitize
set -uo pipefail
total=0
report=""
for build in "$@"; do
  log="$build/Testing/Temporary/LastTest.log"
  [ -f "$log" ] || continue
  # A test's output runs from "N/M Testing: name" to "Test Passed." / "Test Failed." / ...; a
  # skipped test's output holds "SKIP   :" (QTest) or "SKIPPED:" (a tool missing).
  found=$(awk -v build="$build" '
    / Testing: / { name = $NF; reason = "" }
    /SKIP   : |SKIPPED: / { if (reason == "") { reason = $0; sub(/^.*(SKIP   : |SKIPPED: )/, "", reason) } }
    /^Test (Passed|Failed|Skipped|Not Run)|^Test time/ { if (reason != "" && name != "") { print build ": " name ": " reason; name = "" } }
  ' "$log")
  if [ -n "$found" ]; then
    report+="$found"$'\n'
    total=$((total + $(printf '%s\n' "$found" | wc -l)))
  fi
done
echo "Tests skipped: $total"
[ -n "$report" ] && printf '%s' "$report"
exit 0
