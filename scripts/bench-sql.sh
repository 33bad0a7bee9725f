#!/usr/bin/env bash
# SQL benchmark in the embedded engine of every host (Debian's Firebird 3.0,
# then each of PTBR_FIREBIRD_HOSTS): each function over a table of 1 000 000
# rows beside str (the engine's floor for a text UDF) and the built-in SQL a
# user would write instead. Prints one table, a column pair per host: the net
# microseconds per row over a plain scan, and each net cost as a ratio of
# str's on the same host. Every query runs in each of several rounds, the
# hosts taking turns; the best round counts.
#
#   scripts/bench-sql.sh [rows] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
rows=${1:-1000000}
rounds=${2:-3}
for n in "$rows" "$rounds"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] ||
    { echo "$0: '$n' is not a positive whole number; usage: $0 [rows] [rounds]" >&2; exit 2; }
done
scripts/build.sh >/dev/null
mapfile -t hosts < <(scripts/firebird-host.sh --hosts)
names_of_hosts=()
for host in "${hosts[@]}"; do
  name=$(scripts/firebird-host.sh "$host" name)
  names_of_hosts+=("$name")
  scripts/private-root.sh "build/fbroot/$name" build/udf "$host" >/dev/null
done
work=$PWD/build/bench-sql
rm -rf "$work" && mkdir -p "$work"

cat >"$work/create.sql" <<SQL
create database '@DB@' page_size 8192 default character set ISO8859_1;
input '$PWD/build/sql/install_iso8859_1.sql';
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
for name in "${names_of_hosts[@]}"; do
  echo "$name: creating $rows rows..."
  sed "s|@DB@|$work/$name.fdb|" "$work/create.sql" >"$work/create.$name.sql"
  # isql's status says little: what it printed decides, and is shown on failure.
  if ! scripts/isql.sh "build/fbroot/$name" -ch UTF8 -i "$work/create.$name.sql" >"$work/create.$name.out" 2>&1 ||
     grep -q -E 'Statement failed|Unable to complete' "$work/create.$name.out"; then
    echo "FAILED: creating the table on $name:"; cat "$work/create.$name.out"; exit 1
  fi
done

r24="nome"
for pair in á:a é:e í:i ó:o ú:u â:a ê:e ô:o ã:a õ:o à:a ç:c Á:A É:E Í:I Ó:O Ú:U Â:A Ê:E Ô:O Ã:A Õ:O À:A Ç:C; do
  r24="replace($r24, '${pair%%:*}', '${pair##*:}')"
done

names=(scan str tirar_acento "upper+24 replace" trim_all trim mid substring lower_case lower
       "scan numbers" val "plain number" formatar_valor "trunc(x, 2)")
queries=(
  "sum(char_length(nome))"
  "sum(char_length(str(nome)))"
  "sum(char_length(tirar_acento(nome)))"
  "sum(char_length(upper($r24)))"
  "sum(char_length(trim_all(nome)))"
  "sum(char_length(trim(nome)))"
  "sum(char_length(mid(nome, 2, 10)))"
  "sum(char_length(substring(nome from 2 for 9)))"
  "sum(char_length(lower_case(nome)))"
  "sum(char_length(lower(nome)))"
  "sum(id)"
  "sum(val(valor))"
  "sum(valor)"
  "sum(formatar_valor(valor, 100))"
  "sum(trunc(valor, 2))"
)

declare -A best
for ((round = 1; round <= rounds; round++)); do
  for name in "${names_of_hosts[@]}"; do
    for k in "${!queries[@]}"; do
      printf 'set stats on;\nselect %s from pessoa;\n' "${queries[$k]}" >"$work/q.sql"
      out=$(scripts/isql.sh "build/fbroot/$name" -ch UTF8 "$work/$name.fdb" -i "$work/q.sql" 2>&1) || true
      if ! grep -q 'Elapsed time' <<<"$out" || grep -q 'Statement failed' <<<"$out"; then
        echo "FAILED: ${names[$k]} on $name:"; echo "$out"; exit 1
      fi
      t=$(awk -F'= ' '/Elapsed time/ {print $2+0}' <<<"$out")
      key="$name,$k"
      if [ -z "${best[$key]:-}" ] || awk "BEGIN{exit !($t < ${best[$key]})}"; then best[$key]=$t; fi
    done
  done
done

echo "rows: $rows, rounds: $rounds (best of each), nproc: $(nproc)"
# Net cost per row: text queries over the text scan, numeric ones over the
# numeric scan; ratios are to str's net cost on the same host.
list=$(for name in "${names_of_hosts[@]}"; do
  for k in "${!queries[@]}"; do printf '%s\t%s\t%s\n' "$name" "$k" "${best[$name,$k]}"; done
done)
awk -v rows="$rows" -v hosts="${names_of_hosts[*]}" -v queries="$(printf '%s\n' "${names[@]}")" -v list="$list" '
BEGIN {
  nh = split(hosts, host, " ")
  nq = split(queries, query, "\n")
  n = split(list, lines, "\n")
  for (i = 1; i <= n; i++) { split(lines[i], f, "\t"); t[f[1], f[2] + 1] = f[3] }
  printf "%-18s", "query"
  for (h = 1; h <= nh; h++) printf " %14s %9s", host[h] " us/row", "x str"
  printf "\n"
  for (q = 1; q <= nq; q++) {
    printf "%-18s", query[q]
    for (h = 1; h <= nh; h++) {
      base = (q <= 10) ? t[host[h], 1] : t[host[h], 11]
      net = (t[host[h], q] - base) * 1e6 / rows
      str = (t[host[h], 2] - t[host[h], 1]) * 1e6 / rows
      ratio = (q == 1 || q == 11 || str == 0) ? "" : sprintf("%.2f", net / str)
      printf " %14.3f %9s", net, ratio
    }
    printf "\n"
  }
}'
