#!/usr/bin/env bash
# One query for each function (one_query_each.sql) on a new database of a
# private root, the functions declared by a package's own install script;
# what isql prints must be one_query_each.out.
#
#   tests/package/one_query_each.sh <root> <install script> <work prefix>
set -euo pipefail
root=$1 install=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
printf "create database '%s' default character set UTF8;\ninput '%s';\ninput '%s';\n" \
  "$work.fdb" "$install" "$here/one_query_each.sql" >"$work.sql"
"$here/../../scripts/isql.sh" "$root" -ch UTF8 -i "$work.sql" >"$work.out" 2>&1 || true
diff -u "$here/one_query_each.out" "$work.out"
