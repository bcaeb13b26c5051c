#!/usr/bin/env python3
'''Starts simulated BLE devices on a private D-Bus system bus.

  vyrsim.py --dir DIR [--demo] [--limiters N] [--fsr N] [--seed S] [--interval-ms MS]
            [--package PATH]

starts a dbus-daemon of type "system" listening on DIR/system_bus_socket and a
simulated BlueZ (python-dbusmock with vyrsim_template.py) with adapter hci0 and
the devices. Once the devices are on the bus it writes DIR/bus-address (the
unix:path=... address) and then DIR/ready. It stays in the foreground until
SIGTERM, SIGINT or SIGHUP and then stops everything it started. Its children
die with it even when it is killed (PR_SET_PDEATHSIG).

--demo gives the devices of the README's demo (scripts/run.sh and its test use exactly
these): DEMO below, unless --limiters or --fsr say otherwise. --package writes the firmware
package the simulated limiters' bootloaders take (vyrsim_firmware.py) to PATH before the
devices are ready.

A program under test needs
  DBUS_SYSTEM_BUS_ADDRESS=<contents of DIR/bus-address>
  BLUETOOTH_FORCE_DBUS_LE_VERSION=5.64

Extra modes for test fixtures:
  --detach          start in the background, return once DIR/ready exists
                    (exit 1 and print the log if it never comes up); the
                    background instance stops by itself when the process that
                    started us (or --watch-pid) is gone
  --stop            stop the instance running in DIR and wait for it
  --watch-pid PID   stop when PID no longer exists
  --max-lifetime S  stop after S seconds (0 = never)
'''

import argparse
import ctypes
import json
import os
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATE = os.path.join(HERE, 'vyrsim_template.py')
SYSTEM_PYTHON = '/usr/bin/python3'
PR_SET_PDEATHSIG = 1
# The README's demo: three limiters and two FSR loggers with the default seed and pace.
DEMO = {'limiters': 3, 'fsr': 2}


def ensure_dbus_python():
    # dbus-python and dbusmock come from Debian; another python3 on PATH lacks them.
    try:
        import dbus  # noqa: F401
        import dbusmock  # noqa: F401
    except ImportError:
        if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) \
                and os.path.exists(SYSTEM_PYTHON):
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
        raise


def parse_args(argv):
    p = argparse.ArgumentParser(description='Simulated BlueZ with limiters and FSR loggers.')
    p.add_argument('--dir', required=True, help='folder for the bus socket, ready file and log')
    p.add_argument('--demo', action='store_true', help="the devices of the README's demo")
    p.add_argument('--limiters', type=int, default=None, help='1 (3 with --demo)')
    p.add_argument('--fsr', type=int, default=None, help='1 (2 with --demo)')
    p.add_argument('--package', default='', help='write the firmware package of the simulated limiters here')
    p.add_argument('--seed', type=int, default=1)
    p.add_argument('--interval-ms', type=int, default=100,
                   help='time between two advertisements of one device')
    p.add_argument('--detach', action='store_true')
    p.add_argument('--stop', action='store_true')
    p.add_argument('--watch-pid', type=int, default=0)
    p.add_argument('--max-lifetime', type=float, default=0)
    p.add_argument('--startup-timeout', type=float, default=30)
    args = p.parse_args(argv)
    for key in ('limiters', 'fsr'):
        if getattr(args, key) is None:
            setattr(args, key, DEMO[key] if args.demo else 1)
    if args.package:
        args.package = os.path.abspath(args.package)
    return args


def paths(directory):
    d = os.path.abspath(directory)
    return {
        'dir': d,
        'socket': os.path.join(d, 'system_bus_socket'),
        'config': os.path.join(d, 'bus.conf'),
        'ready': os.path.join(d, 'ready'),
        'address': os.path.join(d, 'bus-address'),
        'pid': os.path.join(d, 'pid'),
        'log': os.path.join(d, 'vyrsim.log'),
    }


def pid_alive(pid):
    if pid <= 0:
        return False
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    # A zombie is as good as gone.
    try:
        with open(f'/proc/{pid}/stat', encoding='ascii') as f:
            return f.read().rsplit(')', 1)[1].split()[0] != 'Z'
    except OSError:
        return False


def read_pid(p):
    try:
        with open(p['pid'], encoding='ascii') as f:
            return int(f.read().strip() or 0)
    except (OSError, ValueError):
        return 0


def write_atomic(path, text):
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(tmp, path)


def remove(path):
    try:
        os.unlink(path)
    except FileNotFoundError:
        pass


def stop_instance(p, timeout=10.0):
    '''Stops the instance whose pid file is in the folder; True when none is left.'''
    pid = read_pid(p)
    if pid and pid != os.getpid() and pid_alive(pid) and is_vyrsim(pid):
        os.kill(pid, signal.SIGTERM)
        deadline = time.monotonic() + timeout
        while pid_alive(pid) and time.monotonic() < deadline:
            time.sleep(0.05)
        if pid_alive(pid):
            os.kill(pid, signal.SIGKILL)  # its children follow through PDEATHSIG
            time.sleep(0.2)
    for key in ('ready', 'address', 'pid', 'socket'):
        remove(p[key])
    return not (pid and pid_alive(pid))


def is_vyrsim(pid):
    try:
        with open(f'/proc/{pid}/cmdline', 'rb') as f:
            return b'vyrsim.py' in f.read()
    except OSError:
        return False


def child_preexec(parent):
    def preexec():
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)
        if os.getppid() != parent:  # parent died before prctl took effect
            os._exit(1)
    return preexec


def bus_config(p):
    socket = p['socket']
    return f'''<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
'''


class Instance:
    def __init__(self, args):
        self.args = args
        self.p = paths(args.dir)
        self.children = []
        self.stopping = False

    def log(self, msg):
        print(f'vyrsim[{os.getpid()}]: {msg}', file=sys.stderr, flush=True)

    def spawn(self, cmd, **kwargs):
        proc = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, preexec_fn=child_preexec(os.getpid()),
                                **kwargs)
        self.children.append(proc)
        return proc

    def start(self):
        p = self.p
        os.makedirs(p['dir'], exist_ok=True)
        stop_instance(p)
        write_atomic(p['config'], bus_config(p))

        daemon = self.spawn(['dbus-daemon', '--nofork', '--nopidfile', '--print-address=1',
                             '--config-file=' + p['config']], stdout=subprocess.PIPE)
        address = daemon.stdout.readline().decode().strip()
        daemon.stdout.close()
        if not address:
            raise RuntimeError('dbus-daemon did not start')
        # Clients are given exactly the socket path, not the daemon's extra guid.
        address = 'unix:path=' + p['socket']
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=address)
        env.pop('DBUS_SESSION_BUS_ADDRESS', None)
        params = {'limiters': self.args.limiters, 'fsr': self.args.fsr, 'seed': self.args.seed,
                  'interval_ms': self.args.interval_ms}
        self.spawn([sys.executable, '-m', 'dbusmock', '--system', '-t', TEMPLATE,
                    '-p', json.dumps(params)], env=env, stdout=subprocess.DEVNULL)
        self.wait_for_devices(address, self.args.limiters + self.args.fsr)
        if self.args.package:
            sys.path.insert(0, HERE)
            import vyrsim_firmware
            vyrsim_firmware.write_package(self.args.package)
            self.log(f'firmware package written to {self.args.package}')
        write_atomic(p['address'], address + '\n')
        write_atomic(p['pid'], f'{os.getpid()}\n')
        write_atomic(p['ready'], address + '\n')
        self.log(f'ready on {address}')

    def wait_for_devices(self, address, count):
        import dbus
        deadline = time.monotonic() + self.args.startup_timeout
        last_error = None
        while time.monotonic() < deadline:
            self.check_children()
            try:
                bus = dbus.bus.BusConnection(address)
                try:
                    root = bus.get_object('org.bluez', '/')
                    objects = root.GetManagedObjects(dbus_interface='org.freedesktop.DBus.ObjectManager')
                    adapters = [o for o, i in objects.items() if 'org.bluez.Adapter1' in i]
                    devices = [o for o, i in objects.items() if 'org.bluez.Device1' in i]
                    if adapters and len(devices) >= count:
                        return
                finally:
                    bus.close()
            except dbus.exceptions.DBusException as e:
                last_error = e
            time.sleep(0.1)
        raise RuntimeError(f'simulated BlueZ did not come up: {last_error}')

    def check_children(self):
        for proc in self.children:
            if proc.poll() is not None:
                raise RuntimeError(f'{proc.args[0]} exited with {proc.returncode}')

    def run(self):
        started = time.monotonic()
        while not self.stopping:
            self.check_children()
            if self.args.watch_pid and not pid_alive(self.args.watch_pid):
                self.log(f'process {self.args.watch_pid} is gone, stopping')
                return
            if self.args.max_lifetime and time.monotonic() - started > self.args.max_lifetime:
                self.log('maximum lifetime reached, stopping')
                return
            time.sleep(0.2)

    def shutdown(self):
        remove(self.p['ready'])
        for proc in reversed(self.children):  # the mock first, then its bus
            if proc.poll() is None:
                proc.terminate()
        for proc in reversed(self.children):
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        for key in ('address', 'socket'):
            remove(self.p[key])
        if read_pid(self.p) == os.getpid():
            remove(self.p['pid'])


def foreground(args):
    inst = Instance(args)

    def on_signal(_signo, _frame):
        inst.stopping = True
    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, on_signal)

    code = 0
    try:
        inst.start()
        inst.run()
    except Exception as e:  # pylint: disable=broad-except
        inst.log(f'error: {e}')
        code = 1
    finally:
        inst.shutdown()
    return code


def detach(args, argv):
    p = paths(args.dir)
    os.makedirs(p['dir'], exist_ok=True)
    stop_instance(p)
    watch = args.watch_pid or os.getppid()
    child_argv = [a for a in argv if a != '--detach']
    if not args.watch_pid:
        child_argv += ['--watch-pid', str(watch)]
    with open(p['log'], 'ab') as log:
        proc = subprocess.Popen([sys.executable, os.path.abspath(__file__)] + child_argv,
                                stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                start_new_session=True)
    deadline = time.monotonic() + args.startup_timeout + 5
    while time.monotonic() < deadline:
        if os.path.exists(p['ready']) and read_pid(p) == proc.pid:
            print(f'vyrsim ready in {p["dir"]} (pid {proc.pid})')
            return 0
        if proc.poll() is not None:
            break
        time.sleep(0.05)
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
    try:
        with open(p['log'], encoding='utf-8', errors='replace') as f:
            sys.stderr.write(f.read()[-4000:])
    except OSError:
        pass
    print('vyrsim failed to start', file=sys.stderr)
    return 1


def main(argv):
    ensure_dbus_python()
    args = parse_args(argv)
    if args.stop:
        return 0 if stop_instance(paths(args.dir)) else 1
    if args.detach:
        return detach(args, argv)
    return foreground(args)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
