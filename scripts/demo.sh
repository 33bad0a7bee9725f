#!/usr/bin/env bash
# Installs what is missing, builds ptbr_udf.so, makes a private Firebird root
# and runs a short demonstration in the embedded engine: Debian's Firebird 3.0
# by default, or any host scripts/firebird-host.sh knows.
#
#   scripts/demo.sh [host]
set -euo pipefail
cd "$(dirname "$0")/.."
# Everything is made under build/ of this clone: its path must fit there.
scripts/check-path.sh --build "the clone's folder" "$PWD"
host=${1:-debian}
scripts/build.sh >/dev/null
name=$(scripts/firebird-host.sh "$host" name)
root=build/fbroot/$name
scripts/private-root.sh "$root" build/udf "$host" >/dev/null
work=$PWD/build/demo/$name
rm -rf "$work" && mkdir -p "$work"
cat >"$work/run.sql" <<SQL
create database '$work/demo.fdb' default character set UTF8;
input '$PWD/build/sql/install_iso8859_1.sql';
input '$PWD/sql/demo.sql';
SQL
echo "$name, embedded:"
scripts/isql.sh "$root" -ch UTF8 -i "$work/run.sql"
