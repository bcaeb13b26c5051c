# -*- coding: utf-8 -*-
'''Writes a device never answers.

A device that stops answering leaves BlueZ's WriteValue pending: the write went out
(the device's GATT log has it), the write response never comes. BlueZ fails the call
(org.bluez.Error.Failed) when the link drops, and at its ATT time-out (30 s), after
which it drops the link itself, as the ATT protocol asks. A held write is not stored
by the device.

Control interface (com.vyrworks.Sim on "/"):
  SetHeldWrites(s address, as uuids, u failMs)   answers to writes to these characteristics
                                                 ("*": any) are held; failMs is the ATT
                                                 time-out (0: BlueZ's 30 s); an empty list
                                                 holds no further write
  GetHeldWrites(s address) -> a(ssu)             every held write, in order: characteristic,
                                                 how it ended ("held" while pending, "timed
                                                 out", "link lost") and for how many ms
'''

import time

import dbus
import dbus.service
from gi.repository import GLib

from dbusmock import mockobject

GATT_CHAR_IFACE = 'org.bluez.GattCharacteristic1'
SIM_IFACE = 'com.vyrworks.Sim'
ATT_TIMEOUT_MS = 30000


class _Held:
    def __init__(self, gatt, uuid, fail):
        self.gatt = gatt
        self.fail = fail
        self.since = time.monotonic()
        self.entry = [uuid, 'held', 0]
        self.timer = 0


def _state(gatt):
    if not hasattr(gatt, 'held_writes'):
        gatt.held_writes = {'uuids': set(), 'fail_ms': ATT_TIMEOUT_MS, 'pending': [], 'log': []}
    return gatt.held_writes


def _end(held, outcome, message):
    state = _state(held.gatt)
    if held not in state['pending']:
        return
    state['pending'].remove(held)
    if held.timer:
        GLib.source_remove(held.timer)
        held.timer = 0
    held.entry[1] = outcome
    held.entry[2] = int((time.monotonic() - held.since) * 1000)
    held.fail(dbus.exceptions.DBusException(message, name='org.bluez.Error.Failed'))


def _timed_out(held):
    held.timer = 0
    _end(held, 'timed out', 'Operation failed with ATT error: timeout')
    # The ATT bearer is dead after a time-out: BlueZ disconnects.
    dev = held.gatt.dev
    obj = mockobject.objects.get(dev.path) if dev.path else None
    if obj is not None and dev.connected:
        obj.methods['org.bluez.Device1']['Disconnect'][2](obj)
    return False


def link_lost(gatt):
    '''BlueZ fails the calls still pending on a link that is gone.'''
    for held in list(_state(gatt)['pending']):
        _end(held, 'link lost', 'Not connected')


@dbus.service.method(GATT_CHAR_IFACE, in_signature='aya{sv}', out_signature='', async_callbacks=('ok', 'fail'))
def _write_value(obj, value, options, ok, fail):
    gatt = obj.gatt
    state = _state(gatt)
    if obj.uuid not in state['uuids'] and '*' not in state['uuids']:
        try:
            obj.methods[GATT_CHAR_IFACE]['WriteValue'][2](obj, value, options)
        except dbus.exceptions.DBusException as e:
            fail(e)
            return
        ok()
        return
    gatt.record('write', obj.uuid, bytes(value), str(options.get('type', 'request')) if options else 'request')
    held = _Held(gatt, obj.uuid, fail)
    state['pending'].append(held)
    state['log'].append(held.entry)
    held.timer = GLib.timeout_add(state['fail_ms'], _timed_out, held)


def install(obj):
    '''Gives a characteristic object (with gatt and uuid set) a WriteValue that can be held;
    other writes go to its own code as before.'''
    in_sig, out_sig, code, _ = obj.methods[GATT_CHAR_IFACE]['WriteValue']
    obj.methods[GATT_CHAR_IFACE]['WriteValue'] = (in_sig, out_sig, code, _write_value)


def _simulation():
    return mockobject.objects['/'].sim


@dbus.service.method(SIM_IFACE, in_signature='sasu', out_signature='')
def SetHeldWrites(_self, address, uuids, fail_ms):
    state = _state(_simulation().device(address).gatt)
    state['uuids'] = {str(u).lower() for u in uuids}
    state['fail_ms'] = int(fail_ms) or ATT_TIMEOUT_MS


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='a(ssu)')
def GetHeldWrites(_self, address):
    state = _state(_simulation().device(address).gatt)
    for held in state['pending']:
        held.entry[2] = int((time.monotonic() - held.since) * 1000)
    return dbus.Array([dbus.Struct((u, o, dbus.UInt32(ms))) for u, o, ms in state['log']], signature='(ssu)')
