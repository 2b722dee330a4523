#!/usr/bin/env bash
# The package installation of run.sh and test.sh against a fake apt-get: it waits while another
# program holds the package manager's lock, gives up after its time limit, and stops at once on any
# other failure.
#
#   setup_lock_wait.sh path/to/scripts/setup.sh
set -uo pipefail
setup="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"

# dpkg-query finds nothing installed; sudo runs its command; apt-get answers from a script of
# outcomes, one line per call: "lock", "broken" or "ok" (the last line repeats).
cat >"$scratch/bin/dpkg-query" <<'FAKE'
#!/bin/sh
exit 1
FAKE
cat >"$scratch/bin/sudo" <<'FAKE'
#!/bin/sh
exec "$@"
FAKE
cat >"$scratch/bin/apt-get" <<'FAKE'
#!/bin/sh
echo "$*" >>"$FAKE_APT_CALLS"
n=$(wc -l <"$FAKE_APT_CALLS")
outcome=$(sed -n "${n}p" "$FAKE_APT_OUTCOMES")
[ -n "$outcome" ] || outcome=$(tail -n 1 "$FAKE_APT_OUTCOMES")
case "$outcome" in
  lock) echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2; exit 100 ;;
  broken) echo "E: Unable to locate package frobnicate" >&2; exit 100 ;;
esac
exit 0
FAKE
chmod +x "$scratch/bin/"*

failures=0
# case name, outcomes (comma-separated), wait limit in seconds (whole seconds as bash counts
# them: a limit of 1 may run out while the first call is still running), expected status, expected apt-get
# calls (or any), whether the waiting message is expected
check() {
  local name="$1" outcomes="$2" limit="$3" want_status="$4" want_calls="$5" want_told="$6"
  export FAKE_APT_CALLS="$scratch/$name.calls" FAKE_APT_OUTCOMES="$scratch/$name.outcomes"
  : >"$FAKE_APT_CALLS"
  tr ',' '\n' <<<"$outcomes" >"$FAKE_APT_OUTCOMES"
  local output status=0
  output=$(PATH="$scratch/bin:$PATH" VEXARO_LOCK_WAIT_SECONDS="$limit" VEXARO_LOCK_RETRY_SECONDS=0.2 \
    bash -c 'source "$1" && vexaro_install_packages xdotool xclip' _ "$setup" 2>&1) || status=$?
  local calls told=no
  calls=$(wc -l <"$FAKE_APT_CALLS")
  grep -q "attente de son verrou" <<<"$output" && told=yes
  [ "$want_calls" = any ] && want_calls="$calls"
  if [ "$status" != "$want_status" ] || [ "$calls" != "$want_calls" ] || [ "$told" != "$want_told" ]; then
    echo "FAIL $name: status $status (want $want_status), apt-get calls $calls (want $want_calls)," \
         "waiting message $told (want $want_told)"
    echo "$output" | sed 's/^/  | /'
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

check free                ok                   60 0 2 no
check update_locked_twice lock,lock,ok         60 0 4 yes
check install_locked      ok,lock,ok           60 0 3 yes
check other_failure       broken               60 1 1 no
check lock_never_released lock                 3  1 any yes
grep -q -- '-o DPkg::Lock::Timeout=60' "$scratch/install_locked.calls" \
  || { echo "FAIL install: apt-get was not asked to wait for dpkg's lock"; failures=$((failures + 1)); }
grep -q -- 'install .*xdotool xclip' "$scratch/install_locked.calls" \
  || { echo "FAIL install: the missing packages were not installed"; failures=$((failures + 1)); }
exit $((failures > 0))
