#!/usr/bin/env bash
# The Debian package as a user gets it: built with CPack from the build tree,
# checked by lintian, its files where the layout says (files.txt, the
# release's Firebird series for @SERIES@), and then,
# unpacked into the build tree (nothing is installed into the system), its
# modules loaded by the embedded engine on private roots and its own scripts
# run: one query for each function, through each edition.
#
#   tests/package/check_deb.sh <build-dir>
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts
work=$build/package-test
rm -rf "$work" && mkdir -p "$work"

"$scripts/package.sh" deb "$build" >/dev/null
# One package per Debian release, for its own Firebird: the name says the
# release, and it depends on that release's engine.
eval "$("$scripts/install-deps.sh" --debian)"
deb=$(ls "$build"/ptbr-udf_*+deb"$release"_amd64.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends Recommends | sed 's/^/  /'
# The engine, and what the binaries need, as dpkg-shlibdeps found it (without
# it CPack writes the engine alone, and says so only in its log).
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/^ +//; s/ .*//')
for needed in "firebird$series-server-core" libc6 libgcc-s1 libib-util libstdc++6; do
  grep -q -x -F "$needed" <<<"$depends" ||
    { cat "$build/cpack.out"; echo "FAILED: the package does not depend on $needed"; exit 1; }
done

lintian --fail-on error,warning "$deb" >"$work/lintian.out" 2>&1 ||
  { cat "$work/lintian.out"; echo "FAILED: lintian"; exit 1; }
echo "lintian: $(grep -v -c 'root privileges' "$work/lintian.out" || true) tags"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}' | sort >"$work/files.txt"
sed "s|@SERIES@|$series|" "$here/files.txt" | diff -u - "$work/files.txt" || { echo "FAILED: the package's files"; exit 1; }
# No maintainer script: nothing edits firebird.conf or starts a service.
if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(pre|post)(inst|rm)$|config$'; then
  echo "FAILED: the package has maintainer scripts"; exit 1
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
firebird=$root/usr/lib/x86_64-linux-gnu/firebird/$series
sql=$root/usr/share/ptbr-udf/sql
"$scripts/private-root.sh" "$work/fbroot-udf" "$firebird/UDF" debian >/dev/null
"$scripts/private-root.sh" "$work/fbroot-udr" none debian "$firebird/plugins/udr" >/dev/null
for edition in udf udr; do
  install=$sql/install_iso8859_1.sql
  [ "$edition" = udf ] || install=$sql/install_udr_iso8859_1.sql
  "$here/one_query_each.sh" "$work/fbroot-$edition" "$install" "$work/$edition" ||
    { echo "FAILED: the packaged $edition edition"; exit 1; }
  echo "the packaged $edition edition answers"
done
