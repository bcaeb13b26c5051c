#pragma once

// The viewer's reading of a packed log's two JSON entries, without its widgets: what the
// folder list takes from metadata.json and what the plot takes from both entries. It goes
// through the viewer's own readers (viewer/packedlog.h) in the order the list row and the
// plot tab use them; when those readers change, this is the one place to follow them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace ViewerReaders {

struct ListRow
{
    QString name;
    QString user;
    QString settings;
    bool complete = true;
};

// Throws like the list does (any std::exception marks the row "File corrupted").
ListRow listRow(const QByteArray &metadata);

struct PlotInput
{
    QStringList names;
    std::vector<std::vector<std::pair<double, double>>> points; // per parameter: time, value
};

// False when the plot tab would show nothing (it logs and returns).
bool plotInput(const QByteArray &metadata, const QByteArray &data, PlotInput &out);

} // namespace ViewerReaders
