#pragma once

#include "statistics.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QPushButton;

namespace Ui {
class ControlPanel;
}

// The strip under a plot: the time column first, then one column per parameter, each
// with a switch button on top and the read-outs min, avg, delta, max and cursor below it.
// Columns are known by their position, never by their text: two parameters may share a
// name, and a parameter may be called "Time".
class ControlPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ControlPanel(QWidget *parent = nullptr);
    ~ControlPanel() override;

    // Appends a column and returns its index; the first column is the time column.
    int addParameter(const QString &name, const Statistics &statistics);
    void updateColumn(int column, const Statistics &statistics);
    void setCursorValue(int column, double value);
    bool isEnabled(int column) const;
    void removeParameter(int column);

    // Cell texts as the panel writes them.
    static QString timeText(double seconds);
    static QString numberText(double value);

public slots:
    void enable(int column);
    void disable(int column);
    void setEnable(int column, bool enable);
    void clear();

signals:
    void toggled(int column, bool isEnabled);

protected:
    void changeEvent(QEvent *event) override;

private:
    QPushButton *button(int column) const;
    int columnOf(const QPushButton *button) const;
    void writeColumn(int column, const Statistics &statistics);
    void adjustHeight();

    Ui::ControlPanel *ui;
    QMap<int, Statistics> statistics;
};
