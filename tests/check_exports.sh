#!/bin/sh
# The module must export exactly the seven entry points and no other symbol of
# its own: anything more could clash with the engine or another module.
# NM names the nm that reads the module's processor (a cross build's own).
set -eu
module=$1
expected="formatar_valor lower_case mid str tirar_acento trim_all val"
actual=$("${NM:-nm}" -D --defined-only "$module" | awk '{print $3}' | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$actual" != "$expected" ]; then
    echo "exported: $actual"
    echo "expected: $expected"
    exit 1
fi
echo "exports: $actual"
