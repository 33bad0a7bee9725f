#!/usr/bin/env bash
# Whether a host's engine runs the UDF edition, found by calling it: the probe
# (udf_probe.sql) either answers as on every host that runs the edition, or
# fails exactly as the Firebird 6.0 snapshot does (a CSTRING function
# fails at prepare with "Data type unknown", Firebird issue 9086; a BY VALUE
# one crashes the engine, so the probe calls none). Anything else fails this
# test. The answer goes into the root's udf-edition file, which the UDF
# edition's tests read: "runs", or "skipped: <reason>".
#
# The install refuses Firebird 6 and later (a CSTRING function kills the
# process there inside ordinary expressions): the probe then says so.
#
#   probe_udf_edition.sh <UDF edition's root> <build-dir>
set -euo pipefail
root=$1 build=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -f "$root/udf-edition"
if "$here/run_sql_test.sh" "$root" "$build" UTF8 iso8859_1 udf_probe >"$root/udf-probe.log" 2>&1; then
  echo runs >"$root/udf-edition"
  echo "the UDF edition runs on this host"
elif grep -q 'cannot run the UDF edition: a CSTRING function kills the server process' "$root/udf-probe.log"; then
  # The install itself refuses Firebird 6 and later, before declaring anything.
  reason='the install refuses this engine: a CSTRING function kills its process inside ordinary expressions (Firebird issue 9086)'
  echo "skipped: $reason" >"$root/udf-edition"
  echo "the UDF edition does not run on this host: $reason"
elif "$here/run_sql_test.sh" "$root" "$build" UTF8 iso8859_1 udf_probe udf_probe.data_type_unknown \
       >>"$root/udf-probe.log" 2>&1; then
  reason='the engine fails at prepare on a CSTRING function with "Data type unknown" (Firebird issue 9086)'
  echo "skipped: $reason" >"$root/udf-edition"
  echo "the UDF edition does not run on this host: $reason"
else
  cat "$root/udf-probe.log"
  echo "FAILED: the UDF edition neither runs nor fails as known"
  exit 1
fi
