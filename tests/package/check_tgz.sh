#!/usr/bin/env bash
# The tarball for /opt/firebird-style trees as a user gets it: built with
# CPack from the build tree, its files as tgz_files.txt lists them, then
# unpacked into a copy of each tree host's root (the installation itself is
# never written) and used as LEIA-ME.txt says: the UDF edition on a private
# root allowed to load the copy's UDF/ only, the UDR edition from its
# plugins/udr with no UDF allowed, each declared by the tarball's own
# scripts and asked one query for each function. Only the editions the
# host's engine runs (its probe in the CTest run, build/fbroot/<host>).
#
#   tests/package/check_tgz.sh <build-dir> <host>...
set -euo pipefail
build=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts
work=$build/tgz-test
rm -rf "$work" && mkdir -p "$work"

(cd "$build" && cpack -G TGZ >"$work/cpack.out" 2>&1) || { cat "$work/cpack.out"; exit 1; }
tgz=$(ls "$build"/ptbr-udf-*-firebird-linux-x86_64.tar.gz)
echo "tarball: $(basename "$tgz")"
tar -tzf "$tgz" | grep -v '/$' | sort >"$work/files.txt"
diff -u "$here/tgz_files.txt" "$work/files.txt" || { echo "FAILED: the tarball's files"; exit 1; }

for host in "$@"; do
  [ "$host" != debian ] || continue
  eval "$("$scripts/firebird-host.sh" "$host")"
  tree=$work/$fb_name/firebird
  mkdir -p "$(dirname "$tree")"
  cp -a "$fb_root/." "$tree/"
  tar -xzf "$tgz" -C "$tree"
  editions=udr
  grep -q '^skipped: ' "$build/fbroot/$fb_name/udf-edition" || editions="udf udr"
  for edition in $editions; do
    root=$work/$fb_name/fbroot-$edition
    if [ "$edition" = udf ]; then
      "$scripts/private-root.sh" "$root" "$tree/UDF" "$tree" >/dev/null
      install=$tree/sql/install_iso8859_1.sql
    else
      "$scripts/private-root.sh" "$root" none "$tree" "$tree/plugins/udr" >/dev/null
      install=$tree/sql/install_udr_iso8859_1.sql
    fi
    "$here/one_query_each.sh" "$root" "$install" "$work/$fb_name/$edition" ||
      { echo "FAILED: the tarball's $edition edition in a copy of $fb_name"; exit 1; }
    echo "$fb_name: the tarball's $edition edition answers"
  done
  [ "$editions" != udr ] || echo "$fb_name: the tarball's udf edition $(cat "$build/fbroot/$fb_name/udf-edition")"
done
