#!/usr/bin/env bash
# zevoc brick behind its pseudo-terminal, reached through --port by the other commands: probe
# finds the brick, install and download go through, simulate through the device ends as it does
# on the in-process brick, a second program cannot take the device while one holds it, and quit
# ends zevoc brick with its paper written.
#   BrickDeviceTest.sh ZEVOC DATA-FOLDER
set -uo pipefail
zevoc=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
brick=
trap '[ -n "$brick" ] && kill "$brick" 2>/dev/null; rm -rf "$work"' EXIT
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
  grep -qx 'battery 9000' probe.out || fail "probe answers (exit $status)" probe.out

timeout 120 "$zevoc" install --port 1="$device" >install.out 2>&1 &&
  grep -c '^event DownloadDone 0 ' install.out | grep -qx 14 || fail "install" install.out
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

echo quit >&3
wait "$brick"
status=$?
brick=
[ "$status" = 0 ] && [ "$(tail -n 1 brick.out)" = ok ] && [ -s paper.png ] ||
  fail "quit writes the paper (exit $status)" brick.out
grep -q "^sound 3 " brick.out || fail "the sound of a block taken" brick.out
exit $failed
