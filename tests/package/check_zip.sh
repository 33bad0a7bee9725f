#!/usr/bin/env bash
# The ZIP for Windows administrators as one gets it, in a Windows Firebird:
# unzipped, then LEIA-ME.txt followed step by step in a copy of each Windows
# tree host (the tree itself is never written), its isql.exe run under Wine
# as an installed one runs, with no FIREBIRD set (it finds its own folder)
# and embedded (the server over TCP does not work under Wine), so step 3, the
# service's restart, is each new isql.exe process:
#   1. ptbr_udf.dll into UDF\, ptbr_udr.dll into plugins\udr\; before it
#      the UDR edition's install script stops, and after it, before step 2,
#      the UDF edition's, each with the message LEIA-ME quotes, declaring
#      nothing;
#   2. the UdfAccess line LEIA-ME gives, written in the copy's firebird.conf
#      as it says (in place of an active UdfAccess line, or at the end);
#   4. the install script run with LEIA-ME's isql command, from the ZIP's
#      folder (sql\... is relative), on an existing database of each edition;
#   5. LEIA-ME's own queries, each answering what its comment says, and
#      sql\demo.sql on a test database, without an error.
#
#   tests/package/check_zip.sh <build-windows dir> <Windows host>...
set -euo pipefail
build=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts
work=$build/zip-test
rm -rf "$work" && mkdir -p "$work"
# What cross/wine-run.sh ran again, Wine having failed to run it, is said
# here, apart from the outputs compared.
trap '[ ! -s "$work/wine.notes" ] || cat "$work/wine.notes"' EXIT
zip=$(ls "$build"/package/ptbr_udf-*-windows-x64.zip)
echo "ZIP: $(basename "$zip")"
mkdir "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "$zip")
folder=$(find "$work/unzipped" -mindepth 1 -maxdepth 1 -type d)
leia_me=$folder/LEIA-ME.txt
[ -f "$leia_me" ] || { echo "FAILED: no LEIA-ME.txt in the ZIP"; exit 1; }

# What LEIA-ME asks for, taken from it: the UdfAccess line of step 2 and the
# queries of step 5 with the answers in their comments.
udf_access=$(grep -m1 -E '^ +UdfAccess = ' "$leia_me" | sed -E 's/^ +//; s/\r$//')
[ "$udf_access" = "UdfAccess = Restrict UDF" ] || { echo "FAILED: LEIA-ME's UdfAccess line: '$udf_access'"; exit 1; }
grep -E "^ +SELECT .* FROM rdb\\\$database; +-- " "$leia_me" | sed -E 's/\r$//' >"$work/queries.txt"
[ "$(wc -l <"$work/queries.txt")" -ge 6 ] || { echo "FAILED: LEIA-ME's queries:"; cat "$work/queries.txt"; exit 1; }

for host in "$@"; do
  eval "$("$scripts/firebird-host.sh" "$host")"
  [ "$fb_platform" = windows ] || continue
  dir=$work/$fb_name
  tree=$dir/Firebird_${fb_major}_0
  mkdir -p "$dir"
  cp -a "$fb_root/." "$tree/"
  win() { "$scripts/fb.sh" "$tree" path "$1"; }
  # The copy's own isql.exe, from the ZIP's folder, the environment clean;
  # what it prints with Unix line ends; a call that hangs fails.
  isql() {
    (cd "$folder" && env -i PATH="$PATH" HOME="${HOME:-/tmp}" LC_ALL=C PTBR_WINE_NOTES="$work/wine.notes" timeout 300 \
      "$here/../../cross/wine-run.sh" "$fb_wineprefix" "$tree/isql.exe" "$@" 2>&1 | tr -d '\r')
  }
  # fb.sh needs to know the host for its paths only.
  printf '%s\n' "$("$scripts/firebird-host.sh" "$host")" >"$tree/host.env"
  create() { # <database> <charset>
    printf "create database '%s' default character set %s;\n" "$(win "$1")" "$2" >"$1.sql"
    isql -q -i "$(win "$1.sql")" >"$1.create.out" || { cat "$1.create.out"; echo "FAILED: creating $1"; exit 1; }
  }
  # LEIA-ME's isql command, isql.exe -ch UTF8 -i sql\<script> <database> from
  # the ZIP's folder with ISC_USER=SYSDBA and ISC_PASSWORD set, here the user
  # given as -user and no password: with one the client goes
  # to the server, which does not answer under Wine (the call spins), while
  # embedded the user name alone is taken.
  leia_me_isql() { isql -ch UTF8 -user SYSDBA -i "$1" "$(win "$2")"; }

  printf "select tirar_acento('x') from rdb\$database;\n" >"$dir/one.sql"
  fails_as_said() { # <what> <output> <message LEIA-ME quotes>
    if ! grep -q -F "\"$3\"" "$leia_me" || ! grep -q -F "$3" "$2"; then
      cat "$2"; echo "FAILED: $fb_name, $1: not the message LEIA-ME quotes, \"$3\""; exit 1
    fi
  }
  # Before step 1 the UDR edition's script stops, and declares nothing.
  create "$dir/sem_dll.fdb" WIN1252
  leia_me_isql 'sql\install_udr_win1252.sql' "$dir/sem_dll.fdb" >"$dir/sem_dll.install.out" || true
  fails_as_said "the UDR edition before step 1" "$dir/sem_dll.install.out" "the engine cannot call"
  isql -ch UTF8 -i "$(win "$dir/one.sql")" "$(win "$dir/sem_dll.fdb")" >"$dir/sem_dll.out" || true
  grep -q 'Function unknown' "$dir/sem_dll.out" ||
    { cat "$dir/sem_dll.out"; echo "FAILED: $fb_name, the UDR script declared something without its DLL"; exit 1; }

  # 1. The DLLs into the folders of the same names.
  cp "$folder/UDF/ptbr_udf.dll" "$tree/UDF/"
  cp "$folder/plugins/udr/ptbr_udr.dll" "$tree/plugins/udr/"

  # Before step 2 the UDF edition's script stops too (the engine may not load
  # the DLL), and declares nothing.
  create "$dir/sem_udfaccess.fdb" WIN1252
  leia_me_isql 'sql\install_win1252.sql' "$dir/sem_udfaccess.fdb" >"$dir/sem_udfaccess.install.out" || true
  fails_as_said "the UDF edition before step 2" "$dir/sem_udfaccess.install.out" "the engine cannot call"
  isql -ch UTF8 -i "$(win "$dir/one.sql")" "$(win "$dir/sem_udfaccess.fdb")" >"$dir/sem_udfaccess.out" || true
  grep -q 'Function unknown' "$dir/sem_udfaccess.out" ||
    { cat "$dir/sem_udfaccess.out"; echo "FAILED: $fb_name, the UDF script declared something the engine may not load"; exit 1; }

  # 2. The UdfAccess line: in place of an active one, or at the end.
  conf=$tree/firebird.conf
  rm -f "$conf" && cp "$fb_root/firebird.conf" "$conf"
  if grep -q -E '^[[:space:]]*UdfAccess[[:space:]]*=' "$conf"; then
    line=$udf_access awk '/^[[:space:]]*UdfAccess[[:space:]]*=/ { print ENVIRON["line"]; next } { print }' \
      "$fb_root/firebird.conf" >"$conf"
  else
    printf '%s\r\n' "$udf_access" >>"$conf"
  fi

  # 4. and 5., each edition on a database of its own.
  for edition in udf udr; do
    db=$dir/banco_$edition.fdb
    script='sql\install_win1252.sql'
    [ "$edition" = udf ] || script='sql\install_udr_win1252.sql'
    create "$db" WIN1252
    leia_me_isql "$script" "$db" >"$db.install.out"
    if grep -q -E 'Statement failed|ptbr_udf: nothing was declared' "$db.install.out"; then
      cat "$db.install.out"; echo "FAILED: $fb_name, $script"; exit 1
    fi
    : >"$db.expected"
    n=0
    { echo "set list on;"
      while IFS= read -r q; do
        n=$((n + 1))
        expr=$(sed -E 's/^ +SELECT (.*) FROM rdb\$database;.*/\1/' <<<"$q")
        answer=$(sed -E 's/.*; +-- //' <<<"$q")
        # A number is the same number, however isql would print it.
        if [[ $answer =~ ^-?[0-9]+(\.[0-9]+)?$ ]]; then
          printf "select iif((%s) = %s, '%s', cast(%s as varchar(100))) as q%d from rdb\$database;\n" \
            "$expr" "$answer" "$answer" "$expr" "$n"
        else
          printf 'select cast(%s as varchar(100)) as q%d from rdb$database;\n' "$expr" "$n"
        fi
        printf 'Q%-31d%s\n' "$n" "$answer" >>"$db.expected"
      done <"$work/queries.txt"
    } >"$db.queries.sql"
    isql -ch UTF8 -i "$(win "$db.queries.sql")" "$(win "$db")" >"$db.queries.out" || true
    sed -E '/^$/d; s/ +$//' "$db.queries.out" >"$db.answers"
    if ! diff -u "$db.expected" "$db.answers"; then
      echo "FAILED: $fb_name, the $edition edition does not answer LEIA-ME's queries as it says"
      exit 1
    fi
    echo "$fb_name: the ZIP's $edition edition, installed as LEIA-ME.txt says, answers its $n queries"
  done
  # sql\demo.sql, with LEIA-ME's command, on a test database of the UDF edition.
  create "$dir/teste.fdb" WIN1252
  leia_me_isql 'sql\install_win1252.sql' "$dir/teste.fdb" >"$dir/teste.install.out"
  leia_me_isql 'sql\demo.sql' "$dir/teste.fdb" >"$dir/demo.out"
  if grep -q -E 'Statement failed|error' "$dir/demo.out" || ! grep -q 'CADASTRO\|SAO' "$dir/demo.out"; then
    cat "$dir/demo.out"; echo "FAILED: $fb_name, sql\\demo.sql"; exit 1
  fi
  echo "$fb_name: sql\\demo.sql runs ($(grep -c . "$dir/demo.out") lines)"
done
# Passed: the copies of the trees removed (a failed run keeps them for a look).
rm -rf "$work"
