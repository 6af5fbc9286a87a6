#!/bin/sh
# Builds the Debian package of the build tree, unpacks it into a temporary
# folder, checks the installed layout and runs the optimiser and the report
# from there on the sample task; lintian, where installed, finds no error.
#   package_test.sh BUILD_DIR
set -eu
build=$1
here=$(dirname "$0")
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
sh "$here/check_layout.sh" "$tmp/root/usr"
[ -f "$tmp/root/usr/share/doc/kerfwise/copyright" ] || { echo "no copyright file"; exit 1; }

bin="$tmp/root/usr/bin"
cp "$tmp/root/usr/share/kerfwise/Demo.vnt" "$tmp/task.vnt"
"$bin/vorncalc" --batch "$tmp/task.vnt"
"$bin/vornprint" --batch "$tmp/task.vnt" "$tmp/report.pdf"
[ -s "$tmp/report.pdf" ] || { echo "no report written"; exit 1; }
head -c 5 "$tmp/report.pdf" | grep -q '%PDF-' || { echo "the report is no PDF"; exit 1; }

if command -v lintian >/dev/null; then
  lintian --fail-on error --tag-display-limit 0 "$deb"
else
  echo "lintian is missing: the package was not checked by it"
fi
echo "$(basename "$deb") unpacked and ran"
