/*
 * Sets up the load-progress dialog: one bar fixed at 0 to 100, fed whole percents that are clamped
 * and only written when they change.
 */
#include "progressmessagebox.h"

#include <QProgressBar>
#include <QVBoxLayout>

ProgressMessageBox::ProgressMessageBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , bar(new QProgressBar(this))
{
    bar->setRange(0, 100);
    bar->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    setMinimumWidth(360);
}

void ProgressMessageBox::setPercent(int percent)
{
    // Out-of-range input is clamped, e.g. 130 shows as 100 and -5 as 0.
    percent = qBound(0, percent, 100);
    if (percent != bar->value())
        bar->setValue(percent);
}

int ProgressMessageBox::percent() const
{
    return bar->value();
}

void ProgressMessageBox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
}
