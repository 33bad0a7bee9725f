#!/bin/sh
# A module must export exactly its entry points (the UDF module's seven by
# default, or those named after it) and no other symbol of its own: anything
# more could clash with the engine or another module loaded beside it.
# NM names the nm that reads the module's processor (a cross build's own).
#
#   check_exports.sh <module> [<entry point>...]
set -eu
module=$1
shift
expected="formatar_valor lower_case mid str tirar_acento trim_all val"
[ $# -eq 0 ] || expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ' | sed 's/ $//')
actual=$("${NM:-nm}" -D --defined-only "$module" | awk '{print $3}' | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$actual" != "$expected" ]; then
    echo "exported: $actual"
    echo "expected: $expected"
    exit 1
fi
echo "exports: $actual"
