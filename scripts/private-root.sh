#!/usr/bin/env bash
# Makes a private Firebird root: the engine from Debian's packages, allowed to
# load UDF modules from one directory only. The system configuration is read,
# never changed. Point FIREBIRD=<root> at it to run isql-fb embedded.
#
#   scripts/private-root.sh <root> <udf-dir>
set -euo pipefail
root=$(realpath -m "$1")
udf_dir=$(realpath "$2")
system=/usr/lib/x86_64-linux-gnu/firebird/3.0
conf=/etc/firebird/3.0

rm -rf "$root"
mkdir -p "$root/intl" "$root/plugins/udr" "$root/lock"

# Debian's firebird.conf with its UdfAccess line replaced (the first occurrence
# of a setting wins, so appending a second one would change nothing).
sed -E "s|^[[:space:]]*UdfAccess[[:space:]]*=.*|UdfAccess = Restrict $udf_dir|" \
  "$conf/firebird.conf" >"$root/firebird.conf"
grep -q "^UdfAccess = Restrict $udf_dir\$" "$root/firebird.conf"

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
