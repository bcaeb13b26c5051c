# -*- coding: utf-8 -*-
'''What BlueZ does with a Connect to a device that is not on the air.

BlueZ starts an LE connection by waiting for an advertisement of the device: a
Device1.Connect to a device that does not advertise at all (one that restarted
into its bootloader, which advertises under another address) neither succeeds nor
fails at once. It stays pending until the device is heard again, then connects,
or fails once the connection time-out has passed (org.bluez.Error.Failed
"le-connection-abort-by-local"). A Disconnect while it is pending cancels it.

A device is silent while its model's `silent` attribute is true. One whose model is
`unreachable` (heard, but its link never comes up) keeps a Connect pending the same way. Limiters turn
silent when they leave for their bootloader and speak again once an update has
been executed; SetSilent makes any device silent (its advertisements stop too).

Control interface (com.vyrworks.Sim on "/"):
  SetSilent(s address, b on)        the device stops (or resumes) advertising at all
  SetConnectTimeout(u ms)           BlueZ's connection time-out (default 20000)
  GetConnectLog(s address) -> as    every Connect to that device, in order, with how it
                                    ended: "connected", "pending" (still waiting),
                                    "timed out", "cancelled", "refused" (already
                                    connected or failed at once)
'''

import time

import dbus
import dbus.service
from gi.repository import GLib

from dbusmock import mockobject

DEVICE_IFACE = 'org.bluez.Device1'
SIM_IFACE = 'com.vyrworks.Sim'
POLL_MS = 50

_settings = {'timeout_ms': 20000}


class _Pending:
    def __init__(self, obj, ok, fail, index):
        self.obj = obj
        self.ok = ok
        self.fail = fail
        self.index = index
        # BlueZ's time-out runs on the clock, however late the poll below comes round.
        self.since = time.monotonic()


def _waits(dev):
    return bool(getattr(dev, 'silent', False) or getattr(dev, 'unreachable', False))


def _device(obj):
    return getattr(obj, 'sim_device', None)


def _log(dev):
    if not hasattr(dev, 'connect_log'):
        dev.connect_log = []
    return dev.connect_log


def _original(obj, name):
    return obj.methods[DEVICE_IFACE][name][2]


def _finish_connect(pending):
    dev = _device(pending.obj)
    try:
        _original(pending.obj, 'Connect')(pending.obj)
    except dbus.exceptions.DBusException as e:
        _log(dev)[pending.index] = 'refused'
        pending.fail(e)
        return
    _log(dev)[pending.index] = 'connected'
    pending.ok()


def _wait(pending):
    obj = pending.obj
    dev = _device(obj)
    if getattr(obj, 'pending_connect', None) is not pending:
        return False  # cancelled
    if mockobject.objects.get(obj.path) is not obj:
        obj.pending_connect = None
        _log(dev)[pending.index] = 'cancelled'
        pending.fail(dbus.exceptions.DBusException('Device removed', name='org.bluez.Error.DoesNotExist'))
        return False
    if not _waits(dev):
        obj.pending_connect = None
        _finish_connect(pending)
        return False
    if (time.monotonic() - pending.since) * 1000 >= _settings['timeout_ms']:
        obj.pending_connect = None
        _log(dev)[pending.index] = 'timed out'
        pending.fail(dbus.exceptions.DBusException('le-connection-abort-by-local',
                                                   name='org.bluez.Error.Failed'))
        return False
    return True


@dbus.service.method(DEVICE_IFACE, in_signature='', out_signature='', async_callbacks=('ok', 'fail'))
def _connect(obj, ok, fail):
    dev = _device(obj)
    log = _log(dev)
    if getattr(obj, 'pending_connect', None) is not None:
        log.append('refused')
        fail(dbus.exceptions.DBusException('In Progress', name='org.bluez.Error.InProgress'))
        return
    log.append('pending')
    pending = _Pending(obj, ok, fail, len(log) - 1)
    if not _waits(dev):
        _finish_connect(pending)
        return
    obj.pending_connect = pending
    GLib.timeout_add(POLL_MS, _wait, pending)


@dbus.service.method(DEVICE_IFACE, in_signature='', out_signature='')
def _disconnect(obj):
    pending = getattr(obj, 'pending_connect', None)
    if pending is not None:
        obj.pending_connect = None
        _log(_device(obj))[pending.index] = 'cancelled'
        pending.fail(dbus.exceptions.DBusException('Operation was cancelled', name='org.bluez.Error.Failed'))
        return
    _original(obj, 'Disconnect')(obj)


def install(obj):
    '''Gives a device object (with sim_device set) the pending Connect. dbusmock dispatches
    through each object's own method table, which keeps the device's own code.'''
    obj.pending_connect = None
    for name, method in (('Connect', _connect), ('Disconnect', _disconnect)):
        in_sig, out_sig, code, _ = obj.methods[DEVICE_IFACE][name]
        obj.methods[DEVICE_IFACE][name] = (in_sig, out_sig, code, method)


def set_silent(dev, on):
    on = bool(on)
    if on == bool(getattr(dev, 'silent', False)):
        return
    if on:
        dev.advertising_before_silence = dev.advertising
        dev.advertising = False
    else:
        dev.advertising = getattr(dev, 'advertising_before_silence', True)
    dev.silent = on


def _simulation():
    return mockobject.objects['/'].sim


@dbus.service.method(SIM_IFACE, in_signature='sb', out_signature='')
def SetSilent(_self, address, on):
    set_silent(_simulation().device(address), on)


@dbus.service.method(SIM_IFACE, in_signature='u', out_signature='')
def SetConnectTimeout(_self, milliseconds):
    _settings['timeout_ms'] = int(milliseconds)


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='as')
def GetConnectLog(_self, address):
    return dbus.Array(_log(_simulation().device(address)), signature='s')
