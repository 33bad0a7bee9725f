#!/bin/sh
# A Windows DLL must export exactly the names the engine resolves, and import
# only from the DLLs a Firebird server has: the system's KERNEL32 and msvcrt,
# and for the UDF edition ib_util_malloc of Firebird's ib_util.dll. Anything
# more (libstdc++-6.dll, libgcc_s, libwinpthread-1.dll) would have to be
# shipped beside it.
#   check_dll.sh DLL "expected exports" "allowed DLL:function ..."
# where a function of * allows any function of that DLL. OBJDUMP names the
# cross objdump.
set -eu
dll=$1
expected_exports=$2
allowed=$3
dump=$("${OBJDUMP:-objdump}" -p "$dll")

# Each row of the table ends in the name: "\t[   0] str" up to binutils 2.43,
# "\t[   0] +base[   1] 0000 str" from 2.44 on, under a header line of its own.
exports=$(printf '%s\n' "$dump" | awk '
    /^\[Ordinal\/Name Pointer\] Table/ { table = 1; next }
    table && /^\t\[/ { print $NF; next }
    table && /^\t *Ordinal/ { next }
    table { exit }' | sort | tr '\n' ' ' | sed 's/ $//')
expected_exports=$(printf '%s\n' $expected_exports | sort | tr '\n' ' ' | sed 's/ $//')
status=0
if [ "$exports" != "$expected_exports" ]; then
    echo "exported: $exports"
    echo "expected: $expected_exports"
    status=1
fi

# Each imported function as DLL:function, the name last on its row
# ("\tf550\t    1  ib_util_malloc" up to binutils 2.43,
# "\t000102e8  <none>  0000  ib_util_malloc" from 2.44 on).
imports=$(printf '%s\n' "$dump" | awk '
    /^\tDLL Name: / { dll = $3; next }
    dll != "" && /^\t[0-9a-f]+[ \t]/ { print dll ":" $NF; next }
    /^$/ && dll != "" && seen { dll = "" }
    dll != "" { seen = 1 }')
[ -n "$imports" ] || { echo "no imports found in $dll"; exit 1; }
for import in $imports; do
    ok=0
    for rule in $allowed; do
        case "$rule" in
            *:\*) [ "${import%%:*}" = "${rule%%:*}" ] && ok=1 ;;
            *) [ "$import" = "$rule" ] && ok=1 ;;
        esac
    done
    if [ $ok -eq 0 ]; then
        echo "imports $import, which a Firebird server does not provide"
        status=1
    fi
done
echo "exports: $exports"
echo "imports from: $(printf '%s\n' $imports | cut -d: -f1 | sort -u | tr '\n' ' ')"
printf '%s\n' $imports | grep -v -e '^KERNEL32.dll:' -e '^msvcrt.dll:' | sed 's/^/  /' || true
exit $status
