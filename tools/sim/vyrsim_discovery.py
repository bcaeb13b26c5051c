# -*- coding: utf-8 -*-
'''BlueZ's discovery as its D-Bus clients see it.

- Discovery is per client (its unique bus name): StartDiscovery, StopDiscovery and
  SetDiscoveryFilter count for that client only; BlueZ runs one merged discovery while
  any client asks for it, and a client that leaves the bus stops its own.
- A second StartDiscovery of a running client fails (org.bluez.Error.InProgress); a
  StopDiscovery of a client that never started fails (org.bluez.Error.Failed).
- The last client's StopDiscovery is answered at once and handed to the kernel:
  `Discovering` turns false, and the signal strengths heard in that discovery are
  cleared, only when the kernel confirms the stop, a few ms later (SetStopDelay, default
  15 ms). A client that starts meanwhile finds `Discovering` still true; once the stop is
  confirmed BlueZ starts a new discovery for it.
- While discovering, BlueZ signals a device's RSSI when it is first set and afterwards
  only when it moves by 8 dBm or more, unless the discovery is filtered, which signals it
  on every advertisement heard. Which discoveries count as filtered depends on the
  version (SetBlueZRules):
    "5.66"  any client's filter, whatever it holds (Debian 12);
    "5.72"  (5.67 to 5.87) a filter with UUIDs, RSSI or Pathloss, a transport other than
            the adapter's own ("auto" on this dual-mode adapter), DuplicateData true or a
            Pattern; Qt's default filter (Transport "auto" alone) counts as none;
    "5.88"  (later) only while some client's filter sets RSSI or Pathloss.
  A device heard below every discovering client's RSSI filter is not reported.

Control interface (com.vyrworks.Sim on "/"):
  SetBlueZRules(s version)        "5.66", "5.72" (default) or "5.88", as above
  SetStopDelay(u ms)              how late the kernel confirms a stop (0: at once)
  SetOtherDiscovery(b on)         another program discovers (a client with no filter)
  GetDiscoveryStarts() -> u       successful StartDiscovery calls so far, all clients
  GetDiscoveryClients() -> a{sa{sv}}  each discovering client's filter
'''

import dbus
import dbus.service
from gi.repository import GLib

from dbusmock import mockobject

ADAPTER_IFACE = 'org.bluez.Adapter1'
DEVICE_IFACE = 'org.bluez.Device1'
SIM_IFACE = 'com.vyrworks.Sim'
RULES = ('5.66', '5.72', '5.88')
RSSI_THRESHOLD_DBM = 8  # the smallest change an unfiltered discovery signals
OTHER_PROGRAM = ':other-program'


class Discovery:
    def __init__(self, sim, adapter_path):
        self.sim = sim
        self.adapter_path = adapter_path
        self.clients = {}    # unique name -> filter (dict, empty when none) of a discovering client
        self.filters = {}    # unique name -> filter set before or while discovering
        self.rules = '5.72'
        self.stop_delay_ms = 15
        self.stopping = None  # GLib source of the stop the kernel has not confirmed yet
        self.starts = 0
        self.watches = {}

    # --- the adapter's state ---

    def adapter(self):
        return mockobject.objects.get(self.adapter_path)

    def discovering(self):
        adapter = self.adapter()
        return adapter is not None and bool(adapter.props[ADAPTER_IFACE].get('Discovering', False))

    def set_discovering(self, on):
        adapter = self.adapter()
        if adapter is None or self.discovering() == on:
            return
        adapter.props[ADAPTER_IFACE]['Discovering'] = dbus.Boolean(on, variant_level=1)
        adapter.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [
            ADAPTER_IFACE, {'Discovering': dbus.Boolean(on, variant_level=1)}, []])

    def update(self):
        '''Brings the merged discovery in line with its clients.'''
        if self.clients:
            if self.stopping is None:
                self.set_discovering(True)
            return
        if not self.discovering() or self.stopping is not None:
            return
        if self.stop_delay_ms <= 0:
            self.stop_confirmed()
        else:
            self.stopping = GLib.timeout_add(self.stop_delay_ms, self.stop_confirmed)

    def stop_confirmed(self):
        self.stopping = None
        self.set_discovering(False)
        clear_rssi(self.sim)
        if self.clients:
            self.set_discovering(True)
        return False

    # --- what one advertisement changes ---

    def counts_as_filter(self, f):
        if not f:
            return False
        if self.rules == '5.66':
            return True
        if self.rules == '5.88':
            return 'RSSI' in f or 'Pathloss' in f
        return bool(f.get('UUIDs')) or 'RSSI' in f or 'Pathloss' in f \
            or str(f.get('Transport', 'auto')) != 'auto' or bool(f.get('DuplicateData', False)) \
            or bool(f.get('Pattern', ''))

    def rssi_threshold(self):
        if any(self.counts_as_filter(f) for f in self.clients.values()):
            return 0
        return RSSI_THRESHOLD_DBM

    def reports(self, rssi):
        '''Whether an advertisement at this strength passes the clients' RSSI filters.'''
        if rssi is None or not self.clients:
            return True
        limits = [int(f['RSSI']) for f in self.clients.values() if 'RSSI' in f]
        if len(limits) < len(self.clients):
            return True
        return int(rssi) >= min(limits)

    # --- the clients ---

    def watch(self, sender):
        if sender in self.watches or sender == OTHER_PROGRAM:
            return
        bus = self.sim.mock.connection

        def owner_changed(new_owner):
            if not new_owner:
                self.leave(sender)
        self.watches[sender] = bus.watch_name_owner(sender, owner_changed)

    def leave(self, sender):
        watch = self.watches.pop(sender, None)
        if watch is not None:
            watch.cancel()
        self.filters.pop(sender, None)
        if self.clients.pop(sender, None) is not None:
            self.update()

    def start(self, sender):
        if sender in self.clients:
            raise dbus.exceptions.DBusException('Operation already in progress',
                                                name='org.bluez.Error.InProgress')
        self.watch(sender)
        self.clients[sender] = dict(self.filters.get(sender, {}))
        self.starts += 1
        self.update()

    def stop(self, sender):
        if sender not in self.clients:
            raise dbus.exceptions.DBusException('No discovery started', name='org.bluez.Error.Failed')
        del self.clients[sender]
        self.filters.pop(sender, None)
        self.update()

    def set_filter(self, sender, f):
        f = {str(k): v for k, v in f.items()}
        self.watch(sender)
        self.filters[sender] = f
        if sender in self.clients:
            self.clients[sender] = dict(f)


def clear_rssi(sim):
    for dev in list(sim.devices.values()):
        obj = mockobject.objects.get(dev.path) if dev.path else None
        if obj is None or DEVICE_IFACE not in obj.props or 'RSSI' not in obj.props[DEVICE_IFACE]:
            continue
        del obj.props[DEVICE_IFACE]['RSSI']
        obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [
            DEVICE_IFACE, dbus.Dictionary({}, signature='sv'), ['RSSI']])


def _discovery():
    return mockobject.objects['/'].sim.discovery


@dbus.service.method(ADAPTER_IFACE, in_signature='', out_signature='', sender_keyword='sender')
def _start_discovery(_adapter, sender=None):
    _discovery().start(str(sender))


@dbus.service.method(ADAPTER_IFACE, in_signature='', out_signature='', sender_keyword='sender')
def _stop_discovery(_adapter, sender=None):
    _discovery().stop(str(sender))


@dbus.service.method(ADAPTER_IFACE, in_signature='a{sv}', out_signature='', sender_keyword='sender')
def _set_discovery_filter(_adapter, discovery_filter, sender=None):
    _discovery().set_filter(str(sender), discovery_filter)


def install(sim, adapter):
    '''Gives the adapter object BlueZ's per-client discovery. dbusmock dispatches through
    each object's own method table.'''
    sim.discovery = Discovery(sim, adapter.path)
    for name, in_sig, method in (('StartDiscovery', '', _start_discovery),
                                 ('StopDiscovery', '', _stop_discovery),
                                 ('SetDiscoveryFilter', 'a{sv}', _set_discovery_filter)):
        adapter.methods[ADAPTER_IFACE][name] = (in_sig, '', '', method)


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='')
def SetBlueZRules(_self, version):
    if str(version) not in RULES:
        raise dbus.exceptions.DBusException(f'rules are one of {", ".join(RULES)}',
                                            name=SIM_IFACE + '.InvalidArgs')
    _discovery().rules = str(version)


@dbus.service.method(SIM_IFACE, in_signature='u', out_signature='')
def SetStopDelay(_self, milliseconds):
    _discovery().stop_delay_ms = int(milliseconds)


@dbus.service.method(SIM_IFACE, in_signature='b', out_signature='')
def SetOtherDiscovery(_self, on):
    discovery = _discovery()
    if on and OTHER_PROGRAM not in discovery.clients:
        discovery.start(OTHER_PROGRAM)
    elif not on and OTHER_PROGRAM in discovery.clients:
        discovery.stop(OTHER_PROGRAM)


@dbus.service.method(SIM_IFACE, in_signature='', out_signature='u')
def GetDiscoveryStarts(_self):
    return dbus.UInt32(_discovery().starts)


@dbus.service.method(SIM_IFACE, in_signature='', out_signature='a{sa{sv}}')
def GetDiscoveryClients(_self):
    out = dbus.Dictionary({}, signature='sa{sv}')
    for sender, f in _discovery().clients.items():
        out[sender] = dbus.Dictionary(f, signature='sv')
    return out
