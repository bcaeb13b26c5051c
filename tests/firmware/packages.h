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
