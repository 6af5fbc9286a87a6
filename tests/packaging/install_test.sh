#!/bin/sh
# Installs the build tree into a temporary prefix, then checks the desktop
# entry, the AppStream metadata and the layout of the installed suite.
#   install_test.sh BUILD_DIR
set -eu
build=$1
here=$(dirname "$0")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config"
prefix="$tmp/prefix with space"

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }

entry="$prefix/share/applications/org.kerfwise.Kerfwise.desktop"
for f in "$entry" \
         "$prefix/share/metainfo/org.kerfwise.Kerfwise.metainfo.xml" \
         "$prefix/share/mime/packages/org.kerfwise.Kerfwise.xml" \
         "$prefix/share/icons/hicolor/scalable/apps/org.kerfwise.Kerfwise.svg"; do
  [ -e "$f" ] || { echo "not installed: $f"; exit 1; }
done
sh "$here/check_layout.sh" "$prefix"
grep -qx "Exec=$prefix/bin/vorn %f" "$entry" || { echo "the desktop entry does not start the installed host:"; cat "$entry"; exit 1; }

missing=""
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry"
else
  missing="$missing desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.kerfwise.Kerfwise.metainfo.xml"
else
  missing="$missing appstreamcli"
fi
if [ -n "$missing" ]; then
  echo "SKIPPED validation: missing$missing (./dev installs them)"
  exit 77
fi
