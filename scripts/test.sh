#!/usr/bin/env bash
# Every test: installs what is missing, builds, runs the whole CTest suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DPTBR_UDF_TESTS=ON
ctest --test-dir build --output-on-failure -j"$(nproc)"
