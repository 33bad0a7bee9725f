#!/usr/bin/env bash
# The upgrade path of a database that uses the functions: made on one host,
# backed up with that host's gbak, restored with a newer host's gbak (a file
# of the older on-disk structure does not open on the newer server), and
# queried there. Compares what the newer host prints with upgrade_after.out.
#
#   run_upgrade_test.sh <older root> <newer root> <build-dir>
set -euo pipefail
older=$1 newer=$2 build=$3
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts
older_name=$(eval "$(cat "$older/host.env")"; echo "$fb_name")
newer_name=$(eval "$(cat "$newer/host.env")"; echo "$fb_name")
work=$build/sqltests/$older_name-to-$newer_name/upgrade
rm -rf "$work" && mkdir -p "$work"
step() {
  local what=$1 out=$2
  shift 2
  if ! "$@" >"$out" 2>&1 || grep -q -E 'Statement failed|ERROR|error' "$out"; then
    echo "FAILED: $what:"; cat "$out"; exit 1
  fi
}

printf "create database '%s' default character set UTF8;\ninput '%s';\ninput '%s';\n" \
  "$work/old.fdb" "$build/sql/install_iso8859_1.sql" "$here/upgrade_before.sql" >"$work/before.sql"
step "making the database on $older_name" "$work/before.out" \
  "$scripts/isql.sh" "$older" -ch UTF8 -i "$work/before.sql"
step "backing up on $older_name" "$work/backup.out" \
  "$scripts/fb.sh" "$older" gbak -b "$work/old.fdb" "$work/old.fbk"
step "restoring on $newer_name" "$work/restore.out" \
  "$scripts/fb.sh" "$newer" gbak -c "$work/old.fbk" "$work/new.fdb"

"$scripts/isql.sh" "$newer" -ch UTF8 "$work/new.fdb" -i "$here/upgrade_after.sql" \
  >"$work/actual.out" 2>&1 || true
if ! diff -u "$here/upgrade_after.out" "$work/actual.out"; then
  echo "FAILED: the database restored on $newer_name (actual output: $work/actual.out)"
  exit 1
fi
