#!/usr/bin/env bash
# In-process benchmark of the entry points (Google Benchmark), built twice:
# RelWithDebInfo (-O2, what distributions' packages are built with) and
# Release (-O3). For each build, each text function's time and throughput as
# ratios of str's, all from the same run, then the UTF-8 kernels beside the
# byte kernels.
#
#   scripts/bench.sh [extra Google Benchmark flags]
#
# The builds go to build-bench/<build type>, apart from build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
build_types=(RelWithDebInfo Release)
for type in "${build_types[@]}"; do
  cmake -S . -B "build-bench/$type" -DCMAKE_BUILD_TYPE="$type" -DPTBR_UDF_BENCH=ON >/dev/null
  cmake --build "build-bench/$type" -j"$(nproc)" --target bench_entry_points >/dev/null
done
# One core, when taskset is there: fewer migrations, steadier figures.
pin=()
command -v taskset >/dev/null && pin=(taskset -c 1)
# A later --benchmark_repetitions among the extra flags wins, here and below.
reps=10
for arg in "$@"; do
  case "$arg" in --benchmark_repetitions=*) reps=${arg#*=} ;; esac
done

report() {
  local out=$1
  # The best of the repetitions: on a shared machine, noise only ever adds time.
  awk '
  /^(text_function|mid_function|bare_memcpy)\/[^ ]*[0-9] / {
    parts = split($1, part, "/"); size = part[parts]
    name = (part[1] == "text_function") ? part[2] : part[1]
    if (name == "mid_function") name = "mid"
    ns = $2; if ($3 == "us") ns *= 1000; if ($3 == "ms") ns *= 1e6
    if (!((name, size) in t) || ns < t[name, size]) t[name, size] = ns
    sizes[size] = 1
  }
  END {
    printf "%-14s %8s %10s %12s %14s\n", "function", "bytes", "ns", "time x str", "throughput x str"
    split("str tirar_acento trim_all mid lower_case bare_memcpy", order, " ")
    for (s in sizes) for (k = 1; k <= 6; k++) {
      f = order[k]
      if ((f, s) in t && (("str", s) in t))
        printf "%-14s %8s %10.1f %12.2f %14.3f\n", f, s, t[f, s], t[f, s] / t["str", s], t["str", s] / t[f, s]
    }
  }' "$out" | sort -k2,2n -k1,1
  echo
  echo "kernels alone, the same text in ISO 8859-1 and in UTF-8 (throughput in characters)"
  awk '
  /^(kernel|mid_kernel)\/[a-z_]+_(latin1|utf8)\/[0-9]+ / {
    split($1, part, "/"); size = part[3]
    name = part[2]; enc = name; sub(/_(latin1|utf8)$/, "", name); sub(/^.*_/, "", enc)
    ns = $2; if ($3 == "us") ns *= 1000; if ($3 == "ms") ns *= 1e6
    if (!((name, enc, size) in t) || ns < t[name, enc, size]) t[name, enc, size] = ns
    names[name] = 1; sizes[size] = 1
  }
  END {
    printf "%-14s %8s %12s %12s %16s\n", "function", "chars", "latin1 ns", "utf8 ns", "utf8 throughput"
    for (n in names) for (s in sizes)
      if ((n, "latin1", s) in t && (n, "utf8", s) in t)
        printf "%-14s %8s %12.1f %12.1f %15.2fx\n", n, s, t[n, "latin1", s], t[n, "utf8", s],
               t[n, "latin1", s] / t[n, "utf8", s]
  }' "$out" | sort -k2,2n -k1,1
}

for type in "${build_types[@]}"; do
  out=build-bench/$type/bench/results.txt
  "${pin[@]}" "build-bench/$type/bench/bench_entry_points" --benchmark_repetitions=10 \
    --benchmark_min_time=0.1 --benchmark_enable_random_interleaving=true "$@" >"$out"
done
for type in "${build_types[@]}"; do
  echo
  echo "== $type ($(awk -F= '/^CMAKE_CXX_FLAGS_'"${type^^}"':/ {print $2}' "build-bench/$type/CMakeCache.txt"))"
  echo "nproc: $(nproc); best of $reps repetitions, interleaved; str = allocation + copy"
  report "build-bench/$type/bench/results.txt"
done
