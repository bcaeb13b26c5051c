#pragma once

#include <QObject>
#include <QTimer>

#include <set>

class QTableView;

// Keeps the scanner table's columns wide enough for their texts without measuring the
// whole table on every advertisement: at most once a second, and a column only grows
// when a wider text has arrived in it. A new model (another device family) or a new
// header text (another language) fits every column again.
class ScannerColumns : public QObject
{
    Q_OBJECT
public:
    static constexpr int intervalMs = 1000;

    explicit ScannerColumns(QTableView *view);

    // Rounds in which columns were resized so far (at most one a second).
    int resizeCount() const { return resizes; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch();
    void refitEverything();
    void changed(int first, int last);
    void fitAll();
    void grow();
    void fit(const std::set<int> &columns, bool mayShrink);

    QTableView *view;
    QTimer timer;
    std::set<int> dirty;
    bool refitAll = false;
    int resizes = 0;
};
