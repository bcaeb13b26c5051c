#pragma once

#include "device/limiterrecords.h"

#include <QWidget>

namespace Ui {
class LimitSettingsWidget;
}

// One energy-limit settings set: predefined sets 0-5 (limiter settings read-only)
// and user sets 6-13.
class LimitSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LimitSettingsWidget(QWidget *parent = nullptr);
    ~LimitSettingsWidget() override;

    void setSettings(const s_LimitSettBle &settings, int setIndex, const s_DeviceInfoBle &deviceInfo);
    s_LimitSettBle settings();

    // The largest energy the record can hold in whole watt-hours (4294965600 J).
    static constexpr uint32_t MaxWholeWh = UINT32_MAX / 3600;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::LimitSettingsWidget *ui;
    s_LimitSettBle m_settings{};
};
