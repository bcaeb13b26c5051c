#pragma once

// First page of a limiter's tab: the link state, the live telemetry record and the
// password prompt. Handing it the device starts the connection.

#include "device/limiterdevice.h"

#include <QWidget>

#include <memory>
#include <optional>

class PasswordPrompt;

namespace Ui {
class LimiterTelemetryWidget;
}

class LimiterTelemetryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LimiterTelemetryWidget(QWidget *parent = nullptr);
    ~LimiterTelemetryWidget() override;

    void setDevice(std::shared_ptr<LimiterDevice> device);

public slots:
    void onLimiterStatusChanged(LimiterConnectionStatus status);
    void onLimiterTelemetryUpdated();
    void onLimiterAuthorizationRequired();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::LimiterTelemetryWidget *ui;
    std::shared_ptr<LimiterDevice> m_device;
    PasswordPrompt *m_passwordPrompt = nullptr;
    // The last link status shown, shown again after a language switch.
    std::optional<LimiterConnectionStatus> m_status;
};
