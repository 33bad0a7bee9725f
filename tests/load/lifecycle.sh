#!/usr/bin/env bash
# How the load test behaves around its private server, the cases a user runs
# into: a port taken by another program, an interrupt, a kill, a server left
# behind, a bad argument. Each run is tiny; what is checked is the server's
# lifecycle, not the load.
set -euo pipefail
cd "$(dirname "$0")/../.."
eval "$(scripts/firebird-host.sh debian)"
root=$PWD/build/fbserver/$fb_name
port=${PTBR_LIFECYCLE_PORT:-3061}
out=$PWD/build/lifecycle
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAILED: $*"; exit 1; }
servers() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = firebird ] &&
      { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -q -x -F "FIREBIRD=$root" && echo "${p#/proc/}"
  done
  return 0
}
no_server_within() {
  for _ in $(seq $(( $1 * 5 ))); do [ -z "$(servers)" ] && return 0; sleep 0.2; done
  fail "a private server is still running: $(servers)"
}
load() { PTBR_LOAD_PORT=$port scripts/load-test.sh --clients 2 --rounds 1 "$@"; }
# Starts a load test in the background (its own pid, for the signals) and
# waits until its server answers.
start_long_run() {
  (PTBR_LOAD_PORT=$port exec scripts/load-test.sh --clients 2 --rounds 1 --rows 300000) \
    >"$out/$1.out" 2>&1 &
  run=$!
  for _ in $(seq 300); do
    grep -q 'resident memory before' "$out/$1.out" && return 0
    kill -0 "$run" 2>/dev/null || { cat "$out/$1.out"; fail "the load test ended early"; }
    sleep 0.2
  done
  fail "the load test's server never answered"
}

echo "a bad argument is refused"
rc=0; load --rows 10x >"$out/bad.out" 2>&1 || rc=$?
[ "$rc" = 2 ] && grep -q "positive whole number, not '10x'" "$out/bad.out" || { cat "$out/bad.out"; fail "rc $rc"; }

echo "a port in use by another program: moved off by default, refused when asked for"
perl -MIO::Socket::INET -e '
  my $s = IO::Socket::INET->new(LocalAddr => "127.0.0.1", LocalPort => $ARGV[0], Listen => 5,
                                ReuseAddr => 1) or die "listen: $!";
  sleep 120;' "$port" &
listener=$!
trap 'kill $listener 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -q -i ":$(printf '%04X' "$port") [0-9A-F:]* 0A " /proc/net/tcp && break
  sleep 0.1
done
load --rows 100 >"$out/moved.out" 2>&1 || { cat "$out/moved.out"; fail "the load test did not move off the port"; }
grep -q "127.0.0.1:$port is in use by another program; using $((port + 1))" "$out/moved.out" ||
  { cat "$out/moved.out"; fail "no word of the busy port"; }
rc=0; load --rows 100 --port "$port" >"$out/refused.out" 2>&1 || rc=$?
[ "$rc" = 1 ] && grep -q "127.0.0.1:$port is in use by another program" "$out/refused.out" ||
  { cat "$out/refused.out"; fail "a busy --port was not refused (rc $rc)"; }
kill "$listener"

echo "an interrupt stops the run, its server and its clients"
start_long_run interrupted
kill -INT "$run"
rc=0; wait "$run" || rc=$?
[ "$rc" = 130 ] || { cat "$out/interrupted.out"; fail "rc $rc after INT"; }
no_server_within 5

echo "a killed run takes its server with it"
start_long_run killed
kill -KILL "$run"
wait "$run" 2>/dev/null || true
no_server_within 10

echo "a server left behind on the private root is stopped by the next run"
env -i PATH="$PATH" FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" LC_ALL="$fb_locale" \
  "$fb_server" >/dev/null 2>&1 &
left=$!
sleep 1
load --rows 100 >"$out/stale.out" 2>&1 || { cat "$out/stale.out"; fail "the run after a stale server failed"; }
grep -q "stopping a private server left by an earlier run (pid $left)" "$out/stale.out" ||
  { cat "$out/stale.out"; fail "the stale server was not recognised"; }
no_server_within 5
echo "load test lifecycle: all cases passed"
