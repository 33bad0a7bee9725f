#!/usr/bin/env bash
# Which table shapes bring a UDR into the garbage collector's own attachment
# (Firebird issue 6843: the SuperServer dies with SIGSEGV when that
# attachment looks a UDR up). Each shape is a table of its own database,
# with the UDR edition declared by build/sql/install_udr_iso8859_1.sql:
#   a  no expression index; a computed column calling tirar_acento
#   b  no expression index; a column of a domain whose CHECK calls it
#   c  an index over UPPER(nome), and the computed column of a
#   d  the UPPER(nome) index, and the domain of b
#   e  the UPPER(nome) index, and a table CHECK calling tirar_acento
#   f  the UPPER(nome) index, and a trigger calling it (into a stored column)
#   g  a partial index over a plain column (nome > ''), and the computed
#      column of a (Firebird 5 and later)
#   h  a plain index over nome, and the computed column of a
#   i  an index over tirar_acento itself (the case of the issue)
#   j  a partial index over nome whose condition calls tirar_acento
#      (Firebird 5 and later)
# The shapes are made embedded under GCPolicy = cooperative (where the
# guard lets them pass), then each run copies one shape's database and
# starts a private SuperServer on loopback (scripts/loopback.sh's serve)
# under the policy of that run, and over TCP: every name changed and
# committed, changed back, a third of the rows deleted and inserted again,
# then full reads and reads through the index, which reach the old
# versions; it waits until the garbage collector's attachment has purged
# records (MON$RECORD_STATS), then gfix -sweep, then checks every row (the
# count, the computed or stored value, each lookup through the index). A run
# ends "crashed" (the server died, with its signal) or "survived" (alive
# and every check right); a survivor whose collector purged nothing within
# the time limit fails the run, which then proved nothing.
#
#   tests/load/gc_shapes.sh [--host H] [--port N] [--rows N] [--runs N]
#                           [--shapes LIST] [--expect survive|crash|none]
#
# --expect survive (the default) runs, under the default policy (combined),
# the shapes that survive there: each must. --expect crash runs the others:
# each must crash under the default policy and survive the same churn under
# GCPolicy = cooperative. Which are which, as measured (2 runs of 2 on each):
# on Firebird 3.0.11, 4.0.7 and 5.0.4, c, d, g (5.0), i and j (5.0) crash;
# on the 6.0 snapshot (LI-T6.0.0.2123) only i and j do, c, d and g survive
# (6 runs of 6). --expect none runs every shape under both policies, and
# only reports (a table, one line a shape and policy: runs, crashes).
# --shapes runs those (letters, comma-separated) instead, each expected as
# --expect says. Every wait is time-boxed; every server is stopped on every
# exit. The default takes
# 12-22 s a host here, --expect crash about 15 s, --expect none 45 s a run.
set -euo pipefail
if [ -z "${PTBR_LOAD_SIGNALS_RESET:-}" ] && env --default-signal=INT true 2>/dev/null; then
  PTBR_LOAD_SIGNALS_RESET=1 exec env --default-signal=INT,TERM "$0" "$@"
fi
cd "$(dirname "$0")/../.."
usage() {
  echo "usage: $0 [--host H] [--port N] [--rows N] [--runs N] [--shapes a,b,...] [--expect survive|crash|none]" >&2
  exit 2
}
host=debian port=${PTBR_GC_SHAPES_PORT:-3081} rows=3000 runs=1 expect=survive shapes=
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case "$1" in
    --host) host=$2 ;;
    --port) [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage; port=$2 ;;
    --rows) [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage; rows=$2 ;;
    --runs) [[ "$2" =~ ^[1-9][0-9]*$ ]] || usage; runs=$2 ;;
    --shapes) [[ "$2" =~ ^[a-j](,[a-j])*$ ]] || usage; shapes=${2//,/ } ;;
    --expect) [[ "$2" =~ ^(survive|crash|none)$ ]] || usage; expect=$2 ;;
    *) usage ;;
  esac
  shift 2
done
(( port >= 1024 && port <= 65535 )) || { echo "$0: port $port is outside 1024-65535" >&2; exit 2; }
scripts/build.sh >/dev/null
eval "$(scripts/firebird-host.sh "$host")"
fail() { echo "FAILED ($fb_name): $*"; exit 1; }
[[ " $fb_editions " == *" udr "* ]] || { echo "$fb_name: no UDR engine; skipped"; exit 0; }

crashing="c d g i j"
[ "$fb_major" -lt 6 ] || crashing="i j"
if [ -z "$shapes" ]; then
  case $expect in
    survive) shapes=$(for s in a b c d e f g h i j; do [[ " $crashing " == *" $s "* ]] || echo "$s"; done) ;;
    crash) shapes=$crashing ;;
    none) shapes="a b c d e f g h i j" ;;
  esac
  shapes=$(echo $shapes)
fi
# Partial indexes came with Firebird 5.
if [ "$fb_major" -lt 5 ]; then
  for s in g j; do
    [[ " $shapes " == *" $s "* ]] || continue
    shapes=$(echo ${shapes//$s/})
    echo "$fb_name: shape $s skipped (no partial index before Firebird 5)"
  done
fi
[ -n "${shapes// /}" ] || fail "no shape left to run"

root=$PWD/build/fbgcshapes/$fb_name
work=$root.work
. scripts/loopback.sh
for ((tries = 0; tries < 20; tries++)); do port_busy "$port" || break; port=$((port + 1)); done
[ "$tries" -lt 20 ] || fail "no free port from ${PTBR_GC_SHAPES_PORT:-3081} on"

server=
cleanup() {
  [ -z "$server" ] || { stop_pid "$server"; wait "$server" 2>/dev/null || true; }
  server=
}
trap cleanup EXIT
trap 'echo "interrupted: stopping the server"; cleanup; exit 130' INT
trap 'echo "terminated: stopping the server"; cleanup; exit 143' TERM

scripts/private-root.sh "$root" none "$host" build/udr >/dev/null
rm -rf "$work" && mkdir -p "$work"
password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
conf=$root/firebird.conf
policy() { # <GCPolicy>: the server's settings, the installation's own lines replaced
  sed -i -E '/^[[:space:]]*(RemoteServicePort|RemoteBindAddress|SecurityDatabase|ServerMode|GCPolicy)[[:space:]]*=/d' "$conf"
  cat >>"$conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/$fb_security_name
ServerMode = Super
GCPolicy = $1
CONF
}
policy cooperative
printf 'security.db = %s\n{\n\tRemoteAccess = false\n}\n' "$root/$fb_security_name" >"$root/databases.conf"
failed() { grep -q -E 'Statement failed|Unable to complete|error' "$1"; }
embedded() { # <out> [isql arguments]
  local out=$1
  shift
  timeout 120 scripts/isql.sh "$root" "$@" >"$out" 2>&1 && ! failed "$out" || { cat "$out"; fail "embedded isql $*"; }
}
if [ -n "$fb_security_copy" ]; then
  cp "$fb_security_copy" "$root/$fb_security_name"
else
  printf "create database '%s';\ninput '%s';\n" "$root/$fb_security_name" "$fb_security_sql" >"$work/security.sql"
  embedded "$work/security.out" -i "$work/security.sql"
fi
printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$password" >"$work/sysdba.sql"
embedded "$work/sysdba.out" -i "$work/sysdba.sql" "$root/$fb_security_name"

# The shapes' databases, made embedded at GCPolicy = cooperative. Every
# table has the same columns: nome (the churned text), original (what nome
# is put back to) and esperado (what tirar_acento gives for it); busca is
# the computed column, or the column the trigger fills.
texto="cast(tirar_acento(nome) as varchar(40) character set iso8859_1)"
declare -A ddl=(
  [a]="create table t (id integer not null primary key, nome varchar(40), busca computed by ($texto));"
  [b]="create domain d_nome varchar(40) check (value is null or tirar_acento(value) is not null);
       create table t (id integer not null primary key, nome d_nome, busca computed by (cast(null as varchar(40))));"
  [c]="create table t (id integer not null primary key, nome varchar(40), busca computed by ($texto));
       create index t_upper on t computed by (upper(nome));"
  [d]="create domain d_nome varchar(40) check (value is null or tirar_acento(value) is not null);
       create table t (id integer not null primary key, nome d_nome, busca computed by (cast(null as varchar(40))));
       create index t_upper on t computed by (upper(nome));"
  [e]="create table t (id integer not null primary key, nome varchar(40), busca computed by (cast(null as varchar(40))),
         constraint t_texto check (nome is null or tirar_acento(nome) is not null));
       create index t_upper on t computed by (upper(nome));"
  [f]="create table t (id integer not null primary key, nome varchar(40), busca varchar(40));
       create index t_upper on t computed by (upper(nome));
       set term ^;
       create trigger t_busca for t before insert or update as
       begin
         new.busca = cast(tirar_acento(new.nome) as varchar(40) character set iso8859_1);
       end^
       set term ;^"
  [g]="create table t (id integer not null primary key, nome varchar(40), busca computed by ($texto));
       create index t_parcial on t (nome) where nome > '';"
  [h]="create table t (id integer not null primary key, nome varchar(40), busca computed by ($texto));
       create index t_nome on t (nome);"
  [i]="create table t (id integer not null primary key, nome varchar(40), busca computed by (cast(null as varchar(40))));
       create index t_texto on t computed by ($texto);"
  [j]="create table t (id integer not null primary key, nome varchar(40), busca computed by (cast(null as varchar(40))));
       create index t_parcial on t (nome) where $texto > '';"
)
# Shapes whose busca is tirar_acento's result (the others' is null).
declare -A busca_set=([a]=1 [c]=1 [f]=1 [g]=1 [h]=1)
# The index each shape's lookups go through, and the key of a name in it.
declare -A index_key=([c]="upper(nome)" [d]="upper(nome)" [e]="upper(nome)" [f]="upper(nome)" [g]="nome" [h]="nome"
                      [i]="$texto" [j]="nome")

for s in $shapes; do
  cat >"$work/make.$s.sql" <<SQL
create database '$work/shape.$s.fdb' default character set UTF8;
input '$PWD/build/sql/install_udr_iso8859_1.sql';
${ddl[$s]}
alter table t add original varchar(40), add esperado varchar(40);
-- The server keeps the database open between the runs' attachments (else it
-- closes it, and its garbage collector, when the churn's attachment ends).
alter database set linger to 60;
commit;
set term ^;
execute block as
  declare i integer = 0;
  declare k integer;
begin
  while (i < $rows) do
  begin
    k = mod(i, 4);
    insert into t (id, nome, original, esperado) values (:i,
      decode(:k, 0, 'São Paulo', 1, 'JOÃO da Silva', 2, 'Ação e Reação', 'Maria'),
      decode(:k, 0, 'São Paulo', 1, 'JOÃO da Silva', 2, 'Ação e Reação', 'Maria'),
      decode(:k, 0, 'SAO PAULO', 1, 'JOAO DA SILVA', 2, 'ACAO E REACAO', 'MARIA'));
    i = i + 1;
  end
end^
set term ;^
commit;
set list on;
select count(*) as made from t where busca is not distinct from $( [ -n "${busca_set[$s]:-}" ] && echo esperado || echo null );
SQL
  embedded "$work/make.$s.out" -ch UTF8 -i "$work/make.$s.sql"
  grep -q -E "^MADE +$rows\$" "$work/make.$s.out" || { cat "$work/make.$s.out"; fail "shape $s: the rows as made"; }
done

over_tcp() { # <db> <script> <out>
  PTBR_ISQL_PASSWORD="$password" timeout 120 scripts/isql.sh "$root" -ch UTF8 "127.0.0.1/$port:$1" -i "$2" >"$3" 2>&1 || true
}
cat >"$work/ready.sql" <<'SQL'
set list on;
select mon$server_pid as server_pid from mon$attachments where mon$attachment_id = current_connection;
SQL
# Records the garbage collector's own attachment has purged, expunged or
# backed out so far (0 while it has none), and whether there is one.
cat >"$work/collected.sql" <<'SQL'
set list on;
select count(*) as collectors from mon$attachments where mon$system_flag = 1 and mon$user = 'Garbage Collector';
select coalesce(sum(r.mon$record_purges + r.mon$record_expunges + r.mon$record_backouts), 0) as collected
  from mon$attachments a join mon$record_stats r on r.mon$stat_id = a.mon$stat_id
 where a.mon$system_flag = 1 and a.mon$user = 'Garbage Collector';
SQL

# The churn. A reader that meets a record whose back versions someone may
# still see leaves them to the garbage collector's attachment (under
# combined and background; a version nobody can see any more it collects
# itself): each change is read in its own transaction, before its commit,
# and again through the index.
churn_sql() { # <shape>
  local key=${index_key[$1]:-} read
  read="select count(*) from t where nome > '';"
  [ -z "$key" ] || read="$read
select count(*) from t where $key >= '';"
  cat <<SQL
update t set nome = 'Outro ' || id;
$read
commit;
update t set nome = original;
$read
commit;
delete from t where mod(id, 3) = 0;
$read
commit;
insert into t (id, nome, original, esperado)
  select id - 1, original, original, esperado from t where mod(id, 3) = 1;
update t set nome = nome || '' where mod(id, 3) = 2;
$read
commit;
SQL
}
# What is checked after the sweep: the rows, busca, and each row found
# through the index under its own key (id + 0 keeps the primary key out).
check_sql() { # <shape>
  local key=${index_key[$1]:-} busca=null
  [ -z "${busca_set[$1]:-}" ] || busca=esperado
  echo "set list on;"
  echo "select count(*) as kept from t;"
  echo "select count(*) as wrong from t where nome is distinct from original or busca is distinct from $busca;"
  [ -z "$key" ] || cat <<SQL
select count(*) as unindexed from t c
 where not exists(select 1 from t d where ${key//nome/d.nome} = ${key//nome/c.nome} and d.id + 0 = c.id);
SQL
}
# A third deleted (ids 0, 3, 6, ...), and one row put back before each
# id 1, 4, 7, ...
expected_rows=$(( rows - (rows + 2) / 3 + (rows + 1) / 3 ))
alive() { [ -n "$server" ] && kill -0 "$server" 2>/dev/null; }
value_of() { awk -v n="$1" '$1 == n {print $2; exit}' "$2"; }

# One run: sets outcome to "survived <records collected>" or "crashed
# <exit status>" (killed by a signal: 139 is SIGSEGV), or fails.
run_shape() { # <shape> <policy> <run>
  local s=$1 gc=$2 n=$3 db=$work/run.fdb tag=$work/$1.$2.$3 status collected=0
  cp "$work/shape.$s.fdb" "$db"
  policy "$gc"
  rm -rf "$work/lock" "$root/firebird.log"
  serve "$root" "$work/lock" "$tag.server.out"
  server=$served_pid
  local ready=0
  for _ in $(seq 100); do
    kill -0 "$server" 2>/dev/null || { cat "$tag.server.out"; fail "the server exited on start"; }
    over_tcp "$db" "$work/ready.sql" "$tag.ready.out"
    if grep -q -E "^SERVER_PID +$server\$" "$tag.ready.out"; then ready=1; break; fi
    sleep 0.2
  done
  [ "$ready" = 1 ] || { cat "$tag.ready.out"; fail "no attachment to the server on 127.0.0.1:$port in 20 s"; }
  churn_sql "$s" >"$tag.churn.sql"
  over_tcp "$db" "$tag.churn.sql" "$tag.churn.out"
  # The collector works in the background: 30 s at most for it to purge
  # something, or to bring the server down. Under cooperative there must be
  # none (the readers collect, and the sweep).
  for _ in $(seq 150); do
    alive || break
    over_tcp "$db" "$work/collected.sql" "$tag.collected.out"
    collected=$(value_of COLLECTED "$tag.collected.out")
    [ "$gc" != cooperative ] || break
    [ "${collected:-0}" = 0 ] || break
    sleep 0.2
  done
  if alive; then
    PTBR_ISQL_PASSWORD="$password" timeout 120 scripts/fb.sh "$root" gfix -sweep "127.0.0.1/$port:$db" \
      >"$tag.sweep.out" 2>&1 || true
    check_sql "$s" >"$tag.check.sql"
    over_tcp "$db" "$tag.check.sql" "$tag.check.out"
    sleep 1
  fi
  if ! alive; then
    status=0
    wait "$server" 2>/dev/null || status=$?
    server=
    (( status > 128 )) || { cat "$tag.server.out"; fail "shape $s, $gc, run $n: the server exited with status $status"; }
    outcome="crashed $status"
    return 0
  fi
  cleanup
  failed "$tag.churn.out" && { cat "$tag.churn.out"; fail "shape $s, $gc, run $n: the churn failed, the server alive"; }
  grep -q . "$tag.sweep.out" && { cat "$tag.sweep.out"; fail "shape $s, $gc, run $n: gfix -sweep"; }
  if failed "$tag.check.out" || [ "$(value_of KEPT "$tag.check.out")" != "$expected_rows" ] ||
     [ "$(value_of WRONG "$tag.check.out")" != 0 ] ||
     { [ -n "${index_key[$s]:-}" ] && [ "$(value_of UNINDEXED "$tag.check.out")" != 0 ]; }; then
    cat "$tag.check.out"; fail "shape $s, $gc, run $n: wrong rows after the churn and the sweep"
  fi
  if [ "$gc" = cooperative ]; then
    grep -q -E '^COLLECTORS +0$' "$tag.collected.out" ||
      { cat "$tag.collected.out"; fail "shape $s, run $n: a garbage collector attachment under GCPolicy = cooperative"; }
  else
    [ "${collected:-0}" != 0 ] ||
      fail "shape $s, $gc, run $n: the server survived, but its garbage collector purged nothing in 30 s (the run proves nothing)"
  fi
  outcome="survived $collected"
}

declare -a report=()
verdict=0
for s in $shapes; do
  policies="combined"
  [ "$expect" = survive ] || policies="combined cooperative"
  for gc in $policies; do
    crashes=0 note=
    for ((n = 1; n <= runs; n++)); do
      run_shape "$s" "$gc" "$n"
      echo "$fb_name shape $s, GCPolicy = $gc, run $n: $outcome"
      case $outcome in
        crashed*) crashes=$((crashes + 1)); note="exit status ${outcome#crashed }" ;;
      esac
    done
    report+=("$(printf '%-22s %s  %-12s %d/%d crashed %s' "$fb_name" "$s" "$gc" "$crashes" "$runs" "$note")")
    want=
    [ "$expect" != survive ] || want=0
    if [ "$expect" = crash ]; then
      if [ "$gc" = combined ]; then want=$runs; else want=0; fi
    fi
    if [ -n "$want" ] && [ "$crashes" != "$want" ]; then
      echo "FAILED ($fb_name): shape $s under GCPolicy = $gc crashed $crashes of $runs runs, expected $want"
      verdict=1
    fi
  done
done
printf '%s\n' "${report[@]}"
# Passed: the server stopped and its databases removed (kept when failed).
[ "$verdict" != 0 ] || { cleanup; rm -rf "$work" "$root"; }
exit "$verdict"
