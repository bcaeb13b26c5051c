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
  SetTemporaryTimeout(d seconds)                how long a silent, unconnected device stays
                                                known to BlueZ (default 30 s, 0 = for ever)
  IsKnownToBlueZ(s address) -> b                whether its Device1 object is on the bus
  SetRssiNoise(s address, i dBm)                each advertisement's signal strength wanders
                                                by up to that much either way (default 0);
                                                "*" also sets it for devices added later
Like BlueZ, the adapter hears advertisements only while discovering; it sets a device's
RSSI when the device is first heard in a discovery and signals it again only on a change
of 8 dBm or more unless the discovery is filtered (per-client discovery, filters, BlueZ
versions, the late stop, SetOtherDiscovery: see vyrsim_discovery.py), signals
ManufacturerData only when its bytes change, removes each
device's RSSI when discovery stops (its cache, listed again at the next start, has
none), and forgets a silent temporary device after the time-out. Devices added here are
known to BlueZ from the start (their last data, no RSSI); a bootloader a limiter restarts
into is new to it and comes with InterfacesAdded once heard.
An address "*" in SetAdvertising / SetAutoChange means every device.

GATT (see the GATT section below; UUIDs are lower-case strings):
  GetGattLog(s address) -> a(ssays)             what the central did, in order: (operation,
                                                characteristic UUID, bytes, write type);
                                                operations read, write, startnotify,
                                                stopnotify, descread, descwrite
  ClearGattLog(s address)
  GetRecord(s address, s uuid) -> ay            the device's stored value of a characteristic
  SetRecord(s address, s uuid, ay value)        replace it (no notification)
  Notify(s address, s uuid, ay value)           send a notification/indication now
  SetStoredLog(s address, u session, ay data)   a race stored on the device (empty: remove);
                                                every device starts with races 3-5 of 30 s
                                                each (header and samples as the device sends them)
  SetMissing(s address, as uuids)               leave these services/characteristics out
                                                from the next connection on; "cccd:<uuid>"
                                                leaves out a characteristic's 0x2902
  SetRejectedWrites(s address, as uuids)        writes to these fail (org.bluez.Error.Failed)
  StreamTerminal(s address, ay text, i chunk, i perTick, i tickMs)
                                                the terminal service sends the text in
                                                notifications of chunk bytes, perTick of them
                                                every tickMs
  SetRejectedReads(s address, as uuids, i count) the next count reads of each of these fail
                                                (org.bluez.Error.Failed); count < 0: every read
  SetRecordPreset(s address, s preset)          the settings records: "default" (as the device comes)
                                                or "limits" (every control at an end of its range)
  DropLink(s address)                           the link is lost (not asked for)
  SetStoredLogFile(s address, u session, s path) a stored race read from a file
  SetLogStreamOptions(s address, a{sv} options) how the log service streams a race:
                                                packetsPerTick (i, default 4), tickMs (i, default 5),
                                                keepOldStream (b: a new request waits until the
                                                race being streamed has been sent whole);
                                                one-shot faults of the next stream, counted in
                                                LOG DATA packets: losePacket (i, that packet is
                                                not sent), corruptPacket (i, its first byte is
                                                flipped on the air; the end status keeps the
                                                stored race's CRC), endEarlyAfter (i, end status after it),
                                                stallAfter (i, nothing more is sent), dropLinkAfter
                                                (i, the link is lost after it)
Secure DFU bootloaders (AddDfuBootloader, SetDfuDefaults, ...): see vyrsim_bootloader.py.
Connects to a device that does not advertise at all (SetSilent, SetConnectTimeout,
GetConnectLog): see vyrsim_connect.py.
Writes the device never answers (SetHeldWrites, GetHeldWrites): see vyrsim_heldwrites.py.
Values for SetDeviceValues: password (s, "" = unprotected), ppmInput (d, the PPM input
the capture commands take), terminalReply (s, put before the echoed terminal text),
logChunk (i, bytes per LOG DATA notification).
'''

import binascii
import json
import os
import sys
import random
import struct
import time

import dbus
import dbus.service
from gi.repository import GLib

from dbusmock import OBJECT_MANAGER_IFACE, mockobject
from dbusmock.templates import bluez5 as _bluez5

# The Secure DFU bootloader lives in a module of its own next to this file.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vyrsim_bootloader  # noqa: E402
from vyrsim_bootloader import AddDfuBootloader, GetDfuState, SetDfuDefaults, SetDfuOptions  # noqa: E402,F401
import vyrsim_connect  # noqa: E402
from vyrsim_connect import GetConnectLog, SetConnectTimeout, SetSilent  # noqa: E402,F401
import vyrsim_heldwrites  # noqa: E402
import vyrsim_discovery  # noqa: E402
from vyrsim_discovery import (GetDiscoveryClients, GetDiscoveryStarts, SetBlueZRules,  # noqa: E402,F401
                              SetOtherDiscovery, SetStopDelay)
from vyrsim_heldwrites import GetHeldWrites, SetHeldWrites  # noqa: E402,F401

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
    with_motor = False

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
        # Connection side: access password, PPM input for the capture commands,
        # terminal answer prefix, bytes per LOG DATA notification.
        self.values.update({'password': '', 'ppmInput': 1.55, 'terminalReply': 'ECHO ',
                            'logChunk': 128})
        self.update(values)
        self.gatt = GattProfile(self, self.with_motor)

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

    # The GATT services live under self.path while the device is connected.
    def on_connected(self, obj):
        self.gatt.connected(obj)

    def on_disconnected(self, obj):
        self.gatt.disconnected()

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
    with_motor = True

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


# ---------------------------------------------------------------------------
# GATT: the device's five services as BlueZ shows them once connected.
# Written from the device's side, like the advertisements: the layouts below are
# the device's, not copied from the C++ records.

GATT_SERVICE_IFACE = 'org.bluez.GattService1'
GATT_CHAR_IFACE = 'org.bluez.GattCharacteristic1'
GATT_DESC_IFACE = 'org.bluez.GattDescriptor1'
CCCD_UUID = '00002902-0000-1000-8000-00805f9b34fb'


def vendor_uuid(base, alias):
    '''base as text with 0000 in bytes 2-3: 04920000-... -> 0492xxxx-...'''
    return f'{base[:4]}{alias:04x}{base[8:]}'


SETTINGS_BASE = '04920000-645d-51bc-4c47-68ef788d24fb'
TELEMETRY_BASE = '04920000-645d-51bc-4c47-68ef788d23fb'
LOG_BASE = '04920000-645d-51bc-4c47-68ef788d22fb'
NUS_BASE = '6e400000-b5a3-f393-e0a9-e50e24dcca9e'
DFU_BASE = '8ec90000-f315-4f60-9fb8-838830daea50'

SETTINGS_SERVICE = vendor_uuid(SETTINGS_BASE, 0x22B3)
TELEMETRY_SERVICE = vendor_uuid(TELEMETRY_BASE, 0x22B2)
LOG_SERVICE = vendor_uuid(LOG_BASE, 0x22B1)
NUS_SERVICE = vendor_uuid(NUS_BASE, 0x0001)
DFU_SERVICE = '0000fe59-0000-1000-8000-00805f9b34fb'

DEVICE_INFO = vendor_uuid(SETTINGS_BASE, 0x0000)
AUTHORISATION_REQ = vendor_uuid(SETTINGS_BASE, 0x0001)
LIMITSETT_DEF = [vendor_uuid(SETTINGS_BASE, 0x0002 + i) for i in range(6)]
LIMITUSERSETT = [vendor_uuid(SETTINGS_BASE, 0x0008 + i) for i in range(8)]
COMMUSERSETT = vendor_uuid(SETTINGS_BASE, 0x0010)
PASSWORD_SET = vendor_uuid(SETTINGS_BASE, 0x0011)
MOTOR_DRIVE_SETT = vendor_uuid(SETTINGS_BASE, 0x0016)
MOTOR_SETT = vendor_uuid(SETTINGS_BASE, 0x0018)
MOTOR_TIMING_TABLE1 = vendor_uuid(SETTINGS_BASE, 0x0019)
MOTOR_TIMING_TABLE2 = vendor_uuid(SETTINGS_BASE, 0x001A)
FLAGS_WR = vendor_uuid(SETTINGS_BASE, 0x001B)
RTM = vendor_uuid(TELEMETRY_BASE, 0x0000)
LOG_DATA = vendor_uuid(LOG_BASE, 0x0000)
LOG_READ_REQ = vendor_uuid(LOG_BASE, 0x0001)
LOG_SESSION_NUMBER = vendor_uuid(LOG_BASE, 0x0002)
LOG_READ_STATUS = vendor_uuid(LOG_BASE, 0x0003)
NUS_RX = vendor_uuid(NUS_BASE, 0x0002)
NUS_TX = vendor_uuid(NUS_BASE, 0x0003)
DFU_BUTTONLESS = vendor_uuid(DFU_BASE, 0x0003)

RW = ['read', 'write']
FILLER_UUID = '0000fff0-0000-1000-8000-00805f9b34fb'


def module_block(rng, name, date, time_text, hw, version):
    junk = lambda n: bytes(rng.randrange(1, 256) for _ in range(n))  # noqa: E731
    return (junk(4) + fixed_text(name, 32) + fixed_text(date, 8) + junk(4) + fixed_text(time_text, 8)
            + junk(4) + struct.pack('<HH', hw, version) + junk(4) + junk(32))


def limit_set(name, wh, start_current, race_time, ramp_mod, ramp_down, limit_time,
              reset_batt=1, aec=0, aec_start=110, aec_add=10, aec_min=60):
    return (fixed_text(name, 32) + struct.pack('<Iff', int(wh * 3600), start_current, race_time)
            + struct.pack('<HHH', ramp_mod, ramp_down, limit_time)
            + bytes([reset_batt, aec, aec_start, aec_add, aec_min]) + bytes(9) + struct.pack('<I', 0))


# As the device holds them: every value within what the set page can show and save.
PREDEFINED_SETS = [('No limits (telemetry only)', 9999, 2, 0), ('Mini Exp/Mono/Hydro 21Wh', 21, 5, 360),
                   ('Exp/Mono1/Hydro 60Wh', 60, 5, 360), ('Mono2/Hydro2 120Wh', 120, 8, 540),
                   ('VOD-A 180Wh', 180, 10, 720), ('Mini VOD-A 42Wh', 42, 3, 300)]


def bcd(value):
    return ((value // 10) << 4) | (value % 10)


# Logged parameters of a simulated race: (name, descriptor byte, struct format).
# Descriptor: low nibble type code, high nibble exponent e (value = raw x 10^(e-5)).
RACE_PARAMETERS = [('Voltage', 0x51, 'f'), ('Current', 0x51, 'f'), ('Energy', 0x64, 'I'),
                   ('RPM', 0x54, 'I'), ('Temperature', 0x47, 'h'), ('Throttle', 0x59, 'B')]
RACE_DOT_SIZE = 24


def race_log(dev, session, rng, seconds=30, frequency=10):
    '''One stored race as the device streams it: the 1536-byte header, then the samples.'''
    v = dev.values
    dots = seconds * frequency
    header = bytearray(1536)
    struct.pack_into('<IIII', header, 0, 0xA55A0001, session, dots, 0x1000 * session)
    struct.pack_into('<BBB', header, 0x10, len(RACE_PARAMETERS), 1, RACE_DOT_SIZE)
    for i, (name, desc, _) in enumerate(RACE_PARAMETERS):
        header[0x14 + i] = desc
        header[0x34 + 32 * i:0x34 + 32 * (i + 1)] = fixed_text(name, 32)
    hour, minute, second = 9 + session % 8, (7 * session) % 60, (13 * session) % 60
    time_word = (bcd(hour) << 24) | (bcd(minute) << 16) | (bcd(second) << 8)
    date_word = (bcd(1 + session % 28) << 24) | (bcd(1 + session % 12) << 16) | (bcd(26) << 8)
    struct.pack_into('<IIffHHHH', header, 0x434, time_word, date_word, 50.0755, 14.4378,
                     v['hardwareVersionWord'], v['firmwareVersionWord'], v['bootloaderVersionWord'], 0x0204)
    header[0x44C:0x46C] = fixed_text(v['userName'], 32)
    header[0x46C:0x470] = fixed_text(v['country'], 4)
    struct.pack_into('<HHI', header, 0x470, v['regNumber'], 0, 21 * 3600)
    header[0x478:0x498] = fixed_text('Mini Exp/Mono/Hydro 21Wh', 32)
    header[0x498:0x49B] = bytes([1, 4, frequency])
    header[0x4A0:0x4C0] = fixed_text('Hydro H1', 32)
    header[0x4C0:0x4E0] = fixed_text('Zorvan 4074', 32)
    header[0x4E0:0x500] = fixed_text('VyrESC 120A', 32)
    samples = bytearray()
    energy_j = 0.0
    temperature = 24.0
    for k in range(dots):
        t = k / frequency
        throttle = 0 if t < 2 else min(100, int(60 + 40 * rng.random()))
        current = 0.2 if throttle == 0 else 30.0 + throttle * 0.5 + rng.random() * 5
        voltage = 16.4 - 0.03 * t - current * 0.01
        energy_j += voltage * current / frequency
        temperature += current * 0.0004
        rpm = int(throttle * 450 + rng.randrange(0, 300))
        dot = struct.pack('<IB', int(t * 1000), session & 0xFF)
        dot += struct.pack('<ffIIhB', voltage, current, int(energy_j / 10), rpm, int(temperature * 10), throttle)
        samples += dot.ljust(RACE_DOT_SIZE, b'\x00')
    return bytes(header) + bytes(samples)


class GattProfile:
    '''Records, password and commands of one device; lives as long as the device,
    so stored writes survive a reconnection. Objects on the bus exist while connected.'''

    def __init__(self, dev, with_motor):
        self.dev = dev
        self.with_motor = with_motor
        self.authorized = False
        self.log = []
        self.missing = set()
        self.rejected = set()
        self.rejected_reads = {}  # uuid -> reads still to refuse (< 0: all)
        self.races = {}
        self.objects = {}      # uuid -> mock object of the characteristic
        self.services = []     # mock objects of the services
        self.desc_objects = []
        self.telemetry_timer = 0
        self.stream_timer = 0
        self.race_time_ms = 0
        rng = random.Random(f'gatt/{dev.address}')
        self.rng = rng
        self.records = self.initial_records(rng)
        self.defaults = dict(self.records)
        for n in range(3, 6):
            self.races[n] = race_log(dev, n, random.Random(f'race/{dev.address}/{n}'))

    # -- records -------------------------------------------------------------
    def initial_records(self, rng):
        v = self.dev.values
        junk = lambda n: bytes(rng.randrange(1, 256) for _ in range(n))  # noqa: E731
        kind = 'VyrLimiter' if self.with_motor else 'VyrFsr'
        info = (module_block(rng, kind + ' boot', 'Jan 2025', '09:14:02', 0x0301, 0x0103)
                + module_block(rng, kind, 'Feb 2026', '17:40:55', 0x0301,
                               v['firmwareVersionWord'])
                + module_block(rng, 'VyrESC', 'Nov 2025', '11:05:31', 0x0102, 0x0204)
                + junk(8) + bytes([rng.randrange(1, 256), 0, 0, rng.randrange(1, 256)])
                + fixed_text('12.03.25', 8) + junk(4) + fixed_text('14:02:11', 8) + junk(4))
        assert len(info) == 336
        common = (fixed_text(v['userName'], 32) + junk(28)
                  + bytes([8, 0x21, rng.randrange(1, 256), rng.randrange(1, 256)])
                  + fixed_text(v['country'], 4) + struct.pack('<H', v['regNumber'])
                  + bytes([v.get('limitSet', 1) % 14, rng.randrange(1, 256), rng.randrange(1, 256), 5])
                  + struct.pack('<H', 10) + junk(12) + struct.pack('<HH', 4, 2048) + junk(20))
        assert len(common) == 112
        records = {DEVICE_INFO: info, COMMUSERSETT: common}
        for i, (name, wh, current, race) in enumerate(PREDEFINED_SETS):
            records[LIMITSETT_DEF[i]] = limit_set(name, wh, current, race, 30, 5, 10)
        for i in range(8):
            records[LIMITUSERSETT[i]] = limit_set(f'User set {i + 1}', 20 + 10 * i, 3 + i, 300 + 30 * i,
                                                  25, 4, 8, aec=i % 2)
        if self.with_motor:
            records[MOTOR_SETT] = (struct.pack('<fffff', 10.0, 1.0, 5.0, 25.0, 30.0)
                                   + struct.pack('<HHHHHhhHH', 16, 12, 1, 1100, 4, 12, 7, 0, 1) + junk(2))
            # PPM positions in milliseconds, as the speed-controller page edits them.
            records[MOTOR_DRIVE_SETT] = (struct.pack('<fffff', 1.9, 1.5, 1.0, 1.8, 1.2)
                                         + junk(4) + struct.pack('<ffffff', 10.5, 0.9, 60000.0, 120.0,
                                                                 150.0, 2000.0)
                                         + junk(8) + junk(2) + struct.pack('<HHHH', 1, 2, 1, 0) + junk(2))
            # Cells up to the maximum timing value (30).
            table = b''.join(struct.pack('<H', (r * 7 + c * 3) % 31) for r in range(16) for c in range(16))
            records[MOTOR_TIMING_TABLE1] = table[:256]
            records[MOTOR_TIMING_TABLE2] = table[256:]
        return records

    def device_info(self):
        info = bytearray(self.records[DEVICE_INFO])
        info[309] = 1 if self.dev.values['password'] else 0
        info[310] = 1 if self.authorized else 0
        return bytes(info)

    def telemetry(self):
        v = self.dev.values
        rng = self.rng
        self.race_time_ms += 1000 // max(1, self.telemetry_hz())
        racing = bool(v.get('statusFlags', 0) & 0x01)
        current = 40.0 + rng.random() * 20.0 if racing else rng.random() * 0.3
        return (struct.pack('<I', self.race_time_ms)
                + struct.pack('<7f', v.get('voltage', 15.0), current, current * 0.9,
                              v.get('capacity', 0.0), v.get('energyWh', 0.0) * 3600.0,
                              25.0 + rng.random() * 5.0, 12.5)
                + struct.pack('<I', 20000 + rng.randrange(20000))
                + struct.pack('<8f', current * 15.0, current * 14.0, 55.0 + rng.random() * 10.0,
                              0.4, float(v.get('satellites', 9)), 1150.0, 0.8, 12.0)
                + struct.pack('<I', max(self.races) if self.races else 0)
                + bytes([1 if racing else 0, 0, 0, 0])
                + struct.pack('<7f', 0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0))

    def telemetry_hz(self):
        hz = self.records[COMMUSERSETT][73]
        return hz if 1 <= hz <= 50 else 5

    # -- layout on the bus ------------------------------------------------------
    def layout(self):
        '''(service uuid, [(char uuid, flags, has cccd)]) in handle order.'''
        settings = [(DEVICE_INFO, ['read'], False), (AUTHORISATION_REQ, ['write'], False)]
        settings += [(u, RW, False) for u in LIMITSETT_DEF]
        settings += [(u, RW, False) for u in LIMITUSERSETT]
        settings += [(COMMUSERSETT, RW, False), (PASSWORD_SET, ['write'], False)]
        if self.with_motor:
            settings += [(MOTOR_DRIVE_SETT, RW, False), (MOTOR_SETT, RW, False),
                         (MOTOR_TIMING_TABLE1, ['read'], False), (MOTOR_TIMING_TABLE2, ['read'], False)]
        settings += [(FLAGS_WR, ['write'], False)]
        return [
            (SETTINGS_SERVICE, settings),
            (TELEMETRY_SERVICE, [(RTM, ['notify'], True)]),
            (LOG_SERVICE, [(LOG_DATA, ['notify'], True), (LOG_READ_REQ, ['write'], False),
                           (LOG_SESSION_NUMBER, ['notify'], True), (LOG_READ_STATUS, ['notify'], True)]),
            (NUS_SERVICE, [(NUS_RX, ['write', 'write-without-response'], False),
                           (NUS_TX, ['notify'], True)]),
            (DFU_SERVICE, [(DFU_BUTTONLESS, ['write', 'indicate'], True)]),
        ]

    def add_objects(self, device_obj):
        mock = mockobject.objects['/']
        self.remove_objects()
        handle = 0x000a
        for service_uuid, chars in self.layout():
            if service_uuid in self.missing:
                continue
            spath = f'{self.dev.path}/service{handle:04x}'
            handle += 1
            sprops = {'UUID': dbus.String(service_uuid, variant_level=1),
                      'Device': dbus.ObjectPath(self.dev.path, variant_level=1),
                      'Primary': dbus.Boolean(True, variant_level=1),
                      'Includes': dbus.Array([], signature='o', variant_level=1)}
            mock.AddObject(spath, GATT_SERVICE_IFACE, sprops, [])
            added = [(spath, GATT_SERVICE_IFACE, sprops)]
            self.services.append(spath)
            chars = [(u, f, c and ('cccd:' + u) not in self.missing) for u, f, c in chars if u not in self.missing]
            if not any('read' in f or c for _, f, c in chars):
                # Qt 6.4 never finishes discovering a service in which nothing can be
                # read; a service cut down by a test keeps one readable spare.
                chars.append((FILLER_UUID, ['read'], False))
            for uuid, flags, has_cccd in chars:
                cpath = f'{spath}/char{handle:04x}'
                handle += 2
                cprops = {'UUID': dbus.String(uuid, variant_level=1),
                          'Service': dbus.ObjectPath(spath, variant_level=1),
                          'Value': byte_array(b''),
                          'Flags': dbus.Array(flags, signature='s', variant_level=1),
                          'Notifying': dbus.Boolean(False, variant_level=1)}
                mock.AddObject(cpath, GATT_CHAR_IFACE, cprops, [
                    ('ReadValue', 'a{sv}', 'ay', char_read),
                    ('WriteValue', 'aya{sv}', '', char_write),
                    ('StartNotify', '', '', char_start_notify),
                    ('StopNotify', '', '', char_stop_notify),
                ])
                cobj = mockobject.objects[cpath]
                cobj.gatt = self
                cobj.uuid = uuid
                vyrsim_heldwrites.install(cobj)
                self.objects[uuid] = cobj
                added.append((cpath, GATT_CHAR_IFACE, cprops))
                if has_cccd:
                    dpath = f'{cpath}/desc{handle:04x}'
                    handle += 1
                    dprops = {'UUID': dbus.String(CCCD_UUID, variant_level=1),
                              'Characteristic': dbus.ObjectPath(cpath, variant_level=1),
                              'Value': byte_array(b'\x00\x00'),
                              'Flags': dbus.Array(['read', 'write'], signature='s', variant_level=1)}
                    mock.AddObject(dpath, GATT_DESC_IFACE, dprops, [
                        ('ReadValue', 'a{sv}', 'ay', desc_read),
                        ('WriteValue', 'aya{sv}', '', desc_write),
                    ])
                    dobj = mockobject.objects[dpath]
                    dobj.gatt = self
                    dobj.uuid = uuid
                    self.desc_objects.append(dpath)
                    added.append((dpath, GATT_DESC_IFACE, dprops))
            for path, iface, props in added:
                mock.EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                                [dbus.ObjectPath(path), {iface: props}])

    def remove_objects(self):
        self.stop_timers()
        mock = mockobject.objects['/']
        paths = list(self.desc_objects) + [o.__dbus_object_path__ for o in self.objects.values()] \
            + list(self.services)
        for path in paths:
            if path in mockobject.objects:
                iface = mockobject.objects[path].interface
                mock.RemoveObject(path)
                mock.EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas',
                                [dbus.ObjectPath(path), [iface]])
        self.objects = {}
        self.services = []
        self.desc_objects = []

    def stop_timers(self):
        for name in ('telemetry_timer', 'stream_timer'):
            timer = getattr(self, name)
            if timer:
                GLib.source_remove(timer)
                setattr(self, name, 0)

    # -- connection -------------------------------------------------------------
    def connected(self, device_obj):
        self.authorized = False  # every connection starts unauthorised
        self.add_objects(device_obj)

    def disconnected(self):
        self.authorized = False
        vyrsim_heldwrites.link_lost(self)
        self.remove_objects()

    def stream_terminal(self, text, chunk, per_tick, tick_ms):
        pieces = iter([text[i:i + chunk] for i in range(0, len(text), chunk)])

        def step():
            for _ in range(per_tick):
                piece = next(pieces, None)
                if piece is None or not self.notify(NUS_TX, piece):
                    return False
            return True
        GLib.timeout_add(tick_ms, step)

    def record(self, op, uuid, value=b'', wtype=''):
        self.log.append((op, uuid, bytes(value), wtype))

    def notify(self, uuid, value):
        obj = self.objects.get(uuid)
        if obj is None:
            return False
        changed = {'Value': byte_array(value)}
        obj.props[GATT_CHAR_IFACE].update(changed)
        obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as',
                       [GATT_CHAR_IFACE, changed, []])
        return True

    def notify_once(self, uuid, value):
        self.notify(uuid, value)
        return False  # one-shot GLib callback

    def notifying(self, uuid):
        obj = self.objects.get(uuid)
        return obj is not None and bool(obj.props[GATT_CHAR_IFACE]['Notifying'])

    # -- reads and writes -------------------------------------------------------
    def read(self, uuid):
        left = self.rejected_reads.get(uuid, 0)
        if left:
            self.rejected_reads[uuid] = left - 1 if left > 0 else left
            raise dbus.exceptions.DBusException('Read failed', name='org.bluez.Error.Failed')
        if uuid == FILLER_UUID:
            return b'\x00'
        if uuid == DEVICE_INFO:
            return self.device_info()
        if uuid in self.records:
            return self.records[uuid]
        raise dbus.exceptions.DBusException('Read not permitted', name='org.bluez.Error.NotPermitted')

    def write(self, uuid, value):
        if uuid in self.rejected:
            raise dbus.exceptions.DBusException('Write rejected by the device', name='org.bluez.Error.Failed')
        v = self.dev.values
        if uuid == AUTHORISATION_REQ:
            self.authorized = value[:32] == fixed_text(v['password'], 32)
        elif uuid == PASSWORD_SET:
            v['password'] = bytes(value[:32]).split(b'\x00', 1)[0].decode('utf-8', 'replace')
        elif uuid == FLAGS_WR:
            self.command(bytes(value))
        elif uuid == LOG_READ_REQ:
            GLib.idle_add(self.log_request, bytes(value))
        elif uuid == NUS_RX:
            reply = v['terminalReply'].encode('utf-8') + bytes(value)
            GLib.idle_add(self.notify_once, NUS_TX, reply)
        elif uuid == DFU_BUTTONLESS:
            if value[:1] == b'\x01' and self.notifying(DFU_BUTTONLESS):
                GLib.idle_add(self.notify_once, DFU_BUTTONLESS, b'\x20\x01\x01')
                GLib.timeout_add(200, self.leave_for_bootloader)
            elif value[:1] == b'\x01':
                pass  # without indications the device does not jump
        elif uuid in self.records and uuid != DEVICE_INFO:
            if len(value) == len(self.records[uuid]):
                self.records[uuid] = bytes(value)
                if uuid == COMMUSERSETT and self.telemetry_timer:
                    self.start_telemetry()

    def command(self, flags):
        flags = flags[:11].ljust(11, b'\x00')
        if 1 <= flags[1] <= 6:
            u = LIMITSETT_DEF[flags[1] - 1]
            self.records[u] = self.defaults[u]
        elif 7 <= flags[1] <= 14:
            u = LIMITUSERSETT[flags[1] - 7]
            self.records[u] = self.defaults[u]
        if flags[2] == 1:
            self.records[COMMUSERSETT] = self.defaults[COMMUSERSETT]
        if flags[4] == 1 and self.with_motor:
            for u in (MOTOR_SETT, MOTOR_DRIVE_SETT, MOTOR_TIMING_TABLE1, MOTOR_TIMING_TABLE2):
                self.records[u] = self.defaults[u]
        if self.with_motor:
            for byte, offset in ((6, 0), (7, 4), (8, 8), (9, 12), (10, 16)):
                if flags[byte] == 1:
                    drive = bytearray(self.records[MOTOR_DRIVE_SETT])
                    drive[offset:offset + 4] = struct.pack('<f', self.dev.values['ppmInput'])
                    self.records[MOTOR_DRIVE_SETT] = bytes(drive)

    def leave_for_bootloader(self):
        obj = mockobject.objects.get(self.dev.path)
        if obj is not None and self.dev.connected:
            device_disconnect(obj)
        vyrsim_bootloader.enter_bootloader(self.dev)
        return False

    # -- telemetry --------------------------------------------------------------
    def start_telemetry(self):
        if self.telemetry_timer:
            GLib.source_remove(self.telemetry_timer)
        self.telemetry_timer = GLib.timeout_add(max(20, 1000 // self.telemetry_hz()), self.telemetry_tick)

    def telemetry_tick(self):
        if not self.notifying(RTM):
            self.telemetry_timer = 0
            return False
        self.notify(RTM, self.telemetry())
        return True

    # -- log service ------------------------------------------------------------
    def log_request(self, request):
        request = request[:12].ljust(12, b'\x00')
        session = struct.unpack_from('<I', request, 0)[0]
        if request[8] == 1:
            self.races.clear()
        elif session == 0:
            first = min(self.races) if self.races else 0
            last = max(self.races) if self.races else 0
            self.notify(LOG_SESSION_NUMBER, struct.pack('<II', first, last))
        elif session in self.races:
            self.stream(session, self.races[session])
        return False

    def status(self, session, full, crc, state):
        return struct.pack('<IIIIIB', session, 0, full, 120000, crc, state) + bytes(3)

    def stream(self, session, data):
        if log_streamer(self).request(session, data):
            return
        if self.stream_timer:
            GLib.source_remove(self.stream_timer)
        chunk = max(1, self.dev.values['logChunk'])
        crc = binascii.crc32(data) & 0xFFFFFFFF
        self.notify(LOG_READ_STATUS, self.status(session, len(data), 0, 1))
        state = {'pos': 0, 'crc': 0, 'n': 0}
        # The device sends the 1536-byte header, then whole samples per packet.
        dot_size = data[0x12] if len(data) > 1536 else 0
        sample_chunk = (chunk // dot_size) * dot_size if 5 <= dot_size <= chunk else chunk

        def step():
            for _ in range(4):
                if state['pos'] >= len(data):
                    self.notify(LOG_READ_STATUS, self.status(session, len(data), crc, 3))
                    self.stream_timer = 0
                    return False
                pos = state['pos']
                size = min(chunk, 1536 - pos) if pos < 1536 else sample_chunk
                part = data[pos:pos + size]
                state['pos'] += len(part)
                state['crc'] = binascii.crc32(part, state['crc'])
                self.notify(LOG_DATA, part)
                state['n'] += 1
                if state['n'] % 8 == 0:
                    self.notify(LOG_READ_STATUS, self.status(session, state['pos'], state['crc'] & 0xFFFFFFFF, 2))
            return True
        self.stream_timer = GLib.timeout_add(5, step)


def byte_array(value):
    # A D-Bus byte array: one buffer on the wire instead of a Python object per byte.
    return dbus.ByteArray(bytes(value), variant_level=1)


def write_type(options):
    return str(options.get('type', 'request')) if options else 'request'


def char_read(obj, _options):
    gatt = obj.gatt
    gatt.record('read', obj.uuid)
    value = gatt.read(obj.uuid)
    obj.props[GATT_CHAR_IFACE]['Value'] = byte_array(value)
    return dbus.Array([dbus.Byte(b) for b in value], signature='y')


def char_write(obj, value, options):
    gatt = obj.gatt
    data = bytes(value)
    gatt.record('write', obj.uuid, data, write_type(options))
    gatt.write(obj.uuid, data)


def set_notifying(obj, on):
    changed = {'Notifying': dbus.Boolean(on, variant_level=1)}
    obj.props[GATT_CHAR_IFACE].update(changed)
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [GATT_CHAR_IFACE, changed, []])


def char_start_notify(obj):
    obj.gatt.record('startnotify', obj.uuid)
    set_notifying(obj, True)
    if obj.uuid == RTM:
        obj.gatt.start_telemetry()


def char_stop_notify(obj):
    obj.gatt.record('stopnotify', obj.uuid)
    set_notifying(obj, False)


def desc_read(obj, _options):
    obj.gatt.record('descread', obj.uuid)
    return dbus.Array([dbus.Byte(b) for b in bytes(obj.props[GATT_DESC_IFACE]['Value'])], signature='y')


def desc_write(obj, value, options):
    obj.gatt.record('descwrite', obj.uuid, bytes(value), write_type(options))
    obj.props[GATT_DESC_IFACE]['Value'] = byte_array(bytes(value))


def limits_records(gatt):
    '''The "limits" preset: every value a settings page shows at one end of its control's
    range (some at the lower, some at the upper end), the rest as in the default records.
    Only what a page can show and save again unchanged: whole Wh, whole amperes, whole seconds.'''
    records = dict(gatt.defaults)
    rng = random.Random(f'limits/{gatt.dev.address}')
    junk = lambda n: bytes(rng.randrange(1, 256) for _ in range(n))  # noqa: E731
    max_wh = 0xFFFFFFFF // 3600
    common = bytearray(records[COMMUSERSETT])
    common[0:32] = b'Limits-limits-limits-limits-32by'      # 32 bytes, no terminator
    common[32:60] = junk(28)
    common[60] = 4                                          # 100 ms, the lowest slowdown
    common[61] = 0x01 | 0x10 | (7 << 5)                     # servo mode 1, reverse, "Maximum"
    common[62:64] = junk(2)
    common[64:68] = b'ABCD'
    struct.pack_into('<H', common, 68, 65535)
    common[70] = 13
    common[73] = 1
    struct.pack_into('<H', common, 74, 100)
    struct.pack_into('<HH', common, 88, 20, 65535)
    common[92:112] = junk(20)
    records[COMMUSERSETT] = bytes(common)
    for i in range(6):
        records[LIMITSETT_DEF[i]] = limits_set(i, max_wh)
    for i in range(8):
        records[LIMITUSERSETT[i]] = limits_set(6 + i, max_wh)
    if gatt.with_motor:
        records[MOTOR_SETT] = (struct.pack('<fffff', 30.0, 1.0, 30.0, 0.0, 50.0)
                               + struct.pack('<HHHHHhhHH', 4, 16, 3, 10, 16, 360, 0, 1, 0) + junk(2))
        records[MOTOR_DRIVE_SETT] = (struct.pack('<fffff', 2.5, 0.5, 0.5, 2.5, 0.5) + junk(4)
                                     + struct.pack('<ffffff', 30.0, 0.01, 100000.0, 10.0, 200.0, 10.0)
                                     + junk(8) + junk(2) + struct.pack('<HHHH', 0, 3, 1, 1) + junk(2))
        table = b''.join(struct.pack('<H', 50 if (r + c) % 2 else 0) for r in range(16) for c in range(16))
        records[MOTOR_TIMING_TABLE1] = table[:256]
        records[MOTOR_TIMING_TABLE2] = table[256:]
    return records


def limits_set(index, max_wh):
    '''Even sets at the lower ends of the set page's controls, odd sets at the upper ends.'''
    if index % 2 == 0:
        return limit_set('', 0, 2, 0, 0, 1, 1, reset_batt=0, aec=0, aec_start=80, aec_add=0, aec_min=40)
    return limit_set(f'Upper ends of set {index:02d} - 31 chars', max_wh, 10, 86399, 99, 1000, 1000,
                     reset_batt=1, aec=1, aec_start=200, aec_add=100, aec_min=99)


class Simulation:
    def __init__(self, mock, adapter, seed, interval_ms):
        self.mock = mock
        self.adapter = adapter
        self.adapter_path = '/org/bluez/' + adapter
        self.seed = seed
        self.interval_ms = interval_ms
        self.devices = {}
        # SetRssiNoise("*", n): devices without a noise of their own, those added later included.
        self.rssi_noise = 0
        self.noise_rng = random.Random(f'{seed}/rssi')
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
            # Known to BlueZ from an earlier discovery: its last data, but no signal strength
            # until it is heard in one.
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
        vyrsim_connect.install(obj)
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
        '''One advertisement reaches BlueZ: only what it changes is signalled (bluez_heard).'''
        obj = mockobject.objects.get(dev.path)
        if obj is None:
            return
        if not self.discovery.reports(rssi):
            return
        changed = bluez_heard(obj.props[DEVICE_IFACE], companies, rssi, self.discovery.rssi_threshold())
        if not changed:
            return
        obj.props[DEVICE_IFACE].update(changed)
        obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [
            DEVICE_IFACE, changed, []])

    def rssi_reading(self, dev):
        '''The signal strength of one advertisement: the device's value, wandering by up to
        its noise (SetRssiNoise) either way.'''
        noise = getattr(dev, 'rssi_noise', self.rssi_noise)
        rssi = int(dev.values['rssi'])
        if noise > 0:
            rssi += self.noise_rng.randint(-noise, noise)
        return max(-127, min(-1, rssi))

    def advertise_type(self, dev, ptype):
        self.advertise(dev, dev.manufacturer_data(ptype), self.rssi_reading(dev))

    def tick(self):
        for dev in list(self.devices.values()):
            if dev.advertising and bluez_hears(self, dev):
                if isinstance(dev, SimDevice):
                    self.advertise_type(dev, dev.next_packet_type())
                elif not dev.connected:
                    # A bootloader's advertisement carries no manufacturer data: BlueZ only
                    # renews its signal strength. It is off the air while connected.
                    self.advertise(dev, None, self.rssi_reading(dev))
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
    # The GATT objects are on the bus before BlueZ reports the services resolved.
    obj.sim_device.on_connected(obj)
    changed = {'Connected': dbus.Boolean(True, variant_level=1),
               'ServicesResolved': dbus.Boolean(True, variant_level=1)}
    obj.props[DEVICE_IFACE].update(changed)
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [DEVICE_IFACE, changed, []])


def device_disconnect(obj):
    if not obj.props[DEVICE_IFACE]['Connected']:
        raise dbus.exceptions.DBusException('Not Connected', name='org.bluez.Error.NotConnected')
    obj.sim_device.connected = False
    changed = {'Connected': dbus.Boolean(False, variant_level=1),
               'ServicesResolved': dbus.Boolean(False, variant_level=1)}
    obj.props[DEVICE_IFACE].update(changed)
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [DEVICE_IFACE, changed, []])
    obj.sim_device.on_disconnected(obj)


def device_address(kind, index, seed):
    # Static random addresses (top bits 11), distinct per kind, index and seed. Even ones only:
    # a limiter's bootloader comes up at its address plus one, which must be free.
    top = 0xC0 | (seed % 0x3F)
    k = 0x10 if kind == 'limiter' else 0x20
    n = 2 * index
    return f'{top:02X}:{k:02X}:00:00:{(n >> 8) & 0xFF:02X}:{n & 0xFF:02X}'


def load(mock, parameters):
    # dbusmock registers the main object only after the template has loaded;
    # the adapter and devices below already need it.
    mockobject.objects[MAIN_OBJ] = mock
    _bluez5.load(mock, parameters)
    adapter = str(parameters.get('adapter', 'hci0'))
    _bluez5.AddAdapter(mock, adapter, 'VyrSim')
    seed = int(parameters.get('seed', 1))
    mock.sim = Simulation(mock, adapter, seed, int(parameters.get('interval_ms', 100)))
    vyrsim_discovery.install(mock.sim, mockobject.objects['/org/bluez/' + adapter])
    bluez_cache_init(mock.sim, float(parameters.get('temporary_timeout_s', TEMPORARY_TIMEOUT_S)))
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
    values['connected'] = dev.connected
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


def uuid_arg(uuid):
    return str(uuid).lower()


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='a(ssays)')
def GetGattLog(_self, address):
    log = simulation().device(address).gatt.log
    return dbus.Array([dbus.Struct((op, uuid, dbus.ByteArray(value), wtype), signature='ssays')
                       for op, uuid, value, wtype in log], signature='(ssays)')


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='')
def ClearGattLog(_self, address):
    simulation().device(address).gatt.log.clear()


@dbus.service.method(SIM_IFACE, in_signature='ss', out_signature='ay')
def GetRecord(_self, address, uuid):
    gatt = simulation().device(address).gatt
    uuid = uuid_arg(uuid)
    value = gatt.device_info() if uuid == DEVICE_INFO else gatt.records.get(uuid)
    if value is None:
        raise dbus.exceptions.DBusException(f'no record {uuid}', name=SIM_IFACE + '.InvalidArguments')
    return dbus.ByteArray(value)


@dbus.service.method(SIM_IFACE, in_signature='ssay', out_signature='')
def SetRecord(_self, address, uuid, value):
    simulation().device(address).gatt.records[uuid_arg(uuid)] = bytes(value)


@dbus.service.method(SIM_IFACE, in_signature='ssay', out_signature='b')
def Notify(_self, address, uuid, value):
    return simulation().device(address).gatt.notify(uuid_arg(uuid), bytes(value))


@dbus.service.method(SIM_IFACE, in_signature='suay', out_signature='')
def SetStoredLog(_self, address, session, data):
    races = simulation().device(address).gatt.races
    if len(data):
        races[int(session)] = bytes(data)
    else:
        races.pop(int(session), None)


@dbus.service.method(SIM_IFACE, in_signature='sas', out_signature='')
def SetMissing(_self, address, uuids):
    simulation().device(address).gatt.missing = {uuid_arg(u) for u in uuids}


@dbus.service.method(SIM_IFACE, in_signature='sas', out_signature='')
def SetRejectedWrites(_self, address, uuids):
    simulation().device(address).gatt.rejected = {uuid_arg(u) for u in uuids}


@dbus.service.method(SIM_IFACE, in_signature='sayiii', out_signature='')
def StreamTerminal(_self, address, text, chunk, per_tick, tick_ms):
    simulation().device(address).gatt.stream_terminal(bytes(text), max(1, int(chunk)), max(1, int(per_tick)),
                                                      max(1, int(tick_ms)))


@dbus.service.method(SIM_IFACE, in_signature='sasi', out_signature='')
def SetRejectedReads(_self, address, uuids, count):
    simulation().device(address).gatt.rejected_reads = {uuid_arg(u): int(count) for u in uuids}


@dbus.service.method(SIM_IFACE, in_signature='ss', out_signature='')
def SetRecordPreset(_self, address, preset):
    '''"default": the records a device comes with; "limits": values at the ends of every
    settings control's range. A reset command still restores the default records.'''
    gatt = simulation().device(address).gatt
    if preset == 'default':
        gatt.records = dict(gatt.defaults)
    elif preset == 'limits':
        gatt.records = limits_records(gatt)
    else:
        raise dbus.exceptions.DBusException(f'no record preset {preset}', name=SIM_IFACE + '.InvalidArguments')


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='')
def DropLink(_self, address):
    dev = simulation().device(address)
    obj = mockobject.objects.get(dev.path)
    if obj is None or not dev.connected:
        raise dbus.exceptions.DBusException('Not Connected', name='org.bluez.Error.NotConnected')
    device_disconnect(obj)



# -- log streaming with options ------------------------------------------------------

class LogStreamer:
    """Streams stored races over the log service like the device: start status, the
    header, whole samples per packet, progress every 8 packets, end status with the
    CRC-32 of the whole race. Options come from SetLogStreamOptions."""

    ONE_SHOT = ('losePacket', 'corruptPacket', 'endEarlyAfter', 'stallAfter', 'dropLinkAfter')

    def __init__(self, gatt):
        self.gatt = gatt
        self.options = {}
        self.waiting = []   # requests held back while keepOldStream streams an old read
        self.active = False

    def request(self, session, data):
        """True when this streamer took the request (options set); False leaves it to
        the plain stream of the profile."""
        if not self.options:
            return False
        if self.active and self.options.get('keepOldStream'):
            self.waiting.append((session, data))
            return True
        self.stop()
        self.start(session, data)
        return True

    def stop(self):
        gatt = self.gatt
        if gatt.stream_timer:
            GLib.source_remove(gatt.stream_timer)
            gatt.stream_timer = 0
        self.active = False

    def start(self, session, data):
        gatt = self.gatt
        faults = {k: int(self.options.pop(k)) for k in self.ONE_SHOT if k in self.options}
        chunk = max(1, gatt.dev.values['logChunk'])
        per_tick = max(1, int(self.options.get('packetsPerTick', 4)))
        tick_ms = max(0, int(self.options.get('tickMs', 5)))
        crc = binascii.crc32(data) & 0xFFFFFFFF
        dot_size = data[0x12] if len(data) > 1536 else 0
        sample_chunk = (chunk // dot_size) * dot_size if 5 <= dot_size <= chunk else chunk
        fast_notify(gatt, LOG_READ_STATUS, gatt.status(session, len(data), 0, 1))
        state = {'pos': 0, 'crc': 0, 'n': 0}
        self.active = True

        def next_waiting():
            if self.waiting and gatt.dev.connected and not self.active:
                self.start(*self.waiting.pop(0))
            return False

        def finish(send_end):
            if send_end:
                fast_notify(gatt, LOG_READ_STATUS, gatt.status(session, len(data), crc, 3))
            gatt.stream_timer = 0
            self.active = False
            if self.waiting:
                GLib.idle_add(next_waiting)
            return False

        def step():
            if not gatt.dev.connected or not gatt.notifying(LOG_DATA):
                self.waiting.clear()
                return finish(False)
            for _ in range(per_tick):
                if state['pos'] >= len(data):
                    return finish(True)
                pos = state['pos']
                size = min(chunk, 1536 - pos) if pos < 1536 else sample_chunk
                part = data[pos:pos + size]
                state['pos'] += len(part)
                state['crc'] = binascii.crc32(part, state['crc'])
                state['n'] += 1
                n = state['n']
                if faults.get('corruptPacket') == n:
                    part = bytes([part[0] ^ 0xFF]) + part[1:]
                if faults.get('losePacket') != n:
                    fast_notify(gatt, LOG_DATA, part)
                if n % 8 == 0:
                    fast_notify(gatt, LOG_READ_STATUS, gatt.status(session, state['pos'], state['crc'] & 0xFFFFFFFF, 2))
                if faults.get('endEarlyAfter') == n:
                    return finish(True)
                if faults.get('stallAfter') == n:
                    gatt.stream_timer = 0
                    self.active = False
                    return False
                if faults.get('dropLinkAfter') == n:
                    gatt.stream_timer = 0
                    self.active = False
                    self.waiting.clear()
                    obj = mockobject.objects.get(gatt.dev.path)
                    if obj is not None and gatt.dev.connected:
                        device_disconnect(obj)
                    return False
            return True
        gatt.stream_timer = GLib.timeout_add(tick_ms, step)


def fast_notify(gatt, uuid, value):
    """A notification as GattProfile.notify sends it, without the mock's per-signal argument
    conversion and log line, which cost more than the bus itself at thousands per second."""
    obj = gatt.objects.get(uuid)
    if obj is None:
        return False
    changed = dbus.Dictionary({'Value': byte_array(value)}, signature='sv')
    obj.props[GATT_CHAR_IFACE].update(changed)
    sig = dbus.lowlevel.SignalMessage(obj.path, dbus.PROPERTIES_IFACE, 'PropertiesChanged')
    sig.append(GATT_CHAR_IFACE, changed, dbus.Array([], signature='s'), signature='sa{sv}as')
    for location in obj.locations:
        location[0].send_message(sig)
    return True


def log_streamer(gatt):
    streamer = getattr(gatt, 'log_streamer', None)
    if streamer is None:
        streamer = gatt.log_streamer = LogStreamer(gatt)
    return streamer


@dbus.service.method(SIM_IFACE, in_signature='sa{sv}', out_signature='')
def SetLogStreamOptions(_self, address, options):
    known = ('packetsPerTick', 'tickMs', 'keepOldStream') + LogStreamer.ONE_SHOT
    streamer = log_streamer(simulation().device(address).gatt)
    for key, value in options.items():
        if str(key) not in known:
            raise dbus.exceptions.DBusException(f'unknown log stream option {key}',
                                                name=SIM_IFACE + '.UnknownValue')
        streamer.options[str(key)] = bool(value) if str(key) == 'keepOldStream' else int(value)


@dbus.service.method(SIM_IFACE, in_signature='sus', out_signature='')
def SetStoredLogFile(_self, address, session, path):
    # A long race read from a file: as an ay argument it would cost a Python object per byte.
    with open(str(path), 'rb') as f:
        simulation().device(address).gatt.races[int(session)] = f.read()


# What BlueZ does around discovery, as Qt sees it:
# - advertisements reach it only while it scans;
# - a device it does not know yet comes with InterfacesAdded when first heard, RSSI included;
# - a device's RSSI is set when it is first heard in a discovery; after that a change is
#   signalled only when the value moves by 8 dBm or more, so a device heard at a steady
#   signal gives no RSSI signal at all until the discovery stops and starts again;
# - ManufacturerData is signalled only when its bytes change (per company: the data of
#   another company stays beside it);
# - when discovery stops, each device's RSSI property is removed;
# - at the next start its cached devices are still listed, without RSSI (Qt reads them with
#   GetManagedObjects and reports them again);
# - a device it found only by scanning ("temporary": not paired, trusted or connected) is
#   removed some time after it falls silent (InterfacesRemoved) and found anew when heard.
TEMPORARY_TIMEOUT_S = 30  # BlueZ's default


def bluez_heard(props, companies, rssi, rssi_threshold):
    '''The properties BlueZ changes (and signals) for one advertisement heard.'''
    changed = {}
    if companies is not None:
        known = {int(k): bytes(v) for k, v in props.get('ManufacturerData', {}).items()}
        merged = dict(known)
        merged.update({int(k): bytes(v) for k, v in companies.items()})
        if merged != known:
            changed['ManufacturerData'] = manufacturer_data(merged)
    if rssi is not None:
        last = int(props.get('RSSI', 0))
        if last == 0 or abs(int(rssi) - last) >= rssi_threshold:
            changed['RSSI'] = dbus.Int16(int(rssi), variant_level=1)
    return changed


def bluez_cache_init(sim, temporary_timeout_s):
    sim.temporary_timeout_s = temporary_timeout_s
    GLib.timeout_add(250, bluez_forget_silent, sim)


def bluez_discovering(sim):
    return sim.discovery.discovering()


def bluez_hears(sim, dev):
    '''Whether an advertisement of the device reaches BlueZ now.'''
    if not bluez_discovering(sim):
        return False
    if getattr(dev, 'forgotten', None):
        bluez_find_again(sim, dev)
    return True


def bluez_is_temporary(obj):
    props = obj.props[DEVICE_IFACE]
    return not any(bool(props.get(key, False)) for key in ('Paired', 'Trusted', 'Connected'))


def bluez_forget_silent(sim):
    now = time.monotonic()
    for dev in list(sim.devices.values()):
        if not isinstance(dev, SimDevice) or getattr(dev, 'forgotten', None):
            continue
        obj = mockobject.objects.get(dev.path)
        if obj is None:
            continue
        if dev.advertising or not bluez_is_temporary(obj):
            dev.silent_since = None
            continue
        if getattr(dev, 'silent_since', None) is None:
            dev.silent_since = now
        elif sim.temporary_timeout_s > 0 and now - dev.silent_since >= sim.temporary_timeout_s:
            bluez_forget(sim, dev, obj)
    return True


def bluez_forget(sim, dev, obj):
    dev.forgotten = {
        'properties': dict(obj.props[DEVICE_IFACE]),
        'methods': [(name, m[0], m[1], m[2]) for name, m in obj.methods[DEVICE_IFACE].items()],
    }
    mockobject.objects[sim.adapter_path].RemoveObject(dev.path)
    mockobject.objects['/'].EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas', [
        dbus.ObjectPath(dev.path), [DEVICE_IFACE]])


def bluez_find_again(sim, dev):
    saved = dev.forgotten
    dev.forgotten = None
    dev.silent_since = None
    properties = saved['properties']
    properties['RSSI'] = dbus.Int16(sim.rssi_reading(dev), variant_level=1)
    sim.mock.AddObject(dev.path, DEVICE_IFACE, properties, saved['methods'])
    obj = mockobject.objects[dev.path]
    obj.sim_device = dev
    if dev.kind == 'bootloader':
        obj.bootloader = dev
    vyrsim_connect.install(obj)
    mockobject.objects['/'].EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}', [
        dbus.ObjectPath(dev.path), {DEVICE_IFACE: properties}])


@dbus.service.method(SIM_IFACE, in_signature='d', out_signature='')
def SetTemporaryTimeout(_self, seconds):
    simulation().temporary_timeout_s = float(seconds)


def bluez_unknown(dev, properties, methods):
    '''A device BlueZ has never heard: off the bus until its first advertisement is heard.'''
    dev.forgotten = {'properties': dict(properties), 'methods': list(methods)}
    dev.silent_since = None


@dbus.service.method(SIM_IFACE, in_signature='si', out_signature='')
def SetRssiNoise(_self, address, dbm):
    sim = simulation()
    if str(address) == '*':
        sim.rssi_noise = max(0, int(dbm))
    for dev in sim.selected(address):
        dev.rssi_noise = max(0, int(dbm))


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='b')
def IsKnownToBlueZ(_self, address):
    dev = simulation().device(address)
    return dbus.Boolean(not getattr(dev, 'forgotten', None) and dev.path in mockobject.objects)


if __name__ == '__main__':
    # Prints one advertisement cycle of a seeded limiter: handy when checking a decoder by hand.
    lim = SimLimiter(device_address('limiter', 1, 1), random.Random(1), {})
    for t in LIMITER_CYCLE:
        print(t, lim.plain(t).hex(), lim.payload(t).hex())
    print(json.dumps(lim.values, indent=1))
