#pragma once

// Asks for a device's access password; lives for one request.

#include <QDialog>
#include <QString>

namespace Ui {
class AuthorizationDialog;
}

class AuthorizationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AuthorizationDialog(QWidget *parent = nullptr);
    ~AuthorizationDialog() override;

    QString password() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void onAccepted();
    void retranslate();

    Ui::AuthorizationDialog *ui;
};
