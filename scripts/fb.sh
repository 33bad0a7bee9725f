#!/usr/bin/env bash
# One of the host's tools (isql, gbak, gfix) on a private Firebird root, the host
# being the one that made the root, as its host.env says. Nothing of the
# caller's environment passes but PATH: embedded as SYSDBA (the host's user), the host's locale
# (firebird-host.sh's; or PTBR_SQL_LOCALE, with LOCPATH) so that the module's
# toupper follows a known locale. A caller's ISC_PASSWORD is dropped too (with it the client would go
# through a server); for a remote attachment PTBR_ISQL_PASSWORD becomes
# ISC_PASSWORD, through the environment only, never on a command line.
#
# A Windows host's tool runs under Wine (cross/wine-run.sh, in the host's
# prefix; PTBR_WINE_NOTES passes to it): each argument that is an absolute
# path is given as Wine shows it to Windows programs (Z:\dir\file for
# /dir/file; P:\dir\file under this project's folder, which is the prefix's
# drive P:, so that a folder named "instalação" puts no letter outside ASCII
# in a script: a Windows isql reads a path in a script in the ANSI code page,
# not as UTF-8, and the engine then finds no such folder), and what it prints comes
# back with Unix line ends; its lock files are the host's (firebird-host.sh
# says why). "path" prints a path as the host's tools and
# engine take it (in an SQL script, say).
#
#   scripts/fb.sh <root> isql|gbak|gfix [arguments]
#   scripts/fb.sh <root> path <path>
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 <root> isql|gbak|gfix|path [arguments]" >&2; exit 2; }
root=$1 tool=$2
shift 2
[ -f "$root/host.env" ] || { echo "fb.sh: $root is not a private root (no host.env)" >&2; exit 2; }
eval "$(cat "$root/host.env")"
# Wine shows the Linux root as drive Z:, and this project's folder as P:.
project=$(cd "$(dirname "$0")/.." && pwd -P)
engine_path() {
  local p=$1
  if [ "$fb_platform" = windows ] && [ "${p:0:1}" = / ]; then
    case "$p" in
      "$project"/*) p="P:\\${p#"$project"/}" ;;
      *) p="Z:$p" ;;
    esac
    p=${p//\//\\}
  fi
  printf '%s\n' "$p"
}
case "$tool" in
  isql) program=$fb_isql ;;
  gbak) program=$fb_gbak ;;
  gfix) program=$fb_gfix ;;
  path) [ $# -eq 1 ] || { echo "usage: $0 <root> path <path>" >&2; exit 2; }
        engine_path "$1"; exit 0 ;;
  *) echo "fb.sh: no tool '$tool'" >&2; exit 2 ;;
esac
path=$PATH locale=${PTBR_SQL_LOCALE:-$fb_locale} locpath=${LOCPATH:-} password=${PTBR_ISQL_PASSWORD:-}
notes=${PTBR_WINE_NOTES:-}
# The engines' lock directory: the root's, or PTBR_FB_LOCK_DIR for engines
# that are killed on purpose (a SIGKILL can leave the lock table's mutex held,
# and every other engine of that directory then waits for ever).
lock_dir=${PTBR_FB_LOCK_DIR:-$root/lock}
home=${HOME:-/tmp}
for name in $(compgen -e); do unset "$name" 2>/dev/null || true; done
export PATH=$path LC_ALL=$locale
[ -z "$fb_user" ] || export ISC_USER=$fb_user
[ -z "$locpath" ] || export LOCPATH=$locpath
[ -z "$password" ] || export ISC_PASSWORD=$password
if [ "$fb_platform" != windows ]; then
  export FIREBIRD=$root FIREBIRD_LOCK=$lock_dir
  exec "$program" "$@"
fi
# Drive P: of the prefix, made when missing or another folder's: a new link
# renamed over the old one, so that a program starting meanwhile meets
# either, never none.
drive=$fb_wineprefix/dosdevices/p:
if [ "$(readlink "$drive" 2>/dev/null)" != "$project" ]; then
  mkdir -p "${drive%/*}"
  ln -s "$project" "$drive.$$"
  mv -T "$drive.$$" "$drive"
fi
# Wine wants a HOME; its locale for the Windows programs comes from LC_ALL.
args=()
for a in "$@"; do args+=("$(engine_path "$a")"); done
FIREBIRD=$(engine_path "$root") FIREBIRD_LOCK=$(engine_path "$fb_lock_dir") HOME=$home
export FIREBIRD FIREBIRD_LOCK HOME
[ -z "$notes" ] || export PTBR_WINE_NOTES=$notes
# Both streams lose their carriage returns, each on its own; the tool's
# status is the script's.
set +e
"$(dirname "$0")/../cross/wine-run.sh" "$fb_wineprefix" "$program" "${args[@]}" \
  2> >(tr -d '\r' >&2) | tr -d '\r'
status=${PIPESTATUS[0]}
wait
exit "$status"
