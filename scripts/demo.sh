#!/usr/bin/env bash
# Installs what is missing, builds ptbr_udf.so, makes the private Firebird root
# and runs a short demonstration in the embedded engine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh engine
scripts/build.sh >/dev/null
scripts/private-root.sh build/fbroot build/udf >/dev/null
work=$PWD/build/demo
rm -rf "$work" && mkdir -p "$work"
cat >"$work/run.sql" <<SQL
create database '$work/demo.fdb' default character set UTF8;
input '$PWD/build/sql/install_iso8859_1.sql';
input '$PWD/sql/demo.sql';
SQL
scripts/isql.sh build/fbroot -ch UTF8 -i "$work/run.sql"
