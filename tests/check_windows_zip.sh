#!/bin/sh
# The ZIP for Windows administrators, made from the build as they get it:
# both DLLs in the folders of a Firebird root, stripped, the SQL scripts,
# LEIA-ME.txt, the guide and the licence, each file named in LEIA-ME.txt's
# list, and nothing meant for builders (the import library).
#   check_windows_zip.sh BUILD_DIR    (CPACK, CMAKE and OBJDUMP name the tools)
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${CPACK:-cpack}" -G ZIP --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
set -- "$work"/*.zip
[ -f "$1" ] || { echo "no ZIP made"; exit 1; }
mkdir "$work/unpacked"
(cd "$work/unpacked" && "${CMAKE:-cmake}" -E tar xf "$1")
top=$(ls "$work/unpacked")
echo "$(basename "$1"):"
(cd "$work/unpacked/$top" && find . -type f | sort | sed 's/^\./  /')
status=0
for f in UDF/ptbr_udf.dll plugins/udr/ptbr_udr.dll LEIA-ME.txt guia-pt_BR.md manual.md bench-sql.txt checks.pt_BR.md replicas.pt_BR.md upgrade-and-rollback.pt_BR.md LICENSE sql/demo.sql sql/uninstall.sql \
         sql/install_win1252.sql sql/install_iso8859_1.sql sql/install_udr_win1252.sql \
         sql/install_udr_utf8.sql sql/migrate_to_udr_win1252.sql sql/rollback_to_udf_win1252.sql; do
    [ -f "$work/unpacked/$top/$f" ] || { echo "missing: $f"; status=1; }
done
for dll in "$work/unpacked/$top"/UDF/*.dll "$work/unpacked/$top"/plugins/udr/*.dll; do
    if "${OBJDUMP:-objdump}" -h "$dll" | grep -q '\.debug'; then
        echo "not stripped: ${dll#$work/unpacked/}"
        status=1
    fi
done
# LEIA-ME.txt's list of what the ZIP holds names each file of its top folder.
for f in "$work/unpacked/$top"/*; do
    [ -d "$f" ] || grep -q -F "${f##*/}" "$work/unpacked/$top/LEIA-ME.txt" ||
        { echo "the ZIP holds ${f##*/}, which LEIA-ME.txt does not list"; status=1; }
done
if find "$work/unpacked" -name '*.a' | grep -q .; then
    echo "an import library is in the ZIP"
    status=1
fi
exit $status
