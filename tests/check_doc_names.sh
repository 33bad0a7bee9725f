#!/usr/bin/env bash
# Every file, script and command name that the documents a DBA copies from
# give exists: a path of the tree (scripts/test.sh, tests/sql/host_neutral.sed),
# a script the build writes (build/sql/check_gc.sql, or install_win1252.sql
# wherever it is said to lie: /usr/share/ptbr-udf/sql/, sql\ of the ZIP), and
# the first word of each command of a shell block or of an inline command
# (`gfix -shut ...`): on PATH, a shell builtin, or a script of the tree.
# A name may hold placeholders, <charset> or *: then some file must match.
# Paths on a server (/usr/lib/..., /opt/firebird/...) and in a package are
# not this machine's and are checked by their script names only. A package's
# file name (ptbr-udf_1.2.0+deb12_amd64.deb, the tarball, the ZIP) carries
# this release's number, the one CMakeLists.txt gives.
#
#   tests/check_doc_names.sh <source-dir> <build-dir> [document ...]
#
# Without documents it reads README.md, every docs/*.md (the manual, the guide
# and their chapters) and the LEIA-ME templates. Prints each missing name with its document and exits 1.
set -euo pipefail
# Words are split, never expanded as file names: a name such as
# migrate_to_udr_*.sql is matched where it is said to lie, not here.
set -f
[ $# -ge 2 ] || { echo "usage: $0 <source-dir> <build-dir> [document ...]" >&2; exit 2; }
src=$(realpath "$1") build=$(realpath "$2")
shift 2
if [ $# -eq 0 ]; then
  set +f
  set -- "$src/README.md" "$src"/docs/*.md "$src/cmake/LEIA-ME-linux.txt.in" "$src/windows/LEIA-ME.txt.in"
  set -f
fi
# The names of the tree's files (a template X.in counts as the X it makes),
# and of the scripts the build writes.
known=$(cd "$src" && find . \( -path ./build -o -path './build-*' -o -path ./.git \) -prune -o -type f -print |
        sed 's|^\./||; s|\.in$||' | awk -F/ '{print $NF}'; ls "$build/sql")
known=" $(tr '\n' ' ' <<<"$known") "
release=$(sed -n -E 's/^project\(ptbr_udf VERSION ([0-9.]+).*/\1/p' "$src/CMakeLists.txt")
missing=0
declare -A said
say() { [ -n "${said[$doc: $*]:-}" ] || echo "$doc: $*"; said[$doc: $*]=1; missing=1; }
# A name with its placeholders made glob stars.
as_glob() {
  local g=$1
  while [[ $g == *'<'*'>'* ]]; do g=${g%%<*}'*'${g#*>}; done
  echo "$g"
}
matches() { compgen -G "$1" >/dev/null || compgen -G "$1.in" >/dev/null; }
known_name() { # <basename glob>
  local n
  for n in $known; do
    # shellcheck disable=SC2053
    [[ $n == $1 ]] && return 0
  done
  return 1
}
check_word() {
  local w=${1//\\//} g
  w=${w%.} w=${w%/}
  case $w in
    *://*|'') return ;;
  esac
  if [[ ${w##*/} =~ ^ptbr[-_]udf[-_]([0-9][0-9.]*[0-9])[-+_].*\.(deb|tar\.gz|zip)$ ]] &&
     [ "${BASH_REMATCH[1]}" != "$release" ]; then
    say "a package of another release: $w"
    return
  fi
  case $w in
    */*|*.sql|*.sh|*.md|*.cmake|*.out|*.sed|*.def|*.txt) g=$(as_glob "$w") ;;
    *) return ;;
  esac
  case $w in
    build/sql/*|build/udf/*|build/udr/*)
      matches "$build/${g#build/}" || say "no such file in the build: $w" ;;
    /*|../*|?:/*) # on a server, in a sibling folder: its script name only
      [[ $w != *.sql ]] || known_name "${g##*/}" || say "no such script: $w" ;;
    scripts/*|tests/*|sql/*|src/*|docs/*|cmake/*|cross/*|bench/*|fuzz/*|windows/*|.ci/*)
      # sql/ is also the scripts' folder of a package.
      matches "$src/$g" || { [[ $w == *.sql ]] && known_name "${g##*/}"; } ||
        say "no such file in the tree: $w" ;;
    *.sql|*.sh|*.md|*.cmake|*.out|*.sed|*.def|*.txt)
      [[ ${w##*/} == .* ]] || known_name "${g##*/}" || say "no such file: $w" ;;
  esac
}
# What only the server's own system has: systemd's tool, absent from the
# minimal Debian 13 root the suite also runs in.
server_only=" systemctl "
check_command() {
  local c=$1
  [[ $server_only != *" $c "* ]] || return 0
  case $c in
    ''|*'<'*|*'$'*|/*|*=*) return ;;
    */*) [ -x "$src/$c" ] || say "no such command in the tree: $c" ;;
    *) command -v "$c" >/dev/null || [ -x "$src/scripts/$c" ] || say "no such command: $c" ;;
  esac
}
# The commands of one shell line: the first word after each &&, ||, ;, |
# or parenthesis, past assignments and sudo.
check_line() {
  local line=$1 part word
  # Quoted words are arguments, whatever they hold.
  line=$(sed -E -e "s/'[^']*'/''/g" -e 's/"([^"\\]|\\.)*"/""/g' -e 's/(^|[[:space:]])#.*//' <<<"$line")
  while IFS= read -r part; do
    for word in $part; do
      case $word in
        *=*|sudo) continue ;;
      esac
      check_command "$word"
      break
    done
  done < <(sed -E 's/&&|\|\||[;|()]/\n/g' <<<"$line")
}
for doc in "$@"; do
  [ -f "$doc" ] || { echo "no such document: $doc"; missing=1; continue; }
  # Names: every word, split at spaces, quotes, brackets and punctuation.
  for word in $(sed 's/\.$//' "$doc" | tr -s ' \t`"“”‘’(),;:[]{}' '\n'); do
    check_word "$word"
  done
  # Commands: the lines of shell blocks, continuations joined...
  awk '/^```(sh|bash)$/ {on = 1; next} /^```/ {on = 0} on' "$doc" |
    sed -e ':a' -e '/\\$/N; s/\\\n//; ta' >"${TMPDIR:-/tmp}/doc-commands.$$"
  while IFS= read -r line; do check_line "$line"; done <"${TMPDIR:-/tmp}/doc-commands.$$"
  rm -f "${TMPDIR:-/tmp}/doc-commands.$$"
  # ...and inline commands: a code span of a word and an option.
  while IFS= read -r span; do check_line "$span"; done < <(grep -o -E '`(sudo )?[a-z][a-z0-9._-]* --?[a-zA-Z][^`]*`' "$doc" | tr -d '`')
done
exit $missing
