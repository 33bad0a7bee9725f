# A Firebird replica pair on loopback, for tests/load/replica.sh (sourced):
# a primary and an asynchronous replica, each a private server of its own
# root, the primary's journal shipped to the replica through an archive
# folder. Needs base, port and password set (pair_prepare sets the last
# two), fail defined, and scripts/loopback.sh sourced.
#
#   pair_args "$@"                 the script's arguments, the hosts, fb_name
#   pair_prepare                   free ports, a password, the servers'
#                                  stop on exit
#   run, has, lacks, value, state  a script's output in $work, checked
#   pair_hosts <primary host> <replica host>   each side's Firebird
#                                  (scripts/firebird-host.sh): the same, or a
#                                  4.0 primary with a 5.0 replica
#   pair_make <replica GCPolicy> [async|sync [report_errors]]
#                                  roots, security databases, replication.conf
#                                  (sync: report_errors true unless given)
#   pair_start primary|replica     a server, waited for (time-boxed)
#   pair_stop primary|replica
#   on primary|replica [isql arguments]   isql over TCP to that side's database
#   replicated <sql> <expected>    waits until the replica answers <sql> so
root_of() { echo "$base/$1"; }
db_of() { echo "$base/$1/data/$1.fdb"; }
port_of() { if [ "$1" = primary ]; then echo "$port"; else echo $((port + 1)); fi; }
declare -A server_pid=() side_fb=()

# side_fb[<side>,<key>]: what scripts/firebird-host.sh says of that side's
# host as fb_<key>, and side_fb[<side>,host] the host itself.
pair_hosts() {
  local side key described
  for side in primary replica; do
    described=$(scripts/firebird-host.sh "$1")
    side_fb[$side,host]=$1
    for key in name major log server locale security_name security_copy; do
      side_fb[$side,$key]=$(eval "$described"; eval "printf '%s' \"\$fb_$key\"")
    done
    shift
  done
}

pair_conf() { # <side> <GCPolicy>: the server's own settings, replacing the installation's lines
  local root conf
  root=$(root_of "$1") conf=$(root_of "$1")/firebird.conf
  sed -i -E '/^[[:space:]]*(RemoteServicePort|RemoteBindAddress|SecurityDatabase|ServerMode|GCPolicy)[[:space:]]*=/d' "$conf"
  cat >>"$conf" <<CONF
RemoteServicePort = $(port_of "$1")
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/${side_fb[$1,security_name]}
ServerMode = Super
GCPolicy = $2
CONF
}

pair_make() {
  local side root
  for side in primary replica; do
    root=$(root_of $side)
    scripts/private-root.sh "$root" build/udf "${side_fb[$side,host]}" build/udr >/dev/null
    mkdir -p "$root/data"
    cp "${side_fb[$side,security_copy]}" "$root/${side_fb[$side,security_name]}"
    printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$password" |
      scripts/isql.sh "$root" "$root/${side_fb[$side,security_name]}" >"$work/sysdba.$side.out" 2>&1 ||
      { cat "$work/sysdba.$side.out"; fail "SYSDBA of the $side"; }
    printf 'security.db = %s\n{\n\tRemoteAccess = false\n}\n' "$root/${side_fb[$side,security_name]}" >"$root/databases.conf"
  done
  pair_conf primary cooperative
  pair_conf replica "$1"
  if [ "${2:-async}" = sync ]; then
    # The primary sends each change to the replica's server itself, as a
    # client of it, and (report_errors) fails a change the replica refuses.
    cat >"$base/primary/replication.conf" <<CONF
database = $(db_of primary)
{
	sync_replica = SYSDBA:$password@127.0.0.1/$(port_of replica):$(db_of replica)
	report_errors = ${3:-true}
}
CONF
    : >"$base/replica/replication.conf"
    return 0
  fi
  mkdir -p "$base/primary/journal" "$base/primary/archive"
  cat >"$base/primary/replication.conf" <<CONF
database = $(db_of primary)
{
	journal_directory = $base/primary/journal
	journal_archive_directory = $base/primary/archive
	journal_archive_timeout = 1
}
CONF
  cat >"$base/replica/replication.conf" <<CONF
database = $(db_of replica)
{
	journal_source_directory = $base/primary/archive
	apply_idle_timeout = 1
	apply_error_timeout = 2
}
CONF
}

# The replica: a copy of the primary's file (the same database GUID, which
# the journal names), made read-only replica. Both servers stopped.
pair_copy() {
  cp "$(db_of primary)" "$(db_of replica)"
  scripts/fb.sh "$(root_of replica)" gfix -replica read_only "$(db_of replica)"
}

pair_start() {
  local side=$1 root pid
  root=$(root_of "$side")
  "${dies_with_us[@]}" env -i PATH="$PATH" FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" LC_ALL="${side_fb[$side,locale]}" \
    "${side_fb[$side,server]}" >>"$work/server.$side.out" 2>&1 &
  pid=$!
  server_pid[$side]=$pid
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || fail "the $side server exited: $(cat "$work/server.$side.out")"
    if echo 'select 1 from rdb$database;' | on "$side" >/dev/null 2>&1; then return 0; fi
    sleep 0.2
  done
  fail "the $side server did not answer on 127.0.0.1:$(port_of "$side") within 20 s"
}

pair_stop() {
  local pid=${server_pid[$1]:-}
  [ -n "$pid" ] || return 0
  stop_pid "$pid"
  wait "$pid" 2>/dev/null || true
  server_pid[$1]=
}

# A pair that passed: both servers stopped and its folder removed (a failed
# one keeps it, logs and databases, for a look).
pair_done() {
  pair_stop replica
  pair_stop primary
  rm -rf "$base"
}

pair_alive() { local pid=${server_pid[$1]:-}; [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }

on() {
  local side=$1
  shift
  PTBR_ISQL_PASSWORD="$password" scripts/isql.sh "$(root_of "$side")" \
    "127.0.0.1/$(port_of "$side"):$(db_of "$side")" "$@"
}

# Waits (60 s at most) until the replica answers `sql` (one value, set list)
# with `expected`, the replica server alive all along.
replicated() {
  local sql=$1 expected=$2 got
  for _ in $(seq 120); do
    pair_alive replica || fail "the replica server died (see $base/replica/replication.log)"
    got=$(printf 'set list on;\n%s\n' "$sql" | on replica -ch UTF8 2>&1 | awk 'NF >= 2 {sub(/^[^ ]+ +/, ""); print; exit}' || true)
    [ "$got" != "$expected" ] || return 0
    sleep 0.5
  done
  fail "the replica did not reach '$expected' for '$sql' within 60 s (it answers '$got'); its log: $(tail -20 "$base/replica/replication.log" 2>/dev/null)"
}

# A test script's arguments, --host H, --replica-host H (by default the
# primary's) and --port N (port holds the script's default), then the
# build, each side's Firebird (pair_hosts) and fb_name, which names the
# pair. Where a side cannot run a pair it says so and exits 0.
pair_args() {
  local host=debian replica_host= side
  while [ $# -gt 0 ]; do
    case "$1" in
      --host) host=$2 ;;
      --replica-host) replica_host=$2 ;;
      --port) port=$2 ;;
      *) echo "usage: $0 [--host H] [--replica-host H] [--port N]" >&2; exit 2 ;;
    esac
    shift 2
  done
  scripts/build.sh >/dev/null
  pair_hosts "$host" "${replica_host:-$host}"
  fb_name=${side_fb[primary,name]}
  [ -z "$replica_host" ] || fb_name="$fb_name-to-${side_fb[replica,name]}"
  for side in primary replica; do
    if [ "${side_fb[$side,major]}" -lt 4 ] || [ "${side_fb[$side,major]}" -gt 5 ] ||
       [ "${side_fb[$side,log]}" != root ] || [ -z "${side_fb[$side,security_copy]}" ]; then
      echo "$fb_name: the replica test skipped: it runs Firebird 4 and 5 trees (replication from 4.0 on; it starts from the UDF edition, which 6.0 cannot run)"
      exit 0
    fi
  done
  [ "${side_fb[replica,major]}" -ge "${side_fb[primary,major]}" ] ||
    { echo "$fb_name: a replica older than its primary cannot open the primary's file" >&2; exit 2; }
}

# The start of the script that makes the primary's database ($sql set): a
# UTF8 database, published, with the UDF edition.
pair_primary_sql() {
  printf "create database '%s' default character set UTF8;\n" "$(db_of primary)"
  printf 'alter database enable publication;\nalter database include all to publication;\ncommit;\n'
  printf "input '%s';\n" "$sql/install_iso8859_1.sql"
}

# What a test script of the pair runs first (scripts/loopback.sh sourced,
# port set): two ports nothing listens on from $port (another clone's test
# may hold these), a password of this run, and both servers stopped on any
# exit.
pair_prepare() {
  local tries first=$port
  for ((tries = 0; tries < 20; tries++)); do
    port_busy "$port" || port_busy $((port + 1)) || break
    port=$((port + 2))
  done
  [ "$tries" -lt 20 ] || { echo "FAILED: no two free ports from $first on" >&2; exit 1; }
  password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  dies_with_us=()
  command -v setpriv >/dev/null && dies_with_us=(setpriv --pdeathsig TERM)
  trap 'pair_stop replica; pair_stop primary' EXIT
  trap 'echo "interrupted: stopping the servers"; exit 130' INT
  trap 'echo "terminated: stopping the servers"; exit 143' TERM
}

# Runs a script on one side into $work/<name>.out; its status is kept.
run() { # <side> <name> <script>
  local status=0
  on "$1" -ch UTF8 -i "$3" >"$work/$2.out" 2>&1 || status=$?
  return $status
}
# The check's line of what replication has brought, from its output.
state() {
  grep -E '^ptbr_udf: the functions here:' "$work/$1.out" | sed 's/ *$//' | grep . ||
    { cat "$work/$1.out"; fail "$1: no state line"; }
}
has() { grep -q -F -- "$2" "$work/$1.out" || { cat "$work/$1.out"; fail "$1: no '$2'"; }; }
lacks() { ! grep -q -F -- "$2" "$work/$1.out" || { cat "$work/$1.out"; fail "$1: '$2'"; }; }
value() { # <side> <sql>: one value
  printf 'set list on;\n%s\n' "$2" | on "$1" -ch UTF8 | awk 'NF >= 2 {sub(/^[^ ]+ +/, ""); print; exit}'
}
