#!/usr/bin/env bash
# Runs VyrTune against simulated devices: installs what is missing, builds VyrTune and
# VyrScope, starts a simulated BlueZ with several limiters and FSR loggers on a private D-Bus
# system bus and starts VyrTune on that bus. Ending VyrTune ends the simulation.
#
#   bash scripts/run.sh [--limiters N] [--fsr N] [--silence-after S] [-- VyrTune/Qt arguments]
#   bash scripts/run.sh --viewer [file.vyrlog] [-- VyrScope/Qt arguments]
#
# The devices are the simulator's demo set (tools/sim/vyrsim.py --demo: 3 limiters, 2 FSR
# loggers) unless --limiters or --fsr say otherwise. The simulator writes a firmware package
# its limiters take into build/run/demo (Firmware update > Install from local file).
# --silence-after S: the first limiter stops advertising after S seconds, so its row turns
# grey a minute later and disappears after five minutes (0 = never; default 45).
# --viewer: starts VyrScope instead (no simulation) on the logs folder it shares with VyrTune,
# with the given log open in a plot tab.
set -euo pipefail

devices=()
silence_after=45
viewer=0
log_file=""
while [ $# -gt 0 ]; do
  case "$1" in
    --limiters|--fsr) devices+=("$1" "$2"); shift 2 ;;
    --silence-after) silence_after="$2"; shift 2 ;;
    --viewer)
      viewer=1; shift
      if [ $# -gt 0 ] && [ "$1" != "--" ]; then
        log_file="$1"; shift
        # Named from where the script was called, not from the project folder.
        [ -e "$log_file" ] || { echo "No such log file: $log_file" >&2; exit 2; }
        log_file=$(realpath -- "$log_file")
      fi ;;
    --) shift; break ;;
    *) break ;;
  esac
done
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=build/run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target VyrTune VyrScope

if [ "$viewer" -eq 1 ]; then
  exec "$build/viewer/VyrScope" ${log_file:+"$log_file"} "$@"
fi

package="$PWD/$build/demo/vyrlimiter-demo-firmware.zip"
simdir=$(mktemp -d "${TMPDIR:-/tmp}/vyrsim.XXXXXX")
/usr/bin/python3 tools/sim/vyrsim.py --dir "$simdir" --demo ${devices[@]+"${devices[@]}"} --package "$package" \
  --watch-pid $$ &
simpid=$!
helper=""
cleanup() {
  [ -n "$helper" ] && kill "$helper" 2>/dev/null || true
  kill -TERM "$simpid" 2>/dev/null || true
  wait "$simpid" 2>/dev/null || true
  rm -rf "$simdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

for _ in $(seq 300); do
  [ -e "$simdir/ready" ] && break
  if ! kill -0 "$simpid" 2>/dev/null; then
    echo "The simulated devices did not start:" >&2
    cat "$simdir/vyrsim.log" >&2 2>/dev/null || true
    exit 1
  fi
  sleep 0.1
done
if [ ! -e "$simdir/ready" ]; then
  echo "The simulated devices did not come up within 30 s" >&2
  exit 1
fi

echo "run.sh: firmware package for the simulated limiters: $package"

export DBUS_SYSTEM_BUS_ADDRESS
DBUS_SYSTEM_BUS_ADDRESS=$(cat "$simdir/bus-address")
export BLUETOOTH_FORCE_DBUS_LE_VERSION=5.64

if [ "$silence_after" -gt 0 ]; then
  (
    sleep "$silence_after"
    /usr/bin/python3 - <<'PY'
import os, dbus
bus = dbus.bus.BusConnection(os.environ['DBUS_SYSTEM_BUS_ADDRESS'])
sim = dbus.Interface(bus.get_object('org.bluez', '/'), 'com.vyrworks.Sim')
limiters = [str(a) for a in sim.ListSimDevices() if str(sim.GetDeviceValues(a)['kind']) == 'limiter']
if limiters:
    sim.SetAdvertising(limiters[0], False)
    print(f'run.sh: simulated limiter {limiters[0]} stopped advertising')
PY
  ) &
  helper=$!
fi

status=0
"$build/configurator/VyrTune" "$@" || status=$?
exit "$status"
