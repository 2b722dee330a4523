#!/usr/bin/env bash
# Runs bench_session with its session files on a folder of the disk, on tmpfs (/dev/shm) and on
# the disk with every sync made 20 ms slower (libslowsync.so preloaded), and prints the three
# side by side: the keys should cost the same in all three, the paste about the same as without
# a session file.
#
#   bench/session/compare.sh [build folder] [repetitions]
set -euo pipefail
build="${1:-build/default}"
repetitions="${2:-3}"
bench="$build/bench/session/bench_session"
shim="$build/bench/session/libslowsync.so"
disk=$(mktemp -d "$PWD/bench-session-disk-XXXXXX")
shm=$(mktemp -d /dev/shm/bench-session-XXXXXX)
trap 'rm -rf "$disk" "$shm"' EXIT

run() { # label folder [preload]
  local out="$disk/$1.csv"
  env BENCH_SESSION_DIR="$2" ${3:+LD_PRELOAD="$3"} "$bench" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | grep '_median' > "$out"
}
run disk "$disk"
run tmpfs "$shm"
run slowsync "$disk" "$(realpath "$shim")"

python3 - "$disk" <<'PY'
import csv, sys, os
folder = sys.argv[1]
def load(label):
    rows = {}
    for row in csv.reader(open(os.path.join(folder, label + ".csv"))):
        name = row[0].replace("_median", "")
        rows[name] = (float(row[2]), row[4], row[-1] if len(row) > 10 else "")
    return rows
runs = {label: load(label) for label in ("disk", "tmpfs", "slowsync")}
print(f"{'benchmark (median real time)':58} {'disk':>12} {'tmpfs':>12} {'sync +20 ms':>12} {'slow/tmpfs':>10}")
for name, (time, unit, _) in runs["disk"].items():
    cells = [runs[label][name][0] for label in ("disk", "tmpfs", "slowsync")]
    print(f"{name:58} " + " ".join(f"{cell:9.1f} {unit:2}" for cell in cells) + f" {cells[2] / cells[1]:10.2f}")
PY
