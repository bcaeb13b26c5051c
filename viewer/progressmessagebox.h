#pragma once

#include <QDialog>

class QProgressBar;

// A small dialog with a progress bar and no title-bar buttons, shown while a log loads.
// It processes pending events after every value so the program keeps answering.
class ProgressMessageBox : public QDialog
{
public:
    ProgressMessageBox();

    void setMaximum(int maximum);
    void setMinimum(int minimum);
    void setValue(int value);
    int value() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QProgressBar *bar;
};
