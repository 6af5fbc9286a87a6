#!/bin/sh
# Builds the Debian package of the build tree, unpacks it into a temporary
# folder and runs the optimiser and the report from there on the sample task.
#   package_test.sh BUILD_DIR
set -eu
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing (./dev installs it)"
    exit 77
  fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config"

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/out/*.deb)
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || { echo "no Qt dependency found:"; dpkg-deb --field "$deb"; exit 1; }
dpkg-deb -x "$deb" "$tmp/root"
bin="$tmp/root/usr/bin"

cp "$bin/Demo.vnt" "$tmp/task.vnt"
"$bin/vorncalc" --batch "$tmp/task.vnt"
"$bin/vornprint" --batch "$tmp/task.vnt" "$tmp/report.pdf"
[ -s "$tmp/report.pdf" ] || { echo "no report written"; exit 1; }
head -c 5 "$tmp/report.pdf" | grep -q '%PDF-' || { echo "the report is no PDF"; exit 1; }
echo "$(basename "$deb") unpacked and ran"
