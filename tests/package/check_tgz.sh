#!/usr/bin/env bash
# The tarball for /opt/firebird-style trees as a user gets it: built with
# CPack from the build tree, its files as tgz_files.txt lists them and
# those of its top folder as LEIA-ME.txt does, then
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

"$scripts/package.sh" tgz "$build" >/dev/null
# The tarball a user unpacks is the one LEIA-ME.txt names in its first
# command (tar -xzf <name> -C <root>), and its title carries the same version.
leia_me=$build/tree/LEIA-ME.txt
read -r _ _ named _ < <(grep -m1 -E '^ +tar -xzf ' "$leia_me") || true
[ -n "${named:-}" ] || { echo "FAILED: no 'tar -xzf' command in $leia_me"; exit 1; }
tgz=$build/$named
[ -f "$tgz" ] || { ls "$build"/*.tar.gz; echo "FAILED: LEIA-ME.txt names $named, which cpack did not write"; exit 1; }
version=$(sed -n -E '1s/^ptbr_udf ([0-9][^ ]*) para .*/\1/p' "$leia_me")
case "$named" in
  ?*-"${version:-no version}"-*) ;;
  *) echo "FAILED: LEIA-ME.txt's title ($(head -1 "$leia_me")) and its tarball ($named) disagree on the version"; exit 1 ;;
esac
echo "tarball: $named, as LEIA-ME.txt names it"
tar -tzf "$tgz" | grep -v '/$' | sort >"$work/files.txt"
diff -u "$here/tgz_files.txt" "$work/files.txt" || { echo "FAILED: the tarball's files"; exit 1; }
tar -xzOf "$tgz" LEIA-ME.txt | cmp -s - "$leia_me" || { echo "FAILED: the tarball's LEIA-ME.txt is not $leia_me"; exit 1; }
# LEIA-ME.txt's list of what the tarball holds names each file of its top
# folder.
for f in $(grep -v / "$work/files.txt"); do
  grep -q -F "$f" "$leia_me" || { echo "FAILED: the tarball holds $f, which LEIA-ME.txt does not list"; exit 1; }
done

for host in "$@"; do
  [ "$host" != debian ] || continue
  eval "$("$scripts/firebird-host.sh" "$host")"
  tree=$work/$fb_name/firebird
  mkdir -p "$(dirname "$tree")"
  cp -a "$fb_root/." "$tree/"
  tar -xzf "$tgz" -C "$tree"
  editions=
  grep -q '^skipped: ' "$build/fbroot/$fb_name/udf-edition" || editions=udf
  [[ " $fb_editions " != *" udr "* ]] || editions="$editions udr"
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
  [ "$editions" != " udr" ] || echo "$fb_name: the tarball's udf edition $(cat "$build/fbroot/$fb_name/udf-edition")"
  [[ " $fb_editions " == *" udr "* ]] || echo "$fb_name: the tarball's udr edition skipped: this Firebird has no UDR engine"
done
# Passed: the copies of the trees removed (a failed run keeps them for a look).
rm -rf "$work"
