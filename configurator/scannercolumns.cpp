/*
 * Sizes the scanner table's columns in timed rounds. Model changes mark columns dirty and arm a
 * one-shot timer. When the timer fires, either every column is refitted (after a reset, a header
 * change or a language switch) or only the dirty columns may grow. Changes that arrive while the
 * timer runs join the same round.
 */
#include "scannercolumns.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <utility>

ScannerColumns::ScannerColumns(QTableView *view)
    : QObject(view)
    , view(view)
{
    // Interactive keeps the widths set by fit() and lets the user drag them, with no automatic
    // sizing by the header.
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    timer.setSingleShot(true);
    timer.setInterval(intervalMs);
    connect(&timer, &QTimer::timeout, this, [this] {
        // A pending full refit wins when the timer fires; fitAll() also empties the dirty set, so
        // the growth it would have done is covered.
        if (refitAll)
            fitAll();
        else
            grow();
    });
    // The header texts are translated by the models, which hear nothing of a language
    // switch: the view does.
    view->installEventFilter(this);
    watch();
}

bool ScannerColumns::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view && event->type() == QEvent::LanguageChange)
        refitEverything();
    return QObject::eventFilter(watched, event);
}

void ScannerColumns::refitEverything()
{
    refitAll = true;
    if (!timer.isActive())
        timer.start();
}

void ScannerColumns::watch()
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                changed(topLeft.column(), bottomRight.column());
            });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this, model] { changed(0, model->columnCount() - 1); });
    connect(model, &QAbstractItemModel::modelReset, this, &ScannerColumns::refitEverything);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &ScannerColumns::refitEverything);
}

void ScannerColumns::changed(int first, int last)
{
    for (int column = std::max(first, 0); column <= last; ++column)
        dirty.insert(column);
    if (!timer.isActive())
        timer.start();
}

void ScannerColumns::fitAll()
{
    refitAll = false;
    dirty.clear();
    std::set<int> columns;
    for (int column = 0; column < view->horizontalHeader()->count(); ++column)
        columns.insert(column);
    fit(columns, true);
}

void ScannerColumns::grow()
{
    fit(std::exchange(dirty, {}), false);
}

void ScannerColumns::fit(const std::set<int> &columns, bool mayShrink)
{
    QHeaderView *header = view->horizontalHeader();
    bool resized = false;
    for (const int column : columns) {
        // Skips column numbers the header no longer has, such as dirty entries from a model with
        // more columns.
        if (column >= header->count())
            continue;
        const int wanted = std::max(static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column),
                                    header->sectionSizeHint(column));
        const int size = header->sectionSize(column);
        // Growth only unless mayShrink: a 120 px column whose text now wants 90 stays at 120, but
        // in fitAll() it becomes exactly 90.
        if (wanted > size || (mayShrink && wanted != size)) {
            header->resizeSection(column, wanted);
            resized = true;
        }
    }
    // Counts rounds, not columns: a round that widened three columns adds one.
    resizes += resized;
}
