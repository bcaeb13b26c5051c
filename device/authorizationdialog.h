#pragma once

// Asks for a device's access password; lives for one request.

#include <QDialog>
#include <QString>

class QLabel;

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
    // Says that the password sent last was not accepted.
    void setRefused(bool refused);

protected:
    void changeEvent(QEvent *event) override;

private:
    void onAccepted();
    void retranslate();

    Ui::AuthorizationDialog *ui;
    QLabel *m_refused = nullptr;
};
