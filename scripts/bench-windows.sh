#!/usr/bin/env bash
# Time per call of each entry point in the Windows build under Wine beside the
# Linux build, on the same texts, from the same timing loop
# (bench/time_entry_points.cpp), one core each when taskset is there. Also
# each text function's time beyond str's (the allocation, length and copy
# every text result pays its C library), and the C library's own floor rows.
#
#   scripts/bench-windows.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
scripts/install-deps.sh test g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 wine64-preloader googletest
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPTBR_UDF_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target time_entry_points >/dev/null
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$PWD/cross/x86_64-w64-mingw32.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DPTBR_UDF_BENCH=ON >/dev/null
cmake --build build-windows -j"$(nproc)" --target time_entry_points >/dev/null
pin=()
command -v taskset >/dev/null && pin=(taskset -c 1)
"${pin[@]}" build/bench/time_entry_points "$rounds" > build/bench/times-linux.txt
"${pin[@]}" cross/wine-run.sh "$PWD/build-windows/wineprefix" \
  build-windows/bench/time_entry_points.exe "$rounds" | tr -d '\r' > build-windows/bench/times-windows.txt
echo "best of $rounds rounds; ns per call; beyond str = the function's time less str's"
awk '
FNR == 1 { file++; next }
{ t[file, $1, $2] = $3; if (file == 1) { order[++rows] = $1 " " $2 } }
END {
  printf "%-14s %6s %10s %10s %7s %12s %12s %7s\n", "function", "bytes", "linux", "windows",
         "ratio", "linux>str", "windows>str", "ratio"
  for (r = 1; r <= rows; r++) {
    split(order[r], k, " "); f = k[1]; n = k[2]
    line = sprintf("%-14s %6s %10.1f %10.1f %6.2fx", f, n, t[1, f, n], t[2, f, n], t[2, f, n] / t[1, f, n])
    if (f ~ /^(tirar_acento|trim_all|lower_case|mid)$/) {
      l = t[1, f, n] - t[1, "str", n]; w = t[2, f, n] - t[2, "str", n]
      line = line sprintf(" %12.1f %12.1f", l, w)
      if (l > 0) line = line sprintf(" %6.2fx", w / l)
    }
    print line
  }
}' build/bench/times-linux.txt build-windows/bench/times-windows.txt
