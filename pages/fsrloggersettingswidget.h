/*
 * Declares the tab of one FSR logger. It shares ownership of its device and creates its five pages
 * at construction, and the device can be given then or later through setDevice.
 */
#pragma once

// The tab of one connected FSR logger: the limiter tab reduced to telemetry, log,
// terminal, common settings and firmware pages.

#include "device/limiterdevice.h"

#include <QWidget>

#include <memory>

class CommonSettingsWidget;
class FirmwareDownloader;
class FirmwareUpdateWidget;
class FsrLoggerTelemetryWidget;
class LimiterTerminal;
class LoggerWidget;

namespace DeviceTab {
class SettingsActions;
}

namespace Ui {
class FsrLoggerSettingsWidget;
}

class FsrLoggerSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    // A device passed here is set exactly as setDevice would set it, after all pages exist.
    explicit FsrLoggerSettingsWidget(QWidget *parent = nullptr, std::shared_ptr<LimiterDevice> device = {});
    ~FsrLoggerSettingsWidget() override;

    // Hands the device to the pages and connects its signals; a null device is stored but connects
    // nothing.
    void setDevice(std::shared_ptr<LimiterDevice> device);
    void setFirmwareDownloader(FirmwareDownloader *downloader);
    std::shared_ptr<LimiterDevice> device() const { return m_device; }

    // Connected to the device's signals in setDevice; each enables list entries or fills the
    // common page.
    void onCommonSettingsUpdated();
    void onUserLimitSettingsUpdated(int index);
    void onDefaultLimitSettingsUpdated(int index);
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

    Ui::FsrLoggerSettingsWidget *ui;
    std::shared_ptr<LimiterDevice> m_device;

    // Created in the constructor and placed in the page stack, whose index is each page's list
    // row.
    FsrLoggerTelemetryWidget *pageTelemetry = nullptr;
    LoggerWidget *pLogger = nullptr;
    LimiterTerminal *pageTerminal = nullptr;
    CommonSettingsWidget *pCommonSettings = nullptr;
    FirmwareUpdateWidget *pFirmwareUpdate = nullptr;
    // Deleted explicitly at the start of the destructor, before the form's widgets go.
    DeviceTab::SettingsActions *m_actions = nullptr;
};
