#!/usr/bin/env bash
# Start-up of the calculator against the minimal Qt Widgets program, under a private Xvfb: the time
# from starting each program to its window being mapped, and its resident memory once the window
# has settled (half a second later). Prints the medians and the two ratios.
#
#   bench/app/startup.sh [build folder, default build/default] [runs, default 15]
set -euo pipefail
build="${1:-build/default}"
runs="${2:-15}"
watch="$build/bench/app/bench_startwatch"
calculator="$build/app/dezozodevo"
minimal="$build/bench/app/bench_minimalwidgets"
for program in "$watch" "$calculator" "$minimal"; do
  [ -x "$program" ] || { echo "missing $program: build the default preset first" >&2; exit 1; }
done

scratch=$(mktemp -d)
display=""
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# Neither program may read or write the user's own settings.
export DISPLAY="$display" HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch"
unset QT_QPA_PLATFORM
chmod 700 "$scratch"

measure() { "$watch" 500 "$1"; }
for program in "$calculator" "$minimal"; do measure "$program" >/dev/null; done # warm the caches

: >"$scratch/calculator" ; : >"$scratch/minimal"
for _ in $(seq "$runs"); do
  measure "$calculator" >>"$scratch/calculator"
  measure "$minimal" >>"$scratch/minimal"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for name in calculator minimal; do
  declare "${name}_ms=$(cut -d' ' -f1 "$scratch/$name" | median)"
  declare "${name}_kib=$(cut -d' ' -f3 "$scratch/$name" | median)"
done
printf '%-12s %10s %12s\n' "" "start (ms)" "memory (MiB)"
awk -v c="$calculator_ms" -v m="$minimal_ms" -v ck="$calculator_kib" -v mk="$minimal_kib" 'BEGIN {
  printf "%-12s %10.1f %12.1f\n", "calculator", c, ck / 1024
  printf "%-12s %10.1f %12.1f\n", "minimal", m, mk / 1024
  printf "%-12s %10.2f %12.2f\n", "ratio", c / m, ck / mk
}'
echo "medians of $runs runs each, alternating"
