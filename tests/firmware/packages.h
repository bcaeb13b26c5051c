/*
 * Builds firmware package contents for tests: deterministic pseudo-random bytes, an init packet in
 * protobuf wire format, a manifest JSON and a zip written through Zippy. Entries lists (file name,
 * content) pairs in the order they go into the archive. write() stores them at a path, and
 * bytesOf() writes them to a scratch file, reads the archive's bytes back and deletes the file.
 */
#pragma once

// Builds firmware packages for tests.
#include "common/zippy.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

namespace TestPackages {

using Entries = QList<QPair<QString, QByteArray>>;

// The same size and seed always give the same bytes, so tests can rebuild a package's content. The
// seed only sets the starting state of a linear congruential step, and each byte takes bits 23 to
// 30 of the state.
inline QByteArray noise(int size, int seed = 1)
{
    QByteArray b(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = char(x >> 23);
    }
    return b;
}

// An init packet as Nordic's tools write it: a signed command whose InitCommand states the
// image's type (0 application, 2 bootloader) and size, which is what a bootloader reads of it.
inline QByteArray initPacket(int type, quint32 imageSize, int seed = 1)
{
    // Seven bits go in each byte, low group first, with the top bit set while more follow: 300
    // gives AC 02.
    const auto varint = [](QByteArray &out, quint64 v) {
        do {
            quint8 b = v & 0x7F;
            v >>= 7;
            if (v)
                b |= 0x80;
            out.append(char(b));
        } while (v);
    };
    // A field key is the field number shifted left by three, with the wire type in the low bits: 0
    // here for a varint, 2 in bytes() for a length-prefixed value. So field 8 written by bytes()
    // starts with 0x42, then the length.
    const auto number = [&](QByteArray &out, int field, quint64 v) {
        varint(out, quint64(field) << 3);
        varint(out, v);
    };
    const auto bytes = [&](QByteArray &out, int field, const QByteArray &b) {
        varint(out, (quint64(field) << 3) | 2);
        varint(out, quint64(b.size()));
        out.append(b);
    };
    QByteArray init;
    number(init, 1, 1);      // fw_version
    number(init, 2, 52);     // hw_version
    number(init, 3, 0xFFFE); // sd_req
    number(init, 4, quint64(type));
    // Type 2 puts the image size in field 6, and any other type puts it in field 7.
    number(init, type == 2 ? 6 : 7, imageSize); // bl_size or app_size
    QByteArray hash;
    number(hash, 1, 3); // SHA256
    bytes(hash, 2, noise(32, seed));
    bytes(init, 8, hash);
    QByteArray command;
    number(command, 1, 1); // INIT
    bytes(command, 2, init);
    QByteArray signedCommand;
    bytes(signedCommand, 1, command);
    number(signedCommand, 2, 0); // ECDSA_P256_SHA256
    bytes(signedCommand, 3, noise(64, seed + 1));
    // The signed command is itself wrapped as field 2 of the outer packet.
    QByteArray packet;
    bytes(packet, 2, signedCommand);
    return packet;
}

// dat and bin are inserted as JSON values, hence their quotes. manifest("application") gives
// {"manifest":{"application":{"bin_file":"app.bin","dat_file":"app.dat"}}}.
inline QByteArray manifest(const QByteArray &section, const QByteArray &dat = "\"app.dat\"",
                           const QByteArray &bin = "\"app.bin\"")
{
    return "{\"manifest\":{\"" + section + "\":{\"bin_file\":" + bin + ",\"dat_file\":" + dat + "}}}";
}

inline void write(const QString &path, const Entries &entries)
{
    Zippy::ZipArchive zip;
    zip.Create(path);
    for (const auto &e : entries)
        zip.AddEntry(e.first, e.second, 1);
    zip.Save();
}

inline Entries application()
{
    return {{"app.bin", noise(3000, 2)}, {"app.dat", noise(140, 3)}, {"manifest.json", manifest("application")}};
}

// The scratch file is removed before returning, so only the archive's bytes remain.
inline QByteArray bytesOf(const Entries &entries, const QString &scratchPath)
{
    write(scratchPath, entries);
    QFile f(scratchPath);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    QFile::remove(scratchPath);
    return bytes;
}

} // namespace TestPackages
