#!/usr/bin/env bash
# Differential fuzzing of every entry point with libFuzzer (clang), under
# AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow
# included). Each target starts from its seed corpus in fuzz/corpus and works
# on a copy in build-fuzz/corpus; a crash or a difference from the reference
# stops it and leaves the input in build-fuzz/findings.
#
#   scripts/fuzz.sh                 about 20 seconds per target (the CI slice)
#   scripts/fuzz.sh --seconds 600   longer
#   scripts/fuzz.sh --runs 10000000 a fixed number of executions per target
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-max_total_time=20)
case "${1:-}" in
  --seconds) limit=(-max_total_time="$2") ;;
  --runs) limit=(-runs="$2") ;;
  "") ;;
  *) echo "usage: $0 [--seconds N | --runs N]" >&2; exit 2 ;;
esac
scripts/install-deps.sh clang libclang-rt-14-dev

flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPTBR_UDF_FUZZ=ON -DPTBR_UDF_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$flags -fsanitize=fuzzer-no-link -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
targets=(str tirar_acento trim_all mid lower_case val formatar_valor)
# Only the fuzzers: they link the entry points in, the shared object is not needed.
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null

# The tirar_acento target also fuzzes under an ISO 8859-1 locale.
mkdir -p build-fuzz/locales build-fuzz/findings
[ -d build-fuzz/locales/pt_BR.ISO-8859-1 ] ||
  localedef -i pt_BR -f ISO-8859-1 build-fuzz/locales/pt_BR.ISO-8859-1

summary=()
for target in "${targets[@]}"; do
  work=build-fuzz/corpus/$target
  mkdir -p "$work"
  log=build-fuzz/$target.log
  if ! LOCPATH=$PWD/build-fuzz/locales LC_ALL=C LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
      build-fuzz/fuzz/fuzz_$target "${limit[@]}" -print_final_stats=1 -timeout=10 \
      -artifact_prefix=build-fuzz/findings/$target- "$work" fuzz/corpus/$target >"$log" 2>&1; then
    tail -40 "$log"
    echo "FAILED: fuzz_$target (input in build-fuzz/findings/)"
    exit 1
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  secs=$(awk '/Done [0-9]+ runs in/ {print $(NF-1)}' "$log")
  summary+=("$(printf '%-16s %12s executions in %s s' "$target" "$runs" "$secs")")
done
printf '%s\n' "${summary[@]}"
