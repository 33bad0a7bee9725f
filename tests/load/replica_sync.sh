#!/usr/bin/env bash
# The migration on a pair under synchronous replication (Firebird 4 and
# 5): the primary sends each change to the replica's server as it commits
# (sync_replica in its replication.conf), the replica a private server of
# the same host on loopback (tests/load/replica_pair.sh), or of another
# with --replica-host. Under the default GCPolicy the replica's check
# flags the index that will need a UDR and gives no statement to record it
# as ready; at GCPolicy = cooperative it passes, and its statement is run on
# the primary. At first the replica lacks libptbr_udr.so:
#   1. with report_errors = true (what docs/replicas.md says to set) the
#      migration fails, changing nothing on either side, and its message
#      blames the replica, not this server; later changes still reach the
#      replica; with the module there the migration goes through, both
#      sides' check_replica.sql lines of what replication brought read
#      alike, and UPDATEs of the indexed table reach the replica, whose
#      server lives;
#   2. with report_errors = false the primary skips the change the replica
#      refused, for good: check_replica.sql there says what it cannot see,
#      and its line differs from the primary's.
# Every wait is time-boxed; the servers are stopped on any exit.
#
#   tests/load/replica_sync.sh [--host H] [--replica-host H] [--port N]     (ports N and N+1)
set -euo pipefail
cd "$(dirname "$0")/../.."
port=${PTBR_REPLICA_PORT:-3081}
. tests/load/replica_pair.sh
pair_args "$@"
fail() { echo "FAILED ($fb_name, sync): $*"; exit 1; }
. scripts/loopback.sh
pair_prepare
sql=$PWD/build/sql
# check_replica.sql on both sides, into $work/check_primary.out and check_replica.out.
check_both() {
  local side
  for side in primary replica; do
    run $side check_$side "$sql/check_replica.sql" || fail "check_replica.sql on the $side"
  done
}
udr_functions="select count(*) from rdb\$functions where rdb\$entrypoint starting with 'ptbr_udr!';"

# A published primary with the UDF edition and an expression index, copied
# to the replica (whose server lacks libptbr_udr.so), the primary made
# before it replicates anything; then the replica's server moved to the
# cooperative policy, and the primary records its replicas as ready.
pair_setup() { # <report_errors>
  [ -z "${base:-}" ] || pair_done
  base=$PWD/build/fbreplica/$fb_name-sync-$1
  work=$base/work
  rm -rf "$base" && mkdir -p "$work"
  pair_make combined sync "$1"
  mv "$base/primary/replication.conf" "$work/replication.conf.primary"
  : >"$base/primary/replication.conf"
  { pair_primary_sql; cat <<SQL; } >"$work/create.sql"
create table pessoa (id integer not null primary key, nome varchar(40));
create index pessoa_busca on pessoa
  computed by (cast(tirar_acento(nome) as varchar(40) character set iso8859_1));
input '$PWD/tests/load/replica_rows.sql';
commit;
SQL
  scripts/isql.sh "$(root_of primary)" -ch UTF8 -i "$work/create.sql" >"$work/create.out" 2>&1 ||
    { cat "$work/create.out"; fail "creating the primary"; }
  mv "$work/replication.conf.primary" "$base/primary/replication.conf"
  pair_copy
  mv "$(root_of replica)/plugins/udr/libptbr_udr.so" "$work/"
  pair_start replica
  pair_start primary
  run replica check_default "$sql/check_replica.sql" || fail "check_replica.sql on the replica"
  has check_default "FIX: on table PESSOA index PESSOA_BUSCA counts as one that will need a UDR for its keys once the functions are the UDR edition"
  lacks check_default "this replica passes"
  pair_stop replica
  pair_conf replica cooperative
  pair_start replica
  run replica check_cooperative "$sql/check_replica.sql" || fail "check_replica.sql on the replica"
  grep -o 'CREATE SEQUENCE [A-Z_]*; COMMIT;' "$work/check_cooperative.out" >"$work/ready.sql" ||
    { cat "$work/check_cooperative.out"; fail "the passing replica printed no statement to record it"; }
  run primary ready "$work/ready.sql" || { cat "$work/ready.out"; fail "the statement that records the replicas"; }
}

echo "$fb_name: synchronous replication, report_errors = true, a replica without libptbr_udr.so..."
pair_setup true
if run primary refused "$sql/migrate_to_udr_iso8859_1.sql"; then fail "the migration passed a replica that refused it"; fi
has refused "undone, nothing was changed; this server can call"
has refused "but a synchronous replica of this database (a sync_replica line of this server's replication.conf) refused the declaration"
has refused "that replica's server needs libptbr_udr.so in its plugins/udr"
lacks refused "must be in the plugins/udr folder of the Firebird installation"
grep -q -F "UDR module not loaded" "$base/primary/replication.log" || fail "the primary's replication.log names no missing module"
for side in primary replica; do
  got=$(value $side "$udr_functions")
  [ "$got" = 0 ] || fail "the refused migration changed the $side ($got functions of the UDR edition)"
done
echo "insert into pessoa (id, nome) values (1000, 'Brasília'); commit;" | on primary -ch UTF8
[ "$(value replica "select count(*) from pessoa;")" = 301 ] || fail "a change after the refusal did not reach the replica"
pair_stop replica
mv "$work/libptbr_udr.so" "$(root_of replica)/plugins/udr/"
pair_start replica
run primary migration "$sql/migrate_to_udr_iso8859_1.sql" || { cat "$work/migration.out"; fail "the migration with the module on the replica"; }
[ "$(value replica "$udr_functions")" = 7 ] || fail "the migration did not reach the replica as it committed"
check_both
has check_replica "the guard trigger PTBR_UDR_GC_GUARD present"
[ "$(state check_replica)" = "$(state check_primary)" ] || fail "the replica's state line differs from the primary's"
for round in 1 2; do
  run primary "churn.$round" "$PWD/tests/load/replica_churn.sql" || { cat "$work/churn.$round.out"; fail "UPDATEs on the primary"; }
done
keys="select count(*) || ':' || sum(id) from pessoa where cast(tirar_acento(nome) as varchar(40) character set iso8859_1) = 'SAO PAULO';"
[ "$(value replica "$keys")" = "$(value primary "$keys")" ] || fail "the replica's rows differ from the primary's"
pair_alive replica || fail "the replica server died"
pair_alive primary || fail "the primary server died"

echo "$fb_name: synchronous replication, report_errors = false..."
pair_setup false
run primary skipped "$sql/migrate_to_udr_iso8859_1.sql" || { cat "$work/skipped.out"; fail "the migration on the primary"; }
[ "$(value replica "$udr_functions")" = 0 ] || fail "the replica applied what it cannot load"
check_both
lacks check_replica "nothing to fix here"
has check_replica "this check cannot see whether this replica has applied every change its primary sent"
[ "$(state check_replica)" != "$(state check_primary)" ] || fail "the replica that skipped the migration reads as the primary"
pair_done
echo "$fb_name: the synchronous pair passed: a refused migration blames the replica, a skipped one shows"
