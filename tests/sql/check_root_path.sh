#!/usr/bin/env bash
# The scripts under any folder name. A folder with a space, ç, á, ã and the
# characters a sed replacement would take for its own ('&', '|'): a private
# root there, loading the UDF edition from a folder beside it and the UDR from
# its plugins/udr, runs SQL tests whose scripts and databases are there too,
# and the demo runs from a copy of the clone under such a folder (its own
# build/; '|' refused there, see scripts/check-path.sh). The
# characters that Firebird's configuration or the SQL scripts cannot take
# (scripts/check-path.sh) are refused before anything is made, naming the
# character, and so is a UDF folder that does not exist.
#
#   check_root_path.sh <host> <build-dir>
set -euo pipefail
host=$1 build=$2
here=$(cd "$(dirname "$0")" && pwd)
scripts=$(cd "$here/../../scripts" && pwd)
fail() { echo "FAILED: $*"; exit 1; }

for c in '"' '$(' ';' '#' "'"; do
  dir="$build/bad path $c x"
  rm -rf "$dir"
  if "$scripts/private-root.sh" "$dir/root" "$build/udf" "$host" >"$build/bad-path.out" 2>&1; then
    fail "a root under '$dir' was reported made"
  fi
  [ ! -e "$dir" ] || fail "a refused root under '$dir' left files"
  grep -q -F "holds $c, which" "$build/bad-path.out" || { cat "$build/bad-path.out"; fail "the refusal does not name $c"; }
done
if "$scripts/private-root.sh" "$build/no-udf-root" "$build/no such udf folder" "$host" >"$build/bad-path.out" 2>&1 ||
   ! grep -q "no UDF module directory" "$build/bad-path.out"; then
  cat "$build/bad-path.out"; fail "a missing UDF folder was not refused"
fi
echo "refused: \" \$( ; # ' in a root's path, and a missing UDF folder"

dir="$build/pasta com espaço ç á ã &|"
rm -rf "$dir" && mkdir -p "$dir/build"
cp -r "$build/sql" "$dir/build/"
cp -r "$build/udf" "$dir/udf"
"$scripts/private-root.sh" "$dir/root" "$dir/udf" "$host" "$build/udr" >/dev/null
"$scripts/private-root.sh" "$dir/root-udr" none "$host" "$build/udr" >/dev/null
grep -q -x -F "	path = $dir/root/plugins/udr" "$dir/root/plugins.conf" ||
  { cat "$dir/root/plugins.conf"; fail "plugins.conf does not name the root's plugins/udr"; }
grep -q -x -F "UdfAccess = Restrict $dir/udf" "$dir/root/firebird.conf" || fail "firebird.conf's UdfAccess line"
"$here/probe_udf_edition.sh" "$dir/root" "$dir/build" >/dev/null || fail "the UDF edition's probe under '$dir'"
"$here/run_sql_test.sh" "$dir/root" "$dir/build" UTF8 iso8859_1 functions || fail "the UDF edition under '$dir'"
"$here/run_sql_test.sh" "$dir/root-udr" "$dir/build" UTF8 udr_iso8859_1 functions || fail "the UDR edition under '$dir'"
# In an ISO 8859-1 locale too (the tests that pin one): the path's bytes
# reach the file system as they are.
PTBR_SQL_LOCALE=pt_BR.ISO-8859-1 LOCPATH=$build/tests/locales \
  "$here/run_sql_test.sh" "$dir/root" "$dir/build" UTF8 iso8859_1 latin1_locale ||
  fail "the UDF edition under '$dir' in an ISO 8859-1 locale"
echo "SQL tests under '$dir' pass"

# The demo, as a user runs it from a clone in such a folder (but for '|',
# which make cannot take in a folder it builds in: refused, nothing built).
copy_clone() {
  mkdir -p "$1"
  (cd "$here/../.." && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$1"
}
clone="$build/pasta com espaço ç á ã &/clone"
rm -rf "$(dirname "$clone")"
copy_clone "$clone"
"$clone/scripts/demo.sh" "$host" >"$dir/demo.out" 2>&1 || { cat "$dir/demo.out"; fail "demo.sh from '$clone'"; }
grep -q -E '^São Paulo +SAO PAULO +são paulo +São  +\[São Paulo\]' "$dir/demo.out" ||
  { cat "$dir/demo.out"; fail "demo.sh's answers from '$clone'"; }
echo "demo.sh runs from '$clone'"
copy_clone "$dir/clone"
if "$dir/clone/scripts/demo.sh" "$host" >"$dir/demo.out" 2>&1 || [ -e "$dir/clone/build" ] ||
   ! grep -q -F "holds |, which" "$dir/demo.out"; then
  cat "$dir/demo.out"; fail "demo.sh from '$dir/clone' was not refused before building"
fi
echo "demo.sh refuses to build under '$dir'"
