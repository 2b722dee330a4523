#!/usr/bin/env bash
# Start-up of the calculator against the minimal Qt Widgets program, under a private Xvfb: the time
# from starting each program to its window being mapped, and its resident memory once the window
# has settled (half a second later), both with the calculator's icons installed (in a scratch XDG data
# folder, as the package puts them) and with none; then the resident memory of each with a
# 32,000-line tape (bench_tapememory). Runs are interleaved. Prints the medians, the ratios and the
# load average.
#
#   bench/app/startup.sh [build folder, default build/default] [runs, default 15]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/default}"
runs="${2:-15}"
watch="$build/bench/app/bench_startwatch"
calculator="$build/app/dezozodevo"
minimal="$build/bench/app/bench_minimalwidgets"
tapememory="$build/bench/app/bench_tapememory"
for program in "$watch" "$calculator" "$minimal" "$tapememory"; do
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

# The icons as the package installs them, in a data folder of their own.
icons="$scratch/data/icons/hicolor"
mkdir -p "$icons/scalable/apps"
cp packaging/icons/dezozodevo.svg "$icons/scalable/apps/fr.vexcalc.dezozodevo.svg"
for size in 16 32 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  cp "packaging/icons/dezozodevo-$size.png" "$icons/${size}x${size}/apps/fr.vexcalc.dezozodevo.png"
done
with_icons="$scratch/data:/usr/local/share:/usr/share"
no_icons="/usr/local/share:/usr/share"

measure() { XDG_DATA_DIRS="$1" "$watch" 500 "$2"; }
for data in "$with_icons" "$no_icons"; do measure "$data" "$calculator" >/dev/null; done # warm the caches
measure "$no_icons" "$minimal" >/dev/null

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for name in calc_icons min_icons calc_none min_none calc_mem0 min_mem0 calc_mem min_mem; do : >"$scratch/$name"; done
# Each round turns the order by one, so that every kind of start takes every place in turn: a
# start is slower or faster after some others (the last program's exit is still being cleaned up).
kinds=("calc_icons $with_icons $calculator" "min_icons $with_icons $minimal"
       "calc_none $no_icons $calculator" "min_none $no_icons $minimal")
for round in $(seq 0 $((runs - 1))); do
  for place in 0 1 2 3; do
    read -r name data program <<<"${kinds[$(( (round + place) % 4 ))]}"
    measure "$data" "$program" >>"$scratch/$name"
  done
done
memory_runs=$(( (runs + 2) / 3 ))
for _ in $(seq "$memory_runs"); do
  "$tapememory" calculator 0 2>/dev/null >>"$scratch/calc_mem0"
  "$tapememory" minimal 0 2>/dev/null >>"$scratch/min_mem0"
  "$tapememory" calculator 32000 2>/dev/null >>"$scratch/calc_mem"
  "$tapememory" minimal 32000 2>/dev/null >>"$scratch/min_mem"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { cut -d' ' -f"$2" "$scratch/$1" | median; }
# The first and third quartiles of a start series: on a shared machine the starts spread widely.
quartiles() {
  cut -d' ' -f1 "$scratch/$1" | sort -n \
    | awk '{ v[NR] = $1 } END { printf "%.1f-%.1f", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
row() { # label, calculator value, reference value, unit divisor
  awk -v l="$1" -v c="$2" -v m="$3" -v d="$4" 'BEGIN { printf "%-34s %10.1f %10.1f %7.2f\n", l, c / d, m / d, c / m }'
}
printf '%-34s %10s %10s %7s\n' "" calculator minimal ratio
row "start to map, icons installed (ms)" "$(column_median calc_icons 1)" "$(column_median min_icons 1)" 1
row "start to map, no icons (ms)" "$(column_median calc_none 1)" "$(column_median min_none 1)" 1
row "memory settled, icons (MiB)" "$(column_median calc_icons 3)" "$(column_median min_icons 3)" 1024
row "memory settled, no icons (MiB)" "$(column_median calc_none 3)" "$(column_median min_none 3)" 1024
row "memory, empty tape (MiB)" "$(column_median calc_mem0 1)" "$(column_median min_mem0 1)" 1024
row "memory, 32,000 lines (MiB)" "$(column_median calc_mem 1)" "$(column_median min_mem 1)" 1024
echo "start quartiles (ms): icons $(quartiles calc_icons) against $(quartiles min_icons)," \
  "no icons $(quartiles calc_none) against $(quartiles min_none)"
echo "start: medians of $runs runs each; memory with a tape: medians of $memory_runs; interleaved"
echo "load average before: $load_before, after: $load_after"
