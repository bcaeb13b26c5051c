#pragma once

// Text terminal of a device tab: sends one typed line at a time to the device's
// UART service and shows what the device sends back.

#include "limiterdevice.h"

#include <QWidget>

#include <memory>

namespace Ui {
class LimiterTerminal;
}

class LimiterTerminal : public QWidget
{
    Q_OBJECT

public:
    explicit LimiterTerminal(QWidget *parent = nullptr);
    ~LimiterTerminal() override;

    void setDevice(std::shared_ptr<LimiterDevice> device);

    // The text a notification of the device's terminal shows as.
    static QString receivedText(const QByteArray &data);

public slots:
    void sendData();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onDataReceived(const QByteArray &data);

    Ui::LimiterTerminal *ui;
    std::shared_ptr<LimiterDevice> m_device;
};
