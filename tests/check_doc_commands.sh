#!/usr/bin/env bash
# The shell commands of the documents a DBA copies from work as written:
#   - no `$` inside a word outside single quotes (`-role RDB$ADMIN`,
#     "... rdb$database"): the shell expands $ADMIN to nothing, and the
#     command runs with RDB; quote the word ('RDB$ADMIN') or write \$;
#   - no password on a command line (`-password 'x'`, `-pass x`,
#     `ISC_PASSWORD=x`): every user sees it in ps and the shell's history
#     keeps it; the documents export ISC_USER and ISC_PASSWORD from the
#     SYSDBA.password file instead, and on Windows have cmd ask for it
#     (`set /p ISC_PASSWORD=Senha do SYSDBA:`);
#   - no script of a Windows command given by a relative path (`-i
#     sql\install_win1252.sql`) before a `cd /d` to its folder: an
#     administrator's prompt opens in C:\Windows\system32, where there is none.
# The commands are the lines of ```sh and ```bash blocks, indented in a list
# item too (continuations joined), the indented lines that start with a shell command
# (four spaces in Markdown; two in a LEIA-ME text, where the Windows forms
# count too: a program's path "C:\...\isql.exe", cd, net, mkdir; and the
# lines indented further that start with an option go on it), and inline
# commands (`gfix -shut ...`).
#
#   tests/check_doc_commands.sh <document> ...
#
# Prints each fault with its document and exits 1.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <document> ..." >&2; exit 2; }
faults=0
# The commands an indented line of a document starts with.
indented='(sudo |export |set |echo |printf |install |cp |sed |systemctl |isql |isql-fb |gbak |gfix |gstat |gsec |fbsvcmgr |[^ ]*/bin/[a-z]+ )'
# ...and those of a Windows prompt.
windows='("?[A-Za-z]:\\[^"]*\.exe"? |cd /d |net |mkdir )'
commands() { # <document>: one command line each
  awk '/^ *```(sh|bash)$/ {on = 1; next} /^ *```/ {on = 0; next} on' "$1" |
    sed -e 's/^ *//' -e ':a' -e '/\\$/N; s/\\\n *//; ta'
  case $1 in
    *.txt|*.txt.in) # a line indented further that starts with an option goes on the command
      re="^  +($indented|$windows)" awk '
        $0 ~ ENVIRON["re"] { if (cmd != "") print cmd; cmd = $0; next }
        cmd != "" && /^ +-/ { sub(/^ +/, ""); cmd = cmd " " $0; next }
        { if (cmd != "") print cmd; cmd = "" }
        END { if (cmd != "") print cmd }' "$1" | sed 's/^ *//' ;;
    *) awk '/^ *```/ {fence = !fence; next} !fence' "$1" | grep -E "^ {4,}$indented" | sed 's/^ *//' || true ;;
  esac
  grep -o -E '`(sudo )?[a-z][a-z0-9._-]* --?[a-zA-Z][^`]*`' "$1" | tr -d '`' || true
}
check() { # <document> <command line>
  local doc=$1 line=$2 bare word
  # What single quotes hold and an escaped \$ reach the program as written;
  # what double quotes hold is still expanded.
  bare=$(sed -E -e "s/'[^']*'/''/g" -e 's/\\\$//g' -e 's/(^|[[:space:]])#.*//' <<<"$line")
  for word in $(grep -o -E '[A-Za-z0-9_.]+\$[A-Za-z_{][A-Za-z0-9_}]*' <<<"$bare" || true); do
    echo "$doc: unquoted \$ in $word: the shell expands it (quote it in single quotes, or write \\\$): $line"
    faults=1
  done
  if grep -q -E '(^|[[:space:]])-pas[a-z]*([[:space:]]|$)' <<<"$bare"; then
    echo "$doc: a password on the command line: $line"
    faults=1
  fi
  # cmd's set /p asks for the value: nothing of it is in the command.
  if grep -q -E '(^|[[:space:];])ISC_PASSWORD=([^$"]|"[^$])' <<<"$bare" &&
     ! grep -q -E '(^|[[:space:]&])set /p ISC_PASSWORD=' <<<"$bare"; then
    echo "$doc: a password written into the command: $line"
    faults=1
  fi
  # A Windows script path (a backslash in it) that is not absolute, where
  # no cd /d has gone to its folder yet.
  local script
  script=$(grep -o -E '(^|[[:space:]])-i[[:space:]]+[^[:space:]]+' <<<"$line" | sed -E 's/^[[:space:]]*-i[[:space:]]+//; s/^"//') || true
  if [[ $line == 'cd /d '* ]]; then
    went_to_folder=1
  elif [ "$went_to_folder" = 0 ] && [[ $script == *'\'* && ! $script =~ ^[A-Za-z]:'\' && $script != %* ]]; then
    echo "$doc: a relative script path, and an administrator's prompt opens in system32 (give the full path, or cd /d to its folder first): $line"
    faults=1
  fi
}
for doc in "$@"; do
  [ -f "$doc" ] || { echo "no such document: $doc"; faults=1; continue; }
  went_to_folder=0
  while IFS= read -r line; do
    [ -n "$line" ] && check "$doc" "$line"
  done < <(commands "$doc")
done
exit $faults
