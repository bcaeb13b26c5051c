#pragma once

#include "device/limiterrecords.h"

#include <QWidget>

namespace Ui {
class MotorDriveSettWidget;
}

// Motor-drive tab of the ESC page: bytes 24-67 of the motor-drive record.
class MotorDriveSettWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MotorDriveSettWidget(QWidget *parent = nullptr);
    ~MotorDriveSettWidget() override;

    void setSettings(const s_MotorDriveSettBle &settings);
    s_MotorDriveSettBle settings();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::MotorDriveSettWidget *ui;
    s_MotorDriveSettBle m_settings{};
};
