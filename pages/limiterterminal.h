#pragma once

// Text terminal of a device tab: sends one typed line at a time to the device's
// UART service and shows what the device sends back.

#include "device/limiterdevice.h"
#include "device/terminaldecoder.h"

#include <QWidget>

#include <memory>

namespace Ui {
class LimiterTerminal;
}

class LimiterTerminal : public QWidget
{
    Q_OBJECT

public:
    // A device that never ends its line still gets one every longestLine characters, and
    // the console keeps the last maxLines lines: each arriving byte costs the same however
    // long the device talks.
    static constexpr int longestLine = 4096;
    static constexpr int maxLines = 10000;

    explicit LimiterTerminal(QWidget *parent = nullptr);
    ~LimiterTerminal() override;

    void setDevice(std::shared_ptr<LimiterDevice> device);

public slots:
    void sendData();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onDataReceived(const QByteArray &data);

    void appendDeviceText(const QString &text);
    void endBatch();

    Ui::LimiterTerminal *ui;
    std::shared_ptr<LimiterDevice> m_device;
    // A line ends only where the device ends it (or at longestLine).
    TerminalDecoder m_decoder;
    bool m_deviceLineOpen = false; // the console's last line is the device's, unfinished
    // Text that arrived while the console was already changed in this turn of the event loop.
    QString m_pending;
    bool m_batching = false;
};
