# Shared by run.sh and test.sh: installs the Debian packages that are missing, then configures and
# builds one CMake preset. Sourced, not run.

VEXARO_PACKAGES=(
  build-essential cmake ninja-build
  qt6-base-dev libgl-dev qt6-translations-l10n fonts-crosextra-carlito fonts-liberation2
  libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils xclip imagemagick poppler-utils python3
  at-spi2-core dbus-x11 python3-pyatspi
  appstream desktop-file-utils dpkg-dev lintian
)

vexaro_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installation des paquets manquants : ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

vexaro_build() {
  local preset="$1"
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null || return 1
  fi
  cmake --build --preset "$preset" || return 1
}
