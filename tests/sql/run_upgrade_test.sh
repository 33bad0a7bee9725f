#!/usr/bin/env bash
# The upgrade path of a database that uses the functions: made on one host
# with the UDF edition, backed up with that host's gbak, restored with a newer
# host's gbak (a file of the older on-disk structure does not open on the
# newer server), and queried there, on a root of the newer host with GCPolicy
# = cooperative (an expression index over the UDR edition needs it). Compares
# what the newer host prints with upgrade_after.out. Two ways:
#   udf   restored with the UDF edition, queried; then moved to the UDR
#         edition there (the index dropped, migrate_to_udr, the index made
#         again) and queried again
#   udr   moved to the UDR edition on the older host before the backup (the
#         expression index left out: under the older host's default garbage
#         collector policy the migration refuses one), restored on a root
#         that loads no UDF, the index made there, queried: the way
#         for a host that does not run the UDF edition (Firebird 6.0, whose
#         gbak crashes activating an index over a UDF)
#
#   run_upgrade_test.sh udf|udr <older root> <newer root> <build-dir>
set -euo pipefail
way=$1 older=$2 newer=$3 build=$4
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts
older_name=$(eval "$(cat "$older/host.env")"; echo "$fb_name")
newer_name=$(eval "$(cat "$newer/host.env")"; echo "$fb_name")
if [ "$way" = udf ] && grep -q '^skipped: ' "$newer/udf-edition"; then
  echo "$newer_name, the UDF edition $(cat "$newer/udf-edition")"
  exit 77
fi
work=$build/sqltests/$older_name-to-$newer_name/upgrade.$way
rm -rf "$work" && mkdir -p "$work"
# A Windows program Wine failed to run and cross/wine-run.sh ran again is
# noted apart from the outputs compared, and printed with the test's.
export PTBR_WINE_NOTES=$work/wine.notes
trap '[ ! -s "$PTBR_WINE_NOTES" ] || cat "$PTBR_WINE_NOTES"' EXIT
step() {
  local what=$1 out=$2
  shift 2
  if ! "$@" >"$out" 2>&1 || grep -q -E 'Statement failed|ERROR|error' "$out"; then
    echo "FAILED: $what:"; cat "$out"; exit 1
  fi
}
run_sql() { # <what> <root> <database> <script>...
  local what=$1 root=$2 db=$3 n
  shift 3
  for n in "$@"; do printf "input '%s';\n" "$("$scripts/fb.sh" "$root" path "$n")"; done >"$work/$what.sql"
  step "$what" "$work/$what.out" "$scripts/isql.sh" "$root" -ch UTF8 "$db" -i "$work/$what.sql"
}
check() { # <what> [<root> <database>]: the database (by default the restored one) answers as expected
  local what=$1 root=${2:-$newer} db=${3:-$work/new.fdb}
  "$scripts/isql.sh" "$root" -ch UTF8 "$db" -i "$here/upgrade_after.sql" \
    >"$work/$what.out" 2>&1 || true
  sed -i -E -f "$here/host_neutral.sed" "$work/$what.out"
  if ! diff -u "$here/upgrade_after.out" "$work/$what.out"; then
    echo "FAILED: the database on $(eval "$(cat "$root/host.env")"; echo "$fb_name"), $what (actual output: $work/$what.out)"
    exit 1
  fi
}
migrate=$build/sql/migrate_to_udr_iso8859_1.sql

printf "create database '%s' default character set UTF8;\ninput '%s';\ninput '%s';\n" \
  "$("$scripts/fb.sh" "$older" path "$work/old.fdb")" "$("$scripts/fb.sh" "$older" path "$build/sql/install_iso8859_1.sql")" \
  "$("$scripts/fb.sh" "$older" path "$here/upgrade_before.sql")" >"$work/before.sql"
step "making the database on $older_name" "$work/before.out" \
  "$scripts/isql.sh" "$older" -ch UTF8 -i "$work/before.sql"
if [ "$way" = udf ]; then
  run_sql index_on_older "$older" "$work/old.fdb" "$here/upgrade_index.sql"
  check "before the backup" "$older" "$work/old.fdb"
else
  run_sql migrating_on_older "$older" "$work/old.fdb" "$migrate"
fi
step "backing up on $older_name" "$work/backup.out" \
  "$scripts/fb.sh" "$older" gbak -b "$work/old.fdb" "$work/old.fbk"
step "restoring on $newer_name" "$work/restore.out" \
  "$scripts/fb.sh" "$newer" gbak -c "$work/old.fbk" "$work/new.fdb"
if [ "$way" = udf ]; then
  check "with the UDF edition"
  printf 'drop index cliente_nome_busca;\ncommit;\n' >"$work/drop_index.sql"
  run_sql migrating_on_newer "$newer" "$work/new.fdb" "$work/drop_index.sql" "$migrate" "$here/upgrade_index.sql"
  check "moved to the UDR edition"
else
  run_sql index_on_newer "$newer" "$work/new.fdb" "$here/upgrade_index.sql"
  check "with the UDR edition"
fi
# Passed: its databases removed (a failed test keeps them for a look).
find "$work" -type f \( -name '*.fdb*' -o -name '*.fbk' \) -delete
echo "$older_name to $newer_name ($way): the restored database answers"
