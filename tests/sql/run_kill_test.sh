#!/usr/bin/env bash
# The engine killed (SIGKILL) in the middle of the migration and of the
# rollback: the database, opened again, is wholly before or wholly after,
# never between. The engine is the embedded one, inside the isql that runs the
# script, so killing that isql kills the engine at that instant, as a crash
# of the server would. The kills land at spread moments from the start of
# the script to past its end.
#
#   run_kill_test.sh <root> <build-dir> [<kills per script>]
set -euo pipefail
root=$1 build=$2 kills=${3:-20}
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts
eval "$(cat "$root/host.env")"
if grep -q '^skipped: ' "$root/udf-edition" 2>/dev/null; then
  echo "$fb_name, the UDF edition $(cat "$root/udf-edition")"
  exit 77
fi
work=$build/sqltests/$fb_name/kill
rm -rf "$work" && mkdir -p "$work/lock"
# Its engines, killed at any instant, keep a lock directory of their own: one
# killed while it held the lock table would leave the root's other engines
# (the other tests on this root) waiting for ever.
export PTBR_FB_LOCK_DIR=$work/lock
isql() { "$scripts/isql.sh" "$root" -ch UTF8 "$@"; }

# A database on the UDF edition with users of the functions, and the same
# one already on the UDR edition.
cat >"$work/make.sql" <<SQL
CREATE DATABASE '$work/udf.fdb' DEFAULT CHARACTER SET UTF8;
INPUT '$build/sql/install_iso8859_1.sql';
create table cliente (id integer, nome varchar(60), busca computed by (tirar_acento(nome)));
create view cliente_limpo as
  select cast(trim_all(nome) as varchar(60)) as nome, cast(mid(nome, 1, 3) as varchar(60)) as inicio
    from cliente;
grant execute on function str to user joana;
insert into cliente values (1, 'São João');
commit;
SQL
isql -i "$work/make.sql" >"$work/make.out" 2>&1
grep -q -E 'Statement failed|error' "$work/make.out" && { cat "$work/make.out"; exit 1; }
cp "$work/udf.fdb" "$work/udr.fdb"
printf "INPUT '%s';\n" "$build/sql/migrate_to_udr_iso8859_1.sql" >"$work/to_udr.sql"
isql "$work/udr.fdb" -i "$work/to_udr.sql" >"$work/to_udr.out" 2>&1 ||
  { cat "$work/to_udr.out"; exit 1; }

# Which edition a database is on: "udf", "udr" or anything else (between).
# (A kill while a script calls the twins of its declarations, each made and
# dropped in transactions of its own, may leave one, PTBR_UDF$CALL_<name>,
# which the next script drops: not one of the seven.)
cat >"$work/state.sql" <<'SQL'
set list on;
select iif(udf = 7 and udr = 0 and guard = 0 and granted = 1 and described = 7, 'udf',
           iif(udf = 0 and udr = 7 and guard = 1 and granted = 1 and described = 7, 'udr',
               'between: ' || udf || ' udf, ' || udr || ' udr, guard ' || guard ||
               ', grants ' || granted || ', comments ' || described)) as state,
       (select trim(nome) || '/' || trim(inicio) from cliente_limpo) as answer
  from (select (select count(*) from rdb$functions where rdb$module_name = 'ptbr_udf'
                   and rdb$function_name not starting with 'PTBR_UDF$') as udf,
               (select count(*) from rdb$functions where rdb$entrypoint starting with 'ptbr_udr!'
                   and rdb$function_name not starting with 'PTBR_UDF$') as udr,
               (select count(*) from rdb$triggers where rdb$trigger_name = 'PTBR_UDR_GC_GUARD') as guard,
               (select count(*) from rdb$user_privileges
                 where rdb$relation_name = 'STR' and rdb$user = 'JOANA') as granted,
               (select count(rdb$description) from rdb$functions
                 where rdb$function_name in ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE',
                                             'VAL', 'FORMATAR_VALOR')) as described
          from rdb$database);
SQL
# What the database says of itself, "<state> <answer>". Under a loaded
# machine the next attachment may come while the engine of the one before is
# still letting the file go ("Database already opened with engine instance,
# incompatible with current"): that one is asked again.
state() {
  local try out
  for try in 1 2 3 4 5; do
    out=$(isql "$1" -i "$work/state.sql" 2>&1 || true)
    if ! grep -q 'incompatible with current' <<<"$out"; then break; fi
    sleep 0.5
  done
  printf '%s\n' "$out" >"$work/state.out"
  printf '%s %s\n' "$(sed -n -E 's/^STATE +//p' <<<"$out")" "$(sed -n -E 's/^ANSWER +//p' <<<"$out")"
}

# kill_during <from> <script> <before> <after>: each kill leaves the one or
# the other, and the database answers the same either way.
kill_during() {
  local from=$1 script=$2 before=$3 after=$4 k delay pid seen answer counts="" start span_ms
  declare -A count=()
  # How long a whole run takes, so that the kills spread over it.
  cp "$work/$from.fdb" "$work/timing.fdb"
  start=$(date +%s%N)
  isql "$work/timing.fdb" -i "$script" >/dev/null 2>&1
  span_ms=$(( ($(date +%s%N) - start) / 1000000 ))
  for ((k = 0; k < kills; k++)); do
    cp "$work/$from.fdb" "$work/victim.fdb"
    delay=$(( span_ms * 12 * k / (10 * kills) ))
    # Started directly, so that its pid is the engine's: isql.sh and fb.sh
    # exec into the host's isql.
    "$scripts/isql.sh" "$root" -ch UTF8 "$work/victim.fdb" -i "$script" >"$work/victim.out" 2>&1 &
    pid=$!
    sleep "$(awk -v ms="$delay" 'BEGIN {printf "%.3f", ms / 1000}')"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    read -r seen answer <<<"$(state "$work/victim.fdb")"
    if { [ "$seen" != "$before" ] && [ "$seen" != "$after" ]; } || [ "$answer" != "São João/São" ]; then
      echo "FAILED: killed $delay ms into $(basename "$script"): state '$seen', the view answers '$answer':"
      cat "$work/state.out"
      exit 1
    fi
    count[$seen]=$(( ${count[$seen]:-0} + 1 ))
  done
  for seen in "$before" "$after"; do counts="$counts ${count[$seen]:-0} $seen"; done
  echo "$fb_name: $kills kills during $(basename "$script") (a run takes $span_ms ms):$counts"
}
kill_during udf "$work/to_udr.sql" udf udr
printf "INPUT '%s';\n" "$build/sql/rollback_to_udf_iso8859_1.sql" >"$work/to_udf.sql"
# The rollback needs nothing to use the functions: a database without them.
cat >"$work/bare.sql" <<'SQL'
drop view cliente_limpo;
alter table cliente drop busca;
create view cliente_limpo as select nome, cast('São' as varchar(3)) as inicio from cliente;
commit;
SQL
isql "$work/udr.fdb" -i "$work/bare.sql" >"$work/bare.out" 2>&1
grep -q -E 'Statement failed|error' "$work/bare.out" && { cat "$work/bare.out"; exit 1; }
kill_during udr "$work/to_udf.sql" udr udf
# Passed: its databases removed (a failed test keeps them for a look).
find "$work" -type f \( -name '*.fdb*' -o -name '*.fbk' \) -delete
