#!/usr/bin/env bash
# ptbr_udf.dll and ptbr_udr.dll for 64-bit Windows: cross-built with Debian's
# mingw-w64 into build-windows/ from the same sources as the Linux modules,
# then their unit tests and export and import checks run by CTest under Wine,
# in a Wine prefix inside build-windows/. Installs what is missing.
# Then the ZIP for Windows administrators into build-windows/package/.
#
# With Windows Firebird trees given (PTBR_FIREBIRD_WINDOWS_HOSTS, colon-
# separated: a tree or its tarball with a SHA256SUMS beside it, see
# scripts/firebird-host.sh), the SQL suite runs in each one's embedded engine
# under Wine too, both editions, as tests named windows.fb<version>/sql...,
# and the ZIP is installed in a copy of each as LEIA-ME.txt says and queried.
# The threads test and the fuzzers stay on the Linux build.
set -euo pipefail
cd "$(dirname "$0")/.."
# A UTF-8 locale, as in scripts/test.sh: Wine takes Unix file names in its
# charset.
export LC_ALL=C.UTF-8
scripts/install-deps.sh build g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 wine64-preloader googletest
mapfile -t hosts < <(scripts/firebird-host.sh --windows-hosts)
sql=(-DPTBR_UDF_SQL_TESTS=OFF)
if [ "${#hosts[@]}" -gt 0 ]; then
  sql=(-DPTBR_UDF_SQL_TESTS=ON "-DPTBR_FIREBIRD_HOSTS=$(IFS=';'; echo "${hosts[*]}")")
else
  echo "test-windows: no Windows Firebird tree given (PTBR_FIREBIRD_WINDOWS_HOSTS): no SQL tests under Wine" >&2
fi
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$PWD/cross/x86_64-w64-mingw32.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DPTBR_UDF_TESTS=ON "${sql[@]}" \
  -DPTBR_TEST_PREFIX=windows. >/dev/null
cmake --build build-windows -j"$(nproc)"
# The unit tests at once; then each Windows tree's SQL tests one at a time,
# the trees side by side, then the upgrade between them. With every test at
# once, 4.0.7's embedded engines under Wine now and then lost a script's first
# statements (twice in the CI runs of this machine, never when run alone).
ctest --test-dir build-windows --output-on-failure -j"$(nproc)" -E '^windows\.fb'
if [ "${#hosts[@]}" -gt 0 ]; then
  pids=()
  for host in "${hosts[@]}"; do
    name=$(scripts/firebird-host.sh "$host" name)
    ctest --test-dir build-windows --output-on-failure -j1 -R "^${name//./\\.}/" --timeout 600 --repeat after-timeout:2 &
    pids+=($!)
  done
  failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ "$failed" = 0 ] || { echo "test-windows: SQL tests failed (above)" >&2; exit 1; }
  ctest --test-dir build-windows --output-on-failure -j"$(nproc)" -R -to-windows
fi
# The ZIP for Windows administrators (windows/LEIA-ME.txt says what goes where).
cpack -G ZIP --config build-windows/CPackConfig.cmake -B "$PWD/build-windows/package" >/dev/null
ls build-windows/package/*.zip
# The ZIP installed in a copy of each Windows tree as its LEIA-ME.txt says.
[ "${#hosts[@]}" -eq 0 ] || tests/package/check_zip.sh build-windows "${hosts[@]}"
# Each prefix's wineserver would stay a minute after its last program
# (cross/wine-run.sh says why): ended now, when no program of the tests runs
# any more, and waited for, so that nothing of the tests outlives them.
prefixes=("$PWD/build-windows/wineprefix")
for host in "${hosts[@]}"; do prefixes+=("$(scripts/firebird-host.sh "$host" wineprefix)"); done
for prefix in "${prefixes[@]}"; do
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -w
done
# Passed: the prefixes removed, 700 MB each (Wine copies its DLLs into every
# one); cross/wine-run.sh makes a prefix again for the next program run in it.
rm -rf "${prefixes[@]}"
