#pragma once

#include "statistics.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QPushButton;

namespace Ui {
class ControlPanel;
}

// The strip under a plot: one column per parameter (plus "Time") with a switch button
// on top and the read-outs min, avg, delta, max and cursor below it.
class ControlPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ControlPanel(QWidget *parent = nullptr);
    ~ControlPanel() override;

    void addParameter(const QString &name, const Statistics &statistics);
    void updateColumn(const QString &name, const Statistics &statistics);
    void setCursorValue(const QString &name, double value);
    bool isEnabled(const QString &name) const;
    void removeParameter(const QString &name);

    // Cell texts as the panel writes them.
    static QString timeText(double seconds);
    static QString numberText(double value);

public slots:
    void enable(const QString &name);
    void disable(const QString &name);
    void setEnable(const QString &name, bool enable);
    void clear();

signals:
    void toggled(QString name, bool isEnabled);

protected:
    void changeEvent(QEvent *event) override;

private:
    QPushButton *button(int column) const;
    void writeColumn(int column, const QString &name, const Statistics &statistics);
    void adjustHeight();

    Ui::ControlPanel *ui;
    QMap<QString, Statistics> statistics;
};
