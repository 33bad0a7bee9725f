#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing. Safe to run
# again. The groups:
#   build   the module alone: a compiler, CMake, ib_util.h and libib_util.so
#   engine  the build group and Firebird's embedded engine with isql (the demo)
#   test    the engine group and what the tests and benchmarks run
#           (GoogleTest, Google Benchmark, localedef, dpkg-dev and lintian for
#           the Debian package)
# Extra package names may follow the group.
#
#   scripts/install-deps.sh build|engine|test [package...]
set -euo pipefail
group=${1:-}
shift || true
build=(cmake make g++ binutils firebird-dev libib-util libboost-dev)
engine=("${build[@]}" firebird3.0-server-core firebird3.0-utils)
test=("${engine[@]}" libgtest-dev libbenchmark-dev locales dpkg-dev lintian)
case "$group" in
  build) packages=("${build[@]}" "$@") ;;
  engine) packages=("${engine[@]}" "$@") ;;
  test) packages=("${test[@]}" "$@") ;;
  *) echo "usage: $0 build|engine|test [package...]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "installing: ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update
"${sudo[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
