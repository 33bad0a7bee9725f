#!/usr/bin/env bash
# One of the host's tools (isql, gbak, gfix) on a private Firebird root, the host
# being the one that made the root, as its host.env says. Nothing of the
# caller's environment passes but PATH: embedded as SYSDBA, the C locale (or
# PTBR_SQL_LOCALE, with LOCPATH) so that the module's toupper follows a known
# locale. A caller's ISC_PASSWORD is dropped too (with it the client would go
# through a server); for a remote attachment PTBR_ISQL_PASSWORD becomes
# ISC_PASSWORD, through the environment only, never on a command line.
#
#   scripts/fb.sh <root> isql|gbak|gfix [arguments]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 <root> isql|gbak|gfix [arguments]" >&2; exit 2; }
root=$1 tool=$2
shift 2
[ -f "$root/host.env" ] || { echo "fb.sh: $root is not a private root (no host.env)" >&2; exit 2; }
eval "$(cat "$root/host.env")"
case "$tool" in
  isql) program=$fb_isql ;;
  gbak) program=$fb_gbak ;;
  gfix) program=$(dirname "$fb_gbak")/gfix ;;
  *) echo "fb.sh: no tool '$tool'" >&2; exit 2 ;;
esac
path=$PATH locale=${PTBR_SQL_LOCALE:-C} locpath=${LOCPATH:-} password=${PTBR_ISQL_PASSWORD:-}
for name in $(compgen -e); do unset "$name" 2>/dev/null || true; done
export PATH=$path FIREBIRD=$root FIREBIRD_LOCK=$root/lock ISC_USER=SYSDBA LC_ALL=$locale
[ -z "$locpath" ] || export LOCPATH=$locpath
[ -z "$password" ] || export ISC_PASSWORD=$password
exec "$program" "$@"
