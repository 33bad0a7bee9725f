#!/usr/bin/env bash
# Unpacks a Debian package into a directory of the project's without installing
# it: no maintainer script runs, so nothing is enabled or started, and the
# system is not changed. Used for the server binary, whose package would
# enable a system service. Prints the directory.
#
#   scripts/unpack-package.sh <package> <dir>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <package> <dir>" >&2; exit 2; }
package=$1
dir=$(realpath -m "$2")
if [ ! -e "$dir/.unpacked" ]; then
  rm -rf "$dir" && mkdir -p "$dir/deb"
  # apt-get download needs the package lists; a fresh machine may have none.
  if ! (cd "$dir/deb" && apt-get download -q "$package" >/dev/null 2>&1); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get -q -o DPkg::Lock::Timeout=600 update >/dev/null
    (cd "$dir/deb" && apt-get download -q "$package" >/dev/null)
  fi
  dpkg-deb -x "$dir"/deb/*.deb "$dir/root"
  touch "$dir/.unpacked"
fi
echo "$dir/root"
