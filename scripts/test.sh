#!/usr/bin/env bash
# Every test: installs what is missing, builds, and runs
#   1. the CTest suite: unit tests, SQL in the embedded engine of every host,
#      fuzz corpus replay;
#      then the Debian package, unpacked and loaded by the engine, and the
#      tarball for /opt/firebird trees, unpacked into a copy of each tree host;
#   2. the same tests (but SQL) under ASan+UBSan, and the thread test under TSan;
#   3. the unit and thread tests cross-built for arm64 and run under qemu, and
#      the unit tests of the Windows DLLs cross-built and run under Wine, with
#      the SQL suite in each Windows Firebird of PTBR_FIREBIRD_WINDOWS_HOSTS
#      and the ZIP installed there as its LEIA-ME.txt says;
#   4. a bounded slice of each fuzzer (PTBR_FUZZ_SECONDS per target, 20 by default);
#   5. a short load test of each edition the host runs against a private
#      Firebird server of every host on loopback, the UDR edition's expression
#      indexes under churn with GCPolicy = cooperative, the migration over TCP
#      (refused while clients are attached, then done in single-user mode, the
#      grants kept), DDL from many attachments at once under the UDR
#      edition's guard, and that server's lifecycle (busy port, interrupt,
#      kill, a server left behind); on Firebird 4 and 5, a primary and a
#      replica through the migration and a failover (tests/load/replica.sh),
#      and a 4.0 primary with a 5.0 replica; a synchronous pair's migration
#      (tests/load/replica_sync.sh).
# The hosts: Debian's Firebird 3.0 always, then each installation named in
# PTBR_FIREBIRD_HOSTS (colon-separated: an /opt/firebird-style tree, or its
# tarball with a SHA256SUMS beside it; a Firebird 2.5 one runs the UDF
# edition's tests only, and no load test).
set -euo pipefail
cd "$(dirname "$0")/.."
# In a UTF-8 locale, whatever the caller's (a fresh Debian sets none): under
# C, CPack cannot put the files of a folder whose path holds 'ç' into a
# package ("Can't lstat"), and Wine hands no Windows program such a path.
export LC_ALL=C.UTF-8
# Everything is made under build/ of this clone: its path must fit there.
scripts/check-path.sh --build "the clone's folder" "$PWD"
# The disk the run has, and has left at its end: every test that passes
# removes its databases and copies, a failed one keeps them for a look.
free_space() { echo "test.sh: $(df -h --output=avail . | tail -n 1 | tr -d ' ') free on this clone's disk $1"; }
free_space "at the start"
scripts/install-deps.sh fuzz
mapfile -t hosts < <(scripts/firebird-host.sh --hosts)
scripts/build.sh -DPTBR_UDF_TESTS=ON -DPTBR_UDF_BENCH=ON "-DPTBR_FIREBIRD_HOSTS=$(IFS=';'; echo "${hosts[*]}")"
# A test gets 10 minutes (the longest takes about one), and one that runs
# out of them is run again, once, from its start; CTest says so. The 6.0
# snapshot's embedded engine now and then hangs for good at a script's first
# statement (two of its threads each waiting on the other's mutex: seen
# once in a full run under load, never in 25 runs of the test alone).
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600 --repeat after-timeout:2
# What each host ran: the probe's answer for the UDF edition (CTest lists a
# skipped test without its reason).
editions() { # <host>: the editions the host's engine runs, as its probe found
  local name
  name=$(scripts/firebird-host.sh "$1" name)
  if grep -q '^skipped: ' "build/fbroot/$name/udf-edition"; then
    echo "$name: the UDF edition $(cat "build/fbroot/$name/udf-edition")" >&2
  else
    echo udf
  fi
  if [[ " $(scripts/firebird-host.sh "$1" editions) " == *" udr "* ]]; then
    echo udr
  else
    echo "$name: the UDR edition skipped: this Firebird has no UDR engine" >&2
  fi
}
for host in "${hosts[@]}"; do editions "$host" >/dev/null; done
tests/package/check_deb.sh build
tests/package/check_tgz.sh build "${hosts[@]}"
scripts/sanitizers.sh
scripts/test-arm64.sh
scripts/test-windows.sh
scripts/fuzz.sh --seconds "${PTBR_FUZZ_SECONDS:-20}"
# The replica pairs' hosts, by major version, for the mixed pair after the loop.
replica_primaries=() replica_replicas=()
for host in "${hosts[@]}"; do
  # The load test's server is a Firebird 3 or later one (its security
  # database, its SuperServer).
  if [ "$(scripts/firebird-host.sh "$host" major)" -lt 3 ]; then
    echo "$(scripts/firebird-host.sh "$host" name): the load test skipped: it runs Firebird 3 and later servers only" >&2
    continue
  fi
  for edition in $(editions "$host"); do
    scripts/load-test.sh --host "$host" --edition "$edition" --rows 5000 --clients 16 --rounds 3
  done
  scripts/load-test.sh --host "$host" --edition udr --rows 3000 --clients 4 --rounds 2 --scenario indexes
  # What the guard's rule stands on: under the default policy the shapes it
  # lets through survive the garbage collector.
  tests/load/gc_shapes.sh --host "$host"
  # (Debian's 3.0.11 server dies, and the 6.0 snapshot's spins for ever,
  # under such concurrent DDL with the guard inactive too: the engines', not
  # the guard's.)
  major=$(scripts/firebird-host.sh "$host" major)
  if [ "$major" -ge 4 ] && [ "$major" -le 5 ]; then
    scripts/load-test.sh --host "$host" --edition udr --rows 200 --clients 12 --rounds 2 --scenario ddl
    # A primary and a replica, from the UDF edition (which the 6.0 snapshot
    # cannot run) to the UDR edition.
    tests/load/replica.sh --host "$host"
    tests/load/replica_sync.sh --host "$host"
    if [ "$major" -eq 4 ]; then replica_primaries+=("$host"); else replica_replicas+=("$host"); fi
  fi
  if [ "$(editions "$host" 2>/dev/null | head -1)" = udf ]; then
    scripts/load-test.sh --host "$host" --edition udf --rows 2000 --clients 4 --rounds 1 --scenario migration
  fi
done
# A 4.0 primary with a 5.0 replica, which keeps the primary's ODS 13.0.
for primary in "${replica_primaries[@]}"; do
  for replica in "${replica_replicas[@]}"; do
    tests/load/replica.sh --host "$primary" --replica-host "$replica"
    tests/load/replica_sync.sh --host "$primary" --replica-host "$replica"
  done
done
tests/load/lifecycle.sh
free_space "at the end"
echo "all tests passed"
