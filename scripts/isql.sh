#!/usr/bin/env bash
# isql-fb on a private Firebird root, with nothing of the caller's environment
# but PATH: embedded as SYSDBA, the C locale (or PTBR_SQL_LOCALE, with LOCPATH)
# so that the module's toupper follows a known locale. A caller's ISC_PASSWORD
# is dropped too (with it the client would go through a server); for a remote
# attachment PTBR_ISQL_PASSWORD becomes ISC_PASSWORD, through the environment
# only, never on a command line.
#
#   scripts/isql.sh <root> [isql-fb arguments]
set -euo pipefail
root=$1
shift
path=$PATH locale=${PTBR_SQL_LOCALE:-C} locpath=${LOCPATH:-} password=${PTBR_ISQL_PASSWORD:-}
for name in $(compgen -e); do unset "$name" 2>/dev/null || true; done
export PATH=$path FIREBIRD=$root FIREBIRD_LOCK=$root/lock ISC_USER=SYSDBA LC_ALL=$locale
[ -z "$locpath" ] || export LOCPATH=$locpath
[ -z "$password" ] || export ISC_PASSWORD=$password
exec isql-fb -q -m "$@"
