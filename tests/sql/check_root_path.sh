#!/usr/bin/env bash
# A private root works under any path: one holding the characters a sed
# replacement would take for its own ('&', '|') has them written as they are
# into its firebird.conf and plugins.conf, and a UDR declared there answers.
# (A backslash is the engine's limit, not the script's: with one in the root's
# path, the engine finds no character set in intl/.)
#
#   check_root_path.sh <host> <build-dir>
set -euo pipefail
host=$1 build=$2
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
dir="$build/odd path &|"
rm -rf "$dir" && mkdir -p "$dir"
"$scripts/private-root.sh" "$dir/root" none "$host" "$build/udr" >/dev/null
grep -q -x -F "	path = $dir/root/plugins/udr" "$dir/root/plugins.conf" ||
  { cat "$dir/root/plugins.conf"; echo "FAILED: plugins.conf does not name the root's plugins/udr"; exit 1; }
printf "create database '%s';\ninput '%s';\nset list on;\nselect tirar_acento('S\303\243o') as answer from rdb\$database;\n" \
  "$dir/test.fdb" "$build/sql/install_udr_iso8859_1.sql" >"$dir/test.sql"
"$scripts/isql.sh" "$dir/root" -ch UTF8 -i "$dir/test.sql" >"$dir/test.out" 2>&1 || true
grep -q -E '^ANSWER +SAO$' "$dir/test.out" || { cat "$dir/test.out"; echo "FAILED: the UDR under $dir"; exit 1; }
echo "a private root under '$dir' answers"
