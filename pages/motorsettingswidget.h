#pragma once

#include "device/limiterrecords.h"

#include <QWidget>

namespace Ui {
class MotorSettingsWidget;
}

// Motor tab of the ESC page. The timing-table axes in the same record belong to
// the timing-table tab and pass through unchanged.
class MotorSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MotorSettingsWidget(QWidget *parent = nullptr);
    ~MotorSettingsWidget() override;

    void setSettings(const s_MotorSettBle &settings);
    s_MotorSettBle settings();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::MotorSettingsWidget *ui;
    s_MotorSettBle m_settings{};
};
