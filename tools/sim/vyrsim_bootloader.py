# -*- coding: utf-8 -*-
'''Nordic Secure DFU bootloader for the simulated BlueZ (vyrsim_template.py).

Written from the bootloader's side: objects, offsets, CRC-32 and packet receipt
notifications as a Nordic Secure DFU bootloader keeps them, sharing nothing with
the C++ client. A bootloader advertises the DFU service 0xFE59 under its own
address; a limiter that gets the buttonless DFU command comes back as one at its
address plus one.

Control point 8ec90001-... (write, notify): requests and their responses
  60 <opcode> <result> [...]; results 01 success, 02 opcode not supported,
  03 invalid parameter, 04 insufficient resources, 05 invalid object,
  07 unsupported type, 08 operation not permitted, 0A operation failed,
  0B extended error (followed by the extended error code).
Packet 8ec90002-... (write without response): the bytes of the current object.

Control interface (com.vyrworks.Sim on "/"):
  AddDfuBootloader(s address, a{sv} options) -> o   a bootloader device, e.g. one
                                                    that waits for recovery
  SetDfuDefaults(a{sv} options)                     options of bootloaders that
                                                    limiters restart into from now on
  GetDfuState(s address) -> a{sv}                   what the bootloader holds
  SetDfuOptions(s address, a{sv} options)           change options (faults) now
Options:
  expectInit, expectImage (ay): the package a test sends. On Execute the
    bootloader compares the init packet and, once the image is complete, the image
    with these; a mismatch gives result 0B with extended error 0C (verification failed).
    As a real bootloader, it takes the image's size (and whether it is a bootloader)
    from the init packet (Nordic's protobuf: app_size, bl_size, sd_size by its type). It
    refuses, at its Execute, an init packet it cannot read (result 05 for one that is no
    protobuf, 0B with extended error 02 for one that states no image size), unless the test
    gave expectInit or expectBootloaderInit: then the test's random bytes stand for a
    readable init packet and the size is expectImage's length.
  startMs (u, 0): after a restart from the application, the bootloader stays off the
    air that long before it advertises.
  expectBootloaderInit, expectBootloaderImage (ay): a bootloader package the bootloader
    also takes (its init packet tells it apart). Once its image is executed the
    bootloader replaces itself and resets resetAfterMs (u, 100) later (until then the
    old one runs on and can be connected): the link drops, it is silent for resetMs
    (u, 1500), then it advertises again holding nothing, and takes the package of
    expectInit/expectImage next.
  resetAgainAfterMs (u, 0): after such a reset the first link made to the new
    bootloader is dropped again after that many milliseconds (it resets once more).
  dropAfterExecutes (u): the link is lost right after that many executed data objects.
  unreachable (b, false): it advertises, but a Connect to it never completes (it stays
    pending until the simulated BlueZ's connection time-out).
  maxCommandSize (u, 512), maxDataSize (u, 4096): the Select response's maximum sizes.
  name (s, "DfuTarg")
  missing (as): "service", "control", "packet", "cccd" leave those out.
  wrongCrcAt (u): the n-th packet receipt notification (from 1) carries a wrong CRC.
  failOpcode (u), failResult (u), failExtended (u), failAt (u, 1): the failAt-th
    response to that opcode carries this result (and extended error).
  truncateOpcode (u), truncateLength (u): responses to that opcode are cut short.
  dropAfterPackets (u): the link is lost after that many packet writes.
  mtu (u, 247): the link's ATT MTU; a packet write longer than mtu - 3 bytes fails,
    as a write command cannot be split.
  forgetPrn (b, false): the packet receipt interval is forgotten at every new
    connection (it is a setting of the link, as real bootloaders keep it).
  mute (b, false): the bootloader takes requests and packets but answers nothing.
  muteAfterPackets (u): it turns mute after that many packet writes.
A limiter that left for its bootloader is silent (vyrsim_connect.py) until an update has
been executed to its end: then its application starts and advertises again, and its
bootloader is silent until the next restart into it, which gives it the options of
SetDfuDefaults again.
GetDfuState values: init (ay, the executed init packet), image (ay, the image as
  executed so far), complete (b, the whole image executed and verified), connections
  (u), packets (u, packet writes received), prn (u), errors (as, protocol misuse seen),
  requests (as, control-point requests in hex, in order), bootloaderImage (ay, the
  image of the last bootloader package executed), resets (u, resets into a new
  bootloader, also the repeated ones), refusedInits (u, init packets refused as unreadable).
'''

import binascii
import struct

import dbus
from gi.repository import GLib

import vyrsim_connect

from dbusmock import OBJECT_MANAGER_IFACE, mockobject

DEVICE_IFACE = 'org.bluez.Device1'
GATT_SERVICE_IFACE = 'org.bluez.GattService1'
GATT_CHAR_IFACE = 'org.bluez.GattCharacteristic1'
GATT_DESC_IFACE = 'org.bluez.GattDescriptor1'
CCCD_UUID = '00002902-0000-1000-8000-00805f9b34fb'
SIM_IFACE = 'com.vyrworks.Sim'

DFU_SERVICE = '0000fe59-0000-1000-8000-00805f9b34fb'
CONTROL_POINT = '8ec90001-f315-4f60-9fb8-838830daea50'
PACKET = '8ec90002-f315-4f60-9fb8-838830daea50'

OP_PROTOCOL = 0x00
OP_CREATE = 0x01
OP_PRN = 0x02
OP_CRC = 0x03
OP_EXECUTE = 0x04
OP_SELECT = 0x06
OP_MTU = 0x07
OP_RESPONSE = 0x60

SUCCESS = 0x01
NOT_SUPPORTED = 0x02
INVALID_PARAMETER = 0x03
INSUFFICIENT_RESOURCES = 0x04
INVALID_OBJECT = 0x05
UNSUPPORTED_TYPE = 0x07
NOT_PERMITTED = 0x08
EXTENDED_ERROR = 0x0B
EXT_INIT_COMMAND_INVALID = 0x02
EXT_VERIFICATION_FAILED = 0x0C

CMD_OBJECT = 0x01
DATA_OBJECT = 0x02

DEFAULTS = {
    'expectInit': b'',
    'expectImage': b'',
    'maxCommandSize': 512,
    'maxDataSize': 4096,
    'name': 'DfuTarg',
    'missing': [],
    'wrongCrcAt': 0,
    'failOpcode': -1,
    'failResult': 0,
    'failExtended': 0,
    'failAt': 1,
    'truncateOpcode': -1,
    'truncateLength': 0,
    'dropAfterPackets': 0,
    'mtu': 247,
    'forgetPrn': False,
    'mute': False,
    'muteAfterPackets': 0,
    'expectBootloaderInit': b'',
    'expectBootloaderImage': b'',
    'resetMs': 1500,
    'resetAfterMs': 100,
    'resetAgainAfterMs': 0,
    'dropAfterExecutes': 0,
    'unreachable': False,
    'startMs': 0,
}

_defaults = {}


def crc(data):
    return binascii.crc32(bytes(data)) & 0xFFFFFFFF


# The init packet is Nordic's protobuf Packet: command (1) or signed_command (2, whose
# command is field 1); Command: op_code (1, INIT = 1), init (2); InitCommand: type (4,
# application 0, softdevice 1, bootloader 2, softdevice and bootloader 3), sd_size (5),
# bl_size (6), app_size (7). The bootloader takes the image's size from it.
FW_APPLICATION, FW_SOFTDEVICE, FW_BOOTLOADER, FW_SOFTDEVICE_BOOTLOADER = 0, 1, 2, 3


def protobuf_fields(data):
    '''The fields of one protobuf message as {number: [values]}; ValueError if it is not one.'''
    fields = {}
    i = 0

    def varint():
        nonlocal i
        value = shift = 0
        while True:
            if i >= len(data) or shift > 63:
                raise ValueError('cut varint')
            b = data[i]
            i += 1
            value |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                return value
    while i < len(data):
        key = varint()
        number, wire = key >> 3, key & 7
        if number == 0:
            raise ValueError('field 0')
        if wire == 0:
            value = varint()
        elif wire == 2:
            length = varint()
            if i + length > len(data):
                raise ValueError('cut field')
            value = bytes(data[i:i + length])
            i += length
        elif wire in (1, 5):
            width = 8 if wire == 1 else 4
            if i + width > len(data):
                raise ValueError('cut field')
            value = bytes(data[i:i + width])
            i += width
        else:
            raise ValueError(f'wire type {wire}')
        fields.setdefault(number, []).append(value)
    return fields


def init_command(packet):
    '''The InitCommand fields of an init packet, or None when it holds none.'''
    try:
        top = protobuf_fields(packet)
        if 2 in top and isinstance(top[2][0], bytes):
            top = protobuf_fields(top[2][0])  # signed_command: its command
        command = top.get(1, [None])[0]
        if not isinstance(command, bytes):
            return None
        command = protobuf_fields(command)
        if command.get(1, [None])[0] != 1 or not isinstance(command.get(2, [None])[0], bytes):
            return None
        init = protobuf_fields(command[2][0])
    except ValueError:
        return None
    return {number: values[-1] for number, values in init.items()}


def init_refusal(packet):
    '''How a Nordic bootloader answers the Execute of an init packet it cannot use: result 05
    (invalid object) when it is no protobuf Packet, extended error 02 (init command invalid)
    when it is one that holds no init command stating the image's size.'''
    try:
        protobuf_fields(packet)
    except ValueError:
        return (INVALID_OBJECT,)
    return (EXTENDED_ERROR, EXT_INIT_COMMAND_INVALID)


def init_image(packet):
    '''(size of the image, whether it is a bootloader's) as the init packet states them, or None.'''
    init = init_command(packet)
    if init is None:
        return None
    kind = init.get(4, FW_APPLICATION)
    sizes = {FW_APPLICATION: init.get(7, 0), FW_SOFTDEVICE: init.get(5, 0), FW_BOOTLOADER: init.get(6, 0),
             FW_SOFTDEVICE_BOOTLOADER: init.get(5, 0) + init.get(6, 0)}
    size = sizes.get(kind, 0)
    if not isinstance(size, int) or size <= 0:
        return None
    return size, kind in (FW_BOOTLOADER, FW_SOFTDEVICE_BOOTLOADER)


def byte_array(value):
    return dbus.Array([dbus.Byte(b) for b in bytes(value)], signature='y', variant_level=1)


def parse_options(options, base=None):
    out = dict(DEFAULTS) if base is None else dict(base)
    for key, value in dict(options).items():
        key = str(key)
        if key not in DEFAULTS:
            raise dbus.exceptions.DBusException(f'unknown bootloader option {key}',
                                                name=SIM_IFACE + '.UnknownValue')
        default = DEFAULTS[key]
        if isinstance(default, bytes):
            out[key] = bytes(value)
        elif isinstance(default, list):
            out[key] = [str(v) for v in value]
        elif isinstance(default, int):
            out[key] = int(value)
        else:
            out[key] = str(value)
    return out


class Progress:
    '''What the bootloader keeps across connections (its settings page).'''

    def __init__(self):
        self.command = bytearray()     # bytes of the current command object
        self.command_size = 0          # size given on Create, 0 = none created
        self.init = b''                # the executed, verified init packet
        self.image = bytearray()       # every data byte received, executed or not
        self.executed = 0              # image bytes in executed objects
        self.object_start = 0          # offset of the current data object
        self.object_size = 0           # its size, 0 = none created
        self.complete = False
        self.bootloader_update = False  # the executed init packet is a bootloader's
        self.image_size = 0            # as the executed init packet states it, 0 = not stated


class Bootloader:
    '''One device in its bootloader. Duck-types the template's SimDevice where the
    simulation needs it (address, path, connected, advertising, values, gatt.log).'''

    kind = 'bootloader'

    def __init__(self, address, options):
        self.address = address
        self.path = None
        self.connected = False
        # Advertising while not connected (RSSI only, see the template's tick).
        self.advertising = True
        self.auto_change = False
        self.options = options
        self.values = {'name': options['name'], 'rssi': -60}
        self.progress = Progress()
        self.connections = 0
        self.packets = 0
        self.prn_sent = 0
        self.errors = []
        self.requests = []
        self.log = []
        self.gatt = self               # GetGattLog / ClearGattLog read gatt.log
        self.objects = {}
        self.paths = []
        # The interval stays set across connections, as long as the bootloader runs.
        self.prn = 0
        self.application = None         # the limiter that restarted into us, if any
        self.bootloader_image = b''     # the last bootloader package's image, once executed
        self.resets = 0
        self.refused_inits = 0
        self.data_executes = 0
        self.drop_next_link_after = 0
        self.new_connection()

    @property
    def unreachable(self):
        return bool(self.options['unreachable'])

    def new_connection(self):
        if self.options['forgetPrn']:
            self.prn = 0
        self.prn_count = 0
        self.current = CMD_OBJECT
        self.op_counts = {}

    # -- bus objects --------------------------------------------------------------
    def on_connected(self, obj):
        self.connections += 1
        self.new_connection()
        self.add_objects()
        if self.drop_next_link_after:
            GLib.timeout_add(self.drop_next_link_after, self.reset_again)
            self.drop_next_link_after = 0

    def on_disconnected(self, obj):
        self.remove_objects()

    def add_objects(self):
        mock = mockobject.objects['/']
        self.remove_objects()
        missing = set(self.options['missing'])
        if 'service' in missing:
            return
        spath = f'{self.path}/service000a'
        sprops = {'UUID': dbus.String(DFU_SERVICE, variant_level=1),
                  'Device': dbus.ObjectPath(self.path, variant_level=1),
                  'Primary': dbus.Boolean(True, variant_level=1),
                  'Includes': dbus.Array([], signature='o', variant_level=1)}
        mock.AddObject(spath, GATT_SERVICE_IFACE, sprops, [])
        added = [(spath, GATT_SERVICE_IFACE, sprops)]
        chars = [(CONTROL_POINT, 'control', ['write', 'notify'], 'cccd' not in missing, 0x0b),
                 (PACKET, 'packet', ['write-without-response'], False, 0x0e)]
        for uuid, label, flags, with_cccd, handle in chars:
            if label in missing:
                continue
            cpath = f'{spath}/char{handle:04x}'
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
            cobj.bootloader = self
            cobj.uuid = uuid
            self.objects[uuid] = cobj
            added.append((cpath, GATT_CHAR_IFACE, cprops))
            if with_cccd:
                dpath = f'{cpath}/desc{handle + 2:04x}'
                dprops = {'UUID': dbus.String(CCCD_UUID, variant_level=1),
                          'Characteristic': dbus.ObjectPath(cpath, variant_level=1),
                          'Value': byte_array(b'\x00\x00'),
                          'Flags': dbus.Array(['read', 'write'], signature='s', variant_level=1)}
                mock.AddObject(dpath, GATT_DESC_IFACE, dprops, [
                    ('ReadValue', 'a{sv}', 'ay', desc_read),
                    ('WriteValue', 'aya{sv}', '', desc_write),
                ])
                dobj = mockobject.objects[dpath]
                dobj.bootloader = self
                dobj.uuid = uuid
                added.append((dpath, GATT_DESC_IFACE, dprops))
        self.paths = [p for p, _, _ in added]
        for path, iface, props in added:
            mock.EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                            [dbus.ObjectPath(path), {iface: props}])

    def remove_objects(self):
        mock = mockobject.objects['/']
        for path in reversed(self.paths):
            if path in mockobject.objects:
                iface = mockobject.objects[path].interface
                mock.RemoveObject(path)
                mock.EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas',
                                [dbus.ObjectPath(path), [iface]])
        self.paths = []
        self.objects = {}

    def record(self, op, uuid, value=b'', wtype=''):
        self.log.append((op, uuid, bytes(value), wtype))

    def notify(self, value):
        obj = self.objects.get(CONTROL_POINT)
        if obj is None or not obj.props[GATT_CHAR_IFACE]['Notifying'] or not self.connected:
            return False
        changed = {'Value': byte_array(value)}
        obj.props[GATT_CHAR_IFACE].update(changed)
        obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as',
                       [GATT_CHAR_IFACE, changed, []])
        return False

    def drop_link(self):
        obj = mockobject.objects.get(self.path)
        if obj is None or not self.connected:
            return False
        self.connected = False
        changed = {'Connected': dbus.Boolean(False, variant_level=1),
                   'ServicesResolved': dbus.Boolean(False, variant_level=1)}
        obj.props[DEVICE_IFACE].update(changed)
        obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [DEVICE_IFACE, changed, []])
        self.on_disconnected(obj)
        return False

    # -- protocol ---------------------------------------------------------------
    def respond(self, opcode, result, payload=b''):
        count = self.op_counts.get(opcode, 0) + 1
        self.op_counts[opcode] = count
        o = self.options
        if o['mute']:
            return result
        if o['failOpcode'] == opcode and o['failAt'] == count:
            result = o['failResult']
            payload = bytes([o['failExtended']]) if result == EXTENDED_ERROR else b''
        value = bytes([OP_RESPONSE, opcode, result]) + (payload if result in (SUCCESS, EXTENDED_ERROR) else b'')
        if o['truncateOpcode'] == opcode:
            value = value[:o['truncateLength']]
        GLib.idle_add(self.notify, value)
        return result

    def checksum_payload(self, object_type):
        p = self.progress
        if object_type == CMD_OBJECT:
            return struct.pack('<II', len(p.command), crc(p.command))
        return struct.pack('<II', len(p.image), crc(p.image))

    def control(self, request):
        self.requests.append(request.hex())
        if not request:
            self.errors.append('empty request')
            return
        opcode = request[0]
        body = request[1:]
        if opcode == OP_CREATE:
            self.create(body)
        elif opcode == OP_PRN:
            # The interval is 16 bits; longer requests are read as far as that.
            if len(body) < 2:
                self.respond(opcode, INVALID_PARAMETER)
                return
            self.prn = struct.unpack_from('<H', body)[0]
            self.prn_count = 0
            self.respond(opcode, SUCCESS)
        elif opcode == OP_CRC:
            self.respond(opcode, SUCCESS, self.checksum_payload(self.current))
        elif opcode == OP_EXECUTE:
            self.execute()
        elif opcode == OP_SELECT:
            self.select(body)
        else:
            self.respond(opcode, NOT_SUPPORTED)

    def select(self, body):
        if len(body) != 1:
            self.respond(OP_SELECT, INVALID_PARAMETER)
            return
        kind = body[0]
        if kind == CMD_OBJECT:
            self.current = CMD_OBJECT
            payload = struct.pack('<I', self.options['maxCommandSize']) + self.checksum_payload(CMD_OBJECT)
        elif kind == DATA_OBJECT:
            self.current = DATA_OBJECT
            payload = struct.pack('<I', self.options['maxDataSize']) + self.checksum_payload(DATA_OBJECT)
        else:
            self.respond(OP_SELECT, UNSUPPORTED_TYPE)
            return
        self.respond(OP_SELECT, SUCCESS, payload)

    def create(self, body):
        if len(body) != 5:
            self.respond(OP_CREATE, INVALID_PARAMETER)
            return
        kind = body[0]
        size = struct.unpack_from('<I', body, 1)[0]
        p = self.progress
        if kind == CMD_OBJECT:
            if size == 0 or size > self.options['maxCommandSize']:
                self.respond(OP_CREATE, INSUFFICIENT_RESOURCES)
                return
            # A new init packet starts the whole update again.
            self.progress = Progress()
            self.progress.command_size = size
            self.current = CMD_OBJECT
            self.respond(OP_CREATE, SUCCESS)
        elif kind == DATA_OBJECT:
            if not p.init:
                self.errors.append('data object created before an init packet was executed')
                self.respond(OP_CREATE, NOT_PERMITTED)
                return
            total = self.image_size()
            if size == 0 or size > self.options['maxDataSize'] or (total and p.executed + size > total):
                self.respond(OP_CREATE, INSUFFICIENT_RESOURCES)
                return
            # Bytes of an object that was never executed are dropped.
            del p.image[p.executed:]
            p.object_start = p.executed
            p.object_size = size
            self.current = DATA_OBJECT
            self.respond(OP_CREATE, SUCCESS)
        else:
            self.respond(OP_CREATE, UNSUPPORTED_TYPE)

    def execute(self):
        p = self.progress
        if self.current == CMD_OBJECT:
            if not p.command_size or len(p.command) != p.command_size:
                self.errors.append(f'execute of an incomplete command object ({len(p.command)}/{p.command_size})')
                self.respond(OP_EXECUTE, NOT_PERMITTED)
                return
            expected = self.options['expectInit']
            stated = init_image(p.command)
            if stated is None and not expected and not self.options['expectBootloaderInit']:
                # The bootloader decodes the init packet at this Execute and refuses one it cannot
                # read. (A test that names the package it sends may send random bytes for it.)
                refusal = init_refusal(p.command)
                self.refused_inits += 1
                self.respond(OP_EXECUTE, refusal[0], bytes(refusal[1:]))
                return
            for_bootloader = (bool(self.options['expectBootloaderInit']) and
                              bytes(p.command) == self.options['expectBootloaderInit']) or \
                (stated is not None and stated[1])
            if expected and bytes(p.command) != expected and not for_bootloader:
                self.errors.append('init packet differs from the package')
                self.respond(OP_EXECUTE, EXTENDED_ERROR, bytes([EXT_VERIFICATION_FAILED]))
                return
            if self.respond(OP_EXECUTE, SUCCESS) == SUCCESS:
                p.init = bytes(p.command)
                p.bootloader_update = for_bootloader
                p.image_size = stated[0] if stated else 0
            return
        if not p.object_size or len(p.image) != p.object_start + p.object_size:
            self.errors.append(f'execute of an incomplete data object ({len(p.image) - p.object_start}'
                               f'/{p.object_size})')
            self.respond(OP_EXECUTE, NOT_PERMITTED)
            return
        expected = self.expected_image()
        total = self.image_size()
        last = bool(total) and len(p.image) == total
        if last and expected and bytes(p.image) != expected:
            self.errors.append('image differs from the package')
            self.respond(OP_EXECUTE, EXTENDED_ERROR, bytes([EXT_VERIFICATION_FAILED]))
            return
        if self.respond(OP_EXECUTE, SUCCESS) != SUCCESS:
            return
        p.executed = len(p.image)
        p.object_size = 0
        self.data_executes += 1
        if last and p.bootloader_update:
            self.bootloader_image = bytes(p.image)
            GLib.timeout_add(max(1, self.options['resetAfterMs']), self.reset_into_new_bootloader)
        elif last:
            p.complete = True
            # The new firmware starts: the bootloader leaves the link.
            GLib.timeout_add(100, self.drop_link)
            GLib.timeout_add(300, self.start_application)
        elif self.options['dropAfterExecutes'] and self.data_executes >= self.options['dropAfterExecutes']:
            GLib.idle_add(self.drop_link)

    def packet(self, data):
        self.packets += 1
        p = self.progress
        if self.current == CMD_OBJECT:
            room = p.command_size - len(p.command)
            if len(data) > room:
                self.errors.append('init bytes beyond the command object')
            p.command.extend(data[:max(0, room)])
        else:
            room = p.object_start + p.object_size - len(p.image)
            if len(data) > room:
                self.errors.append('image bytes beyond the data object')
            p.image.extend(data[:max(0, room)])
        mute = self.options['muteAfterPackets']
        if mute and self.packets >= mute:
            self.options['mute'] = True
        drop = self.options['dropAfterPackets']
        if drop and self.packets >= drop:
            GLib.idle_add(self.drop_link)
            return
        if self.prn:
            self.prn_count += 1
            if self.prn_count >= self.prn:
                self.prn_count = 0
                self.prn_sent += 1
                payload = self.checksum_payload(self.current)
                if self.options['wrongCrcAt'] == self.prn_sent:
                    offset, value = struct.unpack('<II', payload)
                    payload = struct.pack('<II', offset, value ^ 0x5A5A5A5A)
                self.respond(OP_CRC, SUCCESS, payload)

    def expected_image(self):
        if self.progress.bootloader_update:
            return self.options['expectBootloaderImage']
        return self.options['expectImage']

    def image_size(self):
        '''The image's size: the init packet's word, as a real bootloader has it; without one
        (a test's init packet of random bytes) the length of the image a test expects.'''
        return self.progress.image_size or len(self.expected_image())

    def reset_into_new_bootloader(self):
        '''The new bootloader takes over: off the air for a moment, then it advertises
        again with nothing received and no link settings.'''
        self.resets += 1
        self.drop_link()
        vyrsim_connect.set_silent(self, True)
        self.progress = Progress()
        self.prn = 0
        self.drop_next_link_after = self.options['resetAgainAfterMs']
        GLib.timeout_add(max(1, self.options['resetMs']), self.end_reset)
        return False

    def end_reset(self):
        vyrsim_connect.set_silent(self, False)
        return False

    def reset_again(self):
        self.resets += 1
        self.drop_link()
        vyrsim_connect.set_silent(self, True)
        self.progress = Progress()
        self.prn = 0
        GLib.timeout_add(300, self.end_reset)
        return False

    def start_application(self):
        if self.application is not None:
            # BlueZ keeps the bootloader's entry; a connect to it waits for the next restart.
            vyrsim_connect.set_silent(self, True)
            vyrsim_connect.set_silent(self.application, False)
        return False

    def state(self):
        p = self.progress
        return dbus.Dictionary({
            'init': dbus.ByteArray(p.init),
            'image': dbus.ByteArray(bytes(p.image[:p.executed])),
            'complete': dbus.Boolean(p.complete),
            'connections': dbus.UInt32(self.connections),
            'packets': dbus.UInt32(self.packets),
            'prn': dbus.UInt32(self.prn),
            'errors': dbus.Array(self.errors, signature='s'),
            'requests': dbus.Array(self.requests, signature='s'),
            'bootloaderImage': dbus.ByteArray(self.bootloader_image),
            'resets': dbus.UInt32(self.resets),
            'refusedInits': dbus.UInt32(self.refused_inits),
        }, signature='sv')


def write_type(options):
    return str(options.get('type', 'request')) if options else 'request'


def char_read(obj, _options):
    raise dbus.exceptions.DBusException('Read not permitted', name='org.bluez.Error.NotPermitted')


def char_write(obj, value, options):
    boot = obj.bootloader
    data = bytes(value)
    wtype = write_type(options)
    boot.record('write', obj.uuid, data, wtype)
    if obj.uuid == CONTROL_POINT:
        if wtype != 'request':
            boot.errors.append('control point written without response')
        if not obj.props[GATT_CHAR_IFACE]['Notifying']:
            # A Nordic bootloader answers a control point without notifications with an ATT error.
            raise dbus.exceptions.DBusException('CCCD Improperly Configured', name='org.bluez.Error.Failed')
        boot.control(data)
    else:
        if wtype != 'command':
            boot.errors.append('packet written with response')
        if len(data) > boot.options['mtu'] - 3:
            boot.errors.append(f'packet of {len(data)} bytes does not fit the link')
            raise dbus.exceptions.DBusException('Invalid Length', name='org.bluez.Error.InvalidValueLength')
        boot.packet(data)


def set_notifying(obj, on):
    changed = {'Notifying': dbus.Boolean(on, variant_level=1)}
    obj.props[GATT_CHAR_IFACE].update(changed)
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [GATT_CHAR_IFACE, changed, []])


def char_start_notify(obj):
    obj.bootloader.record('startnotify', obj.uuid)
    set_notifying(obj, True)


def char_stop_notify(obj):
    obj.bootloader.record('stopnotify', obj.uuid)
    set_notifying(obj, False)


def desc_read(obj, _options):
    return dbus.Array([dbus.Byte(b) for b in bytes(obj.props[GATT_DESC_IFACE]['Value'])], signature='y')


def desc_write(obj, value, options):
    obj.bootloader.record('descwrite', obj.uuid, bytes(value), write_type(options))
    obj.props[GATT_DESC_IFACE]['Value'] = byte_array(bytes(value))


def device_connect(obj):
    boot = obj.bootloader
    if boot.connected:
        raise dbus.exceptions.DBusException('Already Connected', name='org.bluez.Error.AlreadyConnected')
    boot.connected = True
    boot.on_connected(obj)
    changed = {'Connected': dbus.Boolean(True, variant_level=1),
               'ServicesResolved': dbus.Boolean(True, variant_level=1)}
    obj.props[DEVICE_IFACE].update(changed)
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [DEVICE_IFACE, changed, []])


def device_disconnect(obj):
    boot = obj.bootloader
    if not boot.connected:
        raise dbus.exceptions.DBusException('Not Connected', name='org.bluez.Error.NotConnected')
    boot.drop_link()


def simulation():
    return mockobject.objects['/'].sim


def next_address(address):
    value = (int(address.replace(':', ''), 16) + 1) & 0xFFFFFFFFFFFF
    text = f'{value:012X}'
    return ':'.join(text[i:i + 2] for i in range(0, 12, 2))


def add_bootloader(address, options, known=True):
    '''known: BlueZ has its entry already (no RSSI until heard); else the device is new to
    BlueZ and appears on the bus, with InterfacesAdded, once it is first heard.'''
    sim = simulation()
    address = str(address).upper()
    if address in sim.devices:
        raise dbus.exceptions.DBusException(f'device {address} exists', name=SIM_IFACE + '.AlreadyExists')
    boot = Bootloader(address, options)
    boot.path = sim.adapter_path + '/dev_' + address.replace(':', '_')
    properties = {
        'Address': dbus.String(address, variant_level=1),
        'AddressType': dbus.String('random', variant_level=1),
        'Name': dbus.String(options['name'], variant_level=1),
        'Alias': dbus.String(options['name'], variant_level=1),
        'Icon': dbus.String('', variant_level=1),
        'Class': dbus.UInt32(0, variant_level=1),
        'Appearance': dbus.UInt16(0, variant_level=1),
        'UUIDs': dbus.Array([DFU_SERVICE], signature='s', variant_level=1),
        'Paired': dbus.Boolean(False, variant_level=1),
        'Connected': dbus.Boolean(False, variant_level=1),
        'Trusted': dbus.Boolean(False, variant_level=1),
        'Blocked': dbus.Boolean(False, variant_level=1),
        'LegacyPairing': dbus.Boolean(False, variant_level=1),
        'Adapter': dbus.ObjectPath(sim.adapter_path, variant_level=1),
        'ServicesResolved': dbus.Boolean(False, variant_level=1),
    }
    methods = [
        ('Connect', '', '', device_connect),
        ('Disconnect', '', '', device_disconnect),
        ('Pair', '', '', ''),
        ('CancelPairing', '', '', ''),
        ('ConnectProfile', 's', '', ''),
        ('DisconnectProfile', 's', '', ''),
    ]
    sim.devices[address] = boot
    if not known:
        boot.forgotten = {'properties': properties, 'methods': methods}
        return dbus.ObjectPath(boot.path)
    sim.mock.AddObject(boot.path, DEVICE_IFACE, properties, methods)
    obj = mockobject.objects[boot.path]
    obj.sim_device = boot
    obj.bootloader = boot
    vyrsim_connect.install(obj)
    mockobject.objects['/'].EmitSignal(OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}', [
        dbus.ObjectPath(boot.path), {DEVICE_IFACE: properties}])
    return dbus.ObjectPath(boot.path)


def enter_bootloader(dev):
    '''A device left the link for its bootloader: it shows up at its address plus one.'''
    vyrsim_connect.set_silent(dev, True)
    address = next_address(dev.address)
    sim = simulation()
    boot = sim.devices.get(address)
    if boot is None:
        add_bootloader(address, parse_options(_defaults), known=False)
        boot = sim.devices[address]
    elif isinstance(boot, Bootloader):
        # A fresh start of the bootloader: its options and link settings, not its flash.
        boot.options = parse_options(_defaults)
        boot.prn = 0
        vyrsim_connect.set_silent(boot, False)
    if isinstance(boot, Bootloader):
        boot.application = dev
        if boot.options['startMs']:
            vyrsim_connect.set_silent(boot, True)
            GLib.timeout_add(boot.options['startMs'], boot.end_reset)


def bootloader(address):
    dev = simulation().device(address)
    if not isinstance(dev, Bootloader):
        raise dbus.exceptions.DBusException(f'{address} is not a bootloader', name=SIM_IFACE + '.InvalidArguments')
    return dev


@dbus.service.method(SIM_IFACE, in_signature='sa{sv}', out_signature='o')
def AddDfuBootloader(_self, address, options):
    return add_bootloader(address, parse_options(options))


@dbus.service.method(SIM_IFACE, in_signature='a{sv}', out_signature='')
def SetDfuDefaults(_self, options):
    parse_options(options)  # refuse unknown options now, not at the restart
    _defaults.clear()
    _defaults.update({str(k): v for k, v in options.items()})


@dbus.service.method(SIM_IFACE, in_signature='sa{sv}', out_signature='')
def SetDfuOptions(_self, address, options):
    boot = bootloader(address)
    boot.options = parse_options(options, boot.options)


@dbus.service.method(SIM_IFACE, in_signature='s', out_signature='a{sv}')
def GetDfuState(_self, address):
    return bootloader(address).state()
