#!/bin/sh
# Checks the suite's layout below an installed prefix: programs in bin (with
# the command "kerfwise" for the host), the editor library, the private
# libraries and the default plug-in list in lib/kerfwise, the sample tasks
# and the manual in share/kerfwise; and that the installed host finds its
# editor library there.   check_layout.sh PREFIX
set -eu
prefix=$1
fail() { echo "$*"; exit 1; }

for f in bin/vorn bin/vorncalc bin/legacyin bin/legacyout bin/csvin bin/csvout bin/vornprint bin/vornstock \
         lib/kerfwise/vornedit.so lib/kerfwise/libkw_comlite.so lib/kerfwise/vorn.plugins \
         share/kerfwise/Demo.vnt share/kerfwise/Kitchen.vnt share/kerfwise/Bookcase-inches.vnt share/kerfwise/Manual.pdf; do
  [ -f "$prefix/$f" ] || fail "not installed: $prefix/$f"
done
[ "$(readlink "$prefix/bin/kerfwise")" = vorn ] || fail "bin/kerfwise does not start the host"
for f in "$prefix"/bin/*; do
  [ -x "$f" ] || fail "not a program in bin: $f"
done
# Locations are relative to the host's folder, so a moved install runs its own plug-ins.
grep -qx "Location=csvin" "$prefix/lib/kerfwise/vorn.plugins" || fail "csvin is not in the plug-in list"
grep -qx "Location=vornstock" "$prefix/lib/kerfwise/vorn.plugins" || fail "vornstock is not in the plug-in list"
if command -v readelf >/dev/null; then
  for f in vorn vornprint; do
    readelf -d "$prefix/bin/$f" | grep -q 'R\(UN\)\?PATH.*\[\$ORIGIN/../lib/kerfwise\]' ||
      fail "bin/$f does not look for its libraries in lib/kerfwise: $(readelf -d "$prefix/bin/$f" | grep PATH)"
  done
fi
# The host, started by the product's command, finds the editor library in
# lib/kerfwise and loads it with the private libraries beside it.
"$prefix/bin/kerfwise" --register-control >"$prefix.register" 2>&1 || { cat "$prefix.register"; fail "the host did not register its control"; }
grep -qF "Registered $prefix/lib/kerfwise/vornedit.so" "$prefix.register" || fail "$(cat "$prefix.register")"
rm -f "$prefix.register"
