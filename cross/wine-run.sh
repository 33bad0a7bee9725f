#!/bin/sh
# Runs a program of the Windows build under Wine, in the build tree's own
# prefix and with no display: the tests are console programs. Every Windows
# program of the build and the tests (isql.exe, gbak.exe, gfix.exe, the unit
# tests) starts here.
#   wine-run.sh PREFIX PROGRAM [ARG...]
# The first run makes the prefix, once, even when CTest starts many programs
# at a time (Wine's own first-run set-up races with itself).
#
# The prefix's wineserver is started here, to stay 60 seconds after the
# prefix's last program has ended. Debian's wineserver command starts every
# server with -p0, and such a server begins to shut down the moment its last
# program ends: it ends the prefix's services, takes no new program and exits
# 4 seconds later, taking with it every program still attached. A test runs
# its isql one after another, so each program met the previous one's server
# going down, and one that attached as the shutdown began would die with the
# server, having printed nothing at all (Wine's server/process.c).
#
# Wine's preloader (Debian's wine64-preloader, which the scripts install)
# reserves the address ranges Wine needs before anything else is mapped.
# Without it a program now and then died at its start, silently under
# WINEDEBUG=-all: with err+all, "failed to map the shared user data:
# c0000018" (its fixed address taken), or WS2_32.dll failing to initialize
# (c0000142).
#
# Should a program still print nothing, on either stream, and fail, Wine did
# not run it (every program run here says why it fails): it is run again,
# twice at most, with a line saying so on stderr, or appended to the file
# PTBR_WINE_NOTES names (a test whose output is compared keeps it apart).
set -eu
prefix=$1
shift
notes=${PTBR_WINE_NOTES:-}
unset PTBR_WINE_NOTES
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
if [ ! -f "$prefix/.made" ]; then
    flock "$prefix.lock" sh -c '
        [ -f "$WINEPREFIX/.made" ] && exit 0
        wineboot --init >/dev/null 2>&1
        wineserver --wait
        touch "$WINEPREFIX/.made"'
fi
# Status 2: a server of the prefix runs already.
wineserver -p60 || [ $? -eq 2 ]
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
try=1
while :; do
    status=0
    wine "$@" >"$out" 2>"$err" || status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$try" -eq 3 ]; then break; fi
    note="wine-run: $(basename "$1") printed nothing and exited with status $status under Wine (try $try of 3): run again"
    if [ -n "$notes" ]; then printf '%s\n' "$note" >>"$notes"; else printf '%s\n' "$note" >&2; fi
    try=$((try + 1))
    # The same server, or a new one that stays.
    wineserver -p60 || [ $? -eq 2 ]
done
# What it printed, each stream where it goes (a pipe's stdout reaches it at
# the program's exit anyway, its stderr as written).
cat "$err" >&2
cat "$out"
exit "$status"
