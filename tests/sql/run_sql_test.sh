#!/usr/bin/env bash
# Runs one SQL regression script in the embedded engine of a private root, on a
# new database of the given charset with the given declarations installed,
# and compares everything isql prints, errors included, with the expected
# output. A line "-- new attachment" in a script ends one isql run and starts
# another on the same database (a script that stops at its first error ends
# its attachment); "-- new attachment as NAME" attaches as user NAME (the
# embedded engine takes the name as given; "... as NAME role ROLE" with that
# role too), "-- new attachment in locale NAME" hosts the next isql in that
# locale (PTBR_SQL_LOCALE), "-- sweep" has gfix sweep the database before the
# next attachment ("-- read only" and "-- read write" set its mode), and on Firebird 2.5 a line "-- Firebird 3 and later: ..."
# ends the script.
#
#   run_sql_test.sh <root> <build-dir> <db-charset> <declarations> <name> [<expected>]
#
# With PTBR_SQL_MADE_BY=<older root> the database file is made by that root's
# engine (CREATE DATABASE alone) and used by this one from its install on: a
# file of the older on-disk structure that the newer engine opens as it is.
#
# <declarations> names the install script: iso8859_1 or win1252 for the UDF
# edition, udr_iso8859_1, udr_win1252 or udr_iso8859_1_32765 for the UDR
# edition. <expected> defaults to <name>; where an edition's output differs on
# purpose, <expected>.udr.out holds the UDR edition's (and .fb<major>.out a
# host's, .fb<major>.udr.out both).
set -euo pipefail
root=$1 build=$2 charset=$3 declarations=$4 name=$5 expected=${6:-$5}
here=$(cd "$(dirname "$0")" && pwd)
eval "$(cat "$root/host.env")"
made_by=${PTBR_SQL_MADE_BY:-}
work=$build/sqltests/$fb_name/$expected${PTBR_SQL_RELEASE:+.$PTBR_SQL_RELEASE}.$charset.$declarations
if [ -n "$made_by" ]; then
  made_by_name=$(eval "$(cat "$made_by/host.env")"; echo "$fb_name")
  work=$build/sqltests/$made_by_name-to-$fb_name/$expected.$charset.$declarations
fi
rm -rf "$work" && mkdir -p "$work/lock"
# Its engines' lock table of its own: one killed in a test (CTest ends a
# test that outlives its time limit, and test.sh then runs it again) leaves
# no lock held for the others, nor for its second run.
export PTBR_FB_LOCK_DIR=$work/lock

edition=udf
case "$declarations" in udr_*) edition=udr ;; esac
# A host whose engine does not run the UDF edition (probe_udf_edition.sh
# found out) skips its tests, saying why: exit status 77 is CTest's skip.
if [ "$edition" = udf ] && [ "$name" != udf_probe ]; then
  [ -f "$root/udf-edition" ] || { echo "FAILED: no udf-edition in $root (probe_udf_edition.sh)"; exit 1; }
  if grep -q '^skipped: ' "$root/udf-edition"; then
    echo "$fb_name, the UDF edition $(cat "$root/udf-edition")"
    exit 77
  fi
fi
# Where one host's engine differs on purpose (its own refusal, not a
# formatting), <expected>.fb<major>.out holds that host's output.
# A Windows host's own, on purpose too, is <expected>.windows.out (or
# .windows.<edition>.out), before the others.
candidates=("$expected.fb$fb_major.$edition" "$expected.$edition" "$expected.fb$fb_major")
[ "$fb_platform" != windows ] || candidates=("$expected.windows.$edition" "$expected.windows" "${candidates[@]}")
for candidate in "${candidates[@]}"; do
  if [ -f "$here/$candidate.out" ]; then expected=$candidate; break; fi
done

# A script names the generated scripts' directory as @SQL_DIR@, its own
# edition's install scripts as @INSTALL@<charset>.sql, this directory (the
# fixtures scripts share) as @TEST_DIR@, its database as @DATABASE@, and
# its declarations' name (iso8859_1, udr_iso8859_1, ...) as @DECLARATIONS@,
# and the earlier release a test starts from (PTBR_SQL_RELEASE: the folder
# of tests/data that keeps its scripts) as @RELEASE@.
install_prefix=$build/sql/install_
[ "$edition" = udf ] || install_prefix=$build/sql/install_udr_
# Paths in the scripts are written as the host's engine takes them
# (scripts/fb.sh path: Z:\... on a Windows host), and go into the scripts as
# plain text.
at() { "$here/../../scripts/fb.sh" "$root" path "$1"; }
sql_dir=$(at "$build/sql") install_prefix=$(at "$install_prefix") test_dir=$(at "$here")
database=$(at "$work/test.fdb")
sql_dir=$sql_dir install_prefix=$install_prefix test_dir=$test_dir database=$database declarations=$declarations awk '
  { gsub(/@SQL_DIR@/, "\001"); gsub(/@INSTALL@/, "\002"); gsub(/@TEST_DIR@/, "\003")
    gsub(/@DATABASE@/, "\004"); gsub(/@DECLARATIONS@/, ENVIRON["declarations"])
    gsub(/@RELEASE@/, ENVIRON["PTBR_SQL_RELEASE"])
    out = ""
    for (i = 1; i <= length($0); i++) {
      c = substr($0, i, 1)
      if (c == "\001") c = ENVIRON["sql_dir"]
      else if (c == "\002") c = ENVIRON["install_prefix"]
      else if (c == "\003") c = ENVIRON["test_dir"]
      else if (c == "\004") c = ENVIRON["database"]
      out = out c
    }
    print out }' "$here/$name.sql" |
  awk -v dir="$work" -v major="$fb_major" '
    BEGIN { part = 1; file = dir "/part.1.sql" }
    /^-- Firebird 3 and later:/ && major < 3 { exit }
    /^-- new attachment( as [A-Z_]+( role [A-Z_$]+)?| in locale [A-Za-z_]+\.[A-Z0-9-]+)?$/ || /^-- (sweep|read only|read write)$/ {
      close(file); part++; file = dir "/part." part ".sql"
      if (NF >= 5 && $4 == "as") print $5 > (dir "/part." part ".user")
      if (NF == 7 && $6 == "role") print $7 > (dir "/part." part ".role")
      if (NF == 6) print $6 > (dir "/part." part ".locale")
      if ($2 == "sweep") print "" > (dir "/part." part ".sweep")
      if ($2 == "read") print "-mode read_" $3 > (dir "/part." part ".mode")
      next }
    { print > file }'

# isql upper-cases its switches (and 6.0's isql its commands) in the locale it
# runs under: in a Turkish one -i and "input" become something else, while -I
# and INPUT are the same everywhere.
#
# The engine that answers must be the host's own: a wrong root or library
# would otherwise pass unseen.
printf "CREATE DATABASE '%s';\nSET LIST ON;\nSELECT rdb\$get_context('SYSTEM', 'ENGINE_VERSION') AS engine FROM rdb\$database;\n" \
  "$(at "$work/version.fdb")" >"$work/version.sql"
# (Under Wine, a program that Wine failed to run is run again by
# cross/wine-run.sh, which notes it in wine.notes: printed with the test's
# output, apart from what is compared.)
export PTBR_WINE_NOTES=$work/wine.notes
trap '[ ! -s "$PTBR_WINE_NOTES" ] || cat "$PTBR_WINE_NOTES"' EXIT
"$here/../../scripts/isql.sh" "$root" -I "$work/version.sql" >"$work/version.out" 2>&1 || true
grep -q -E "^ENGINE +$fb_version\$" "$work/version.out" ||
  { echo "FAILED: not the engine of $fb_name:"; cat "$work/version.out"; exit 1; }

# A script with the line "-- in dialect 1" runs, database and attachments, in
# SQL dialect 1.
dialect=""
! grep -q '^-- in dialect 1$' "$here/$name.sql" || dialect="SET SQL DIALECT 1;"
: >"$work/actual.out"
parts=$(ls "$work" | grep -c -E '^part\.[0-9]+\.sql$')
for ((n = 1; n <= parts; n++)); do
  part=$work/part.$n.sql
  if [ "$n" = 1 ]; then
    # The database and its declarations, in an isql run of their own: the
    # install says in one line what it declared, which is this step's
    # answer, not the test's.
    # Declarations of another single-byte charset than the database's, or
    # UTF8 ones on a NONE database (as an earlier release's UTF8 migration
    # left some), are this test's choice, said as a DBA says it
    # (texts_charset.sql).
    texts=$(echo "$declarations" | sed -E 's/^udr_//; s/_[0-9]{3,}$//' | tr a-z A-Z)
    on_purpose=""
    [ "$texts" = "$charset" ] || { [ "$texts" = UTF8 ] && [ "$charset" != NONE ]; } || [ "$charset" = UTF8 ] ||
      on_purpose="SELECT RDB\$SET_CONTEXT('USER_SESSION', 'PTBR_UDF_TEXTS', '$texts') FROM RDB\$DATABASE;"
    create=$(printf "%sCREATE DATABASE '%s' DEFAULT CHARACTER SET %s;" "$dialect" "$(at "$work/test.fdb")" "$charset")
    if [ -n "$made_by" ]; then
      printf "%sCREATE DATABASE '%s' DEFAULT CHARACTER SET %s;\n" "$dialect" \
        "$("$here/../../scripts/fb.sh" "$made_by" path "$work/test.fdb")" "$charset" >"$work/create.sql"
      "$here/../../scripts/isql.sh" "$made_by" -I "$work/create.sql" >"$work/create.out" 2>&1 || true
      [ -f "$work/test.fdb" ] && [ ! -s "$work/create.out" ] ||
        { cat "$work/create.out"; echo "FAILED: the database made on $made_by_name"; exit 1; }
      create=$(printf "%sCONNECT '%s'%s;" "$dialect" "$(at "$work/test.fdb")" "${fb_user:+ USER '$fb_user'}")
    fi
    printf "%s\n%s\nINPUT '%s';\n" "$create" "$on_purpose" "$(at "$build/sql/install_$declarations.sql")" >"$work/install.sql"
    PTBR_SQL_LOCALE=${PTBR_SQL_LOCALE:-} "$here/../../scripts/isql.sh" "$root" -ch UTF8 -I "$work/install.sql" \
      >"$work/install.out" 2>&1 || true
    grep -q 'ptbr_udf: declared the ' "$work/install.out" ||
      { cat "$work/install.out"; echo "FAILED: install_$declarations.sql"; exit 1; }
    printf "%sCONNECT '%s'%s;\n" "$dialect" "$(at "$work/test.fdb")" "${fb_user:+ USER '$fb_user'}" >"$work/run.$n.sql"
  else
    # Firebird 2.5 embedded checks a password for a user named (firebird-host.sh's user).
    user=$fb_user
    [ ! -f "$work/part.$n.user" ] || user=$(cat "$work/part.$n.user")
    role=""
    [ ! -f "$work/part.$n.role" ] || role=" ROLE '$(cat "$work/part.$n.role")'"
    printf "%sCONNECT '%s'%s%s;\n" "$dialect" "$(at "$work/test.fdb")" "${user:+ USER '$user'}" "$role" >"$work/run.$n.sql"
  fi
  # Before this part, gfix sweeps the database, with no attachment open.
  if [ -f "$work/part.$n.sweep" ]; then
    "$here/../../scripts/fb.sh" "$root" gfix -sweep "$work/test.fdb" >>"$work/actual.out" 2>&1 ||
      { cat "$work/actual.out"; echo "FAILED: gfix -sweep before $part"; exit 1; }
  fi
  # Or sets it read-only (or back), as gfix -mode does.
  if [ -f "$work/part.$n.mode" ]; then
    read -r -a mode <"$work/part.$n.mode"
    "$here/../../scripts/fb.sh" "$root" gfix "${mode[@]}" "$work/test.fdb" >>"$work/actual.out" 2>&1 ||
      { cat "$work/actual.out"; echo "FAILED: gfix ${mode[*]} before $part"; exit 1; }
  fi
  printf "INPUT '%s';\n" "$(at "$part")" >>"$work/run.$n.sql"
  # With a clean environment and the host's locale (or PTBR_SQL_LOCALE), so
  # nothing of the caller's leaks in: the module's toupper follows the hosting
  # process.
  locale=${PTBR_SQL_LOCALE:-}
  [ ! -f "$work/part.$n.locale" ] || locale=$(cat "$work/part.$n.locale")
  rc=0
  PTBR_SQL_LOCALE=$locale "$here/../../scripts/isql.sh" "$root" -ch UTF8 -I "$work/run.$n.sql" >>"$work/actual.out" 2>&1 || rc=$?
  # A script that stops at an error exits 1; a signal means the engine, which
  # runs inside isql, crashed. Under Wine a crash is an exception's code
  # (its low byte: 5 for an access violation), or Wine's own status.
  if [ "$rc" -ge 128 ] || { [ "$fb_platform" = windows ] && [ "$rc" -gt 1 ]; }; then
    cat "$work/actual.out"
    echo "FAILED: isql (and the engine in it) died (status $rc, a signal if above 128) in $part"
    exit 1
  fi
done
# Paths tie an output to one checkout, the line numbers isql reports move
# whenever a script is edited, and blob ids are the engine's own business; the
# engine names a legacy UDF in an error's context ("-UDF: STR") and a UDR not,
# while the error itself is the same; host_neutral.sed has the rest.
# A Windows engine writes a path as it was given, or upper-cased, and its
# isql prints some numbers in a form of its own (windows_neutral.sed).
# The paths are quoted for sed: a folder's name may hold '|', '&' or '.'.
quote() { printf '%s' "$1" | sed -e 's/[][\\.*^$|+?(){}]/\\&/g'; }
windows_paths=()
if [ "$fb_platform" = windows ]; then
  windows_paths=(-e "s|$(quote "$(at "$work")\\")||Ig" -e "s|$(quote "$(at "$build/sql")\\")||Ig" -f "$here/windows_neutral.sed")
fi
# This release's number, in what the scripts say and store, is written as
# <this release>: a release changes no expected output (an earlier one's
# stays as it is).
release=$(sed -n -E 's/^project\(ptbr_udf VERSION ([0-9.]+) .*/\1/p' "$here/../../CMakeLists.txt")
sed -i -E -e "s|$(quote "$work/")||g" -e "s|$(quote "$build/sql/")||g" "${windows_paths[@]}" -e '/^(After|At) line [0-9]+ in file /d' \
  -e "s/ptbr_udf $(quote "$release")([ :;)]|$)/ptbr_udf <this release>\1/g" \
  -e 's/^([A-Z_]+ +)[0-9a-f]+:[0-9a-f]+$/\1<blob>/' -e '/^-UDF: [A-Z_]+$/d' \
  -f "$here/host_neutral.sed" "$work/actual.out"

if ! diff -u "$here/$expected.out" "$work/actual.out"; then
  echo "FAILED: $name on a $charset database with $declarations declarations"
  echo "(actual output: $work/actual.out)"
  exit 1
fi
# Passed: its databases removed (a failed test keeps them for a look).
find "$work" -type f \( -name '*.fdb*' -o -name '*.fbk' \) -delete
