#!/usr/bin/env bash
# The module in a real Firebird server under load: a private SuperServer on a
# loopback port, with its own security database and a SYSDBA password taken
# from PTBR_SYSDBA_PASSWORD or made up for this run (never stored, never
# printed). Many attachments at once each call all seven functions over every
# row, for several rounds; every result is checked against values computed
# independently, and the server's resident memory must not keep growing
# after the first round.
#
# The host is Debian's Firebird 3.0 by default, or any installation that
# scripts/firebird-host.sh knows (--host). Debian's server binary comes from
# its package unpacked into build/, never installed, so no system service is
# enabled; its log path is compiled in, so it runs in its own mount namespace
# where /var/log is the private root's. The server is stopped when the test
# ends, fails, is interrupted (INT, TERM) or killed (the kernel sends it TERM
# when this script dies). A server left by an earlier run on the same private
# root is stopped first; a port in use by anything else is left alone.
#
#   scripts/load-test.sh [--host H] [--edition udf|udr] [--rows N] [--clients N]
#                        [--rounds N] [--port N] [--max-growth PERCENT]
#                        [--scenario calls|indexes|migration|ddl]
#
# --scenario indexes runs the server with GCPolicy = cooperative and gives the
# table expression indexes over the functions (directly, through a PSQL
# function, through one that calls it with EXECUTE STATEMENT, and through a
# second declaration of its entry point, the forms the guard lets pass only
# under that policy): each client, on its own slice of the rows, changes the indexed
# texts and puts them back, deletes and re-inserts rows, and rolls a change
# back, every round; then its slice is checked through every index (each row
# must be found under the key the function gives) besides the seven
# functions. After the last round gfix sweeps the database over TCP and one
# attachment checks every row. The default, calls, only calls the functions.
#
# --scenario migration (with the UDF edition) switches the database to the
# UDR edition the way a DBA would over TCP: while the clients are attached
# the migration must refuse and name them; then, with the clients gone and
# the database shut down to a single attachment (gfix -shut single), it must
# switch; a user who is not the owner, JOANA, calls the functions over TCP
# before and after (str granted to her, mid to nobody she is), and the grants
# must be the same rows before and after; then every row is checked again.
#
# --scenario ddl (with the UDR edition) has every client run DDL at the same
# time, round after round, under the default GCPolicy, where the UDR
# edition's guard looks at each statement: a table, an expression index of
# built-ins, a computed column, a function, all dropped again, and an index
# over tirar_acento that the guard must refuse. Every client must finish
# every round (a statement that never ends fails the test at the time limit)
# with that one refusal a round and no other error, the server alive.
# (Debian's 3.0.11 server dies under this load even with the guard inactive
# and no UDR in any index, and the 6.0 snapshot's spins at full CPU with no
# round ending, guard inactive too, in 2 of 3 runs here: the test command runs
# it on 4.0 and 5.0.)
#
# The UDF edition runs on a root allowed to load build/udf; the UDR edition on
# one that keeps UdfAccess = None, with libptbr_udr.so in its plugins/udr.
#
# The defaults are the full run: 16 attachments, 100 000 rows, 3 rounds, and
# under 2 % growth of the server's resident memory after the first round. The
# port is 3057 (PTBR_LOAD_PORT), or the next free one; a port given with
# --port is used or refused.
set -euo pipefail
# Started in the background by a shell without job control, a script inherits
# SIGINT ignored, and bash cannot trap a signal ignored on entry: run again
# with the default action restored, so that INT always stops the test.
if [ -z "${PTBR_LOAD_SIGNALS_RESET:-}" ] && env --default-signal=INT true 2>/dev/null; then
  PTBR_LOAD_SIGNALS_RESET=1 exec env --default-signal=INT,TERM "$0" "$@"
fi
cd "$(dirname "$0")/.."
usage() {
  echo "usage: $0 [--host H] [--edition udf|udr] [--rows N] [--clients N] [--rounds N] [--port N] [--max-growth P] [--scenario calls|indexes|migration|ddl]" >&2
  exit 2
}
number() { [[ "$2" =~ $3 ]] || { echo "$0: $1 takes ${4}, not '$2'" >&2; usage; }; }
rows=100000 clients=16 rounds=3 port=${PTBR_LOAD_PORT:-3057} port_given=0 limit=900 max_growth=2
host=debian edition=udf scenario=calls
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  whole='^[1-9][0-9]*$'
  case "$1" in
    --host) host=$2 ;;
    --edition) [[ "$2" =~ ^(udf|udr)$ ]] || usage; edition=$2 ;;
    --rows) number "$1" "$2" "$whole" "a positive whole number"; rows=$2 ;;
    --clients) number "$1" "$2" "$whole" "a positive whole number"; clients=$2 ;;
    --rounds) number "$1" "$2" "$whole" "a positive whole number"; rounds=$2 ;;
    --port) number "$1" "$2" "$whole" "a port number"; port=$2 port_given=1 ;;
    --max-growth) number "$1" "$2" '^[0-9]+([.][0-9]+)?$' "a percentage"; max_growth=$2 ;;
    --scenario) [[ "$2" =~ ^(calls|indexes|migration|ddl)$ ]] || usage; scenario=$2 ;;
    *) usage ;;
  esac
  shift 2
done
(( port >= 1024 && port <= 65535 )) || { echo "$0: port $port is outside 1024-65535" >&2; exit 2; }
[ "$scenario" != migration ] || [ "$edition" = udf ] ||
  { echo "$0: --scenario migration starts from the UDF edition (--edition udf)" >&2; exit 2; }
[ "$scenario" != ddl ] || [ "$edition" = udr ] ||
  { echo "$0: --scenario ddl is about the UDR edition's guard (--edition udr)" >&2; exit 2; }
scripts/build.sh >/dev/null
eval "$(scripts/firebird-host.sh "$host")"

root=$PWD/build/fbserver/$fb_name
work=$PWD/build/load

# Any firebird process whose environment names this private root is ours, from
# an earlier run that could not clean up.
servers_of_root() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = firebird ] || continue
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -q -x -F "FIREBIRD=$root" && echo "${p#/proc/}"
  done
  return 0
}
. scripts/loopback.sh
for stale in $(servers_of_root); do
  echo "stopping a private server left by an earlier run (pid $stale)"
  stop_pid "$stale"
done

if port_busy "$port"; then
  if [ "$port_given" = 1 ]; then
    echo "FAILED: 127.0.0.1:$port is in use by another program; choose another --port" >&2
    exit 1
  fi
  for ((next = port + 1; next <= port + 20; next++)); do port_busy "$next" || break; done
  port_busy "$next" && { echo "FAILED: 127.0.0.1:$port to $next are all in use" >&2; exit 1; }
  echo "127.0.0.1:$port is in use by another program; using $next"
  port=$next
fi

if [ "$edition" = udf ]; then
  scripts/private-root.sh "$root" build/udf "$host" build/udr >/dev/null
  install=$PWD/build/sql/install_iso8859_1.sql
else
  scripts/private-root.sh "$root" none "$host" build/udr >/dev/null
  install=$PWD/build/sql/install_udr_iso8859_1.sql
fi
rm -rf "$work" && mkdir -p "$work" "$root/log/firebird"

# Server settings in the private configuration: Debian's active lines are
# replaced (the first occurrence of a setting wins), the others added.
conf=$root/firebird.conf
# Firebird 5 and later keep each attachment's compiled statements in a cache
# (MaxStatementCacheSize, 2 MB each by default) that fills round after round
# as the clients prepare their checks again: off here, so that the memory
# that grows is what the calls leave (Firebird 3 and 4 have no such setting
# and ignore the line).
sed -i -E '/^[[:space:]]*(RemoteServicePort|RemoteBindAddress|SecurityDatabase|ServerMode|GCPolicy|MaxStatementCacheSize)[[:space:]]*=/d' "$conf"
gc_policy=combined
[ "$scenario" != indexes ] || gc_policy=cooperative
cat >>"$conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/$fb_security_name
ServerMode = Super
GCPolicy = $gc_policy
MaxStatementCacheSize = 0
CONF
cat >"$root/databases.conf" <<CONF
security.db = $root/$fb_security_name
{
	RemoteAccess = false
}
CONF

password=${PTBR_SYSDBA_PASSWORD:-$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)}
failed() { grep -q -E 'Statement failed|Unable to complete|error' "$1"; }
# One isql step: on any failure, what the engine said and a stop.
step() {
  local what=$1 out=$2
  shift 2
  if ! "$@" >"$out" 2>&1 || failed "$out"; then
    echo "FAILED: $what:"; cat "$out"; exit 1
  fi
}
embedded() { scripts/isql.sh "$root" "$@"; }

echo "$fb_name: security database and SYSDBA (embedded)..."
if [ -n "$fb_security_copy" ]; then
  cp "$fb_security_copy" "$root/$fb_security_name"
else
  printf "create database '%s';\ninput '%s';\n" "$root/$fb_security_name" "$fb_security_sql" >"$work/security.sql"
  step "creating the security database" "$work/security.out" embedded -i "$work/security.sql"
fi
printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$password" |
  step "creating SYSDBA" "$work/sysdba.out" embedded "$root/$fb_security_name"

echo "test database with $rows rows (embedded)..."
db=$work/load.fdb
columns="id integer not null primary key,
  nome varchar(40), endereco varchar(40), inicio smallint, fim smallint,
  x double precision,
  esperado_tirar varchar(40), esperado_trim varchar(40), esperado_mid varchar(40),
  esperado_lower varchar(40), esperado_formatar double precision"
cat >"$work/create.sql" <<SQL
create database '$db' default character set UTF8;
input '$install';
create table carga ($columns);
commit;
set term ^;
execute block as
  declare i integer = 0;
  declare k integer;
begin
  while (i < $rows) do
  begin
    k = mod(i, 6);
    insert into carga values (:i,
      decode(:k, 0, 'São Paulo', 1, 'JOÃO da Silva', 2, 'Ação e Reação', 3, '', 4, null, 'Müller'),
      decode(:k, 0, '  Rua   das  Flores ', 1, 'Av. Brasil', 2, '   ', 3, 'a  b  c', 4, null, ' x '),
      decode(:k, 0, 2, 1, 1, 2, 0, 3, 1, 4, 1, 5), decode(:k, 0, 4, 1, 4, 2, 3, 3, 1, 4, 1, 9),
      mod(:i, 100000) * 0.01 + 0.0049,
      decode(:k, 0, 'SAO PAULO', 1, 'JOAO DA SILVA', 2, 'ACAO E REACAO', 3, '', 4, null, 'MüLLER'),
      decode(:k, 0, 'Rua das Flores', 1, 'Av. Brasil', 2, '', 3, 'a b c', 4, null, 'x'),
      decode(:k, 0, 'ão ', 1, 'JOÃO', 2, 'incorrect !!!', 3, '', 4, null, 'er'),
      decode(:k, 0, 'são paulo', 1, 'joÃo da silva', 2, 'ação e reação', 3, '', 4, null, 'müller'),
      null);
    i = i + 1;
  end
end^
set term ;^
update carga set esperado_formatar = trunc(x * 100) / 100;
commit;

-- Rows of a slice (id mod n = k; 1 and 0 for all) where any of the seven
-- functions differs from what is expected. In a procedure, so that each
-- attachment compiles the check once and every round runs the same request:
-- what grows between rounds is then not the engine's statement memory.
set term ^;
create procedure check_rows (n integer, k integer) returns (wrong integer, checked integer) as
begin
  select count(*) from carga
   where mod(id, :n) = :k and (str(nome) is distinct from coalesce(nome, '')
      or tirar_acento(nome) is distinct from esperado_tirar
      or trim_all(endereco) is distinct from esperado_trim
      or mid(nome, inicio, fim) is distinct from esperado_mid
      or lower_case(nome) is distinct from esperado_lower
      or val(x) <> x
      or formatar_valor(x, 100) <> esperado_formatar)
    into wrong;
  select count(*) from carga where mod(id, :n) = :k into checked;
  suspend;
end^
set term ;^
commit;
SQL
if [ "$scenario" = indexes ]; then
  cat >>"$work/create.sql" <<SQL
-- The indexes, and a copy of every row to put the changed ones back from.
set term ^;
create function busca (t varchar(40)) returns varchar(40) character set iso8859_1 as
begin
  return cast(tirar_acento(trim_all(t)) as varchar(40) character set iso8859_1);
end^
create function por_texto (t varchar(40)) returns varchar(40) character set iso8859_1 as
  declare r varchar(40) character set iso8859_1;
begin
  execute statement ('select cast(lower_case(?) as varchar(40) character set iso8859_1) from rdb\$database')
    (t) into r;
  return r;
end^
set term ;^
create function sem_acento (texto varchar(1024) character set iso8859_1)
  returns varchar(1024) character set iso8859_1
  external name 'ptbr_udr!tirar_acento' engine udr;
create index carga_busca on carga
  computed by (cast(tirar_acento
                    (nome) as varchar(40) character set iso8859_1));
create index carga_busca_endereco on carga computed by (busca(endereco));
create index carga_sem_acento on carga computed by (cast(sem_acento(endereco) as varchar(40) character set iso8859_1));
create index carga_texto on carga computed by (por_texto(nome));
create table copia ($columns);
insert into copia select * from carga;
commit;

-- Rows of a slice (id mod n = k) that a lookup through an index does not
-- find under the key the function gives (id + 0 keeps the primary key out).
set term ^;
create procedure check_indexes (n integer, k integer) returns (missing integer) as
begin
  select count(*) from carga c
   where mod(c.id, :n) = :k
     and (c.nome is not null and not exists(
            select 1 from carga d
             where cast(tirar_acento(d.nome) as varchar(40) character set iso8859_1)
                   = cast(tirar_acento(c.nome) as varchar(40) character set iso8859_1)
               and d.id + 0 = c.id)
       or c.endereco is not null and not exists(
            select 1 from carga d where busca(d.endereco) = busca(c.endereco) and d.id + 0 = c.id)
       or c.endereco is not null and not exists(
            select 1 from carga d
             where cast(sem_acento(d.endereco) as varchar(40) character set iso8859_1)
                   = cast(sem_acento(c.endereco) as varchar(40) character set iso8859_1)
               and d.id + 0 = c.id)
       or c.nome is not null and not exists(
            select 1 from carga d where por_texto(d.nome) = por_texto(c.nome) and d.id + 0 = c.id))
    into missing;
  suspend;
end^
set term ;^
commit;
SQL
fi
step "creating the test database" "$work/create.out" embedded -ch UTF8 -i "$work/create.sql"

# What each client checks after a round: every row, or in the indexes
# scenario its own slice, through the functions and through the indexes.
# slice_rows says how many rows client c checks.
check_sql() {
  local n=$1 k=$2
  echo "set list on;"
  echo "select wrong, checked from check_rows($n, $k);"
  [ "$scenario" != indexes ] || echo "select missing from check_indexes($n, $k);"
  echo "select mon\$remote_protocol as protocol from mon\$attachments where mon\$attachment_id = current_connection;"
}
slice_rows() {
  if [ "$scenario" != indexes ]; then echo "$rows"; else echo $(( (rows - ($1 - 1) + clients - 1) / clients )); fi
}
for ((c = 1; c <= clients; c++)); do
  if [ "$scenario" != indexes ]; then check_sql 1 0; else check_sql "$clients" "$((c - 1))"; fi >"$work/check.$c.sql"
done
cat >"$work/ready.sql" <<'SQL'
set list on;
select mon$server_pid as server_pid from mon$attachments where mon$attachment_id = current_connection;
SQL

server=
declare -a client_pids=()
cleanup() {
  local pid
  for pid in "${client_pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  [ -z "$server" ] || stop_pid "$server"
  server=
}
trap cleanup EXIT
trap 'echo "interrupted: stopping the server and the clients"; cleanup; exit 130' INT
trap 'echo "terminated: stopping the server and the clients"; cleanup; exit 143' TERM

echo "starting the $fb_name server on 127.0.0.1:$port..."
serve "$root" "$root/lock" "$work/server.out"
server=$served_pid
echo "$served_log"

# Ready when an attachment over the port reaches this very server.
ready=0
for _ in $(seq 150); do
  kill -0 "$server" 2>/dev/null || { echo "FAILED: the server exited:"; cat "$work/server.out"; exit 1; }
  if PTBR_ISQL_PASSWORD="$password" scripts/isql.sh "$root" "127.0.0.1/$port:$db" \
       -i "$work/ready.sql" >"$work/ready.out" 2>&1 &&
     grep -q -E "^SERVER_PID +$server\$" "$work/ready.out"; then
    ready=1; break
  fi
  sleep 0.2
done
[ "$ready" = 1 ] || { echo "FAILED: no attachment to the server on 127.0.0.1:$port:"; cat "$work/ready.out"; exit 1; }
rss() { awk '/^VmRSS/ {print $2}' "/proc/$server/status"; }

# Each client keeps one attachment for every round, as an application's pool
# would: what the server sets up per attachment is then counted once, in the
# first round, and growth after it comes from the calls. The commands go in
# through a pipe (ASCII only: isql drops other bytes read from a pipe under
# LC_ALL=C, so every non-ASCII value lives in the table).
declare -a to_client
for ((c = 1; c <= clients; c++)); do
  mkfifo "$work/in.$c"
  # The password travels in the environment and on standard input only.
  PTBR_ISQL_PASSWORD="$password" timeout "$limit" scripts/isql.sh "$root" -ch UTF8 \
    "127.0.0.1/$port:$db" <"$work/in.$c" >"$work/client.$c.out" 2>&1 &
  client_pids+=($!)
  exec {fd}>"$work/in.$c"
  to_client[$c]=$fd
done

# A client's round in the indexes scenario, on its slice k of n: the indexed
# texts changed and put back, rows deleted and inserted again, a change
# rolled back, each committed on its own; then its slice checked.
churn() {
  local n=$1 k=$2
  cat <<SQL
update carga set nome = 'Outro ' || id, endereco = ' Rua ' || id || '  Nova ' where mod(id, $n) = $k;
commit;
update carga c set nome = (select nome from copia k where k.id = c.id),
                   endereco = (select endereco from copia k where k.id = c.id)
 where mod(c.id, $n) = $k;
commit;
delete from carga where mod(id, $n) = $k and mod(id, 3) = 0;
commit;
insert into carga select * from copia where mod(id, $n) = $k and mod(id, 3) = 0;
commit;
update carga set nome = 'Desfeito', endereco = null where mod(id, $n) = $k;
rollback;
SQL
}

# A client's round in the ddl scenario: its own objects made and dropped,
# and one index the guard refuses. Each statement commits on its own (an
# autonomous transaction, as isql's AUTODDL), and is run again, up to 200
# times, while it fails otherwise than the guard's refusal (HY000 335544351,
# the engine's "unsuccessful metadata update" around the exception): another
# attachment's concurrent change of the same system rows fails it with a
# deadlock, an update or lock conflict, an object in use, the engine's answer
# to concurrent DDL. A row per statement says how it ended: ENDED <null> when
# done, else its SQLSTATE and error code.
ddl_round() {
  local t="ddl_$1_$2" q="''"
  cat <<SQL
set list on;
set term ^;
execute block returns (step integer, ended varchar(30)) as
  declare procedure run (stmt varchar(500)) returns (error varchar(30)) as
    declare done smallint = 0;
    declare conflicts integer = 0;
  begin
    while (done = 0) do
    begin
      error = null;
      execute statement stmt with autonomous transaction;
      done = 1;
      when any do
      begin
        error = rdb\$error(sqlstate) || ' ' || gdscode;
        if (error <> 'HY000 335544351' and conflicts < 200) then
          conflicts = conflicts + 1;
        else
          done = 1;
      end
    end
  end
  declare stmt varchar(500);
begin
  step = 1;
  while (step <= 7) do
  begin
    stmt = decode(step,
      1, 'create table $t (id integer not null primary key, nome varchar(40))',
      2, 'create index ${t}_upper on $t computed by (upper(nome))',
      3, 'alter table $t add maiusculo computed by (upper(nome))',
      4, 'create index ${t}_busca on $t computed by (cast(tirar_acento(nome) as varchar(40) character set iso8859_1))',
      5, 'create or alter function f_$t (x varchar(40)) returns varchar(40) as begin return lower(x); end',
      6, 'drop table $t',
      7, 'drop function f_$t');
    execute procedure run(:stmt) returning_values :ended;
    suspend;
    step = step + 1;
  end
end^
set term ;^
SQL
}

# A client's errors after a round: none, or in the ddl scenario six
# statements done and the guard's refusal of the index over tirar_acento,
# each round.
ddl_errors_wrong() {
  if [ "$scenario" != ddl ]; then failed "$1"; return; fi
  failed "$1" || [ "$(grep -c -E '^ENDED +<null>$' "$1")" -ne $(( 6 * $2 )) ] ||
    [ "$(grep -c -E '^ENDED +HY000 335544351$' "$1")" -ne "$2" ]
}

rss_start=$(rss)
declare -a rss_after
echo "server resident memory before: ${rss_start} kB"
for ((round = 1; round <= rounds; round++)); do
  started=$(date +%s)
  for ((c = 1; c <= clients; c++)); do
    [ "$scenario" != indexes ] || churn "$clients" "$((c - 1))" >&"${to_client[$c]}"
    [ "$scenario" != ddl ] || ddl_round "$c" "$round" >&"${to_client[$c]}"
    printf "input '%s';\nselect 'round %d' as finished from rdb\$database;\n" \
      "$work/check.$c.sql" "$round" >&"${to_client[$c]}"
  done
  for ((c = 1; c <= clients; c++)); do
    out=$work/client.$c.out
    until grep -q -E "^FINISHED +round $round\b" "$out"; do
      if (( $(date +%s) - started > limit )) || ! kill -0 "$server" 2>/dev/null ||
         ! kill -0 "${client_pids[c - 1]}" 2>/dev/null; then
        echo "FAILED: round $round, client $c did not finish:"; cat "$out"; exit 1
      fi
      sleep 0.2
    done
    if [ "$(grep -c -E '^WRONG +0$' "$out")" -ne "$round" ] ||
       [ "$(grep -c -E "^CHECKED +$(slice_rows "$c")\$" "$out")" -ne "$round" ] ||
       { [ "$scenario" = indexes ] && [ "$(grep -c -E '^MISSING +0$' "$out")" -ne "$round" ]; } ||
       [ "$(grep -c -E '^PROTOCOL +TCPv4' "$out")" -ne "$round" ] || ddl_errors_wrong "$out" "$round"; then
      echo "FAILED: round $round, client $c:"; cat "$out"; exit 1
    fi
  done
  rss_after[$round]=$(rss)
  what="7 functions correct"
  [ "$scenario" != indexes ] || what="keys changed, rows deleted and re-inserted, a rollback; 7 functions and 4 indexes correct"
  [ "$scenario" != ddl ] || what="7 functions correct, after 8 DDL statements each at once, the guard's refusal among them"
  echo "$fb_name $edition round $round: $clients attachments x $rows rows x $what in" \
       "$(( $(date +%s) - started )) s; server resident memory ${rss_after[$round]} kB"
done
over_tcp() { # <as user> <password> <script>: isql over TCP, its output on stdout
  PTBR_ISQL_PASSWORD="$2" scripts/isql.sh "$root" -ch UTF8 -user "$1" "127.0.0.1/$port:$db" -i "$3" 2>&1 || true
}
if [ "$scenario" = migration ]; then
  # JOANA: str granted to her, mid revoked from PUBLIC; what she can call,
  # and every grant on the functions, before and after the switch.
  joana_password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16)
  cat >"$work/joana.sql" <<SQL
create or alter user JOANA password '$joana_password' using plugin Srp;
revoke execute on function str from public;
revoke execute on function mid from public;
grant execute on function str to user joana;
commit;
SQL
  step "making the user JOANA" "$work/joana.out" over_tcp SYSDBA "$password" "$work/joana.sql"
  cat >"$work/as_joana.sql" <<'SQL'
set list on;
select str('Ação') as joana_str, tirar_acento('Ação') as joana_tirar, current_user as who,
       mon$remote_protocol as protocol
  from mon$attachments where mon$attachment_id = current_connection;
select mid('abc', 1, 2) as joana_mid from rdb$database;
SQL
  cat >"$work/grants.sql" <<'SQL'
set list on;
select trim(rdb$relation_name) || ':' || trim(rdb$user) || '/' || rdb$user_type || '<-' ||
       trim(rdb$grantor) || '/' || trim(rdb$privilege) || rdb$grant_option as grant_row
  from rdb$user_privileges where rdb$object_type = 15 and rdb$relation_name in
       ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE', 'VAL', 'FORMATAR_VALOR')
 order by 1;
select count(*) as still_udf from rdb$functions where rdb$module_name = 'ptbr_udf';
SQL
  joana() { # <when>: what JOANA may call, over TCP
    over_tcp JOANA "$joana_password" "$work/as_joana.sql" >"$work/joana.$1.out"
    if ! grep -q -E '^JOANA_STR +Ação$' "$work/joana.$1.out" || ! grep -q -E '^JOANA_TIRAR +ACAO$' "$work/joana.$1.out" ||
       ! grep -q -E '^WHO +JOANA$' "$work/joana.$1.out" || ! grep -q -E '^PROTOCOL +TCPv4' "$work/joana.$1.out" ||
       ! grep -q 'no permission for EXECUTE access to FUNCTION MID' "$work/joana.$1.out"; then
      echo "FAILED: JOANA $1 the switch:"; cat "$work/joana.$1.out"; exit 1
    fi
  }
  joana before
  over_tcp SYSDBA "$password" "$work/grants.sql" >"$work/grants.before.out"
  grep -q -E '^STILL_UDF +7$' "$work/grants.before.out" || { cat "$work/grants.before.out"; exit 1; }

  # The clients are still attached: the migration refuses and names them.
  migrate=$PWD/build/sql/migrate_to_udr_iso8859_1.sql
  over_tcp SYSDBA "$password" "$migrate" >"$work/migrate.refused.out"
  if [ "$(grep -o -E 'attachment [0-9]+ of SYSDBA from 127\.0\.0\.1' "$work/migrate.refused.out" | sort -u | wc -l)" -ne "$clients" ] ||
     ! grep -q 'ptbr_udf: stopped, see above' "$work/migrate.refused.out"; then
    echo "FAILED: the migration did not refuse, naming the $clients attachments:"; cat "$work/migrate.refused.out"; exit 1
  fi
  echo "$fb_name: with $clients clients attached, the migration refused and named each of them"
fi
for ((c = 1; c <= clients; c++)); do
  echo "quit;" >&"${to_client[$c]}"
  exec {to_client[$c]}>&-
done
for pid in "${client_pids[@]}"; do wait "$pid" || true; done
client_pids=()

if [ "$scenario" = migration ]; then
  # With the database taken for one attachment, the switch goes through.
  gfix_tcp() { PTBR_ISQL_PASSWORD="$password" scripts/fb.sh "$root" gfix -user SYSDBA "$@" "127.0.0.1/$port:$db"; }
  step "gfix -shut single" "$work/shut.out" gfix_tcp -shut single -force 0
  over_tcp SYSDBA "$password" "$migrate" >"$work/migrate.out"
  step "gfix -online" "$work/online.out" gfix_tcp -online
  over_tcp SYSDBA "$password" "$work/grants.sql" >"$work/grants.after.out"
  if failed "$work/migrate.out" || ! grep -q -E '^STILL_UDF +0$' "$work/grants.after.out" ||
     ! diff <(grep GRANT_ROW "$work/grants.before.out") <(grep GRANT_ROW "$work/grants.after.out"); then
    echo "FAILED: the switch in single-user mode:"; cat "$work/migrate.out" "$work/grants.after.out"; exit 1
  fi
  joana after
  check_sql 1 0 >"$work/check.all.sql"
  over_tcp SYSDBA "$password" "$work/check.all.sql" >"$work/check.all.out"
  if ! grep -q -E '^WRONG +0$' "$work/check.all.out" || ! grep -q -E "^CHECKED +$rows\$" "$work/check.all.out" ||
     failed "$work/check.all.out"; then
    echo "FAILED: after the switch:"; cat "$work/check.all.out"; exit 1
  fi
  echo "$fb_name: in single-user mode the switch went through; the grants are the same $(grep -c GRANT_ROW "$work/grants.after.out") rows, JOANA calls what she could and no more, and $rows rows are correct on the UDR edition"
fi

if [ "$scenario" = ddl ]; then
  kill -0 "$server" 2>/dev/null || { echo "FAILED: the server died"; exit 1; }
  echo "$clients attachments ran DDL at once for $rounds rounds, each refused the index over tirar_acento, the server alive"
elif [ "$scenario" != indexes ]; then
  first=${rss_after[1]} last=${rss_after[$rounds]}
  growth=$(awk -v a="$first" -v b="$last" 'BEGIN {printf "%.2f", (b - a) * 100 / a}')
  echo "memory after round 1: $first kB, after round $rounds: $last kB (growth $growth %)"
  awk -v g="$growth" -v m="$max_growth" 'BEGIN {exit !(g < m)}' ||
    { echo "FAILED: memory grew $growth %, more than $max_growth %"; exit 1; }
else
  # The page cache fills as the rows change, so memory is not compared; a
  # sweep over TCP, then every row checked once more.
  PTBR_ISQL_PASSWORD="$password" scripts/fb.sh "$root" gfix -sweep "127.0.0.1/$port:$db" \
    >"$work/sweep.out" 2>&1 || { echo "FAILED: gfix -sweep:"; cat "$work/sweep.out"; exit 1; }
  check_sql 1 0 >"$work/check.all.sql"
  PTBR_ISQL_PASSWORD="$password" scripts/isql.sh "$root" -ch UTF8 "127.0.0.1/$port:$db" \
    -i "$work/check.all.sql" >"$work/check.all.out" 2>&1 || true
  if ! grep -q -E '^WRONG +0$' "$work/check.all.out" || ! grep -q -E "^CHECKED +$rows\$" "$work/check.all.out" ||
     ! grep -q -E '^MISSING +0$' "$work/check.all.out" || failed "$work/check.all.out" ||
     ! kill -0 "$server" 2>/dev/null; then
    echo "FAILED: after the sweep:"; cat "$work/check.all.out"; exit 1
  fi
  echo "after gfix -sweep: $rows rows, the 7 functions and every index entry correct"
fi
cleanup
echo "server stopped"
