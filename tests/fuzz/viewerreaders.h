#pragma once

// The viewer's reading of a packed log's two JSON entries, without its widgets: what the
// folder list takes from metadata.json and what the plot tab takes from both entries. It
// goes through the viewer's own readers (viewer/packedlog.h, viewer/datajson.h and the
// checked members of logs/jsonfields.h) in the order the list row and the plot tab use
// them; when those change, this is the one place to follow them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace ViewerReaders {

struct ListRow
{
    QString name;
    QString user;
    QString settings;
    QString created;
    bool complete = true;
};

// Throws like the list does (any std::exception marks the row "File corrupted").
ListRow listRow(const QByteArray &metadata);

struct PlotInput
{
    QStringList names;
    bool readable = false; // data.json was read whole
    uint64_t samples = 0;
    uint64_t values = 0;
};

// False when the plot tab would show nothing for want of usable metadata.
bool plotInput(const QByteArray &metadata, const QByteArray &data, PlotInput &out);

} // namespace ViewerReaders
