#pragma once

#include "device/limiterdevice.h"
#include "device/limiterrecords.h"

#include <QMap>
#include <QWidget>

namespace Ui {
class CommonSettingsWidget;
}

// "Common & Logger settings" page of the limiter and FSR logger tabs: the common
// settings record, the logger settings, the FSR logger's resonance-pipe group and
// the user-password group. The tab saves; the page only builds the record.
class CommonSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CommonSettingsWidget(QWidget *parent = nullptr);
    ~CommonSettingsWidget() override;

    void setDevice(LimiterDevicePtr device);
    void setCommonSettings(const s_CommonSettBle &settings);
    s_CommonSettBle commonSettings();
    void setSettingsSetName(int index, const QString &name);

    bool isPasswordGroupChecked() const;
    // The new password when both fields hold the same text, else an empty string.
    QString newPassword() const;
    // Whether both password fields hold the same text: lets the tab refuse a
    // mistyped repeat instead of sending the empty password that resets protection.
    bool passwordsMatch() const;

    // "hh:mm:ss" of a duration; hours go on past 24.
    static QString durationText(qint64 seconds);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_cbLoggerWriteFreq_currentIndexChanged(int index);
    void on_cbPpmOut1ServoMode_currentIndexChanged(int index);

private:
    void showMaxLoggerWriteTime(unsigned frequency);
    void applyDeviceLayout();

    Ui::CommonSettingsWidget *ui;
    s_CommonSettBle m_settings{};
    LimiterDevicePtr m_device;
    bool m_fsrLayout = false;
    // Names the tab gave the limit sets; they come from the device and outlive a language change.
    QMap<int, QString> m_setNames;
};
