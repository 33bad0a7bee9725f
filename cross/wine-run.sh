#!/bin/sh
# Runs a program of the Windows build under Wine, in the build tree's own
# prefix and with no display: the tests are console programs.
#   wine-run.sh PREFIX PROGRAM [ARG...]
# The first run makes the prefix, once, even when CTest starts many programs
# at a time (Wine's own first-run set-up races with itself).
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
if [ ! -f "$prefix/.made" ]; then
    flock "$prefix.lock" sh -c '
        [ -f "$WINEPREFIX/.made" ] && exit 0
        wineboot --init >/dev/null 2>&1
        wineserver --wait
        touch "$WINEPREFIX/.made"'
fi
exec wine "$@"
