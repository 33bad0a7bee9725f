#!/usr/bin/env bash
# The packages of a build made by scripts/build.sh, by CPack in the build
# folder: deb, the Debian package for the release's own Firebird; tgz, the
# tarball for a tree laid out as Firebird's official one (/opt/firebird).
# Prints the package's path; CPack's own output stays in the build folder's
# cpack.out. CPack runs in a UTF-8 locale whatever the
# caller's (a fresh Debian sets none): under C it cannot put the files of a
# folder whose path holds 'ç' into a package ("Can't lstat").
#
#   scripts/package.sh deb|tgz [build-folder]     (build/ by default)
set -euo pipefail
case "${1:-}" in
  deb) generator=DEB ;;
  tgz) generator=TGZ ;;
  *) echo "usage: $0 deb|tgz [build-folder]" >&2; exit 2 ;;
esac
build=${2:-$(dirname "$0")/../build}
[ -f "$build/CPackConfig.cmake" ] || { echo "package: no build in $build (scripts/build.sh makes one)" >&2; exit 1; }
cd "$build"
LC_ALL=C.UTF-8 cpack -G "$generator" >cpack.out 2>&1 || { cat cpack.out >&2; echo "package: cpack -G $generator failed" >&2; exit 1; }
sed -n -E 's/^CPack: - package: (.*) generated\.$/\1/p' cpack.out
