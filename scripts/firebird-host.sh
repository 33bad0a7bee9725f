#!/usr/bin/env bash
# What a Firebird installation is, in one place. Every other script asks this
# one for the paths it needs and never spells one itself.
#
#   scripts/firebird-host.sh <host> [field]
#   scripts/firebird-host.sh --hosts    the hosts to test and measure on:
#                                       debian, then each of PTBR_FIREBIRD_HOSTS
#                                       (colon-separated), one a line
#   scripts/firebird-host.sh --windows-hosts
#                                       the Windows hosts the Windows DLLs are
#                                       tested on: PTBR_FIREBIRD_WINDOWS_HOSTS
#                                       (colon-separated), one a line
#
# <host> is one of:
#   debian          the Debian release's own Firebird packages: 3.0 on
#                   Debian 12, 4.0 on 13 (firebird<series>-server-core,
#                   firebird<series>-utils; the server binary is unpacked from
#                   firebird<series>-server into build/, never installed).
#                   Debian 13's /usr/bin/isql-fb, gbak and gfix are a wrapper
#                   that sets FIREBIRD to the system root: its real tools
#                   are in /usr/lib/firebird/4.0/bin
#   <dir>           a tree laid out as Firebird's official Linux tarball
#                   installs it (/opt/firebird: bin/, lib/, plugins/, intl/),
#                   3.0 to 6.0 (a snapshot too), or 2.5 (lib/libfbembed.so,
#                   the engine its tools link; no UDR, no plugins.conf)
#   <file.tar.*>    such a tree packed, with a SHA256SUMS beside it: checked,
#                   then unpacked into build/hosts/ (again when the tarball
#                   has changed since)
#   a Windows tree  laid out as an installed Windows Firebird (isql.exe,
#                   fbclient.dll, plugins\\Engine13.dll, intl\\fbintl.dll,
#                   UDF\\ and plugins\\udr\\ at its top), 4.0 or later, or
#                   its tarball (checked and unpacked as above); its tools
#                   run embedded under Wine, in a prefix of build/hosts/
#
# Prints shell assignments for eval (or one field's value):
#   name            a short name for test names, e.g. fb3.0.11, or
#                   fb6.0.0-snapshot for a snapshot build
#   version major   e.g. 5.0.4 and 5
#   root            the installation's root: firebird.conf, plugins.conf,
#                   firebird.msg, lib/, intl/, plugins/ (and tzdata/)
#   isql gbak gfix  the tools
#   server          the server binary (SuperServer in the foreground)
#   security_name   the security database's file name (security3.fdb, ...)
#   security_sql    SQL that makes an empty security database (Debian 3.0), or
#   security_copy   a pristine security database to copy (the tarball's)
#   include         where ib_util.h and firebird/UdrCppEngine.h are
#   log             where the server writes its log: "root" (its root, as
#                   FIREBIRD names it) or a fixed system directory
#   platform        linux or windows
#   editions        the editions its engine can load: "udf udr", or "udf"
#                   (Firebird 2.5 has no UDR engine)
#   user            the ISC_USER its tools attach with embedded: SYSDBA, or
#                   none for 2.5 (with ISC_USER set, 2.5 checks a password in
#                   its security2.fdb; without it the engine takes the
#                   process's user as SYSDBA)
#   locale          the LC_ALL its tools and server are hosted in unless a
#                   test asks for another: the engine upper-cases in it (the
#                   modules' toupper) and takes file names in its charset.
#                   Linux: C.UTF-8, whose toupper is the C locale's for every
#                   byte and whose file names are UTF-8 (under C, isql fails
#                   on a path holding ç: "Cannot transliterate character").
#                   Windows: C, from which Wine makes the Windows locale.
#   wineprefix      (windows) the Wine prefix its tools run in, made on first
#                   use by cross/wine-run.sh; its name starts with "windows."
#                   (windows.fb5.0.4), and its paths are given to the tools as
#                   Wine shows them (Z:\\... for /...)
#   lock_dir        (windows) the FIREBIRD_LOCK of every root of the host: a
#                   Windows engine names some of its shared memory by version
#                   alone (its trace's), so two processes of one Wine prefix
#                   with different lock directories refuse each other ("Wrong
#                   file for memory mapping"), as two private instances on one
#                   Windows machine do; one prefix and one lock directory per
#                   host, and the processes share them as they should
set -euo pipefail
case "${1:-}" in
  --hosts | --windows-hosts)
    list=${PTBR_FIREBIRD_WINDOWS_HOSTS:-}
    if [ "$1" = --hosts ]; then echo debian; list=${PTBR_FIREBIRD_HOSTS:-}; fi
    IFS=: read -r -a extra <<<"$list"
    for h in "${extra[@]}"; do [ -z "$h" ] || printf '%s\n' "$h"; done
    exit 0
    ;;
esac
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 <host> [field] | --hosts" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
project=$(dirname "$here")
host=$1 field=${2:-}
editions="udf udr" user=SYSDBA
fail() { echo "firebird-host: $host: $*" >&2; exit 1; }

case "$host" in
  debian)
    "$here/install-deps.sh" engine >&2
    eval "$("$here/install-deps.sh" --debian)"
    root=/usr/lib/x86_64-linux-gnu/firebird/$series
    package=$("$here/unpack-package.sh" "firebird$series-server" "$project/build/packages/firebird$series-server")
    if [ "$series" = 3.0 ]; then
      tools=/usr/bin server=$package/usr/sbin/firebird
    else
      tools=/usr/lib/firebird/$series/bin server=$package/usr/lib/firebird/$series/bin/firebird
    fi
    isql=$tools/isql-fb
    gbak=$tools/gbak
    gfix=$tools/gfix
    security_name=security${series%%.*}.fdb
    security_sql=$package/usr/share/firebird/$series/security.sql
    security_copy=
    include=/usr/include
    log=/var/log/firebird
    platform=linux
    ;;
  *)
    if [ -f "$host" ]; then
      tarball=$(realpath "$host")
      sums=$(dirname "$tarball")/SHA256SUMS
      [ -f "$sums" ] || fail "no SHA256SUMS beside the tarball"
      listed=$(awk -v f="$(basename "$tarball")" '$2 == f || $2 == "*" f {print $1}' "$sums")
      [ -n "$listed" ] || fail "the tarball is not listed in $sums"
      actual=$(sha256sum "$tarball" | cut -d' ' -f1)
      [ "$actual" = "$listed" ] || fail "checksum mismatch: $actual, $sums says $listed"
      # A tarball rebuilt under the same name is unpacked again: the tree
      # remembers the checksum of the tarball it came from. Concurrent callers
      # (CTest runs several hosts' set-ups at once) take turns.
      unpacked=$project/build/hosts/$(basename "$tarball" | sed -E 's/\.tar\.[a-z0-9]+$//')
      mkdir -p "$project/build/hosts"
      exec 9>"$unpacked.lock"
      flock 9
      if [ "$(cat "$unpacked/.unpacked" 2>/dev/null)" != "$actual" ]; then
        rm -rf "$unpacked" && mkdir -p "$unpacked"
        tar -xf "$tarball" -C "$unpacked"
        printf '%s\n' "$actual" >"$unpacked/.unpacked"
      fi
      exec 9>&-
      tree=$(find "$unpacked" -mindepth 1 -maxdepth 2 -name firebird.conf -printf '%h\n' | head -1)
      [ -n "$tree" ] || fail "no Firebird tree in the tarball"
    else
      [ -d "$host" ] || fail "neither 'debian', a directory nor a tarball"
      tree=$(realpath "$host")
    fi
    root=$tree
    if [ -f "$tree/isql.exe" ]; then
      # A Windows tree carries everything it loads but Wine (and Wine's
      # preloader: cross/wine-run.sh says why).
      "$here/install-deps.sh" build wine wine64 wine64-preloader >&2
      platform=windows
      isql=$tree/isql.exe
      gbak=$tree/gbak.exe
      gfix=$tree/gfix.exe
      server=$tree/firebird.exe
      state=$project/build/hosts/$(basename "$tree")
      wineprefix=$state.wineprefix
      lock_dir=$state.firebird-lock
      mkdir -p "$lock_dir"
    elif [ -f "$tree/lib/libfbembed.so" ]; then
      # Firebird 2.5 carries its ICU; its SuperClassic server serves loopback.
      "$here/install-deps.sh" build libtinfo6 >&2
      platform=linux
      isql=$tree/bin/isql
      gbak=$tree/bin/gbak
      gfix=$tree/bin/gfix
      server=$tree/bin/fb_smp_server
      editions=udf user=
    else
      # What the official Linux build loads from the system at run time.
      eval "$("$here/install-deps.sh" --debian)"
      "$here/install-deps.sh" build libtommath1 libtomcrypt1 "$icu" >&2
      platform=linux
      isql=$tree/bin/isql
      gbak=$tree/bin/gbak
      gfix=$tree/bin/gfix
      server=$tree/bin/firebird
    fi
    security_copy=$(find "$tree" -maxdepth 1 -name 'security[0-9].fdb' | head -1)
    [ -n "$security_copy" ] || fail "no security database in $tree"
    security_name=$(basename "$security_copy")
    security_sql=
    include=$tree/include
    log=root
    ;;
esac

needs=("$root/firebird.conf" "$root/firebird.msg" "$isql" "$gbak" "$gfix" "$server")
[ "$editions" = udf ] || needs+=("$root/plugins.conf")
if [ "$platform" = windows ]; then
  # No headers in a Windows tree: the DLLs are built against Debian's.
  include=
  needs+=("$root/intl/fbintl.dll" "$root/fbclient.dll" "$root/ib_util.dll" "$root/UDF" "$root/plugins/udr")
else
  wineprefix= lock_dir=
  needs+=("$include/ib_util.h")
  if [ "$editions" = udf ]; then needs+=("$root/intl/fbintl"); else needs+=("$root/intl/libfbintl.so"); fi
fi
for f in "${needs[@]}"; do
  [ -e "$f" ] || fail "missing $f"
done
# isql -z prints e.g. "LI-V5.0.4.1808 Firebird 5.0": V for a release, T for a
# snapshot (the 6.0 tree: "LI-T6.0.0.2123 Firebird 6.0 Initial"), and the
# platform letters before it. A snapshot's name says so, so that its tests
# never pass for a release's.
# A Windows tree's says WI- (NP- for a development build, as the Wine trees
# are: "NP-V5.0.4.1812-dev Firebird 5.0").
if [ "$platform" = windows ]; then
  banner=$(env -i PATH="$PATH" HOME="${HOME:-/tmp}" "$here/../cross/wine-run.sh" "$wineprefix" "$isql" -z </dev/null 2>&1 | grep -o -E -m1 '[A-Z]{2}-[VTB][0-9]+\.[0-9]+\.[0-9]+' || true)
else
  banner=$(env -i PATH="$PATH" "$isql" -z </dev/null 2>&1 | grep -o -E -m1 '[A-Z]{2}-[VTB][0-9]+\.[0-9]+\.[0-9]+' || true)
fi
[ -n "$banner" ] || fail "$isql -z printed no version"
version=${banner#*-?}
major=${version%%.*}
name=fb$version
case "$banner" in *-T*) name=$name-snapshot ;; *-B*) name=$name-beta ;; esac
[ "$platform" = linux ] || name=$platform.$name
locale=C.UTF-8
[ "$platform" = linux ] || locale=C

if [ -n "$field" ]; then
  printf '%s\n' "${!field}"
else
  for v in name version major root isql gbak gfix server security_name security_sql security_copy include log platform locale editions user wineprefix lock_dir; do
    printf 'fb_%s=%q\n' "$v" "${!v}"
  done
fi
