#!/usr/bin/env bash
# SQL benchmark in the embedded engine: each function over a table of
# 1 000 000 rows beside str (the engine's floor for a text UDF) and the
# built-in SQL a user would write instead. Prints elapsed seconds, the net
# microseconds per row over a plain scan, and each net cost as a ratio of
# str's. Every query runs in each of several rounds; the best round counts.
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
scripts/install-deps.sh engine
scripts/build.sh >/dev/null
scripts/private-root.sh build/fbroot build/udf >/dev/null
work=$PWD/build/bench-sql
rm -rf "$work" && mkdir -p "$work"

isql() { scripts/isql.sh "$PWD/build/fbroot" -ch UTF8 "$@"; }

cat >"$work/create.sql" <<SQL
create database '$work/bench.fdb' page_size 8192 default character set ISO8859_1;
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
echo "creating $rows rows..."
# isql's status says little: what it printed decides, and is shown on failure.
if ! isql -i "$work/create.sql" >"$work/create.out" 2>&1 ||
   grep -q -E 'Statement failed|Unable to complete' "$work/create.out"; then
  echo "FAILED: creating the table:"; cat "$work/create.out"; exit 1
fi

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
  for k in "${!queries[@]}"; do
    printf 'set stats on;\nselect %s from pessoa;\n' "${queries[$k]}" >"$work/q.sql"
    out=$(isql "$work/bench.fdb" -i "$work/q.sql" 2>&1) || true
    if ! grep -q 'Elapsed time' <<<"$out" || grep -q 'Statement failed' <<<"$out"; then
      echo "FAILED: ${names[$k]}:"; echo "$out"; exit 1
    fi
    t=$(awk -F'= ' '/Elapsed time/ {print $2+0}' <<<"$out")
    if [ -z "${best[$k]:-}" ] || awk "BEGIN{exit !($t < ${best[$k]})}"; then best[$k]=$t; fi
  done
done

echo "rows: $rows, rounds: $rounds (best of each), nproc: $(nproc)"
# Net cost per row: text queries over the text scan, numeric ones over the
# numeric scan; ratios are to str's net cost.
awk -v rows="$rows" -v list="$(for k in "${!queries[@]}"; do printf '%s\t%s\n' "${names[$k]}" "${best[$k]}"; done)" '
BEGIN {
  n = split(list, lines, "\n")
  for (i = 1; i <= n; i++) { split(lines[i], f, "\t"); name[i] = f[1]; t[i] = f[2] }
  printf "%-18s %10s %14s %12s\n", "query", "elapsed s", "net us/row", "x str net"
  for (i = 1; i <= n; i++) {
    base = (i <= 10) ? t[1] : t[11]
    net[i] = (t[i] - base) * 1e6 / rows
  }
  for (i = 1; i <= n; i++) {
    ratio = (i == 1 || i == 11) ? "" : sprintf("%.2f", net[i] / net[2])
    printf "%-18s %10.3f %14.3f %12s\n", name[i], t[i], net[i], ratio
  }
}'
