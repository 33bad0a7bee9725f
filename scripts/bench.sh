#!/usr/bin/env bash
# In-process benchmark of the entry points (Google Benchmark), then each text
# function's time and throughput as ratios of str's, all from the same run.
#
#   scripts/bench.sh [extra Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPTBR_UDF_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target bench_entry_points >/dev/null
out=build/bench/results.txt
build/bench/bench_entry_points --benchmark_repetitions=5 --benchmark_min_time=0.2 \
  --benchmark_report_aggregates_only=true "$@" | tee "$out"
echo
echo "nproc: $(nproc); medians of 5 repetitions; str = allocation + copy"
awk '
/_median/ {
  split($1, part, "/"); size = part[3]; sub("_median", "", size)
  name = (part[1] == "text_function") ? part[2] : part[1]
  if (name == "mid_function") name = "mid"
  ns = $2; if ($3 == "us") ns *= 1000; if ($3 == "ms") ns *= 1e6
  t[name, size] = ns; sizes[size] = 1; names[name] = 1
}
END {
  printf "%-14s %8s %12s %14s\n", "function", "bytes", "time x str", "throughput x str"
  split("str tirar_acento trim_all mid lower_case bare_memcpy", order, " ")
  for (s in sizes) for (k = 1; k <= 6; k++) {
    f = order[k]
    if ((f, s) in t && (("str", s) in t))
      printf "%-14s %8s %12.2f %14.3f\n", f, s, t[f, s] / t["str", s], t["str", s] / t[f, s]
  }
}' "$out" | sort -k2,2n -k1,1
