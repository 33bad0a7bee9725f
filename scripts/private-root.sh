#!/usr/bin/env bash
# Makes a private Firebird root: the engine from Debian's packages, allowed to
# load UDF modules from one directory only. The system configuration is read,
# never changed. Point FIREBIRD=<root> at it to run isql-fb embedded.
#
#   scripts/private-root.sh <root> <udf-dir>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <root> <udf-dir>" >&2; exit 2; }
root=$(realpath -m "$1")
udf_dir=$(realpath "$2")
system=/usr/lib/x86_64-linux-gnu/firebird/3.0
conf=/etc/firebird/3.0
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

# Debian's firebird.conf with its UdfAccess line replaced: the first occurrence
# of a setting wins, so appending a second one would change nothing. A file
# with no active line (only the commented default) gets one.
restrict="UdfAccess = Restrict $udf_dir"
if grep -q -E '^[[:space:]]*UdfAccess[[:space:]]*=' "$conf/firebird.conf"; then
  sed -E "s|^[[:space:]]*UdfAccess[[:space:]]*=.*|$restrict|" \
    "$conf/firebird.conf" >"$root/firebird.conf"
else
  { cat "$conf/firebird.conf"; echo "$restrict"; } >"$root/firebird.conf"
fi
if [ "$(grep -c -E '^[[:space:]]*UdfAccess[[:space:]]*=' "$root/firebird.conf")" -ne 1 ] ||
   ! grep -q -x -F "$restrict" "$root/firebird.conf"; then
  echo "private-root: could not set '$restrict' as the only UdfAccess line of $root/firebird.conf" >&2
  exit 1
fi

ln -s "$system/lib" "$root/lib"
ln -s "$system/firebird.msg" "$root/firebird.msg"
# A symlinked libfbintl.so leaves every charset but NONE, ASCII and UTF8
# "not installed": the charset library must be a real file in the root.
cp "$system/intl/libfbintl.so" "$root/intl/"
cp -L "$system/intl/fbintl.conf" "$root/intl/"
cp "$system"/plugins/*.so "$root/plugins/"
# $(dir_plugins) would resolve to the system directory: absolute paths here.
cat >"$root/plugins.conf" <<CONF
Plugin = UDR {
	Module = $root/plugins/udr_engine
	Config = UDR_config
}

Config = UDR_config {
	path = $root/plugins/udr
}
CONF
echo "private Firebird root: $root (UDFs from $udf_dir)"
