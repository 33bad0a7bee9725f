#!/usr/bin/env bash
# ptbr_udf.dll and ptbr_udr.dll for 64-bit Windows: cross-built with Debian's
# mingw-w64 into build-windows/ from the same sources as the Linux modules,
# then their unit tests and export and import checks run by CTest under Wine,
# in a Wine prefix inside build-windows/. Installs what is missing.
# Then the ZIP for Windows administrators into build-windows/package/.
# The SQL tests, the threads test and the fuzzers stay on the Linux build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 googletest
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$PWD/cross/x86_64-w64-mingw32.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DPTBR_UDF_TESTS=ON -DPTBR_UDF_SQL_TESTS=OFF \
  -DPTBR_TEST_PREFIX=windows. >/dev/null
cmake --build build-windows -j"$(nproc)"
ctest --test-dir build-windows --output-on-failure -j"$(nproc)"
# The ZIP for Windows administrators (windows/LEIA-ME.txt says what goes where).
cpack -G ZIP --config build-windows/CPackConfig.cmake -B "$PWD/build-windows/package" >/dev/null
ls build-windows/package/*.zip
