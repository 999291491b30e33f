#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zevoc brick behind its pseudo-terminal, reached through --port by the other commands: probe
# finds the brick, install and download go through, simulate through the device ends as it does
# on the in-process brick, a second program cannot take the device while one holds it, and quit
# or SIGTERM ends zevoc brick with its paper written, a mistyped command is named; a device the
# user may not use says why; a device that never stops sending ends every command in its time;
# what the brick cannot run is told.
#   BrickDeviceTest.sh ZEVOC DATA-FOLDER
set -uo pipefail
zevoc=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
brick=
term=
trap '[ -n "$brick" ] && kill "$brick" 2>/dev/null; [ -n "$term" ] && kill "$term" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir runtime && chmod 700 runtime
export XDG_RUNTIME_DIR=$work/runtime

failed=0
fail() {
  failed=1
  echo "FAIL $1"
  [ -f "$2" ] && sed 's/^/  /' "$2" | head -40
}

mkfifo commands
timeout 300 "$zevoc" brick --wire-time none --out paper.png <commands >brick.out 2>brick.err &
brick=$!
exec 3>commands
for _ in $(seq 100); do grep -q '^device ' brick.out && break; sleep 0.1; done
device=$(sed -n '1s/^device //p' brick.out)
[ -c "$device" ] || { fail "device line first" brick.out; exit 1; }

timeout 60 "$zevoc" probe --port 2="$device" >probe.out 2>&1
status=$?
[ "$status" = 0 ] && grep -qx 'echo yes' probe.out && grep -qx 'brick yes' probe.out &&
  grep -qx 'battery 9000' probe.out && grep -qx 'rom 3.1' probe.out &&
  grep -qx 'firmware 3.9' probe.out || fail "probe answers (exit $status)" probe.out

# A Download into a slot without the plotter program is refused, saying what to do.
timeout 60 "$zevoc" download "$data/simulate/square.zvo" --port 1="$device" >empty.out 2>&1
status=$?
[ "$status" = 1 ] && grep -q '^failure Download refused: program slot 1 of the brick does not hold the plotter program' empty.out ||
  fail "a download into an empty slot refused (exit $status)" empty.out

timeout 120 "$zevoc" install --port 1="$device" >install.out 2>&1 &&
  grep -c '^event DownloadDone 0 ' install.out | grep -qx 14 || fail "install" install.out
# Another run knows only what the brick's memory map says: the slot holds it all, nothing goes.
timeout 60 "$zevoc" install --port 1="$device" >again.out 2>&1 &&
  ! grep -q '^event DownloadDone' again.out || fail "an install again sends nothing" again.out
timeout 60 "$zevoc" download "$data/simulate/square.zvo" --port 3="$device" >download.out 2>&1 &&
  grep -q '^event DownloadDone 0 1$' download.out || fail "download" download.out

square="$data/simulate/square.zvo"
timeout 120 "$zevoc" simulate "$square" --seconds 120 --port 1="$device" >through.out 2>&1 ||
  fail "simulate through the device" through.out
timeout 60 "$zevoc" simulate "$square" --seconds 120 >inprocess.out 2>&1
diff inprocess.out through.out >diff.out || fail "simulate through the device as in process" diff.out

# While one program holds the device, another is told it is in use.
exec 4<>"$device"
flock -n 4
timeout 30 "$zevoc" probe --port 1="$device" >busy.out 2>&1
status=$?
exec 4>&-
[ "$status" = 1 ] && grep -q "^failure $device is in use by another program" busy.out ||
  fail "a device in use (exit $status)" busy.out

# A mistyped command is named on standard error, and the brick goes on.
echo hello >&3
for _ in $(seq 50); do grep -q "unknown command 'hello'" brick.err && break; sleep 0.1; done
grep -qxF "zevoc brick: unknown command 'hello': run, stop or quit" brick.err ||
  fail "a mistyped command is named" brick.err
# Foreign byte code and a foreign message, framed as a tower sends them: what the brick cannot
# run is told in its event lines, and the brick goes on.
frame() {
  local sum=0 bytes='\x55\xff\x00' byte
  for byte in "$@"; do
    bytes+=$(printf '\\x%02x\\x%02x' $((byte)) $((255 - byte)))
    sum=$(((sum + byte) & 255))
  done
  bytes+=$(printf '\\x%02x\\x%02x' $sum $((255 - sum)))
  # shellcheck disable=SC2059 # the escapes are the frame's bytes
  printf "$bytes"
}
{
  frame 0x25 0 0 0 2 0
  sleep 0.3
  frame 0x45 0 0 2 0 0xa1 0x7f 0x20
  sleep 0.3
  frame 0x51 0x06
} >"$device"
echo run >&3
for _ in $(seq 50); do grep -q '^cannot-run task' brick.out && break; sleep 0.1; done
grep -qE '^cannot-run message 51 06 [0-9]+\.[0-9]{3}$' brick.out &&
  grep -qE '^cannot-run task 0 0000 a1 7f [0-9]+\.[0-9]{3}$' brick.out ||
  fail "what the brick cannot run is told" brick.out
echo quit >&3
wait "$brick"
status=$?
brick=
[ "$status" = 0 ] && [ "$(tail -n 1 brick.out)" = ok ] && [ -s paper.png ] ||
  fail "quit writes the paper (exit $status)" brick.out
grep -q "^sound 3 " brick.out || fail "the sound of a block taken" brick.out

# A brick whose firmware is gone answers alive and its versions: told apart from no brick.
mkfifo bare
timeout 120 "$zevoc" brick --wire-time none --no-firmware <bare >bare.out 2>&1 &
term=$!
exec 6>bare
for _ in $(seq 100); do grep -q '^device ' bare.out && break; sleep 0.1; done
bare=$(sed -n '1s/^device //p' bare.out)
nofirmware="The brick on port 2 answers but has no firmware: load its firmware with the tools that came with the brick, then try again."
timeout 60 "$zevoc" probe --port 2="$bare" >bareprobe.out 2>&1
status=$?
[ "$status" = 1 ] && grep -qx 'brick yes' bareprobe.out && grep -qx 'firmware none' bareprobe.out &&
  grep -qxF "failure $nofirmware" bareprobe.out || fail "probe of a brick without firmware (exit $status)" bareprobe.out
timeout 60 "$zevoc" download "$data/simulate/square.zvo" --port 2="$bare" >baredownload.out 2>&1
status=$?
[ "$status" = 1 ] && grep -qxF "failure $nofirmware" baredownload.out ||
  fail "download to a brick without firmware (exit $status)" baredownload.out
echo quit >&6
wait "$term"
term=
exec 6>&-

# A paper that could not be written at the end is refused at the start, before the brick runs.
timeout 10 "$zevoc" brick --wire-time none --out nodir/paper.png </dev/null >nodir.out 2>&1
status=$?
[ "$status" = 1 ] && ! grep -q '^device ' nodir.out &&
  grep -qxF "failure cannot write 'nodir/paper.png': No such file or directory" nodir.out ||
  fail "a paper's missing folder refused at the start (exit $status)" nodir.out

# SIGTERM ends it as quit does, the paper written.
mkfifo idle
"$zevoc" brick --wire-time none --out term.png <idle >term.out 2>&1 &
term=$!
exec 5>idle
for _ in $(seq 100); do grep -q '^device ' term.out && break; sleep 0.1; done
kill -TERM "$term"
wait "$term"
status=$?
term=
exec 5>&-
[ "$status" = 0 ] && [ "$(tail -n 1 term.out)" = ok ] && [ -s term.png ] ||
  fail "SIGTERM writes the paper (exit $status)" term.out

# A device that is always readable, a node of the zero device: probe, install and download end
# well within their messages' time and say what the device does. Needs root to make the node.
if [ "$(id -u)" = 0 ] && mknod zero c 1 5 2>/dev/null; then
  flood="the device sends without pause: is this the tower?"
  timeout 30 "$zevoc" probe --port 1="$work/zero" >flood-probe.out 2>flood-probe.err
  status=$?
  [ "$status" = 1 ] && grep -qxF "failure $flood" flood-probe.out &&
    grep -qxF "probe: $flood" flood-probe.err || fail "probe of a flood (exit $status)" flood-probe.out
  for command in install "download $data/simulate/square.zvo"; do
    # shellcheck disable=SC2086
    timeout 30 "$zevoc" $command --port 2="$work/zero" >flood.out 2>flood.err
    status=$?
    [ "$status" = 1 ] && [ "$(tail -n 1 flood.out)" = "failure Communicationproblem" ] &&
      grep -qxF "zevoc: $flood" flood.err || fail "$command into a flood (exit $status)" flood.err
  done
else
  echo "a device without pause: not checked (needs root and mknod)"
fi

# A device the user may not use: its mode and group as ls -l shows them, and how to join the group
# (never root's), or what would let a group in. Needs root, to be another user and to make the
# device: a node of the null device, which any user may open once its mode lets them.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null && getent group dialout >/dev/null &&
  mknod locked c 1 3 2>/dev/null; then
  chmod 755 "$work"
  cases=(
    "660 dialout join the group with 'sudo usermod -aG dialout \$USER' and log in again"
    "660 root only the root group may use it, which no user should join; a udev rule must give a group read and write access to it"
    "600 root only its owner may use it; a udev rule must give a group read and write access to it"
  )
  for entry in "${cases[@]}"; do
    read -r mode group advice <<<"$entry"
    chmod "$mode" locked
    chgrp "$group" locked
    setpriv --reuid=65534 --regid=65534 --clear-groups "$zevoc" probe --port 1="$work/locked" \
      >refused.out 2>/dev/null
    status=$?
    shown="failure permission refused on $work/locked ($(stat -c %A locked), group $group): $advice"
    [ "$status" = 1 ] && grep -qxF "$shown" refused.out ||
      fail "permission refused, mode $mode, group $group (exit $status)" refused.out
  done
  # Opened with the mode that lets everybody in, the same node is probed: no brick behind it.
  chmod 666 locked
  setpriv --reuid=65534 --regid=65534 --clear-groups "$zevoc" probe --port 1="$work/locked" \
    >allowed.out 2>/dev/null
  grep -qx 'echo no' allowed.out || fail "the node is a device once its mode allows" allowed.out
else
  echo "permission refused: not checked (needs root, setpriv, a dialout group and mknod)"
fi
exit $failed
