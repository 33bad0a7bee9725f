#!/usr/bin/env bash
# Makes a private Firebird root from an installation (Debian's 3.0 packages by
# default, or any host scripts/firebird-host.sh knows), allowed to load UDF
# modules from one directory only, or from none ("none": UdfAccess = None, as
# Debian and Firebird 4 and 5 ship it). A UDR module directory given last has
# its modules copied into the root's plugins/udr (Firebird 3 refuses a
# symlinked module: "UDR plugin entry point not found"). The installation is
# read, never changed. Point FIREBIRD=<root> at it to run the engine
# embedded; scripts/isql.sh does, with the host's own isql, which the root
# records in host.env.
#
# A Windows tree's root is a copy of the whole tree (hard links where the
# file system allows, the files the engine writes copied), as an
# administrator's installation is, with the paths in its files as Wine shows
# them to the engine (Z:\...), and its UDR modules are the directory's *.dll.
#
#   [PTBR_ROOT_SETTINGS="Name = value"] scripts/private-root.sh <root> <udf-dir>|none [host] [udr-dir]
set -euo pipefail
[ $# -ge 2 ] && [ $# -le 4 ] || { echo "usage: $0 <root> <udf-dir>|none [host] [udr-dir]" >&2; exit 2; }
# Paths the root's files cannot hold, and a missing module directory, are
# refused before anything is made.
"$(dirname "$0")/check-path.sh" "private-root: the root" "$1"
root=$(realpath -m "$1")
"$(dirname "$0")/check-path.sh" "private-root: the root" "$root"
if [ "$2" = none ]; then
  udf_dir=none
else
  [ -d "$2" ] || { echo "private-root: no UDF module directory $2" >&2; exit 1; }
  udf_dir=$(realpath "$2")
  "$(dirname "$0")/check-path.sh" "private-root: the UDF module directory" "$udf_dir"
fi
host=${3:-debian}
udr_dir=${4:-}
[ -z "$udr_dir" ] || [ -d "$udr_dir" ] || { echo "private-root: no UDR module directory $udr_dir" >&2; exit 1; }
description=$("$(dirname "$0")/firebird-host.sh" "$host")
eval "$description"
system=$fb_root
marker=.ptbr-private-root

# Only a root this script made is ever removed (it leaves a marker, and an
# older one its plugins.conf): a mistyped path stays as it is.
made_here() {
  [ -e "$root/$marker" ] || grep -q -x -F "	path = $root/plugins/udr" "$root/plugins.conf" 2>/dev/null
}
if [ -e "$root" ]; then
  if ! made_here && [ -n "$(ls -A "$root" 2>/dev/null)" ]; then
    echo "private-root: $root exists and is not a private root made here; not touching it" >&2
    exit 1
  fi
  rm -rf "$root"
fi
mkdir -p "$root/intl" "$root/plugins/udr" "$root/lock"
touch "$root/$marker"
# What scripts/fb.sh and the others need to know of this root's host, first:
# fb.sh writes a path as the host's engine takes it.
printf '%s\n' "$description" >"$root/host.env"
engine_path() { "$(dirname "$0")/fb.sh" "$root" path "$1"; }
if [ "$fb_platform" = windows ]; then
  # The conf files and the security database are written, so copied; the
  # rest the engine only reads.
  cp -al "$system/." "$root/" 2>/dev/null || cp -a "$system/." "$root/"
  rm -f "$root"/*.conf "$root/$fb_security_name" "$root/firebird.log" "$root/.unpacked"
  cp "$system/$fb_security_name" "$root/"
  cp "$system/plugins.conf" "$system/databases.conf" "$root/"
fi

# The installation's firebird.conf with its UdfAccess line replaced: the first
# occurrence of a setting wins, so appending a second one would change nothing.
# A file with no active line (the tarball's has only the commented default)
# gets one.
restrict="UdfAccess = Restrict $(engine_path "$udf_dir")"
[ "$udf_dir" != none ] || restrict="UdfAccess = None"
# The files it includes are written in place of their include lines (Debian
# 13's ends in "include service-port.conf", whose RemoteServicePort comes
# first and so wins over a line after it, and without which every attach
# fails): each setting is then a line of the root's own file.
# Paths go through awk's ENVIRON, as plain text: a root or module directory
# whose path holds '&', '|' or '\' is written as it is.
system_conf=$root/firebird.conf.installation
while IFS= read -r line || [ -n "$line" ]; do
  if [[ $line =~ ^[[:space:]]*include[[:space:]]+([^[:space:]#/]+) ]] && [ -f "$system/${BASH_REMATCH[1]}" ]; then
    printf '# %s: its lines\n' "$line"
    cat "$system/${BASH_REMATCH[1]}"
  else
    printf '%s\n' "$line"
  fi
done <"$system/firebird.conf" >"$system_conf"
if grep -q -E '^[[:space:]]*UdfAccess[[:space:]]*=' "$system_conf"; then
  line=$restrict awk '/^[[:space:]]*UdfAccess[[:space:]]*=/ { print ENVIRON["line"]; next } { print }' \
    "$system_conf" >"$root/firebird.conf"
else
  { cat "$system_conf"; echo "$restrict"; } >"$root/firebird.conf"
fi
rm "$system_conf"
if [ "$(grep -c -E '^[[:space:]]*UdfAccess[[:space:]]*=' "$root/firebird.conf")" -ne 1 ] ||
   ! grep -q -x -F "$restrict" "$root/firebird.conf"; then
  echo "private-root: could not set '$restrict' as the only UdfAccess line of $root/firebird.conf" >&2
  exit 1
fi

# Further settings, "Name = value" lines in PTBR_ROOT_SETTINGS (the tests'
# GCPolicy = cooperative), each written in place of the installation's own
# active line for it, or after the last line.
while IFS= read -r setting; do
  [ -n "$setting" ] || continue
  key=${setting%%=*} key=${key//[[:space:]]/}
  setting=$setting key=$key awk '
    { name = $0; sub(/^[[:space:]]*/, "", name); sub(/[[:space:]]*=.*/, "", name) }
    $0 ~ /^[[:space:]]*[A-Za-z]+[[:space:]]*=/ && name == ENVIRON["key"] { if (!done) print ENVIRON["setting"]; done = 1; next }
    { print }
    END { if (!done) print ENVIRON["setting"] }' "$root/firebird.conf" >"$root/firebird.conf.new"
  mv "$root/firebird.conf.new" "$root/firebird.conf"
done <<<"${PTBR_ROOT_SETTINGS:-}"

if [ "$fb_platform" = windows ]; then
  # $(dir_plugins) and the other macros follow FIREBIRD on Windows; the
  # security database is the root's own.
  grep -q -F 'path = $(dir_plugins)/udr' "$root/plugins.conf" ||
    { echo "private-root: $root/plugins.conf does not name \$(dir_plugins)/udr" >&2; exit 1; }
  if [ -n "$udr_dir" ]; then
    cp "$udr_dir"/*.dll "$root/plugins/udr/"
  fi
  echo "private Firebird root: $root ($fb_name, UDFs from $udf_dir${udr_dir:+, UDR modules from $udr_dir})"
  exit 0
fi

ln -s "$system/lib" "$root/lib"
ln -s "$system/firebird.msg" "$root/firebird.msg"
[ ! -d "$system/tzdata" ] || ln -s "$system/tzdata" "$root/tzdata"
# A symlinked libfbintl.so leaves every charset but NONE, ASCII and UTF8
# "not installed": the charset library must be a real file in the root
# (2.5's is intl/fbintl).
if [ "$fb_editions" = udf ]; then
  cp "$system/intl/fbintl" "$root/intl/"
else
  cp "$system/intl/libfbintl.so" "$root/intl/"
fi
cp -L "$system/intl/fbintl.conf" "$root/intl/"
# The plugins are copies too; the engine finds its libraries beside the
# installation's own (its RUNPATH is $ORIGIN/../lib, the symlink above).
cp "$system"/plugins/*.so "$root/plugins/"
cp "$system"/plugins/*.conf "$root/plugins/" 2>/dev/null || true
if [ "$fb_editions" = udf ]; then
  # Firebird 2.5: no plugins.conf and no UDR; its aliases.conf as it is.
  cp "$system/aliases.conf" "$root/"
  [ -z "$udr_dir" ] || udr_dir="none (no UDR in $fb_name)"
  echo "private Firebird root: $root ($fb_name, UDFs from $udf_dir${udr_dir:+, UDR modules from $udr_dir})"
  exit 0
fi
# Debian's $(dir_plugins) resolves to the system directory whatever FIREBIRD
# says: the installation's plugins.conf with absolute paths into this root.
dir=$root/plugins awk '{
    out = ""
    while ((i = index($0, "$(dir_plugins)")) > 0) {
      out = out substr($0, 1, i - 1) ENVIRON["dir"]; $0 = substr($0, i + 14)
    }
    print out $0
  }' "$system/plugins.conf" >"$root/plugins.conf"
grep -q -x -F "	path = $root/plugins/udr" "$root/plugins.conf" ||
  { echo "private-root: could not point $root/plugins.conf at its own plugins/udr" >&2; exit 1; }
# The installation's databases.conf with its directory macros gone: hosted
# under a Turkish locale, Firebird 4 and 5 upper-case $(dir_secDb) into a name
# they do not know and refuse the whole file. The security database is the
# root's own (the load test makes it there); the sample database's alias goes.
: >"$root/databases.conf"
if [ -f "$system/databases.conf" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in *'$(dir_sampleDb)'*) continue ;; esac
    printf '%s\n' "${line//'$(dir_secDb)'/$root}"
  done <"$system/databases.conf" >"$root/databases.conf"
fi

if [ -n "$udr_dir" ]; then
  cp "$udr_dir"/lib*.so "$root/plugins/udr/"
fi

echo "private Firebird root: $root ($fb_name, UDFs from $udf_dir${udr_dir:+, UDR modules from $udr_dir})"
