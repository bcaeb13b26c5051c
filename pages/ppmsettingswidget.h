#pragma once

#include "device/limiterrecords.h"

#include <QWidget>

namespace Ui {
class PpmSettingsWidget;
}

// PPM input tab of the ESC page: the five input positions, bytes 0-23 of the
// motor-drive record, and the buttons that capture the present input.
class PpmSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    // Bytes of the motor-drive record that belong to this tab.
    static constexpr std::size_t OwnBytes = offsetof(s_MotorDriveSettBle, voltageCutoffThreshold);

    explicit PpmSettingsWidget(QWidget *parent = nullptr);
    ~PpmSettingsWidget() override;

    void setSettings(const s_MotorDriveSettBle &settings);
    // The page's copy with the positions from the form; only bytes 0-23 are the page's.
    s_MotorDriveSettBle settings();

signals:
    void setFullThrottle();
    void setStopPosition();
    void setFailsafePosition();
    void setMaxTimingPosition();
    void setMinTimingPosition();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::PpmSettingsWidget *ui;
    s_MotorDriveSettBle m_settings{};
};
