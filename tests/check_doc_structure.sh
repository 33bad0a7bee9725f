#!/usr/bin/env bash
# The Portuguese guide keeps the manual's structure: the same sections, at the
# same levels, in the same order, so that a chapter added to one and not the
# other is seen. Headings inside code blocks are not headings.
#
#   tests/check_doc_structure.sh <manual.md> <guia.md>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <manual.md> <guia.md>" >&2; exit 2; }
headings() { # level, line number and title of each heading
  awk '/^```/ {code = !code; next}
       !code && /^#+ / {match($0, /^#+/); print RLENGTH "\t" NR "\t" $0}' "$1"
}
paste <(headings "$1") <(headings "$2") | awk -F'\t' -v a="$1" -v b="$2" '
  $1 != $4 {
    if ($1 == "") print b ":" $5 ": " $6 " has no section in " a
    else if ($4 == "") print a ":" $2 ": " $3 " has no section in " b
    else print a ":" $2 ": " $3 " stands where " b ":" $5 " has " $6
    bad = 1; exit
  }
  END { exit bad }'
