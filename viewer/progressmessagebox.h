#pragma once

#include <QDialog>

class QProgressBar;

// A small dialog with a progress bar and no title-bar buttons, shown while a log loads.
// The bar counts in whole percent and is redrawn only when that number changes.
class ProgressMessageBox : public QDialog
{
public:
    explicit ProgressMessageBox(QWidget *parent = nullptr);

    void setPercent(int percent);
    int percent() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QProgressBar *bar;
};
