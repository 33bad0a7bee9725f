#!/usr/bin/env bash
# Runs one SQL regression script in the embedded engine of a private root, on a
# new database of the given charset with the given declarations installed,
# and compares everything isql prints, errors included, with the expected
# output. A line "-- new attachment" in a script ends one isql run and starts
# another on the same database (a script that stops at its first error ends
# its attachment).
#
#   run_sql_test.sh <root> <build-dir> <db-charset> <declarations> <name> [<expected>]
#
# <declarations> is iso8859_1 or win1252; <expected> defaults to <name>.
set -euo pipefail
root=$1 build=$2 charset=$3 declarations=$4 name=$5 expected=${6:-$5}
here=$(cd "$(dirname "$0")" && pwd)
eval "$(cat "$root/host.env")"
work=$build/sqltests/$fb_name/$name.$charset.$declarations
rm -rf "$work" && mkdir -p "$work"

# A script names the generated install and uninstall scripts as @SQL_DIR@.
sed "s|@SQL_DIR@|$build/sql|g" "$here/$name.sql" |
  awk -v dir="$work" '
    BEGIN { part = 1; file = dir "/part.1.sql" }
    /^-- new attachment$/ { close(file); part++; file = dir "/part." part ".sql"; next }
    { print > file }'

# The engine that answers must be the host's own: a wrong root or library
# would otherwise pass unseen.
printf "create database '%s';\nset list on;\nselect rdb\$get_context('SYSTEM', 'ENGINE_VERSION') as engine from rdb\$database;\n" \
  "$work/version.fdb" >"$work/version.sql"
"$here/../../scripts/isql.sh" "$root" -i "$work/version.sql" >"$work/version.out" 2>&1 || true
grep -q -E "^ENGINE +$fb_version\$" "$work/version.out" ||
  { echo "FAILED: not the engine of $fb_name:"; cat "$work/version.out"; exit 1; }

: >"$work/actual.out"
parts=$(ls "$work" | grep -c '^part\.')
for ((n = 1; n <= parts; n++)); do
  part=$work/part.$n.sql
  if [ "$n" = 1 ]; then
    printf "create database '%s' default character set %s;\ninput '%s';\n" \
      "$work/test.fdb" "$charset" "$build/sql/install_$declarations.sql" >"$work/run.$n.sql"
  else
    printf "connect '%s';\n" "$work/test.fdb" >"$work/run.$n.sql"
  fi
  printf "input '%s';\n" "$part" >>"$work/run.$n.sql"
  # With a clean environment and the C locale (or PTBR_SQL_LOCALE), so nothing
  # of the caller's leaks in: the module's toupper follows the hosting process.
  "$here/../../scripts/isql.sh" "$root" -ch UTF8 -i "$work/run.$n.sql" >>"$work/actual.out" 2>&1 || true
done
# Paths tie an output to one checkout, the line numbers isql reports move
# whenever a script is edited, and blob ids are the engine's own business.
sed -i -E -e "s|$work/||g" -e "s|$build/sql/||g" -e '/^After line [0-9]+ in file /d' \
  -e 's/^([A-Z_]+ +)[0-9a-f]+:[0-9a-f]+$/\1<blob>/' "$work/actual.out"

if ! diff -u "$here/$expected.out" "$work/actual.out"; then
  echo "FAILED: $name on a $charset database with $declarations declarations"
  echo "(actual output: $work/actual.out)"
  exit 1
fi
