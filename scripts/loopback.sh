# The private servers' housekeeping on loopback, sourced by the scripts that
# run them (scripts/load-test.sh, tests/load/replica_pair.sh):
#   port_busy <port>   something listens on it, on any address (a connect
#                      could hang on a listener that never accepts)
#   stop_pid <pid>     TERM, 10 s to go, then KILL
port_busy() {
  awk -v port=":$(printf '%04X' "$1")" '$4 == "0A" && substr($2, length($2) - 4) == port {found = 1}
    END {exit !found}' /proc/net/tcp /proc/net/tcp6 2>/dev/null
}
stop_pid() {
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.2; done
  kill -KILL "$1" 2>/dev/null || true
}
