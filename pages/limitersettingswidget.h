#pragma once

// The tab of one connected limiter: a list of pages on the left, the chosen page on
// the right, and the buttons that save or reset the current page's settings. It
// connects the device to its pages; the records themselves stay in the device.

#include "device/limiterdevice.h"

#include <QList>
#include <QWidget>

#include <memory>

class CommonSettingsWidget;
class EscSettings;
class FirmwareDownloader;
class FirmwareUpdateWidget;
class LimitSettingsWidget;
class LimiterTelemetryWidget;
class LimiterTerminal;
class LoggerWidget;

namespace DeviceTab {
class SettingsActions;
}

namespace Ui {
class LimiterSettingsWidget;
}

class LimiterSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LimiterSettingsWidget(QWidget *parent = nullptr, std::shared_ptr<LimiterDevice> device = {});
    ~LimiterSettingsWidget() override;

    void setDevice(std::shared_ptr<LimiterDevice> device);
    void setFirmwareDownloader(FirmwareDownloader *downloader);
    std::shared_ptr<LimiterDevice> device() const { return m_device; }

    void onCommonSettingsUpdated();
    void onUserLimitSettingsUpdated(int index);
    void onDefaultLimitSettingsUpdated(int index);
    void onMotorSettingsUpdated();
    void onMotorDriveSettingsUpdated();
    void onTimingTableUpdated();
    void onLoggerServiceDiscovered();

public slots:
    void onSettingsPageChanged(int currentPage);
    void saveSettings();
    void resetSettings();

protected:
    void changeEvent(QEvent *event) override;

private:
    void addPage(QWidget *page);
    void retranslate();
    int rowOf(QWidget *page) const;
    int limitSetIndex(QWidget *page) const; // -1 when page is not a limit-set page
    void showSetName(int index, const s_LimitSettBle &set);

    Ui::LimiterSettingsWidget *ui;
    std::shared_ptr<LimiterDevice> m_device;

    LimiterTelemetryWidget *pageTelemetry = nullptr;
    LoggerWidget *pLogger = nullptr;
    LimiterTerminal *pageTerminal = nullptr;
    EscSettings *pEscSettings = nullptr;
    CommonSettingsWidget *pCommonSettings = nullptr;
    QList<LimitSettingsWidget *> m_limitPages; // 6 predefined, then 8 user sets
    FirmwareUpdateWidget *pFirmwareUpdate = nullptr;
    DeviceTab::SettingsActions *m_actions = nullptr;
};
