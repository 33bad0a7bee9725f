#!/usr/bin/env bash
# Installs the Debian packages that building, testing and the demo need, when
# any is missing. Safe to run again; extra package names may be given.
set -euo pipefail

packages=(
  cmake make g++ binutils libgtest-dev libbenchmark-dev locales
  firebird-dev libib-util firebird3.0-server-core firebird3.0-utils
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
