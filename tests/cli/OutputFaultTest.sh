#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zevoc where writing fails or the input has no end: a full device, a file-size limit, a missing
# folder, an output that is the input under another name, a file name that is not UTF-8,
# standard output that cannot be written, and a reader of standard output that stops early. Every output is written whole or not at all, and every
# failure says so in the status and the exit status.
#   OutputFaultTest.sh ZEVOC DATA-FOLDER
set -uo pipefail
zevoc=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir runtime && chmod 700 runtime
export XDG_RUNTIME_DIR=$work/runtime
# An input read without end must not take the machine's memory with it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:hard_rss_limit_mb=2000"
cp "$data/trace/square.zvo" square.zvo
cp "$data/check/negative-repeat.zvo" negative-repeat.zvo

passed=0
failed=0
check() {  # NAME CONDITION...: the condition is a command that succeeds when the case holds
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    echo "  exit $status"
    echo "  stdout: $(head -c 600 out)"
    echo "  stderr: $(head -c 600 err)"
  fi
}
# Runs zevoc with the arguments, standard output to out, standard error to err, the status kept.
run() {
  timeout 120 "$zevoc" "$@" >out 2>err
  status=$?
}
is() { [ "$status" = "$1" ]; }
said() { grep -qxF -- "$2" "$1"; }
last_line() { [ "$(tail -n 1 "$1")" = "$2" ]; }
same_bytes() { cmp -s "$1" "$2"; }
no_leftovers() { [ "$(ls -A "$1" | wc -l)" = "$2" ]; }

# A full device, under a name that says PNG: the failure, not ok. The device is a node of this
# folder's own (the full device's numbers), so that no writer can replace the system's /dev/full.
if [ "$(id -u)" = 0 ] && mknod full-device.png c 1 7 2>/dev/null; then
  run render square.zvo --out full-device.png
  check render-full-device is 1
  check render-full-device-status said out \
    "failure cannot write 'full-device.png': No space left on device"
  check render-full-device-stderr said err \
    "square.zvo: cannot write 'full-device.png': No space left on device"
  check render-full-device-kept test -c full-device.png
else
  echo "a full device: not checked (needs root and mknod)"
fi

# A file-size limit below the picture: the old picture stays as it was, no temporary file stays.
mkdir limited && printf 'old picture' >limited/square.png && cp limited/square.png old.png
status=$( (ulimit -f 1; "$zevoc" render square.zvo --out limited/square.png >out 2>err); echo $?)
check render-size-limit is 1
check render-size-limit-status said out "failure cannot write 'limited/square.png': File too large"
check render-size-limit-keeps-old same_bytes limited/square.png old.png
check render-size-limit-no-temporary no_leftovers limited 1

# The same for simulate: the summary, then the failure instead of ok.
run simulate --seconds 1 --out no-such-folder/paper.png
check simulate-missing-folder is 1
check simulate-missing-folder-status last_line out \
  "failure cannot write 'no-such-folder/paper.png': No such file or directory"
check simulate-missing-folder-no-ok eval '! said out ok'
status=$( (ulimit -f 4; "$zevoc" simulate --seconds 1 --out limited/square.png >out 2>err); echo $?)
check simulate-size-limit is 1
check simulate-size-limit-keeps-old same_bytes limited/square.png old.png

# A picture that is written replaces the old one whole, keeps its mode, and writes through a link.
chmod 600 limited/square.png
ln -s limited/square.png link.png
run render square.zvo --out link.png
check render-replaces is 0
check render-replaces-png eval '[ "$(head -c 4 limited/square.png | tail -c 3)" = PNG ]'
check render-replaces-keeps-mode eval '[ "$(stat -c %a limited/square.png)" = 600 ]'
check render-replaces-keeps-link test -L link.png

# A new picture gets the mode that the umask leaves, as any new file does.
(umask 022; "$zevoc" render square.zvo --out new.png >out 2>err)
status=$?
check render-new-file is 0
check render-new-file-mode eval '[ "$(stat -c %a new.png)" = 644 ]'

# A program with an error writes no picture: an existing one stays as it was.
cp old.png error.png
run render negative-repeat.zvo --out error.png
check render-error is 1
check render-error-keeps-old same_bytes error.png old.png

# The output is the input file, however named: refused before anything is written.
cp square.zvo original.zvo
ln square.zvo hard-link.zvo
ln -s square.zvo soft-link.png
mkdir folder
for out in square.zvo ./square.zvo folder/../square.zvo "$work/square.zvo" hard-link.zvo \
  soft-link.png; do
  run render square.zvo --out "$out"
  check "render-out-is-input $out" is 2
  check "render-out-is-input-message $out" said err "zevoc render: --out '$out' is the input file"
  run simulate square.zvo --seconds 1 --out "$out"
  check "simulate-out-is-input $out" is 2
  check "out-is-input-keeps-program $out" same_bytes square.zvo original.zvo
done
timeout 120 "$zevoc" render - --out square.zvo <square.zvo >out 2>err
status=$?
check render-out-is-standard-input is 2
check render-out-is-standard-input-keeps-program same_bytes square.zvo original.zvo

# A file name that is not UTF-8 is written under its own bytes.
name=$'pic\xe4.png'
run render square.zvo --out "$name"
check render-latin1-name is 0
check render-latin1-name-written test -s "$name"

# Standard output that cannot be written: every command ends with exit status 1 and says why. The
# shell opens the device, so zevoc sees only its descriptor; a node of our own where we may make it.
full=/dev/full
if [ "$(id -u)" = 0 ] && mknod full-output c 1 7 2>/dev/null; then full=$work/full-output; fi
for arguments in "check square.zvo" "trace square.zvo" "render square.zvo --out full.png" \
  "download square.zvo" "install" "simulate --seconds 1" "listing" "--help"; do
  # shellcheck disable=SC2086
  timeout 120 "$zevoc" $arguments >"$full" 2>err
  status=$?
  check "standard-output-full $arguments" is 1
  check "standard-output-full-message $arguments" \
    said err "zevoc: cannot write the standard output: No space left on device"
done

# A reader that stops early (| head -n 1) ends zevoc by SIGPIPE, as it ends cat or grep: exit
# status 141 in the shell. Where SIGPIPE is ignored, the write fails and zevoc says so, exit 1.
status=$(timeout 60 "$zevoc" trace "$data/check/endless.zvo" --time-limit 30 2>err |
  head -n 1 >/dev/null; echo "${PIPESTATUS[0]}")
check closed-pipe-ends-by-sigpipe is 141
status=$( (trap '' PIPE; timeout 60 "$zevoc" trace "$data/check/endless.zvo" --time-limit 2 2>err |
  head -n 1 >/dev/null; echo "${PIPESTATUS[0]}") )
check closed-pipe-with-sigpipe-ignored is 1
check closed-pipe-with-sigpipe-ignored-message \
  said err "zevoc: cannot write the standard output: Broken pipe"

# An input without end is read up to the largest program file, then refused.
run check /dev/zero
check endless-file is 2
check endless-file-message said err \
  "zevoc check: cannot read '/dev/zero': longer than 4194304 bytes, the most a program file may hold"
status=$(yes | timeout 120 "$zevoc" check - >out 2>err; echo $?)
check endless-standard-input is 2
{ printf '*'; head -c 4194303 /dev/zero | tr '\0' ' '; } >largest.zvo
run check largest.zvo
check largest-file-is-read is 0
{ cat largest.zvo; printf ' '; } >too-large.zvo
run check too-large.zvo
check one-byte-more-is-refused is 2

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
