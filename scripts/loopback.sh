# The private servers' housekeeping on loopback, sourced by the scripts that
# run them (scripts/load-test.sh, tests/load/replica_pair.sh, tests/load/gc_shapes.sh):
#   port_busy <port>   something listens on it, on any address (a connect
#                      could hang on a listener that never accepts)
#   stop_pid <pid>     TERM, 10 s to go, then KILL
#   serve <root> <lock-dir> <out>
#                      the host's server (fb_* of scripts/firebird-host.sh)
#                      on a private root, in the background of the caller's
#                      shell, from a clean environment; its pid in served_pid
#                      (the server's own: wait gives its exit status), where
#                      its log goes in served_log. It gets TERM when its
#                      parent dies. Debian's server writes its log to a path
#                      compiled in, so it runs in its own mount namespace
#                      where /var/log is the root's log/.
port_busy() {
  awk -v port=":$(printf '%04X' "$1")" '$4 == "0A" && substr($2, length($2) - 4) == port {found = 1}
    END {exit !found}' /proc/net/tcp /proc/net/tcp6 2>/dev/null
}
stop_pid() {
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.2; done
  kill -KILL "$1" 2>/dev/null || true
}
serve() {
  local root=$1 lock=$2 out=$3 dies_with_us=() server_env
  command -v setpriv >/dev/null && dies_with_us=(setpriv --pdeathsig TERM)
  server_env=(env -i PATH="$PATH" FIREBIRD="$root" FIREBIRD_LOCK="$lock" LC_ALL="$fb_locale")
  mkdir -p "$lock"
  if [ "$fb_log" = root ]; then
    "${dies_with_us[@]}" "${server_env[@]}" "$fb_server" >"$out" 2>&1 &
    served_log="log: $root/firebird.log"
  elif unshare -m true 2>/dev/null; then
    mkdir -p "$root/log/firebird"
    # Each step execs the next: the server keeps this process's pid.
    unshare -m sh -c 'mount --make-rprivate / && mount --bind "$1" /var/log && shift && exec "$@"' \
      sh "$root/log" "${dies_with_us[@]}" "${server_env[@]}" "$fb_server" >"$out" 2>&1 &
    served_log="log: $root/log/${fb_log#/var/log/}"
  else
    "${dies_with_us[@]}" "${server_env[@]}" "$fb_server" >"$out" 2>&1 &
    served_log="no mount namespace here: the server appends to the system's $fb_log"
  fi
  served_pid=$!
}
