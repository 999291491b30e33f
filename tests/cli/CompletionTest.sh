#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zevoc's bash completion as bash-completion runs it: commands, help's commands, each command's
# options from its usage, program files and pictures by extension in any letter case, the ports
# and devices of --port, the slots.
#   CompletionTest.sh ZEVOC COMPLETION-FILE
set -uo pipefail
zevoc=$(realpath "$1")
completion=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch A.ZVO b.zvo notes.txt p.png Q.SVG r.jpg
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion || exit 1
# shellcheck disable=SC1090
source "$completion" || exit 1

failed=0
# LINE EXPECTED: the completions of LINE (the word under the cursor at its end), sorted, one line.
completes() {
  local line="$zevoc $1" expected=$2
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _zevoc
  local actual
  actual=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
  if [ "$actual" != "$expected" ]; then
    failed=$((failed + 1))
    echo "FAIL '$1': '$actual', not '$expected'"
  fi
}

completes "ch" "check"
completes "s" "simulate"
completes "-" "--help --version -V -h"
completes "help l" "listing"
completes "render A.ZVO --t" "--time-limit"
completes "render A.ZVO -" "--help --out --quiet --size --time-limit -h -o -q"
completes "trace A.ZVO -" "--help --quiet --size --time-limit -h -q"
completes "check " "A.ZVO b.zvo"
completes "render A.ZVO -o " "Q.SVG p.png"
completes "simulate --out " "Q.SVG p.png"
completes "install --port " "1= 2= 3= 4="
completes "probe --port 3=vi" "3=virtual"
completes "listing --slot " "1 2 3 4 5"
completes "brick --wire-time " "none real"
completes "install --size " ""

[ "$failed" = 0 ] && echo "completion cases passed"
exit $((failed > 0))
