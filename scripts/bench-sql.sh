#!/usr/bin/env bash
# SQL benchmark in the embedded engine of every host (Debian's Firebird 3.0,
# then each of PTBR_FIREBIRD_HOSTS, then each Windows one of
# PTBR_FIREBIRD_WINDOWS_HOSTS, under Wine), both editions side by side: each function
# over a table of 1 000 000 rows through the UDF edition and the UDR edition,
# beside a pass-through UDR of the same declaration (the engine's floor for a
# call) and the built-in SQL a user would write instead. Prints one table, a
# column pair per host: the net microseconds per row over a plain scan, and
# for each UDR routine its net cost as a ratio of the floor's. Then the
# targets: tirar_acento through the UDR against the UDF and the pure-SQL fold.
# Every query runs in each of several rounds, hosts and queries taking turns;
# the best round counts.
#
#   scripts/bench-sql.sh [--rows N] [--rounds N] [--lengths "40 255 ..."]
#
# --lengths adds the cost-by-length curve: tirar_acento and the floor declared
# with texts of each length. --only REGEX runs the queries whose label matches
# it (with the scans and floors they are net of). The rollback's way on a
# database whose objects use the functions (rollback_to_udf after
# migrate_to_udr, at the default and the short declaration: PSQL functions
# over the UDF edition) is measured beside the plain UDF and a PSQL
# pass-through of the same declaration.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { echo "usage: $0 [--rows N] [--rounds N] [--lengths \"L1 L2 ...\"] [--only REGEX]" >&2; exit 2; }
rows=1000000 rounds=3 lengths="" only=""
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case "$1" in
    --rows) rows=$2 ;; --rounds) rounds=$2 ;; --lengths) lengths=$2 ;; --only) only=$2 ;; *) usage ;;
  esac
  shift 2
done
for n in "$rows" "$rounds" $lengths; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "$0: '$n' is not a positive whole number" >&2; usage; }
done
scripts/build.sh >/dev/null
udr_length=$(awk -F= '/^PTBR_UDR_TEXT_LENGTH:/ {print $2}' build/CMakeCache.txt)
mapfile -t hosts < <(scripts/firebird-host.sh --hosts)
# The Windows hosts (PTBR_FIREBIRD_WINDOWS_HOSTS) load the Windows build's
# DLLs, under Wine: build-windows/, which scripts/test-windows.sh configures.
mapfile -t windows_hosts < <(scripts/firebird-host.sh --windows-hosts)
if [ "${#windows_hosts[@]}" -gt 0 ]; then
  [ -f build-windows/CMakeCache.txt ] || { echo "$0: no build-windows/ (scripts/test-windows.sh makes it)" >&2; exit 1; }
  cmake --build build-windows -j"$(nproc)" --target ptbr_udf ptbr_udr ptbr_udr_floor >/dev/null
fi
names_of_hosts=()
declare -A build_of
for host in "${hosts[@]}" "${windows_hosts[@]}"; do
  name=$(scripts/firebird-host.sh "$host" name)
  names_of_hosts+=("$name")
  root=build/fbroot/bench-$name
  b=build floor=build/udr-floor/libptbr_udr_floor.so
  if [ "$(scripts/firebird-host.sh "$host" platform)" = windows ]; then
    b=build-windows floor=build-windows/udr-floor/ptbr_udr_floor.dll
  fi
  build_of[$name]=$b
  scripts/private-root.sh "$root" "$b/udf" "$host" "$b/udr" >/dev/null
  cp "$floor" "$root/plugins/udr/"
done
work=$PWD/build/bench-sql
rm -rf "$work" && mkdir -p "$work"
# A path inside SQL, as the host's engine takes it (Z:\... under Wine).
at() { scripts/fb.sh "build/fbroot/bench-$1" path "$2"; }

# The floor's declarations, at the length of the UDR edition's texts, and the
# curve's.
floor() {
  local suffix=$1 length=$2 t="VARCHAR($2) CHARACTER SET ISO8859_1"
  cat <<SQL
create function eco$suffix (texto $t) returns $t external name 'ptbr_udr_floor!eco_texto' engine udr;
create function tirar_acento$suffix (texto $t) returns $t external name 'ptbr_udr!tirar_acento' engine udr;
SQL
}
# The declarations of each database, for the scripts of one build (@SQL@).
{
  echo "input '@SQL@/install_udr_iso8859_1.sql';"
  t="VARCHAR($udr_length) CHARACTER SET ISO8859_1"
  cat <<SQL
create function eco_texto (texto $t) returns $t external name 'ptbr_udr_floor!eco_texto' engine udr;
create function eco_mid (texto $t, inicio integer, fim integer) returns $t external name 'ptbr_udr_floor!eco_mid' engine udr;
create function eco_numero (numero double precision) returns double precision external name 'ptbr_udr_floor!eco_numero' engine udr;
create function eco_fator (numero double precision, fator integer) returns double precision external name 'ptbr_udr_floor!eco_fator' engine udr;
SQL
  for l in $lengths; do floor "_$l" "$l"; done
  echo "commit;"
} >"$work/udr.sql"
echo "input '@SQL@/install_iso8859_1.sql';" >"$work/udf.sql"
# The UDR edition's UTF8 declarations, on a UTF8 database.
utf8_length=$(awk -F= '/^PTBR_UDR_UTF8_TEXT_LENGTH:/ {print $2}' build/CMakeCache.txt)
{
  echo "input '@SQL@/install_udr_utf8.sql';"
  t="VARCHAR($utf8_length) CHARACTER SET UTF8"
  cat <<SQL
create function eco_texto (texto $t) returns $t external name 'ptbr_udr_floor!eco_texto' engine udr;
create function eco_mid (texto $t, inicio integer, fim integer) returns $t external name 'ptbr_udr_floor!eco_mid' engine udr;
commit;
SQL
} >"$work/utf8.sql"

# The rollback's PSQL functions over the UDF edition: a database that a view
# uses every function of, moved to the UDR edition at a declared length and
# back, with a PSQL pass-through of that length beside them.
for length in 32765 "$udr_length"; do
  migrate=migrate_to_udr_iso8859_1.sql
  [ "$length" = 32765 ] || migrate=migrate_to_udr_iso8859_1_$length.sql
  t="VARCHAR($length) CHARACTER SET ISO8859_1"
  cat >"$work/psql$length.sql" <<SQL
input '@SQL@/install_iso8859_1.sql';
create view uses_every_function as
  select cast(str('a') as varchar(1)) a, cast(tirar_acento('a') as varchar(1)) b,
         cast(trim_all('a') as varchar(1)) c, cast(mid('a', 1, 1) as varchar(1)) d,
         cast(lower_case('a') as varchar(1)) e, val(1) f, formatar_valor(1, 100) g
    from rdb\$database;
commit;
input '@SQL@/$migrate';
input '@SQL@/rollback_to_udf_iso8859_1.sql';
set term ^;
create function eco_psql (texto $t) returns $t as begin return texto; end^
set term ;^
commit;
SQL
done

r24="nome"
for pair in á:a é:e í:i ó:o ú:u â:a ê:e ô:o ã:a õ:o à:a ç:c Á:A É:E Í:I Ó:O Ú:U Â:A Ê:E Ô:O Ã:A Õ:O À:A Ç:C; do
  r24="replace($r24, '${pair%%:*}', '${pair##*:}')"
done

# label | database | the scan it is net of | floor label | expression
queries=(
  "scan|udf||-|sum(char_length(nome))"
  "scan numbers|udf||-|sum(id)"
  "scan (udr db)|udr||-|sum(char_length(nome))"
  "scan numbers (udr db)|udr||-|sum(id)"
  "floor text|udr|scan (udr db)|-|sum(char_length(eco_texto(nome)))"
  "floor mid|udr|scan (udr db)|-|sum(char_length(eco_mid(nome, 2, 10)))"
  "floor number|udr|scan numbers (udr db)|-|sum(eco_numero(valor))"
  "floor factor|udr|scan numbers (udr db)|-|sum(eco_fator(valor, 100))"
  "str udf|udf|scan|-|sum(char_length(str(nome)))"
  "str udr|udr|scan (udr db)|floor text|sum(char_length(str(nome)))"
  "tirar_acento udf|udf|scan|-|sum(char_length(tirar_acento(nome)))"
  "tirar_acento udr|udr|scan (udr db)|floor text|sum(char_length(tirar_acento(nome)))"
  "upper+24 replace|udf|scan|-|sum(char_length(upper($r24)))"
  "trim_all udf|udf|scan|-|sum(char_length(trim_all(nome)))"
  "trim_all udr|udr|scan (udr db)|floor text|sum(char_length(trim_all(nome)))"
  "trim|udf|scan|-|sum(char_length(trim(nome)))"
  "mid udf|udf|scan|-|sum(char_length(mid(nome, 2, 10)))"
  "mid udr|udr|scan (udr db)|floor mid|sum(char_length(mid(nome, 2, 10)))"
  "substring|udf|scan|-|sum(char_length(substring(nome from 2 for 9)))"
  "lower_case udf|udf|scan|-|sum(char_length(lower_case(nome)))"
  "lower_case udr|udr|scan (udr db)|floor text|sum(char_length(lower_case(nome)))"
  "lower|udf|scan|-|sum(char_length(lower(nome)))"
  "val udf|udf|scan numbers|-|sum(val(valor))"
  "val udr|udr|scan numbers (udr db)|floor number|sum(val(valor))"
  "plain number|udf|scan numbers|-|sum(valor)"
  "formatar_valor udf|udf|scan numbers|-|sum(formatar_valor(valor, 100))"
  "formatar_valor udr|udr|scan numbers (udr db)|floor factor|sum(formatar_valor(valor, 100))"
  "trunc(x, 2)|udf|scan numbers|-|sum(trunc(valor, 2))"
)
queries+=(
  "scan (utf8 db)|utf8||-|sum(char_length(nome))"
  "floor text utf8|utf8|scan (utf8 db)|-|sum(char_length(eco_texto(nome)))"
  "floor mid utf8|utf8|scan (utf8 db)|-|sum(char_length(eco_mid(nome, 2, 10)))"
  "str udr utf8|utf8|scan (utf8 db)|floor text utf8|sum(char_length(str(nome)))"
  "tirar_acento udr utf8|utf8|scan (utf8 db)|floor text utf8|sum(char_length(tirar_acento(nome)))"
  "trim_all udr utf8|utf8|scan (utf8 db)|floor text utf8|sum(char_length(trim_all(nome)))"
  "mid udr utf8|utf8|scan (utf8 db)|floor mid utf8|sum(char_length(mid(nome, 2, 10)))"
  "lower_case udr utf8|utf8|scan (utf8 db)|floor text utf8|sum(char_length(lower_case(nome)))"
)
for length in 32765 "$udr_length"; do
  queries+=(
    "scan (psql$length db)|psql$length||-|sum(char_length(nome))"
    "psql floor @$length|psql$length|scan (psql$length db)|-|sum(char_length(eco_psql(nome)))"
    "tirar_acento udf in $length|psql$length|scan (psql$length db)|-|sum(char_length(ptbr_udf_tirar_acento(nome)))"
    "tirar_acento rollback @$length|psql$length|scan (psql$length db)|-|sum(char_length(tirar_acento(nome)))"
  )
done
for l in $lengths; do
  queries+=("floor @$l|udr|scan (udr db)|-|sum(char_length(eco_$l(nome)))")
  queries+=("tirar_acento udr @$l|udr|scan (udr db)|floor @$l|sum(char_length(tirar_acento_$l(nome)))")
done

# --only: the queries it names, and the scans and floors they are net of.
if [ -n "$only" ]; then
  wanted=()
  for q in "${queries[@]}"; do
    IFS='|' read -r label _ base floor _ <<<"$q"
    if [[ "$label" =~ $only ]]; then wanted+=("$label" "$base" "$floor"); fi
  done
  kept=()
  for q in "${queries[@]}"; do
    label=${q%%|*}
    for w in "${wanted[@]}"; do [ "$w" != "$label" ] || { kept+=("$q"); break; }; done
  done
  queries=("${kept[@]}")
fi
dbs=$(for q in "${queries[@]}"; do IFS='|' read -r _ db _ <<<"$q"; echo "$db"; done | sort -u)

for name in "${names_of_hosts[@]}"; do
  for db in $dbs; do
    echo "$name: creating $rows rows ($db)..."
    charset=ISO8859_1
    [ "$db" != utf8 ] || charset=UTF8
    sql_dir=$(at "$name" "$PWD/${build_of[$name]}/sql") declarations=$(<"$work/$db.sql")
    printf '%s\n' "${declarations//@SQL@/"$sql_dir"}" >"$work/$db.$name.sql"
    cat >"$work/create.$name.$db.sql" <<SQL
create database '$(at "$name" "$work/$name.$db.fdb")' page_size 8192 default character set $charset;
input '$(at "$name" "$work/$db.$name.sql")';
create table pessoa (id integer not null, nome varchar(40), valor double precision);
commit;
set term ^;
execute block as
  declare i integer = 0;
begin
  while (i < $rows) do
  begin
    insert into pessoa values (:i,
      decode(mod(:i, 8), 0, 'São Paulo', 1, '  João   da Silva ', 2, 'Conceição Gonçalves',
             3, 'AÇÃO E REAÇÃO', 4, 'Maria  Antônia  Araújo', 5, 'Belém do Pará',
             6, '   José   ', 'Praça da Sé, 1500'),
      :i * 0.0137);
    i = i + 1;
  end
end^
set term ;^
commit;
SQL
    # isql's status says little: what it printed decides, and is shown on failure.
    out=$work/create.$name.$db.out
    if ! scripts/isql.sh "build/fbroot/bench-$name" -ch UTF8 -i "$work/create.$name.$db.sql" >"$out" 2>&1 ||
       grep -q -E 'Statement failed|Unable to complete' "$out"; then
      echo "FAILED: creating the table on $name:"; cat "$out"; exit 1
    fi
  done
done

declare -A best
for ((round = 1; round <= rounds; round++)); do
  for name in "${names_of_hosts[@]}"; do
    for k in "${!queries[@]}"; do
      IFS='|' read -r label db _ _ expr <<<"${queries[$k]}"
      printf 'set stats on;\nselect %s from pessoa;\n' "$expr" >"$work/q.sql"
      out=$(scripts/isql.sh "build/fbroot/bench-$name" -ch UTF8 "$work/$name.$db.fdb" -i "$work/q.sql" 2>&1) || true
      if ! grep -q 'Elapsed time' <<<"$out" || grep -q 'Statement failed' <<<"$out"; then
        echo "FAILED: $label on $name:"; echo "$out"; exit 1
      fi
      t=$(awk -F'= ' '/Elapsed time/ {print $2+0}' <<<"$out")
      key="$name|$label"
      if [ -z "${best[$key]:-}" ] || awk "BEGIN{exit !($t < ${best[$key]})}"; then best[$key]=$t; fi
    done
  done
done

echo "rows: $rows, rounds: $rounds (best of each), UDR texts VARCHAR($udr_length) ISO8859_1" \
     "and VARCHAR($utf8_length) UTF8 (a UTF8 database), nproc: $(nproc)"
list=$(for name in "${names_of_hosts[@]}"; do
  for k in "${!queries[@]}"; do
    IFS='|' read -r label db base floor _ <<<"${queries[$k]}"
    printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$label" "$base" "$floor" "${best[$name|$label]}"
  done
done)
awk -v rows="$rows" -v hosts="${names_of_hosts[*]}" -v list="$list" '
BEGIN {
  nh = split(hosts, host, " ")
  n = split(list, lines, "\n")
  for (i = 1; i <= n; i++) {
    split(lines[i], f, "\t")
    if (f[1] == host[1]) { nq++; query[nq] = f[2]; base[f[2]] = f[3]; floor[f[2]] = f[4] }
    t[f[1], f[2]] = f[5]
  }
  for (h = 1; h <= nh; h++) for (q = 1; q <= nq; q++) {
    label = query[q]
    net[host[h], label] = base[label] == "" ? 0 : (t[host[h], label] - t[host[h], base[label]]) * 1e6 / rows
  }
  printf "%-22s", "query"
  for (h = 1; h <= nh; h++) printf " %15s %8s", host[h] " us/row", "x floor"
  printf "\n"
  for (q = 1; q <= nq; q++) {
    label = query[q]
    if (base[label] == "") continue
    printf "%-22s", label
    for (h = 1; h <= nh; h++) {
      ratio = ""
      if (floor[label] != "-" && net[host[h], floor[label]] > 0)
        ratio = sprintf("%.2f", net[host[h], label] / net[host[h], floor[label]])
      printf " %15.3f %8s", net[host[h], label], ratio
    }
    printf "\n"
  }
  printf "\ntargets\n"
  for (h = 1; h <= nh; h++) {
    worst = 0
    for (q = 1; q <= nq; q++) {
      label = query[q]
      if (floor[label] == "-" || label ~ /@/ || !((host[h], floor[label]) in t)) continue
      r = net[host[h], label] / net[host[h], floor[label]]
      if (r > worst) { worst = r; which = label }
    }
    if (worst > 0)
      printf "%s: the highest UDR net cost over its floor is %.2f x (%s)\n", host[h], worst, which
  }
  for (h = 1; h <= nh; h++) for (q = 1; q <= nq; q++) {
    label = query[q]
    if (label !~ /^tirar_acento rollback @/) continue
    len = substr(label, 24)
    u = net[host[h], "tirar_acento udf in " len]
    p = net[host[h], "psql floor @" len]
    printf "%s: the rollback'"'"'s tirar_acento at %s costs %.2f x the plain UDF, a PSQL pass-through of that declaration %.2f x\n",
      host[h], len, net[host[h], label] / u, p / u
  }
  if (!((host[1], "tirar_acento udr") in t)) exit
  for (h = 1; h <= nh; h++) {
    u = net[host[h], "tirar_acento udr"]
    printf "%s: tirar_acento udr is %.1f x faster than the udf and %.1f x faster than upper+24 replace\n",
      host[h], net[host[h], "tirar_acento udf"] / u, net[host[h], "upper+24 replace"] / u
  }
}'
