# -*- coding: utf-8 -*-
'''Simulated BlueZ with VyrWorks limiters and FSR loggers.

A python-dbusmock template: the bluez5 template's adapter and agent objects plus
a device model that advertises the 12-byte manufacturer payload of company
0x0059, cycling through its packet types with values that change over time.

This model is written from the device's point of view and on purpose shares no
code with the C++ decoder: a layout or scrambling bug on one side shows up as a
wrong value on the other.

Parameters (JSON, -p): limiters, fsr (counts of devices to create), seed,
interval_ms (time between two advertisements of one device), adapter.

Control interface com.vyrworks.Sim on the object "/" of org.bluez:
  AddLimiter(s address, a{sv} values) -> o      new limiter (name defaults to "Vyr...");
                                                values may also hold autoChange and
                                                advertising (booleans, default true)
  AddFsrLogger(s address, a{sv} values) -> o    new FSR logger
  RemoveSimDevice(s address)                    device gone (InterfacesRemoved)
  SetAdvertising(s address, b on)               stop/resume advertising
  SetAutoChange(s address, b on)                freeze/unfreeze the changing values
  SetDeviceValues(s address, a{sv} values)      change model values
  GetDeviceValues(s address) -> a{sv}           the model values
  AdvertisePacket(s address, y type)            advertise one packet type now
  SetRawManufacturerData(s address, q company, ay data)   advertise raw bytes once
  ListSimDevices() -> as                        addresses of all simulated devices
An address "*" in SetAdvertising / SetAutoChange means every device.
'''

import json
import random
import struct

import dbus
import dbus.service
from gi.repository import GLib

from dbusmock import OBJECT_MANAGER_IFACE, mockobject
from dbusmock.templates import bluez5 as _bluez5

BUS_NAME = 'org.bluez'
MAIN_OBJ = '/'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

SIM_IFACE = 'com.vyrworks.Sim'
DEVICE_IFACE = 'org.bluez.Device1'
ADAPTER_IFACE = 'org.bluez.Adapter1'
COMPANY_ID = 0x0059

# One key byte per packet type, as the device firmware has it.
KEY_TABLE = bytes([0x3C, 0xA7, 0x5E, 0x91, 0x2B, 0xD4, 0x68, 0xF3,
                   0x0A, 0xC5, 0x7D, 0xE2, 0x46, 0xB9, 0x1F])

LIMITER_CYCLE = [0, 1, 2, 3, 4, 5, 6, 7]
FSR_CYCLE = [8, 9, 10, 11, 12, 13, 14]

# Keep the adapter, agent manager and the bluez5 helpers (AddAdapter, AddDevice, ...).
for _name in dir(_bluez5):
    _fn = getattr(_bluez5, _name)
    if hasattr(_fn, '_dbus_interface') and _name not in globals():
        globals()[_name] = _fn


def scramble(plain):
    '''Device side: scramble payload bytes 1-11 so that the receiver's
    unscrambling gives back `plain`. Byte 0 (packet type) stays as it is.

    Receiver: S(m) = k ^ b[m] ^ ... ^ b[11]; o11 = b11^k; o10 = b10^k;
    o9 = b9^b11^k; o[j] = b[j] ^ b[j+2] ^ S(j+3) for j = 1..8.
    Solved from the top down, since o[j] only uses b[j..11].'''
    assert len(plain) == 12
    ptype = plain[0]
    k = KEY_TABLE[ptype]
    b = [0] * 12
    b[0] = ptype
    b[11] = plain[11] ^ k
    b[10] = plain[10] ^ k
    b[9] = plain[9] ^ b[11] ^ k
    for j in range(8, 0, -1):
        s = k
        for m in range(j + 3, 12):
            s ^= b[m]
        b[j] = plain[j] ^ b[j + 2] ^ s
    return bytes(b)


def fixed_text(text, width):
    raw = text.encode('utf-8') if isinstance(text, str) else bytes(text)
    raw = raw[:width]
    return raw + bytes(width - len(raw))


class SimDevice:
    '''One advertising device. Subclasses build the plain payload of each packet type.'''

    kind = 'device'
    cycle = []

    def __init__(self, address, rng, values):
        self.address = address
        self.rng = rng
        self.advertising = True
        self.auto_change = True
        self.position = rng.randrange(len(self.cycle))
        self.path = None
        self.connected = False
        self.values = self.defaults()
        # A second company's data beside ours (0 = none), as a phone or tag nearby
        # might merge into one report; its order among the companies is arbitrary.
        self.values['otherCompanyId'] = 0
        self.update(values)

    def defaults(self):
        return {}

    def update(self, values):
        for key, value in values.items():
            if key not in self.values:
                raise dbus.exceptions.DBusException(
                    f'unknown value {key} for a {self.kind}', name=SIM_IFACE + '.UnknownValue')
            old = self.values[key]
            if isinstance(old, bool):
                self.values[key] = bool(value)
            elif isinstance(old, int):
                self.values[key] = int(value)
            elif isinstance(old, float):
                self.values[key] = float(value)
            else:
                self.values[key] = str(value)

    def junk(self, n):
        # Bytes the receiver must not interpret: never zero, so a shifted field shows.
        return bytes(self.rng.randrange(1, 256) for _ in range(n))

    def name_packet(self, ptype, part):
        name = fixed_text(self.values['userName'], 32)
        if part == 0:
            body = name[0:11]
        elif part == 1:
            body = name[11:22]
        else:
            body = name[22:32] + self.junk(1)
        return bytes([ptype]) + body

    def registration_packet(self, ptype):
        v = self.values
        return (bytes([ptype]) + self.junk(4) + fixed_text(v['country'], 4)
                + struct.pack('<H', v['regNumber']) + self.junk(1))

    def self_test_byte(self):
        v = self.values
        return (v['selfTestFlags'] & 0x1D) | (v['selfTestJunkBits'] & 0xE2)

    def next_packet_type(self):
        ptype = self.cycle[self.position]
        self.position = (self.position + 1) % len(self.cycle)
        if self.position == 0 and self.auto_change:
            self.change_values()
        return ptype

    def change_values(self):
        pass

    # Hooks for the connection side of a device (GATT services live under self.path).
    def on_connected(self, obj):
        pass

    def on_disconnected(self, obj):
        pass

    def payload(self, ptype):
        plain = self.plain(ptype)
        assert len(plain) == 12, (ptype, len(plain))
        return scramble(plain)

    def manufacturer_data(self, ptype):
        companies = {COMPANY_ID: self.payload(ptype)}
        other = self.values['otherCompanyId']
        if other and other != COMPANY_ID:
            # Looks like one of our packets (type byte 1) but is not ours.
            companies[other] = bytes([1]) + self.junk(11)
        return companies


class SimLimiter(SimDevice):
    kind = 'limiter'
    cycle = LIMITER_CYCLE

    def defaults(self):
        n = self.rng.randrange(1000, 9999)
        return {
            'name': f'VyrLimiter-{n}',
            'rssi': -50 - self.rng.randrange(30),
            'userName': self.rng.choice(['Jan Novak', 'Petra Svobodova', 'Klaus Meier',
                                         'Anna Kowalska', 'Marco Rossi']),
            'country': self.rng.choice(['CZ', 'GER', 'POL', 'ITA', 'SK']),
            'regNumber': self.rng.randrange(1, 65536),
            'hardwareVersionWord': 0x1102,
            'firmwareVersionWord': 0x1A05,
            'bootloaderVersionWord': 0x0301,
            'selfTestFlags': 0,
            'selfTestJunkBits': 0xE2,
            'batteryPercent': 60.0 + self.rng.random() * 40.0,
            'limitSet': self.rng.randrange(0, 14),
            'statusFlags': 0x10,
            'energyWh': 0.0,
            'energyRefWh': self.rng.choice([21.0, 42.0, 180.0]),
            'voltage': 14.0 + self.rng.random() * 2.0,
            'currentAvg': 0.0,
            'calibrationYear': 2024,
            'calibrationMonth': self.rng.randrange(1, 13),
            'capacity': 0.0,
            'energyConsumption': 0.0,
        }

    def plain(self, ptype):
        v = self.values
        if ptype == 0:
            return self.registration_packet(ptype)
        if ptype == 1:
            return (bytes([ptype]) + struct.pack('<HHBfBB', v['hardwareVersionWord'],
                                                 v['firmwareVersionWord'], self.self_test_byte(),
                                                 v['batteryPercent'], v['limitSet'],
                                                 v['statusFlags']))
        if ptype == 2:
            return (bytes([ptype]) + struct.pack('<ffH', v['energyWh'], v['energyRefWh'],
                                                 v['bootloaderVersionWord']) + self.junk(1))
        if ptype == 3:
            return bytes([ptype]) + struct.pack('<ffHB', v['voltage'], v['currentAvg'],
                                                v['calibrationYear'], v['calibrationMonth'])
        if ptype == 4:
            return (bytes([ptype]) + struct.pack('<ff', v['capacity'], v['energyConsumption'])
                    + self.junk(3))
        if ptype in (5, 6, 7):
            return self.name_packet(ptype, ptype - 5)
        raise ValueError(f'limiter has no packet type {ptype}')

    def change_values(self):
        v = self.values
        rng = self.rng
        racing = bool(v['statusFlags'] & 0x01)
        if rng.random() < 0.1:
            racing = not racing
        v['statusFlags'] = (v['statusFlags'] & ~0x01) | (0x01 if racing else 0)
        if racing:
            v['currentAvg'] = 20.0 + rng.random() * 60.0
            v['energyWh'] = min(v['energyWh'] + 0.05 + rng.random() * 0.1, 999.0)
            v['capacity'] = v['capacity'] + 3.0 + rng.random() * 5.0
            v['batteryPercent'] = max(0.0, v['batteryPercent'] - rng.random() * 0.5)
        else:
            v['currentAvg'] = rng.random() * 0.3
        v['energyConsumption'] = v['energyWh'] * 3600.0 / max(v['capacity'], 1.0)
        v['voltage'] = max(6.0, 14.0 + rng.random() * 2.0 - (0.5 if racing else 0.0))
        v['rssi'] = max(-100, min(-30, v['rssi'] + rng.randrange(-3, 4)))


class SimFsrLogger(SimDevice):
    kind = 'fsr'
    cycle = FSR_CYCLE

    def defaults(self):
        n = self.rng.randrange(1000, 9999)
        return {
            'name': f'VyrFsr-{n}',
            'rssi': -55 - self.rng.randrange(30),
            'userName': self.rng.choice(['Tomas Dvorak', 'Eva Horakova', 'Lukas Bauer']),
            'country': self.rng.choice(['CZ', 'AUT', 'HUN']),
            'regNumber': self.rng.randrange(1, 65536),
            'hardwareVersionWord': 0x0121,
            'firmwareVersionWord': 0x0207,
            'bootloaderVersionWord': 0x0102,
            'selfTestFlags': 0,
            'selfTestJunkBits': 0xE2,
            'maxSpeed': 0.0,
            'avgSpeed': 0.0,
            'temperature': self.rng.randrange(-5, 35),
            'satellites': self.rng.randrange(0, 12),
            'maxRpm': 0,
            'avgRpm': 0,
        }

    def plain(self, ptype):
        v = self.values
        if ptype == 8:
            return self.registration_packet(ptype)
        if ptype == 9:
            return (bytes([ptype]) + struct.pack('<HHBH', v['hardwareVersionWord'],
                                                 v['firmwareVersionWord'], self.self_test_byte(),
                                                 v['bootloaderVersionWord']) + self.junk(4))
        if ptype == 10:
            return bytes([ptype]) + struct.pack('<ffhB', v['maxSpeed'], v['avgSpeed'],
                                                v['temperature'], v['satellites'])
        if ptype == 11:
            return (bytes([ptype]) + struct.pack('<II', v['maxRpm'], v['avgRpm'])
                    + self.junk(3))
        if ptype in (12, 13, 14):
            return self.name_packet(ptype, ptype - 12)
        raise ValueError(f'FSR logger has no packet type {ptype}')

    def change_values(self):
        v = self.values
        rng = self.rng
        v['avgSpeed'] = 40.0 + rng.random() * 50.0
        v['maxSpeed'] = max(v['maxSpeed'], v['avgSpeed'] + rng.random() * 20.0)
        v['avgRpm'] = rng.randrange(20000, 60000)
        v['maxRpm'] = max(v['maxRpm'], v['avgRpm'] + rng.randrange(0, 10000))
        v['temperature'] = max(-20, min(80, v['temperature'] + rng.randrange(-1, 2)))
        v['satellites'] = max(0, min(20, v['satellites'] + rng.randrange(-1, 2)))
        v['rssi'] = max(-100, min(-30, v['rssi'] + rng.randrange(-3, 4)))


class Simulation:
    def __init__(self, mock, adapter, seed, interval_ms):
        self.mock = mock
        self.adapter = adapter
        self.adapter_path = '/org/bluez/' + adapter
        self.seed = seed
        self.interval_ms = interval_ms
        self.devices = {}
        self.timer = GLib.timeout_add(interval_ms, self.tick)

    def device(self, address):
        address = str(address).upper()
        if address not in self.devices:
            raise dbus.exceptions.DBusException(f'no simulated device {address}',
                                                name=SIM_IFACE + '.NoSuchDevice')
        return self.devices[address]

    def selected(self, address):
        if str(address) == '*':
            return list(self.devices.values())
        return [self.device(address)]

    def add(self, cls, address, values):
        address = str(address).upper()
        if address in self.devices:
            raise dbus.exceptions.DBusException(f'device {address} exists',
                                                name=SIM_IFACE + '.AlreadyExists')
        rng = random.Random(f'{self.seed}/{address}')
        values = {str(k): v for k, v in values.items()}
        auto_change = bool(values.pop('autoChange', True))
        advertising = bool(values.pop('advertising', True))
        dev = cls(address, rng, values)
        dev.auto_change = auto_change
        dev.advertising = advertising
        dev.path = self.adapter_path + '/dev_' + address.replace(':', '_')
        ptype = dev.next_packet_type()
        properties = {
            'Address': dbus.String(address, variant_level=1),
            'AddressType': dbus.String('random', variant_level=1),
            'Name': dbus.String(dev.values['name'], variant_level=1),
            'Alias': dbus.String(dev.values['name'], variant_level=1),
            'Icon': dbus.String('', variant_level=1),
            'Class': dbus.UInt32(0, variant_level=1),
            'Appearance': dbus.UInt16(0, variant_level=1),
            'UUIDs': dbus.Array([], signature='s', variant_level=1),
            'Paired': dbus.Boolean(False, variant_level=1),
            'Connected': dbus.Boolean(False, variant_level=1),
            'Trusted': dbus.Boolean(False, variant_level=1),
            'Blocked': dbus.Boolean(False, variant_level=1),
            'LegacyPairing': dbus.Boolean(False, variant_level=1),
            'Adapter': dbus.ObjectPath(self.adapter_path, variant_level=1),
            'RSSI': dbus.Int16(dev.values['rssi'], variant_level=1),
            'ManufacturerData': manufacturer_data(dev.manufacturer_data(ptype)),
            'ServicesResolved': dbus.Boolean(False, variant_level=1),
        }
        self.mock.AddObject(dev.path, DEVICE_IFACE, properties, [
            ('Connect', '', '', device_connect),
            ('Disconnect', '', '', device_disconnect),
            ('Pair', '', '', ''),
            ('CancelPairing', '', '', ''),
            ('ConnectProfile', 's', '', ''),
            ('DisconnectProfile', 's', '', ''),
        ])
        obj = mockobject.objects[dev.path]
        obj.sim_device = dev
        self.devices[address] = dev
        mockobject.objects['/'].EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}', [
            dbus.ObjectPath(dev.path), {DEVICE_IFACE: properties}])
        return dbus.ObjectPath(dev.path)

    def remove(self, address):
        dev = self.device(address)
        del self.devices[dev.address]
        adapter = mockobject.objects[self.adapter_path]
        adapter.RemoveObject(dev.path)
        mockobject.objects['/'].EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas', [
            dbus.ObjectPath(dev.path), [DEVICE_IFACE]])

    def advertise(self, dev, companies, rssi=None):
        obj = mockobject.objects.get(dev.path)
        if obj is None:
            return
        changed = {'ManufacturerData': manufacturer_data(companies)}
        if rssi is not None:
            changed['RSSI'] = dbus.Int16(rssi, variant_level=1)
        obj.props[DEVICE_IFACE].update(changed)
        obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [
            DEVICE_IFACE, changed, []])

    def advertise_type(self, dev, ptype):
        self.advertise(dev, dev.manufacturer_data(ptype), dev.values['rssi'])

    def tick(self):
        for dev in list(self.devices.values()):
            if dev.advertising:
                self.advertise_type(dev, dev.next_packet_type())
        return True


def manufacturer_data(companies):
    return dbus.Dictionary({dbus.UInt16(company): dbus.Array(
        [dbus.Byte(b) for b in data], signature='y', variant_level=1)
        for company, data in companies.items()}, signature='qv', variant_level=1)


def simulation():
    return mockobject.objects['/'].sim


def device_connect(obj):
    '''Device1.Connect: a real BlueZ resolves the services right after connecting.'''
    if obj.props[DEVICE_IFACE]['Connected']:
        raise dbus.exceptions.DBusException('Already Connected',
                                            name='org.bluez.Error.AlreadyConnected')
    obj.sim_device.connected = True
    changed = {'Connected': dbus.Boolean(True, variant_level=1),
               'ServicesResolved': dbus.Boolean(True, variant_level=1)}
    obj.props[DEVICE_IFACE].update(changed)
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [DEVICE_IFACE, changed, []])
    obj.sim_device.on_connected(obj)


def device_disconnect(obj):
    if not obj.props[DEVICE_IFACE]['Connected']:
        raise dbus.exceptions.DBusException('Not Connected', name='org.bluez.Error.NotConnected')
    obj.sim_device.connected = False
    changed = {'Connected': dbus.Boolean(False, variant_level=1),
               'ServicesResolved': dbus.Boolean(False, variant_level=1)}
    obj.props[DEVICE_IFACE].update(changed)
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [DEVICE_IFACE, changed, []])
    obj.sim_device.on_disconnected(obj)


def adapter_set_discovering(adapter, on):
    # bluez5's own versions fail when no discovery filter was set before.
    adapter.props[ADAPTER_IFACE]['Discovering'] = dbus.Boolean(on, variant_level=1)
    adapter.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [
        ADAPTER_IFACE, {'Discovering': dbus.Boolean(on, variant_level=1)}, []])


def adapter_start_discovery(adapter):
    adapter_set_discovering(adapter, True)


def adapter_stop_discovery(adapter):
    adapter_set_discovering(adapter, False)


def device_address(kind, index, seed):
    # Static random addresses (top bits 11), distinct per kind, index and seed.
    top = 0xC0 | (seed % 0x3F)
    k = 0x10 if kind == 'limiter' else 0x20
    return f'{top:02X}:{k:02X}:00:00:{(index >> 8) & 0xFF:02X}:{index & 0xFF:02X}'


def load(mock, parameters):
    # dbusmock registers the main object only after the template has loaded;
    # the adapter and devices below already need it.
    mockobject.objects[MAIN_OBJ] = mock
    _bluez5.load(mock, parameters)
    adapter = str(parameters.get('adapter', 'hci0'))
    _bluez5.AddAdapter(mock, adapter, 'VyrSim')
    mockobject.objects['/org/bluez/' + adapter].AddMethods(ADAPTER_IFACE, [
        ('StartDiscovery', '', '', adapter_start_discovery),
        ('StopDiscovery', '', '', adapter_stop_discovery),
    ])
    seed = int(parameters.get('seed', 1))
    mock.sim = Simulation(mock, adapter, seed, int(parameters.get('interval_ms', 100)))
    for i in range(int(parameters.get('limiters', 1))):
        mock.sim.add(SimLimiter, device_address('limiter', i + 1, seed), {})
    for i in range(int(parameters.get('fsr', 1))):
        mock.sim.add(SimFsrLogger, device_address('fsr', i + 1, seed), {})


def to_variant_dict(values):
    out = dbus.Dictionary({}, signature='sv')
    for key, value in values.items():
        if isinstance(value, bool):
            out[key] = dbus.Boolean(value)
        elif isinstance(value, int):
            out[key] = dbus.Int64(value)
        elif isinstance(value, float):
            out[key] = dbus.Double(value)
        else:
            out[key] = dbus.String(value)
    return out


@dbus.service.method(SIM_IFACE, in_signature='sa{sv}', out_signature='o')
def AddLimiter(_self, address, values):
    return simulation().add(SimLimiter, address, values)


@dbus.service.method(SIM_IFACE, in_signature='sa{sv}', out_signature='o')
def AddFsrLogger(_self, address, values):
    return simulation().add(SimFsrLogger, address, values)


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='')
def RemoveSimDevice(_self, address):
    simulation().remove(address)


@dbus.service.method(SIM_IFACE, in_signature='sb', out_signature='')
def SetAdvertising(_self, address, on):
    for dev in simulation().selected(address):
        dev.advertising = bool(on)


@dbus.service.method(SIM_IFACE, in_signature='sb', out_signature='')
def SetAutoChange(_self, address, on):
    for dev in simulation().selected(address):
        dev.auto_change = bool(on)


@dbus.service.method(SIM_IFACE, in_signature='sa{sv}', out_signature='')
def SetDeviceValues(_self, address, values):
    simulation().device(address).update({str(k): v for k, v in values.items()})


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='a{sv}')
def GetDeviceValues(_self, address):
    dev = simulation().device(address)
    values = dict(dev.values)
    values['kind'] = dev.kind
    values['path'] = dev.path
    values['advertising'] = dev.advertising
    values['autoChange'] = dev.auto_change
    return to_variant_dict(values)


@dbus.service.method(SIM_IFACE, in_signature='sy', out_signature='')
def AdvertisePacket(_self, address, ptype):
    sim = simulation()
    dev = sim.device(address)
    if int(ptype) not in dev.cycle:
        raise dbus.exceptions.DBusException(f'a {dev.kind} has no packet type {int(ptype)}',
                                            name=SIM_IFACE + '.InvalidArguments')
    sim.advertise_type(dev, int(ptype))


@dbus.service.method(SIM_IFACE, in_signature='sqay', out_signature='')
def SetRawManufacturerData(_self, address, company, data):
    sim = simulation()
    sim.advertise(sim.device(address), {int(company): bytes(data)})


@dbus.service.method(SIM_IFACE, in_signature='', out_signature='as')
def ListSimDevices(_self):
    return dbus.Array(sorted(simulation().devices.keys()), signature='s')


if __name__ == '__main__':
    # Prints one advertisement cycle of a seeded limiter: handy when checking a decoder by hand.
    lim = SimLimiter('C1:10:00:00:00:01', random.Random(1), {})
    for t in LIMITER_CYCLE:
        print(t, lim.plain(t).hex(), lim.payload(t).hex())
    print(json.dumps(lim.values, indent=1))
