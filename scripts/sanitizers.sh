#!/usr/bin/env bash
# The unit, thread and fuzz-replay tests again under the sanitizers: first
# AddressSanitizer with UndefinedBehaviorSanitizer (float-cast-overflow
# included), then ThreadSanitizer. Any report fails the run. The SQL tests
# stay out: the engine itself is not built with a sanitizer runtime.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

sanitized_build() {
  local dir=$1 flags=$2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPTBR_UDF_TESTS=ON -DPTBR_UDF_SQL_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$flags -fno-omit-frame-pointer -fno-sanitize-recover=all" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

sanitized_build build-asan "-fsanitize=address,undefined,float-cast-overflow"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions='$PWD/tests/lsan.supp'" \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

sanitized_build build-tsan "-fsanitize=thread"
TSAN_OPTIONS=halt_on_error=1 \
  ctest --test-dir build-tsan --output-on-failure -R '^(build_latin1_locale|threads)$'
