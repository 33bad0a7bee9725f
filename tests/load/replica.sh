#!/usr/bin/env bash
# Both editions on a Firebird replica pair (4.0 and 5.0): a primary and an
# asynchronous replica, private servers of one host on loopback
# (tests/load/replica_pair.sh), run through the order docs/replicas.md gives:
#   1. the UDF edition installed on a published primary (the install says
#      what a replica needs), copied to a replica whose server runs the
#      default garbage collector policy: check_replica.sql flags the
#      replica (its expression index will need a UDR once migrated) and the
#      primary (nothing records its replicas as ready); the install,
#      migration, rollback, uninstall and upgrade scripts refuse on the
#      replica, read-only and read-write, which stays as it was;
#   2. the replica's server without the UDF module: the check names every
#      function; at GCPolicy = cooperative: the check names a client
#      attached there, whom the replica's shutdown (gfix -shut multi) takes
#      off; the check then passes and prints the statement that records the
#      replicas as ready; the migration on the primary refuses, changing
#      nothing, until that statement has run there, and says what each
#      replica needs before it changes anything; a replica without
#      libptbr_udr.so stops at it, and its check says what it cannot see and
#      differs from the primary's (its state line); with the module back the
#      replica applies it (on Firebird 4 its server is then restarted: its
#      replication attachments stay open), is brought online, and a new
#      client calls a procedure over the UDR edition; UPDATEs of the indexed
#      table reach it; both servers alive, their data, keys and declarations
#      equal;
#   3. failover: the replica made a primary, under the default policy again:
#      plain DDL passes the guard, the check runs to its verdict, a new index
#      over a UDR is refused.
# With --replica-host the replica runs another host: a 5.0 server whose
# replica of a 4.0 primary keeps the primary's file, ODS 13.0 (no partial
# indexes), through the check, the migration and the failover.
# Every wait is time-boxed; the servers are stopped on any exit.
#
#   tests/load/replica.sh [--host H] [--replica-host H] [--port N]     (ports N and N+1)
set -euo pipefail
cd "$(dirname "$0")/../.."
port=${PTBR_REPLICA_PORT:-3071}
. tests/load/replica_pair.sh
pair_args "$@"
base=$PWD/build/fbreplica/$fb_name
work=$base/work
fail() { echo "FAILED ($fb_name): $*"; exit 1; }
. scripts/loopback.sh
pair_prepare
rm -rf "$base" && mkdir -p "$base"
mkdir -p "$work"
pair_make combined
sql=$PWD/build/sql


echo "$fb_name: a primary with the UDF edition, published, and its replica..."
{ pair_primary_sql; cat <<SQL; } >"$work/create.sql"
create table pessoa (id integer not null primary key, nome varchar(40), busca varchar(40));
create index pessoa_busca on pessoa
  computed by (cast(tirar_acento(nome) as varchar(40) character set iso8859_1));
set term ^;
create trigger pessoa_busca_bi for pessoa before insert or update as
begin
  new.busca = cast(tirar_acento(new.nome) as varchar(40) character set iso8859_1);
end^
create procedure nomes returns (n varchar(40)) as
begin
  for select cast(trim_all(nome) as varchar(40)) from pessoa order by id into n do suspend;
end^
set term ;^
input '$PWD/tests/load/replica_rows.sql';
commit;
SQL
scripts/isql.sh "$(root_of primary)" -ch UTF8 -i "$work/create.sql" >"$work/create.out" 2>&1 ||
  { cat "$work/create.out"; fail "creating the primary"; }
has create "this database is published (replication): before this change reaches a replica, the replica's server needs ptbr_udf.so in a folder that a line UdfAccess = Restrict <folder>"
pair_copy
pair_start primary
pair_start replica
echo "insert into pessoa (id, nome) values (1000, 'Brasília'); commit;" | on primary -ch UTF8
replicated "select count(*) from pessoa;" 301
# A 5.0 replica of a 4.0 primary keeps the primary's on-disk structure.
ods_of() { value "$1" "select mon\$ods_major || '.' || mon\$ods_minor from mon\$database;"; }
[ "$(ods_of replica)" = "$(ods_of primary)" ] || fail "the replica's ODS $(ods_of replica), the primary's $(ods_of primary)"

echo "check_replica.sql on each side; the scripts on the replica..."
run primary check_primary "$sql/check_replica.sql" || fail "check_replica.sql failed on the primary"
has check_primary "this database is published"
has check_primary "TIRAR_ACENTO (the UDF edition, ptbr_udf.so) is callable here"
has check_primary "on table PESSOA index PESSOA_BUSCA counts as one that will need a UDR for its keys once the functions are the UDR edition"
has check_primary "the functions here: 7 of the UDF edition, 0 of the UDR edition; the guard trigger PTBR_UDR_GC_GUARD absent"
has check_primary "FIX: nothing here records this database's replicas as ready"
has check_primary "1 thing to fix here, each above; but this check cannot see the replicas"
lacks check_primary "nothing to fix here"
run replica check_default "$sql/check_replica.sql" || fail "check_replica.sql failed on the replica"
has check_default "this database is a read-only replica"
has check_default "MID (the UDF edition, ptbr_udf.so) is callable here"
has check_default "FIX: on table PESSOA index PESSOA_BUSCA counts as one that will need a UDR"
has check_default "GCPolicy = combined"
lacks check_default "this replica passes"
has check_default "1 thing to fix here, each above; but this check cannot see whether this replica has applied every change"
[ "$(state check_default)" = "$(state check_primary)" ] || fail "the replica's state line differs from the primary's"
# Every script refuses on a replica, read-only or read-write, before it
# changes anything there.
scripts_refused="install_udr_iso8859_1.sql migrate_to_udr_iso8859_1.sql rollback_to_udf_iso8859_1.sql uninstall.sql upgrade.sql"
metadata="select count(*) || ' ' || (select count(*) from rdb\$triggers where rdb\$system_flag = 0)
  || ' ' || (select cast(list(trim(rdb\$function_name) || trim(coalesce(rdb\$description, '')), ',') as varchar(8000))
              from rdb\$functions)
  from rdb\$functions where rdb\$module_name = 'ptbr_udf';"
before=$(value replica "$metadata")
case "$before" in "7 1 "*) ;; *) fail "the replica's metadata before the refusals: $before" ;; esac
refusals() { # <read-only|read-write>
  local script
  for script in $scripts_refused; do
    if run replica "refused.$1.$script" "$sql/$script"; then fail "$script ran on the $1 replica"; fi
    has "refused.$1.$script" "nothing was changed; this database is a $1 replica: run $script on its primary"
    lacks "refused.$1.$script" "read-only transaction"
  done
  [ "$(value replica "$metadata")" = "$before" ] || fail "the $1 replica's metadata changed"
}
refusals read-only
pair_stop replica
scripts/fb.sh "$(root_of replica)" gfix -replica read_write "$(db_of replica)"
pair_start replica
refusals read-write
pair_stop replica
scripts/fb.sh "$(root_of replica)" gfix -replica read_only "$(db_of replica)"
pair_start replica

echo "the replica's server without the UDF module, then at GCPolicy = cooperative..."
# A server that cannot load ptbr_udf.so: each function is named.
conf=$(root_of replica)/firebird.conf
pair_stop replica
cp "$conf" "$work/firebird.conf.replica"
sed -i -E 's/^UdfAccess = .*/UdfAccess = None/' "$conf"
pair_start replica
run replica check_no_module "$sql/check_replica.sql" || fail "check_replica.sql failed on the replica"
has check_no_module "FIX: VAL (the UDF edition, ptbr_udf.so) fails here"
has check_no_module "ptbr_udf.so must be in a folder that a line UdfAccess = Restrict <folder>"
has check_no_module "8 things to fix here"
pair_stop replica
cp "$work/firebird.conf.replica" "$conf"
pair_conf replica cooperative
pair_start replica
# A client attached to the replica (it reads its statements from a pipe,
# and ends when the pipe is closed) is named; the order's shutdown of the
# replica's database takes it off, and keeps clients off, while replication
# goes on applying.
mkfifo "$work/client.in"
on replica -ch UTF8 -i "$work/client.in" >"$work/client.out" 2>&1 &
client=$!
exec 3<>"$work/client.in"
echo 'select count(*) from nomes;' >&3
for _ in $(seq 50); do
  [ "$(value replica "select count(*) from mon\$attachments where mon\$system_flag = 0 and mon\$attachment_id <> current_connection;")" = 1 ] && break
  sleep 0.2
done
run replica check_client "$sql/check_replica.sql" || fail "check_replica.sql failed on the replica"
has check_client "FIX: other attachments are open here: attachment "
has check_client "gfix -shut multi -force 0"
has check_client "1 thing to fix here"
replica_gfix() { PTBR_ISQL_PASSWORD="$password" scripts/fb.sh "$(root_of replica)" gfix "$@" "127.0.0.1/$(port_of replica):$(db_of replica)"; }
replica_gfix -shut multi -force 0 || fail "gfix -shut multi on the replica"
echo 'select count(*) from nomes;' >&3
for _ in $(seq 50); do
  grep -q -F "shutdown" "$work/client.out" && break
  sleep 0.2
done
has client "shutdown"
exec 3>&-
wait "$client" || true
run replica check_cooperative "$sql/check_replica.sql" || fail "check_replica.sql failed on the replica"
lacks check_cooperative "FIX"
has check_cooperative "nothing to fix that this server shows"
has check_cooperative "this replica passes; once every replica of this database does"
has check_cooperative "this database is shut down (gfix -shut multi)"
# A replica that cannot load libptbr_udr.so stops at the migration, and
# looks sound: its check says what it cannot see, and its state line
# differs from the primary's until the module is there.
pair_stop replica
mv "$(root_of replica)/plugins/udr/libptbr_udr.so" "$work/"
pair_start replica
# The primary cannot see its replicas' policy: the migration refuses, and
# changes nothing, until the DBA records that they are ready.
if run primary migration_unrecorded "$sql/migrate_to_udr_iso8859_1.sql"; then
  fail "the migration ran on a published primary that records no replica as ready"
fi
has migration_unrecorded "nothing was changed"
has migration_unrecorded "the replica's server needs libptbr_udr.so in its plugins/udr; GCPolicy = cooperative"
has migration_unrecorded "this database is published and nothing records its replicas as safe"
[ "$(value primary "select count(*) from rdb\$functions where rdb\$module_name = 'ptbr_udf';")" = 7 ] ||
  fail "the refused migration changed the primary's functions"
# The statement a replica that passes prints, run on the primary.
grep -o 'CREATE SEQUENCE [A-Z_]*; COMMIT;' "$work/check_cooperative.out" >"$work/ready.sql" ||
  { cat "$work/check_cooperative.out"; fail "the passing replica printed no statement to record it"; }
run primary ready "$work/ready.sql" || { cat "$work/ready.out"; fail "the statement that records the replicas"; }
run primary check_primary_ready "$sql/check_replica.sql" || fail "check_replica.sql failed on the primary"
has check_primary_ready "this database records its replicas as ready"
run primary migration "$sql/migrate_to_udr_iso8859_1.sql" || { cat "$work/migration.out"; fail "the migration on the primary"; }
# What the replicas need, said before the change.
notice=$(grep -n -F "this database is published (replication): before this change reaches a replica" "$work/migration.out" | cut -d: -f1)
done_line=$(grep -n -F "switched 7" "$work/migration.out" | cut -d: -f1)
[ -n "$notice" ] && [ -n "$done_line" ] && [ "$notice" -lt "$done_line" ] ||
  { cat "$work/migration.out"; fail "the migration did not say what the replicas need before the switch"; }
has migration "libptbr_udr.so in its plugins/udr"
has migration "what the guard cannot prove free of a UDR (on table PESSOA index PESSOA_BUSCA has a call of TIRAR_ACENTO)"
has migration "check_replica.sql"
run primary check_primary_migrated "$sql/check_replica.sql" || fail "check_replica.sql failed on the primary"
has check_primary_migrated "the functions here: 0 of the UDF edition, 7 of the UDR edition; the guard trigger PTBR_UDR_GC_GUARD present"
for _ in $(seq 60); do
  grep -q -F "UDR module not loaded" "$base/replica/replication.log" 2>/dev/null && break
  sleep 0.5
done
grep -q -F "UDR module not loaded" "$base/replica/replication.log" ||
  fail "the replica without libptbr_udr.so logged no error within 30 s: $(tail -5 "$base/replica/replication.log")"
run replica check_stuck "$sql/check_replica.sql" || fail "check_replica.sql failed on the stuck replica"
lacks check_stuck "nothing to fix here"
has check_stuck "this check cannot see whether this replica has applied every change its primary sent"
[ "$(state check_stuck)" != "$(state check_primary_migrated)" ] || fail "the stuck replica's state line reads as the primary's"
pair_stop replica
mv "$work/libptbr_udr.so" "$(root_of replica)/plugins/udr/"
pair_start replica
replicated "select count(*) from rdb\$functions where rdb\$entrypoint starting with 'ptbr_udr!';" 7
replicated "select count(*) from rdb\$triggers where rdb\$trigger_name = 'PTBR_UDR_GC_GUARD';" 1
if [ "${side_fb[replica,major]}" = 4 ]; then
  # Firebird 4 keeps the replication attachments open after a replicated
  # UDR declaration (the check names them): the order restarts the
  # replica's server here.
  run replica check_before_restart "$sql/check_replica.sql" || fail "check_replica.sql failed on the replica"
  has check_before_restart "(local: the replication's own, or embedded)"
  has check_before_restart "restart it once the change is applied"
  pair_stop replica
  pair_start replica
fi
run replica check_migrated "$sql/check_replica.sql" || fail "check_replica.sql failed on the migrated replica"
has check_migrated "TIRAR_ACENTO (the UDR edition, libptbr_udr.so) is callable here"
has check_migrated "on table PESSOA index PESSOA_BUSCA has a call of TIRAR_ACENTO, which the guard cannot prove free of a UDR"
has check_migrated "nothing to fix that this server shows"
has check_migrated "this replica passes, and its primary records its replicas as ready"
[ "$(state check_migrated)" = "$(state check_primary_migrated)" ] || fail "the migrated replica's state line differs from the primary's"
# The clients back: a new one calls a procedure over the UDR edition.
replica_gfix -online || fail "gfix -online on the replica"
[ "$(value replica "select count(*) from nomes;")" = 301 ] || fail "a client of the replica after the migration"

echo "UPDATEs of the indexed table on the primary, applied by the replica..."
cat >"$work/churn.sql" <<SQL
input '$PWD/tests/load/replica_churn.sql';
update pessoa set nome = 'Paraná' where id = 1000;
commit;
select count(*) from pessoa where busca = 'PARANA';
SQL
for round in 1 2 3; do
  run primary "churn.$round" "$work/churn.sql" || { cat "$work/churn.$round.out"; fail "UPDATEs on the primary"; }
done
replicated "select count(*) from pessoa where nome = 'Paraná';" 1
# The replica reads its old row versions (its garbage collector meets them).
echo "select count(*) from pessoa; select count(*) from nomes;" | on replica -ch UTF8 >/dev/null ||
  fail "reading the replica"
pair_alive primary || fail "the primary server died"
pair_alive replica || fail "the replica server died (see $base/replica/replication.log)"
cat >"$work/same.sql" <<'SQL'
set list on;
select count(*) as n, list(id || nome || busca, ',') as rows_ from (select id, nome, busca from pessoa order by id);
select list(n, ',') as through_procedure from nomes;
select count(*) as found_by_key from pessoa
 where cast(tirar_acento(nome) as varchar(40) character set iso8859_1) = 'SAO PAULO';
select list(trim(rdb$function_name) || ':' || coalesce(trim(rdb$entrypoint), ''), ',') as functions_
  from (select rdb$function_name, rdb$entrypoint from rdb$functions order by 1);
SQL
for side in primary replica; do
  run "$side" "same.$side" "$work/same.sql" || { cat "$work/same.$side.out"; fail "reading the $side"; }
done
cmp -s "$work/same.primary.out" "$work/same.replica.out" ||
  { diff "$work/same.primary.out" "$work/same.replica.out" | head -20; fail "the primary and the replica differ"; }
grep -q -E '^FOUND_BY_KEY +[1-9]' "$work/same.replica.out" || fail "no row found through the index's key"

echo "failover: the replica made a primary, under the default policy..."
pair_stop replica
scripts/fb.sh "$(root_of replica)" gfix -replica none "$(db_of replica)" >"$work/failover.out" 2>&1 ||
  { cat "$work/failover.out"; fail "gfix -replica none"; }
pair_conf replica combined
pair_start replica
cat >"$work/plain_ddl.sql" <<'SQL'
set bail on;
create table cidade (id integer not null primary key, nome varchar(40));
commit;
alter table pessoa add uf char(2);
commit;
create view nomes_sp as select id, nome from pessoa where busca = 'SAO PAULO';
commit;
create index pessoa_uf on pessoa (uf);
commit;
SQL
run replica plain_ddl "$work/plain_ddl.sql" || { cat "$work/plain_ddl.out"; fail "plain DDL on the promoted replica"; }
run replica check_promoted "$sql/check_replica.sql" || fail "check_replica.sql failed on the promoted replica"
lacks check_promoted "Statement failed"
has check_promoted "the functions here: 0 of the UDF edition, 7 of the UDR edition; the guard trigger PTBR_UDR_GC_GUARD present"
has check_promoted "FIX: on table PESSOA index PESSOA_BUSCA has a call of TIRAR_ACENTO, which the guard cannot prove free of a UDR, and the server runs GCPolicy = combined"
echo "create index cidade_busca on cidade computed by (cast(tirar_acento(nome) as varchar(40) character set iso8859_1));" \
  >"$work/risky_ddl.sql"
if run replica risky_ddl "$work/risky_ddl.sql"; then fail "the guard let a new index over a UDR pass under GCPolicy = combined"; fi
has risky_ddl "on table CIDADE index CIDADE_BUSCA has a call of TIRAR_ACENTO"
pair_alive replica || fail "the promoted replica's server died"
pair_alive primary || fail "the primary server died"
pair_done
echo "$fb_name: the replica pair passed: check, refusals, migration order, failover"
