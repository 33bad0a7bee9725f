#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing. Safe to run
# again. The groups:
#   build   the module alone: a compiler, CMake, ib_util.h and libib_util.so,
#           and what its Debian package needs (cpack -G DEB: file, and
#           dpkg-dev's dpkg-shlibdeps for the libraries it depends on)
#   engine  the build group and Firebird's embedded engine with isql (the demo)
#   test    the engine group and what the tests and benchmarks run
#           (GoogleTest, Google Benchmark, localedef, lintian for the Debian
#           package)
#   fuzz    the test group and clang with its sanitizer runtime and LLVM's
#           symbolizer (without it LeakSanitizer cannot match its
#           suppressions and reports leaks that are not there)
# Extra package names may follow the group. "--debian" prints what differs
# between the Debian releases the scripts know, as shell assignments:
#   release         12 (bookworm) or 13 (trixie)
#   series          its own Firebird: 3.0 on 12, 4.0 on 13 (firebird<series>-*)
#   icu             the ICU library the tarball trees load at run time
#
#   scripts/install-deps.sh build|engine|test|fuzz [package...]
#   scripts/install-deps.sh --debian
set -euo pipefail
group=${1:-}
shift || true
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
case "$release" in
  12) series=3.0 clang_rt=libclang-rt-14-dev icu=libicu72 ;;
  13) series=4.0 clang_rt=libclang-rt-dev icu=libicu76 ;;
  *) echo "install-deps: Debian 12 or 13 wanted, this is '${release:-unknown}'" >&2; exit 1 ;;
esac
if [ "$group" = --debian ]; then
  printf 'release=%s series=%s icu=%s\n' "$release" "$series" "$icu"
  exit 0
fi
build=(cmake make g++ binutils firebird-dev libib-util libboost-dev file dpkg-dev)
engine=("${build[@]}" "firebird$series-server-core" "firebird$series-utils")
test=("${engine[@]}" libgtest-dev libbenchmark-dev locales lintian)
fuzz=("${test[@]}" clang "$clang_rt" llvm)
case "$group" in
  build) packages=("${build[@]}" "$@") ;;
  engine) packages=("${engine[@]}" "$@") ;;
  test) packages=("${test[@]}" "$@") ;;
  fuzz) packages=("${fuzz[@]}" "$@") ;;
  *) echo "usage: $0 build|engine|test|fuzz [package...] | --debian" >&2; exit 2 ;;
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
# The downloaded packages are not kept in apt's cache once installed (Wine's
# alone are 250 MB, and the tests need the disk).
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600 -o APT::Keep-Downloaded-Packages=false)
"${sudo[@]}" "${apt[@]}" update
"${sudo[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
