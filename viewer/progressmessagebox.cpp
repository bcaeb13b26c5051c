#include "progressmessagebox.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

ProgressMessageBox::ProgressMessageBox()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , bar(new QProgressBar(this))
{
    bar->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    setMinimumWidth(360);
    show();
    QApplication::processEvents();
}

void ProgressMessageBox::setMaximum(int maximum)
{
    bar->setMaximum(maximum);
}

void ProgressMessageBox::setMinimum(int minimum)
{
    bar->setMinimum(minimum);
}

void ProgressMessageBox::setValue(int value)
{
    bar->setValue(value);
    QApplication::processEvents();
}

int ProgressMessageBox::value() const
{
    return bar->value();
}

void ProgressMessageBox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
}
