# -*- coding: utf-8 -*-
'''The firmware a simulated limiter runs, as a package its bootloader takes.

  python3 vyrsim_firmware.py PATH     writes the package to PATH

The image is the simulator's own application: the same bytes every time, so the package
of one run installs on the devices of any other. Its init packet is an unsigned one as
Nordic's nrfutil writes it ("pkg generate" without a key): a Packet whose command is INIT
with an InitCommand stating the image's type, size and SHA-256. The bootloader
(vyrsim_bootloader.py) reads it with a decoder of its own; nothing is shared with it.
'''

import hashlib
import json
import os
import random
import sys
import zipfile

IMAGE_SIZE = 5 * 4096 + 1234     # five full data objects and part of a sixth
FIRMWARE_VERSION = 0x1A05        # what the simulated limiters report
HARDWARE_VERSION = 52            # nRF52
SD_REQ_ANY = 0xFFFE              # "any SoftDevice", as nrfutil writes for --sd-req 0xFFFE
BIN_NAME = 'vyrlimiter_app.bin'
DAT_NAME = 'vyrlimiter_app.dat'


def application_image():
    '''The simulator's application image: a vector table (initial stack pointer, reset handler)
    and a name, then code-like bytes that never change.'''
    rng = random.Random(0x5EED)
    head = (0x20010000).to_bytes(4, 'little') + (0x00027001).to_bytes(4, 'little')
    name = b'VyrLimiter simulated application\0'
    body = bytes(rng.randrange(256) for _ in range(IMAGE_SIZE - len(head) - len(name)))
    return head + name + body


def _varint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def _number(field, value):
    return _varint(field << 3) + _varint(value)


def _message(field, data):
    return _varint((field << 3) | 2) + _varint(len(data)) + data


def init_packet(image, fw_version=FIRMWARE_VERSION):
    '''Packet { command { op_code INIT, init { fw_version, hw_version, sd_req, type APPLICATION,
    app_size, hash { SHA256, digest } } } }; nrfutil stores the digest byte-reversed.'''
    digest = hashlib.sha256(image).digest()[::-1]
    hash_message = _number(1, 3) + _message(2, digest)
    init = (_number(1, fw_version) + _number(2, HARDWARE_VERSION) + _message(3, _varint(SD_REQ_ANY))
            + _number(4, 0) + _number(7, len(image)) + _message(8, hash_message))
    command = _number(1, 1) + _message(2, init)
    return _message(1, command)


def write_package(path):
    '''Writes the application package (manifest.json, the image and its init packet) to path.'''
    image = application_image()
    manifest = {'manifest': {'application': {'bin_file': BIN_NAME, 'dat_file': DAT_NAME}}}
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    tmp = path + '.tmp'
    with zipfile.ZipFile(tmp, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('manifest.json', json.dumps(manifest, indent=2))
        z.writestr(BIN_NAME, image)
        z.writestr(DAT_NAME, init_packet(image))
    os.replace(tmp, path)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: vyrsim_firmware.py PATH')
    write_package(sys.argv[1])
