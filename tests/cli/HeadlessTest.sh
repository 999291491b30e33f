#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zevoc where no display and no fonts exist, as on a build server or in a batch job: every command
# but render and the pictures runs to its usual end and says nothing on standard error; render
# paints on the offscreen platform, without Qt's warning about XDG_RUNTIME_DIR. Also what a shell
# user meets: help COMMAND as COMMAND --help, and --out - refused on a terminal.
#   HeadlessTest.sh ZEVOC DATA-FOLDER
set -uo pipefail
zevoc=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir fontconfig home
# A font configuration that names no font folder: fontconfig finds no font at all.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >fontconfig/fonts.conf
headless=(env -i PATH=/usr/bin:/bin HOME="$work/home" ASAN_OPTIONS="${ASAN_OPTIONS:-}"
  UBSAN_OPTIONS="${UBSAN_OPTIONS:-}")
no_fonts=(FONTCONFIG_PATH="$work/fontconfig" FONTCONFIG_FILE="$work/fontconfig/fonts.conf")

failed=0
fail() {
  failed=$((failed + 1))
  echo "FAIL $*"
  echo "  stderr: $(head -c 600 err)"
}
# NAME EXIT ARGUMENTS...: zevoc without display and fonts ends with EXIT and nothing on stderr.
headless_case() {
  local name=$1 expected=$2
  shift 2
  "${headless[@]}" "${no_fonts[@]}" timeout 120 "$zevoc" "$@" >out 2>err </dev/null
  local status=$?
  [ "$status" = "$expected" ] || fail "$name: exit $status, not $expected"
  [ ! -s err ] || fail "$name: standard error not empty"
}

if [ -n "$("${headless[@]}" "${no_fonts[@]}" fc-list 2>/dev/null)" ]; then
  echo "FAIL the hidden fonts are still found"
  failed=$((failed + 1))
fi
headless_case check 0 check "$data/check/square.zvo"
headless_case trace 0 trace "$data/trace/square.zvo"
headless_case download 0 download "$data/download/forward-10.zvo"
headless_case install-virtual 0 install --port 1=virtual
headless_case install 0 install
headless_case simulate 0 simulate "$data/simulate/square.zvo" --seconds 120
headless_case listing 0 listing "$data/download/square.zvo"
headless_case probe 0 probe
headless_case help 0 help render
headless_case version 0 --version
# The brick on its pseudo-terminal until quit on standard input.
(sleep 1; echo quit) | "${headless[@]}" "${no_fonts[@]}" timeout 60 "$zevoc" brick >out 2>err
status=$?
[ "$status" = 0 ] || fail "brick: exit $status"
[ ! -s err ] || fail "brick: standard error not empty"

# Pictures need fonts, but no display: the offscreen platform paints them, without a warning.
"${headless[@]}" "$zevoc" render "$data/trace/square.zvo" --out square.png >out 2>err
status=$?
[ "$status" = 0 ] && [ -s square.png ] || fail "render without a display: exit $status"
[ ! -s err ] || fail "render without a display: standard error not empty"

"$zevoc" render --help >render-help
"$zevoc" help render >out 2>err
cmp -s out render-help || fail "help render differs from render --help"
"$zevoc" help no-such-command >out 2>err
status=$?
[ "$status" = 2 ] && grep -qxF "zevoc: unknown command 'no-such-command' (see zevoc --help)" err ||
  fail "help of an unknown command: exit $status"

# A PNG onto a terminal is refused; redirected, the same command writes it (see the other tests).
script -qec "'$zevoc' render '$data/trace/square.zvo' --out - 2>&1; echo \"exit \$?\"" /dev/null \
  >out 2>&1
grep -qF "zevoc render: --out - writes the PNG to standard output, which is a terminal: redirect" \
  out && grep -q "^exit 2" out || { cp out err; fail "render --out - onto a terminal"; }

[ "$failed" = 0 ] && echo "headless and shell cases passed"
exit $((failed > 0))
