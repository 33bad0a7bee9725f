#!/usr/bin/env bash
# Differential fuzzing of every entry point with libFuzzer (clang), under
# AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow
# included). Each target starts from its seed corpus in fuzz/corpus and works
# on a copy in build-fuzz/corpus; a crash or a difference from the reference
# stops it and leaves the input in build-fuzz/findings. The targets run at
# once, one process each.
#
#   scripts/fuzz.sh                 about 20 seconds per target (the CI slice)
#   scripts/fuzz.sh --seconds 600   longer
#   scripts/fuzz.sh --runs 10000000 a fixed number of executions per target
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { echo "usage: $0 [--seconds N | --runs N]" >&2; exit 2; }
limit=(-max_total_time=20)
case "${1:-}" in
  --seconds|--runs)
    [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || usage
    [ "$1" = --seconds ] && limit=(-max_total_time="$2") || limit=(-runs="$2") ;;
  "") ;;
  *) usage ;;
esac
scripts/install-deps.sh fuzz

flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPTBR_UDF_FUZZ=ON -DPTBR_UDF_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$flags -fsanitize=fuzzer-no-link -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
# The target list is fuzz/CMakeLists.txt's, written out at configure time.
mapfile -t targets <build-fuzz/fuzz/targets.txt
# Only the fuzzers: they link the entry points in, the shared object is not needed.
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null

# The tirar_acento targets also fuzz under an ISO 8859-1 locale, and the
# UTF-8 one under a Turkish one too.
mkdir -p build-fuzz/locales build-fuzz/findings
[ -d build-fuzz/locales/tr_TR.ISO-8859-9 ] ||
  localedef -i tr_TR -f ISO-8859-9 build-fuzz/locales/tr_TR.ISO-8859-9
[ -d build-fuzz/locales/pt_BR.ISO-8859-1 ] ||
  localedef -i pt_BR -f ISO-8859-1 build-fuzz/locales/pt_BR.ISO-8859-1

# Quoted, so that a path with a space stays one value for the sanitizers.
export LSAN_OPTIONS="suppressions='$PWD/tests/lsan.supp'"
declare -A pids
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  LOCPATH=$PWD/build-fuzz/locales LC_ALL=C \
    "build-fuzz/fuzz/fuzz_$target" "${limit[@]}" -print_final_stats=1 -timeout=10 \
    -artifact_prefix="build-fuzz/findings/$target-" "build-fuzz/corpus/$target" \
    "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  log=build-fuzz/$target.log
  if ! wait "${pids[$target]}"; then
    tail -40 "$log"
    echo "FAILED: fuzz_$target (input in build-fuzz/findings/)"
    failed=1
    continue
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  secs=$(awk '/Done [0-9]+ runs in/ {print $(NF-1)}' "$log")
  printf '%-16s %12s executions in %s s\n' "$target" "$runs" "$secs"
done
exit "$failed"
