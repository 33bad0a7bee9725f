#!/usr/bin/env bash
# Whether the scripts can write a path where they write paths: into a Firebird
# configuration file (firebird.conf's UdfAccess line, plugins.conf,
# databases.conf) and between the quotes of an SQL string. Any other path
# works, spaces and letters such as ç, á, ã included (the tools run in a UTF-8
# locale, firebird-host.sh's locale). A path that cannot be written so is
# refused here, before anything is done, saying which character and why.
#
# A folder that CMake builds in (a clone, whose build/ holds the roots too)
# cannot hold '|' either: make takes it for the start of order-only
# prerequisites in the Makefiles CMake writes.
#
#   scripts/check-path.sh [--build] <what the path is> <path>
set -euo pipefail
build=
[ "${1:-}" != --build ] || { build=1; shift; }
[ $# -eq 2 ] || { echo "usage: $0 [--build] <what the path is> <path>" >&2; exit 2; }
what=$1 path=$2
refuse() { echo "$what '$path' holds $1, which $2: use a path without it" >&2; exit 1; }
case "$path" in
  *'|'*) [ -z "$build" ] || refuse '|' "make takes for the start of order-only prerequisites" ;;
esac
case "$path" in
  *'"'*) refuse '"' "Firebird's configuration takes for a quote" ;;
  *'$('*) refuse '$(' "Firebird's configuration takes for the start of a macro" ;;
  *';'*) refuse ';' "separates the directories of one UdfAccess line" ;;
  *'#'*) refuse '#' "starts a comment in Firebird's configuration" ;;
  *"'"*) refuse "'" "ends a string in the SQL scripts that name the path" ;;
  *'\'*) refuse 'a backslash' "leaves the engine no character set in the root's intl/" ;;
  *$'\n'* | *$'\r'*) refuse 'a line break' "ends a line of Firebird's configuration" ;;
esac
