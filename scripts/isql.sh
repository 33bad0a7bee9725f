#!/usr/bin/env bash
# The host's isql on a private Firebird root, quiet and with the engine's
# messages (scripts/fb.sh says what passes of the environment).
#
#   scripts/isql.sh <root> [isql arguments]
exec "$(dirname "$0")/fb.sh" "$1" isql -q -m "${@:2}"
