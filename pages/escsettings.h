#pragma once

#include "device/limiterrecords.h"

#include <QList>
#include <QWidget>

#include <span>

namespace Ui {
class EscSettings;
}

// The speed-controller page: motor drive, PPM inputs, motor and timing table tabs.
// The records live in the tabs; this page hands them in and out.
class EscSettings : public QWidget
{
    Q_OBJECT

public:
    explicit EscSettings(QWidget *parent = nullptr);
    ~EscSettings() override;

    void setMotorSettings(const s_MotorSettBle &settings);
    // After a capture the device's record changes only in the captured position: the record
    // that answers it shows that position and leaves every other field as the user has it.
    // Captures are answered one record each, in the order they were asked for.
    void setMotorDriveSettings(const s_MotorDriveSettBle &settings);
    // Both timing-table records, rows 0-7 then rows 8-15.
    void setTimingTable(std::span<const s_TimingTableBle, 2> tables);

    s_MotorSettBle motorSettings();
    s_MotorDriveSettBle motorDriveSettings();

    // A capture that left the device's record as it was (refused, never sent, or its answer
    // lost with the link): the next motor-drive record is no answer to it and is shown whole.
    void captureFailed(int position);
    void forgetCaptures();

signals:
    void setFullThrottle();
    void setStopPosition();
    void setFailsafePosition();
    void setMaxTimingPosition();
    void setMinTimingPosition();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::EscSettings *ui;
    // Captures still to be answered (0 full throttle ... 4 minimum timing), oldest first.
    QList<int> m_captures;
};
