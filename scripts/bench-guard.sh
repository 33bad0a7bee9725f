#!/usr/bin/env bash
# What the UDR edition's guard costs a DDL statement, in the embedded engine
# of every host (Debian's Firebird 3.0, then each of PTBR_FIREBIRD_HOSTS): a
# database shaped like a large application (tables with a domain CHECK each,
# PSQL functions of about 3 KB, some of them calling tirar_acento, UPPER
# expression indexes), then a schema upgrade of many DDL statements (CREATE
# TABLE, ALTER TABLE ADD, an expression index of built-ins, CREATE OR ALTER
# FUNCTION, COMMENT ON), each committed on its own as isql does, with the
# guard active and then inactive, under the default GCPolicy (combined) and
# under GCPolicy = cooperative. Prints the milliseconds per statement of each
# kind, the best of --rounds runs. With --one-transaction the statements of
# every kind run one after the other in a single transaction (as a schema
# upgrade with AUTODDL OFF does), timed as a whole: the guard's cost must not
# grow with what the transaction did before.
#
#   scripts/bench-guard.sh [--tables N] [--routines N] [--users N]
#                          [--indexes N] [--statements N] [--rounds N] [--one-transaction]
set -euo pipefail
cd "$(dirname "$0")/.."
usage() {
  echo "usage: $0 [--tables N] [--routines N] [--users N] [--indexes N] [--statements N] [--rounds N] [--one-transaction]" >&2
  exit 2
}
tables=500 routines=3000 users=30 indexes=12 statements=200 rounds=3 one_transaction=0
while [ $# -gt 0 ]; do
  if [ "$1" = --one-transaction ]; then one_transaction=1; shift; continue; fi
  [ $# -ge 2 ] || usage
  [[ "$2" =~ ^[1-9][0-9]*$ ]] || { echo "$0: $1 takes a positive whole number, not '$2'" >&2; usage; }
  case "$1" in
    --tables) tables=$2 ;; --routines) routines=$2 ;; --users) users=$2 ;;
    --indexes) indexes=$2 ;; --statements) statements=$2 ;; --rounds) rounds=$2 ;;
    *) usage ;;
  esac
  shift 2
done
(( users <= routines && indexes <= tables )) || { echo "$0: more users than routines, or indexes than tables" >&2; exit 2; }
scripts/build.sh >/dev/null
work=$PWD/build/bench-guard
rm -rf "$work" && mkdir -p "$work"
# The install script as built now, for every host and policy of this run.
cp build/sql/install_udr_iso8859_1.sql "$work/install.sql"

# The application's schema, as one script.
awk -v tables="$tables" -v routines="$routines" -v users="$users" -v indexes="$indexes" '
  BEGIN {
    for (t = 1; t <= tables; t++) {
      printf "create domain d_%d varchar(60) check (value is null or value <> '\''-'\'');\n", t
      printf "create table t_%d (id integer not null primary key, nome d_%d, valor numeric(12,2));\n", t, t
    }
    print "set term ^;"
    for (r = 1; r <= routines; r++) {
      printf "create function f_%d (t varchar(60)) returns varchar(60) as\nbegin\n", r
      for (l = 1; l <= 40; l++)
        printf "  if (t = '\''caso %d de %d'\'') then return '\''resposta %d'\'';\n", l, r, l
      if (r <= users) printf "  return tirar_acento(t);\nend^\n"
      else printf "  return upper(t);\nend^\n"
    }
    print "set term ;^"
    for (t = 1; t <= indexes; t++)
      printf "create index t_%d_upper on t_%d computed by (upper(nome));\n", t, t
    print "commit;"
  }' >"$work/schema.sql"
# The upgrade: --statements / 5 statements of each kind, one kind after the
# other (each kind's own file, timed on its own).
kinds=(create_table alter_table create_index alter_function comment)
per_kind=$(( statements / 5 ))
(( per_kind > 0 )) || { echo "$0: --statements must be 5 or more" >&2; exit 2; }
for k in 0 1 2 3 4; do
  awk -v k="$k" -v n="$per_kind" '
    BEGIN {
      print "set term ^;"
      for (s = 1; s <= n; s++) {
        if (k == 0) printf "create table novo_%d (id integer not null primary key, nome varchar(60))^\n", s
        else if (k == 1) printf "alter table novo_%d add extra integer^\n", s
        else if (k == 2) printf "create index novo_%d_upper on novo_%d computed by (upper(nome))^\n", s, s
        else if (k == 3) printf "create or alter function g_%d (t varchar(60)) returns varchar(60) as begin return lower(t); end^\n", s
        else printf "comment on table novo_%d is '\''tabela nova'\''^\n", s
      }
      print "set term ;^"
    }' >"$work/${kinds[k]}.sql"
done

if [ "$one_transaction" = 1 ]; then
  { echo "set autoddl off;"; for kind in "${kinds[@]}"; do cat "$work/$kind.sql"; done; echo "commit;"; } >"$work/all.sql"
  kinds=(all)
fi

mapfile -t hosts < <(scripts/firebird-host.sh --hosts)
printf '%-18s %-12s' host policy
for kind in "${kinds[@]}"; do printf ' %15s' "$kind"; done
echo "   (ms a statement: with the guard / without)"
for host in "${hosts[@]}"; do
  name=$(scripts/firebird-host.sh "$host" name)
  for policy in combined cooperative; do
    root=$work/root-$name-$policy
    PTBR_ROOT_SETTINGS="GCPolicy = $policy" scripts/private-root.sh "$root" none "$host" build/udr >/dev/null
    db=$(scripts/fb.sh "$root" path "$work/$name-$policy.fdb")
    printf "create database '%s' default character set utf8;\ninput '%s';\nset bail on;\ninput '%s';\n" \
      "$db" "$(scripts/fb.sh "$root" path "$work/install.sql")" \
      "$(scripts/fb.sh "$root" path "$work/schema.sql")" >"$work/create.sql"
    scripts/isql.sh "$root" -ch UTF8 -i "$work/create.sql" >"$work/create.out" 2>&1 ||
      { echo "FAILED: the schema on $name:"; tail "$work/create.out"; exit 1; }
    declare -A best=()
    for ((round = 1; round <= rounds; round++)); do
      for state in active inactive; do
        # Each round runs the upgrade on a copy of the database as made.
        cp "$work/$name-$policy.fdb" "$work/run.fdb"
        run=$(scripts/fb.sh "$root" path "$work/run.fdb")
        printf "alter trigger ptbr_udr_gc_guard %s;\ncommit;\n" "$state" >"$work/state.sql"
        scripts/isql.sh "$root" -ch UTF8 "$run" -i "$work/state.sql" >/dev/null
        for kind in "${kinds[@]}"; do
          start=$(date +%s%N)
          scripts/isql.sh "$root" -ch UTF8 "$run" -i "$work/$kind.sql" >"$work/upgrade.out" 2>&1
          elapsed=$(( $(date +%s%N) - start ))
          if grep -q 'Statement failed' "$work/upgrade.out"; then
            echo "FAILED: $kind on $name ($policy, guard $state):"; head -20 "$work/upgrade.out"; exit 1
          fi
          key=$state.$kind
          if [ -z "${best[$key]:-}" ] || (( elapsed < best[$key] )); then best[$key]=$elapsed; fi
        done
      done
    done
    printf '%-18s %-12s' "$name" "$policy"
    for kind in "${kinds[@]}"; do
      printf ' %15s' "$(awk -v a="${best[active.$kind]}" -v b="${best[inactive.$kind]}" -v n="$(( one_transaction ? per_kind * 5 : per_kind ))" \
        'BEGIN {printf "%.1f / %.1f", a / 1e6 / n, b / 1e6 / n}')"
    done
    echo
    unset best
  done
done
echo "($tables tables with a domain CHECK each, $routines PSQL functions of about 3 KB ($users calling tirar_acento), $indexes UPPER expression indexes; $per_kind statements of each kind, $( [ "$one_transaction" = 1 ] && echo "all in one transaction, one isql run" || echo "each committed, one isql run a kind") (its start counted); best of $rounds)"
