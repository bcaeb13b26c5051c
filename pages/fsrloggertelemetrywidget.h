#pragma once

// First page of an FSR logger's tab: the limiter telemetry page reduced to the
// values an FSR logger reports.

#include "device/limiterdevice.h"

#include <QWidget>

#include <memory>
#include <optional>

class PasswordPrompt;

namespace Ui {
class FsrLoggerTelemetryWidget;
}

class FsrLoggerTelemetryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FsrLoggerTelemetryWidget(QWidget *parent = nullptr);
    ~FsrLoggerTelemetryWidget() override;

    void setDevice(std::shared_ptr<LimiterDevice> device);

public slots:
    void onLimiterStatusChanged(LimiterConnectionStatus status);
    void onLimiterTelemetryUpdated();
    void onLimiterAuthorizationRequired();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::FsrLoggerTelemetryWidget *ui;
    std::shared_ptr<LimiterDevice> m_device;
    PasswordPrompt *m_passwordPrompt = nullptr;
    // The last link status shown, shown again after a language switch.
    std::optional<LimiterConnectionStatus> m_status;
};
