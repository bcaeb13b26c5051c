#pragma once

#include "device/limiterdevice.h"

#include <QObject>

#include <memory>

class QPushButton;
class QWidget;

// Asks for a device's access password when the device demands one, and keeps a way to
// ask again: once the dialog is cancelled (or the password could not be sent) a button
// on the page offers it again, until the device reports the link authorised or the
// link ends (a new link asks by itself).
class PasswordPrompt : public QObject
{
    Q_OBJECT
public:
    explicit PasswordPrompt(QWidget *page);

    QPushButton *button() const { return m_button; }
    void setDevice(const std::shared_ptr<LimiterDevice> &device);
    // Runs the dialog and sends the password. Nothing is sent if the page is closed
    // while the dialog is open.
    void ask();
    void retranslate();

private:
    void onDeviceInformation();

    std::weak_ptr<LimiterDevice> m_device;
    QPushButton *m_button = nullptr;
};
