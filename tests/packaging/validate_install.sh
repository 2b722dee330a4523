#!/usr/bin/env bash
# Installs the build into a scratch folder and validates the desktop entry and the AppStream metainfo
# that it installs.
set -euo pipefail
build_dir="$1"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >/dev/null
share="$stage/usr/share"
test -x "$stage/usr/bin/dezozodevo"
test -f "$share/icons/hicolor/scalable/apps/fr.vexcalc.dezozodevo.svg"
test -f "$share/icons/hicolor/48x48/apps/fr.vexcalc.dezozodevo.png"
desktop-file-validate "$share/applications/fr.vexcalc.dezozodevo.desktop"
appstreamcli validate --no-net "$share/metainfo/fr.vexcalc.dezozodevo.metainfo.xml"
