#pragma once

// The "Firmware update" page of a device tab: the device's versions, the catalogue
// packages that fit its hardware, installs from the catalogue or a local file, the
// Secure DFU progress, and once per connection an offer of newer main firmware.

#include "dfuupdater.h"
#include "firmwaredownloader.h"
#include "firmwareinfo.h"
#include "device/limiterrecords.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class Firmware;
class LimiterDevice;
class QTableWidget;
class QPushButton;

namespace Ui {
class FirmwareUpdateWidget;
class FirmwareUpdatePrompt;
class FirmwareUpdateCheckRequestWidget;
} // namespace Ui

// The newest main firmware for this hardware that is newer than the installed one.
std::optional<FirmwareInfo> pickFirmwareUpdate(const QList<FirmwareInfo> &entries, const QVersionNumber &hardware,
                                               const QVersionNumber &installed);

// The small prompt of the update offer.
class FirmwareUpdatePrompt : public QDialog
{
    Q_OBJECT
public:
    explicit FirmwareUpdatePrompt(QWidget *parent = nullptr);
    ~FirmwareUpdatePrompt() override;
    void setVersionsText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::FirmwareUpdatePrompt *ui;
};

class FirmwareUpdateWidget : public QWidget
{
    Q_OBJECT
public:
    static const QString OfferUpdatesKey;  // "firmware/offerUpdates", default true
    static const QString FirmwareFileKey;  // "firmware_file", the last package chosen
    static constexpr int OfferRetryMs = 500;
    // How long the device has to confirm its restart into the bootloader.
    static constexpr int RestartTimeoutMs = 10000;

    explicit FirmwareUpdateWidget(QWidget *parent = nullptr);
    ~FirmwareUpdateWidget() override;

    void setDevice(std::shared_ptr<LimiterDevice> device);
    void setFirmwareDownloader(FirmwareDownloader *catalogue);

    // The text of a DFU step in this page's language.
    static QString stateText(int state);

    // The local-file install once a path is chosen: false when the package did not load
    // (the error box has been shown) or an update is already running.
    bool installPackageFile(const QString &path);

    bool isBusy() const { return m_busy; }
    // The device has been sent into its bootloader for an update that has not ended, or has
    // not installed its application since: closing the page now would leave it there.
    bool holdsDeviceInBootloader() const;
    // Asks before pages that hold their device in its bootloader go (their tab or the window
    // closes); when the user goes on, says how to bring the device back. True: they may go.
    static bool confirmClosing(QWidget *parent, const QList<FirmwareUpdateWidget *> &pages);
    // For the log when nobody can be asked (a quit signal): which device is left in its
    // bootloader and how to bring it back. Empty while the page holds none there.
    QString leftInBootloaderText() const;
    DFUUpdater *updater() { return &m_updater; }
    FirmwareDownloader *packageDownloader() { return &m_downloader; }

signals:
    void enterDFUMode();
    void updateRequested();

public slots:
    void onDFUModeEntered();
    void errorMessage(const QString &message);
    void installFromFile();
    void installMainFirmware();
    void installBootloaderFirmware();
    void installEscFirmware();
    void populateFirmwareTables();
    void offerUpdate();
    void refreshCatalogueOnce();
    void updateDeviceInfo();

private slots:
    void onDownloadFinished(Firmware *firmware);
    void onDownloadError();
    void onDownloadProgress(qint64 received, qint64 total);
    void onCatalogueError();
    void onUpdateStatus(StateM state, uint32_t progress);
    void onDeviceInformationUpdated();
    void onStatusChanged(LimiterConnectionStatus status);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void install(QTableWidget *table, const std::vector<FirmwareInfo> &rows);
    void requestUpdate(const FirmwareInfo &entry);
    void setInstallButtonsEnabled(bool enabled);
    void becomeIdle();
    void startTransfer();
    void holdDeviceReconnect(bool held);
    void startOfferedUpdate(const FirmwareInfo &entry);
    void resizeTableRows();
    // What the status line says: a wait without a known share, the download's bytes, or the transfer's percentage.
    enum class Status { None, Downloading, Restarting, Searching, Sending };
    void showStatus(Status status);
    void showTransferStatus(int state, uint32_t progress);
    void retranslateStatus();
    void endDownload();

    Ui::FirmwareUpdateWidget *ui;
    DFUUpdater m_updater;
    FirmwareDownloader *m_catalogue = nullptr;
    FirmwareDownloader m_downloader;
    std::shared_ptr<LimiterDevice> m_device;
    bool m_dfuModeEntered = false;
    // The device confirmed its restart into the bootloader and no application has been
    // installed (or answered) since.
    bool m_inBootloader = false;
    bool m_deviceInfoKnown = false;
    bool m_catalogueRefreshed = false;
    bool m_offered = false;
    bool m_busy = false;
    int m_lastState = -1;
    uint32_t m_lastProgress = 0;
    Status m_status = Status::None;
    // The package download on show: bytes so far and of how many (-1 unknown); -2 when none runs.
    qint64 m_downloadReceived = -2;
    qint64 m_downloadTotal = -1;
    QTimer m_restartTimer;
    QPointer<FirmwareUpdatePrompt> m_prompt;
    std::vector<FirmwareInfo> m_mainRows;
    std::vector<FirmwareInfo> m_bootloaderRows;
    std::vector<FirmwareInfo> m_escRows;
};

// Asks whether to refresh firmware information; kept for its settings key, nothing opens it.
class FirmwareUpdateCheckRequestWidget : public QDialog
{
    Q_OBJECT
public:
    explicit FirmwareUpdateCheckRequestWidget(QWidget *parent = nullptr);
    ~FirmwareUpdateCheckRequestWidget() override;

public slots:
    void onCheckAlways();
    void onCheckOnce();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::FirmwareUpdateCheckRequestWidget *ui;
};

Q_DECLARE_METATYPE(FirmwareUpdateCheckRequestWidget *)
