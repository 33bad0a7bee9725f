#!/usr/bin/env bash
# Runs one SQL regression script in the embedded engine of a private root, on a
# new database of the given charset with the given declarations installed,
# and compares everything isql prints, errors included, byte for byte with the
# expected output.
#
#   run_sql_test.sh <root> <build-dir> <db-charset> <declarations> <name> [<expected>]
#
# <declarations> is iso8859_1 or win1252; <expected> defaults to <name>.
set -euo pipefail
root=$1 build=$2 charset=$3 declarations=$4 name=$5 expected=${6:-$5}
here=$(cd "$(dirname "$0")" && pwd)
work=$build/sqltests/$name.$charset.$declarations
rm -rf "$work" && mkdir -p "$work"

# A script names the generated install and uninstall scripts as @SQL_DIR@.
sed "s|@SQL_DIR@|$build/sql|g" "$here/$name.sql" >"$work/$name.sql"
cat >"$work/run.sql" <<SQL
create database '$work/test.fdb' default character set $charset;
input '$build/sql/install_$declarations.sql';
input '$work/$name.sql';
SQL

# With a clean environment and the C locale (or PTBR_SQL_LOCALE), so nothing
# of the caller's leaks in: the module's toupper follows the hosting process.
"$here/../../scripts/isql.sh" "$root" -ch UTF8 -i "$work/run.sql" >"$work/actual.out" 2>&1 || true
# Paths in isql's error lines would tie the expected output to one checkout.
sed -i -e "s|$work/||g" "$work/actual.out"

if ! diff -u "$here/$expected.out" "$work/actual.out"; then
  echo "FAILED: $name on a $charset database with $declarations declarations"
  echo "(actual output: $work/actual.out)"
  exit 1
fi
