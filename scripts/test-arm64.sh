#!/usr/bin/env bash
# The module and its unit and thread tests for arm64 Linux: cross-built with
# Debian's g++-aarch64-linux-gnu into build-arm64/ and run by CTest under
# qemu-aarch64, against Debian's arm64 C library. Installs what is missing.
# The SQL tests and the fuzzers stay on the build machine's own build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build locales g++-aarch64-linux-gnu qemu-user googletest
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE="$PWD/cross/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DPTBR_UDF_TESTS=ON -DPTBR_UDF_SQL_TESTS=OFF \
  -DPTBR_TEST_PREFIX=arm64. >/dev/null
cmake --build build-arm64 -j"$(nproc)"
ctest --test-dir build-arm64 --output-on-failure -j"$(nproc)"
