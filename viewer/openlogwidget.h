#pragma once

#include <QWidget>

namespace Ui {
class OpenLogWidget;
}

// A plot with a parameter list; kept for forms that embed it, no view creates it.
class OpenLogWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OpenLogWidget(QWidget *parent = nullptr);
    ~OpenLogWidget() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::OpenLogWidget *ui;
};
