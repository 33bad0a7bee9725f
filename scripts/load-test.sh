#!/usr/bin/env bash
# The module in a real Firebird server under load: a private SuperServer on a
# loopback port, with its own security database and a SYSDBA password taken
# from PTBR_SYSDBA_PASSWORD or made up for this run (never stored, never
# printed). Many attachments at once each call all seven functions over every
# row, for several rounds; every result is checked against values computed
# independently, and the server's resident memory must not keep growing
# after the first round. The server is stopped at the end, whatever happens.
#
#   scripts/load-test.sh [--rows N] [--clients N] [--rounds N] [--port N]
#                        [--max-growth PERCENT]
#
# The defaults are the full run: 16 attachments, 100 000 rows, 3 rounds, and
# under 2 % growth of the server's resident memory after the first round.
set -euo pipefail
cd "$(dirname "$0")/.."
rows=100000 clients=16 rounds=3 port=${PTBR_LOAD_PORT:-3057} limit=900 max_growth=2
while [ $# -gt 0 ]; do
  case "$1" in
    --rows) rows=$2 ;; --clients) clients=$2 ;; --rounds) rounds=$2 ;; --port) port=$2 ;;
    --max-growth) max_growth=$2 ;;
    *) echo "usage: $0 [--rows N] [--clients N] [--rounds N] [--port N] [--max-growth P]" >&2
       exit 2 ;;
  esac
  shift 2
done
scripts/install-deps.sh firebird3.0-server
scripts/build.sh >/dev/null

root=$PWD/build/fbserver
work=$PWD/build/load
scripts/private-root.sh "$root" build/udf >/dev/null
rm -rf "$work" && mkdir -p "$work"

# Server settings in the private configuration: Debian's active lines are
# replaced (the first occurrence of a setting wins), the others added.
conf=$root/firebird.conf
sed -i -E '/^[[:space:]]*(RemoteServicePort|RemoteBindAddress|SecurityDatabase|ServerMode)[[:space:]]*=/d' "$conf"
cat >>"$conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security3.fdb
ServerMode = Super
CONF
cat >"$root/databases.conf" <<CONF
security.db = $root/security3.fdb
{
	RemoteAccess = false
}
CONF

password=${PTBR_SYSDBA_PASSWORD:-$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)}
embedded() { scripts/isql.sh "$root" "$@"; }
failed() { grep -q -E 'Statement failed|Unable to complete|error' "$1"; }

echo "security database and SYSDBA (embedded)..."
printf "create database '%s';\ninput '%s';\n" "$root/security3.fdb" \
  /usr/share/firebird/3.0/security.sql >"$work/security.sql"
embedded -i "$work/security.sql" >"$work/security.out" 2>&1
printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$password" |
  embedded "$root/security3.fdb" >>"$work/security.out" 2>&1
if failed "$work/security.out"; then cat "$work/security.out"; exit 1; fi

echo "test database with $rows rows (embedded)..."
db=$work/load.fdb
cat >"$work/create.sql" <<SQL
create database '$db' default character set UTF8;
input '$PWD/build/sql/install_iso8859_1.sql';
create table carga (
  id integer not null primary key,
  nome varchar(40), endereco varchar(40), inicio smallint, fim smallint,
  x double precision,
  esperado_tirar varchar(40), esperado_trim varchar(40), esperado_mid varchar(40),
  esperado_lower varchar(40), esperado_formatar double precision);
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

-- Rows where any of the seven functions differs from what is expected. In a
-- procedure, so that each attachment compiles the check once and every round
-- runs the same request: what grows between rounds is then not the engine's
-- statement memory.
set term ^;
create procedure check_rows returns (wrong integer, checked integer) as
begin
  select count(*) from carga
   where str(nome) is distinct from coalesce(nome, '')
      or tirar_acento(nome) is distinct from esperado_tirar
      or trim_all(endereco) is distinct from esperado_trim
      or mid(nome, inicio, fim) is distinct from esperado_mid
      or lower_case(nome) is distinct from esperado_lower
      or val(x) <> x
      or formatar_valor(x, 100) <> esperado_formatar
    into wrong;
  select count(*) from carga into checked;
  suspend;
end^
set term ;^
commit;
SQL
embedded -ch UTF8 -i "$work/create.sql" >"$work/create.out" 2>&1
if failed "$work/create.out"; then cat "$work/create.out"; exit 1; fi

# Rows where any of the seven functions differs from what is expected.
cat >"$work/check.sql" <<'SQL'
set list on;
select wrong, checked from check_rows;
select mon$remote_protocol as protocol from mon$attachments where mon$attachment_id = current_connection;
SQL

echo "starting the server on 127.0.0.1:$port..."
env -i PATH="$PATH" FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" LC_ALL=C \
  /usr/sbin/firebird >"$work/server.out" 2>&1 &
server=$!
stop_server() {
  kill -TERM "$server" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$server" 2>/dev/null || return 0; sleep 0.2; done
  kill -KILL "$server" 2>/dev/null || true
}
trap stop_server EXIT
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { cat "$work/server.out"; exit 1; }
  sleep 0.2
done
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
  exec {fd}>"$work/in.$c"
  to_client[$c]=$fd
done

rss_start=$(rss)
declare -a rss_after
echo "server resident memory before: ${rss_start} kB"
for ((round = 1; round <= rounds; round++)); do
  started=$(date +%s)
  for ((c = 1; c <= clients; c++)); do
    printf "input '%s';\nselect 'round %d' as finished from rdb\$database;\n" \
      "$work/check.sql" "$round" >&"${to_client[$c]}"
  done
  for ((c = 1; c <= clients; c++)); do
    out=$work/client.$c.out
    until grep -q -E "^FINISHED +round $round\b" "$out"; do
      if (( $(date +%s) - started > limit )) || ! kill -0 "$server" 2>/dev/null; then
        echo "round $round, client $c did not finish:"; cat "$out"; exit 1
      fi
      sleep 0.2
    done
    if [ "$(grep -c -E '^WRONG +0$' "$out")" -ne "$round" ] ||
       [ "$(grep -c -E "^CHECKED +$rows\$" "$out")" -ne "$round" ] ||
       [ "$(grep -c -E '^PROTOCOL +TCPv4' "$out")" -ne "$round" ] || failed "$out"; then
      echo "round $round, client $c:"; cat "$out"; exit 1
    fi
  done
  rss_after[$round]=$(rss)
  echo "round $round: $clients attachments x $rows rows x 7 functions correct in" \
       "$(( $(date +%s) - started )) s; server resident memory ${rss_after[$round]} kB"
done
for ((c = 1; c <= clients; c++)); do
  echo "quit;" >&"${to_client[$c]}"
  exec {to_client[$c]}>&-
done
wait_clients=$(jobs -p | grep -v "^$server\$" || true)
for pid in $wait_clients; do wait "$pid" || true; done

first=${rss_after[1]} last=${rss_after[$rounds]}
growth=$(awk -v a="$first" -v b="$last" 'BEGIN {printf "%.2f", (b - a) * 100 / a}')
echo "memory after round 1: $first kB, after round $rounds: $last kB (growth $growth %)"
awk -v g="$growth" -v m="$max_growth" 'BEGIN {exit !(g < m)}' ||
  { echo "FAILED: memory grew $growth %, more than $max_growth %"; exit 1; }
stop_server
trap - EXIT
echo "server stopped"
