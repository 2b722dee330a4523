# Shared by run.sh and test.sh: installs the Debian packages that are missing, then configures and
# builds one CMake preset. Sourced, not run.

# What building and running the program needs.
VEXARO_RUN_PACKAGES=(
  build-essential cmake ninja-build
  qt6-base-dev libgl-dev qt6-translations-l10n fonts-crosextra-carlito fonts-liberation2
)
# What the tests, the fuzzers, the benchmarks and the package check need besides.
VEXARO_TEST_PACKAGES=(
  libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils xclip imagemagick poppler-utils python3
  at-spi2-core dbus-x11 python3-pyatspi
  appstream desktop-file-utils dpkg-dev lintian man-db locales
)

# How long apt-get waits for another package manager (unattended upgrades on a fresh machine) to
# release its lock before giving up.
VEXARO_LOCK_WAIT_SECONDS="${VEXARO_LOCK_WAIT_SECONDS:-300}"

vexaro_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installation des paquets manquants : ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  vexaro_apt_get "${sudo[@]}" apt-get update -qq || return 1
  vexaro_apt_get "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

# Runs an apt-get command line; while another process holds the package manager's lock, says so
# once and tries again every few seconds, up to VEXARO_LOCK_WAIT_SECONDS. dpkg's own lock is also
# waited for by apt itself (DPkg::Lock::Timeout); the package lists' lock of `update` is not.
vexaro_apt_get() {
  local deadline=$((SECONDS + VEXARO_LOCK_WAIT_SECONDS))
  local errors status told=0
  errors=$(mktemp)
  while true; do
    status=0
    LC_ALL=C "$@" -o DPkg::Lock::Timeout="$VEXARO_LOCK_WAIT_SECONDS" 2>"$errors" || status=$?
    if [ $status -eq 0 ] || ! grep -q 'Could not get lock\|Unable to acquire the dpkg frontend lock\|Impossible d.obtenir le verrou' "$errors" \
        || [ $SECONDS -ge $deadline ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return $status
    fi
    if [ $told -eq 0 ]; then
      echo "Le gestionnaire de paquets est occupé par un autre programme : attente de son verrou" \
           "(au plus ${VEXARO_LOCK_WAIT_SECONDS} s)..."
      told=1
    fi
    sleep "${VEXARO_LOCK_RETRY_SECONDS:-5}"
  done
}

# Configures PRESET when it never was (or again when VEXARO_CONFIGURE=always: the test tools that
# ./run.sh does not install are then found), then builds the TARGETS given (all of them when none).
vexaro_build() {
  local preset="$1"
  shift
  if [ ! -f "build/$preset/build.ninja" ] || [ "${VEXARO_CONFIGURE:-}" = always ]; then
    cmake --preset "$preset" >/dev/null || return 1
  fi
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build --preset "$preset" "${targets[@]}" || return 1
}

# Makes LOCALE (fr_FR.UTF-8, say) usable when the machine lacks it, as a French desktop has it:
# the tests run where the users are.
vexaro_generate_locale() {
  local locale="$1"
  local normalized="${locale%%.*}.utf8"
  locale -a 2>/dev/null | grep -qix "$normalized\|$locale" && return 0
  echo "Génération de la locale $locale"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" localedef -i "${locale%%.*}" -f UTF-8 "$locale" || return 1
}
