# A Firebird replica pair on loopback, for tests/load/replica.sh (sourced):
# a primary and an asynchronous replica, each a private server of its own
# root, the primary's journal shipped to the replica through an archive
# folder. Needs base, port and password set, and scripts/loopback.sh sourced.
#
#   pair_hosts <primary host> <replica host>   each side's Firebird
#                                  (scripts/firebird-host.sh): the same, or a
#                                  4.0 primary with a 5.0 replica
#   pair_make <replica GCPolicy>   roots, security databases, replication.conf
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
