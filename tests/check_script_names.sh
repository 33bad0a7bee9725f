#!/bin/sh
# Every script name the generated SQL scripts give (in their headers and in
# the reasons they stop with) is a script that exists beside them.
set -eu
dir=$1
missing=0
for name in $(grep -o -h -E '[a-z][a-z0-9_]*\.sql' "$dir"/*.sql | sort -u); do
  [ -f "$dir/$name" ] || { echo "named but missing: $name"; missing=1; }
done
# The names the scripts put together from a charset, for each charset they
# take.
for charset in iso8859_1 win1252 utf8; do
  [ -f "$dir/migrate_to_udr_$charset.sql" ] || { echo "missing: migrate_to_udr_$charset.sql"; missing=1; }
done
for charset in iso8859_1 win1252; do
  [ -f "$dir/rollback_to_udf_$charset.sql" ] || { echo "missing: rollback_to_udf_$charset.sql"; missing=1; }
done
exit $missing
