#!/usr/bin/env bash
# Installs what building needs when it is missing, then configures and builds
# into build/: ptbr_udf.so lands in build/udf/, the SQL scripts in build/sql/.
# Extra arguments go to CMake (-DPTBR_UDF_TESTS=ON builds the tests too).
#
#   scripts/build.sh [cmake arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build -j"$(nproc)"
