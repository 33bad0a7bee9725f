#!/usr/bin/env bash
# One query for each function (one_query_each.sql) on a new database of a
# private root, the functions declared by a package's own install script;
# what isql prints must be one_query_each.out.
#
#   tests/package/one_query_each.sh <root> <install script> <work prefix>
set -euo pipefail
root=$1 install=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
# The install, in an isql run of its own, says in one line what it declared.
printf "create database '%s' default character set UTF8;\ninput '%s';\n" "$work.fdb" "$install" >"$work.install.sql"
"$here/../../scripts/isql.sh" "$root" -ch UTF8 -i "$work.install.sql" >"$work.install.out" 2>&1 || true
grep -q 'ptbr_udf: declared the ' "$work.install.out" || { cat "$work.install.out"; exit 1; }
# The comments must carry this release's number, the project's.
release=$(sed -n -E 's/^project\(ptbr_udf VERSION ([0-9.]+) .*/\1/p' "$here/../../CMakeLists.txt")
sed "s/@RELEASE@/$release/g" "$here/one_query_each.sql" >"$work.query.sql"
printf "connect '%s';\ninput '%s';\n" "$work.fdb" "$work.query.sql" >"$work.sql"
"$here/../../scripts/isql.sh" "$root" -ch UTF8 -i "$work.sql" >"$work.out" 2>&1 || true
diff -u "$here/one_query_each.out" "$work.out"
