/*
 * Lets the user update a connected device's firmware from the catalogue or from a local zip, and
 * offers newer main firmware on its own. FirmwareUpdateWidget fills three tables (main,
 * bootloader, ESC) with catalogue entries whose hardware version prefixes the device's. A chosen
 * entry is downloaded by the widget's own FirmwareDownloader, or a file is loaded directly. The
 * widget then emits enterDFUMode, waits up to RestartTimeoutMs for onDFUModeEntered, and hands the
 * package to DFUUpdater, whose updateStatus reports drive the progress display. A finished
 * bootloader package is followed by the main entry selected in the main table. pickFirmwareUpdate
 * chooses what offerUpdate proposes in a FirmwareUpdatePrompt, and the flags m_busy,
 * m_dfuModeEntered and m_inBootloader decide whether closing must be confirmed.
 */
#include "firmwareupdatewidget.h"

#include "firmware.h"
#include "ui_firmwareupdatecheckrequestwidget.h"
#include "ui_firmwareupdateprompt.h"
#include "ui_firmwareupdatewidget.h"
#include "device/limiterdevice.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// The DFU steps in the order of StateM.
const char *const stateTexts[] = {
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Select init data partition"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Create init data partition"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Set PRN mode"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Upload init data"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Check init data"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Execute init update"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Select main data partition"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Create main data partition"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Upload main firmware"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Check main firmware"),
    QT_TRANSLATE_NOOP("FirmwareUpdateWidget", "Execute firmware update"),
};

// A fixed-width text field of a device record: UTF-8 up to its first zero byte.
template<std::size_t N>
QString fieldText(const char (&field)[N])
{
    // Example: for a char[8] holding "1.2" then zeros, the zero is found at offset 3, giving
    // length 3; with no zero byte, all 8 bytes are read, never past the field.
    const void *zero = std::memchr(field, 0, N);
    const qsizetype length = zero ? static_cast<const char *>(zero) - field : qsizetype(N);
    return QString::fromUtf8(field, length);
}

void showMessage(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

std::optional<FirmwareInfo> pickFirmwareUpdate(const QList<FirmwareInfo> &entries, const QVersionNumber &hardware,
                                               const QVersionNumber &installed)
{
    // An empty hardware or installed version gives no offer.
    if (hardware.segmentCount() == 0 || installed.segmentCount() == 0)
        return std::nullopt;
    // Normalizing drops trailing zeros, so an installed 1.2.0 compares as 1.2 and an entry 1.2 is
    // not newer; a version of only zeros normalizes to null and is rejected below.
    const QVersionNumber installedNorm = installed.normalized();
    if (hardware.normalized().isNull() || installedNorm.isNull())
        return std::nullopt;
    std::optional<FirmwareInfo> best;
    for (const FirmwareInfo &e : entries) {
        // A null hardware version would be a prefix of every device, so such entries are left out
        // here; only main firmware is ever offered.
        if (e.type != Main || e.hardwareVersion.isNull() || !e.hardwareVersion.isPrefixOf(hardware))
            continue;
        const QVersionNumber v = e.firmwareVersion.normalized();
        // Example: installed 1.4 with entries 1.4.0, 1.5 and 1.10 skips 1.4.0 as equal and keeps
        // 1.10, since segments compare as numbers.
        if (v <= installedNorm)
            continue;
        // Only a strictly higher version replaces the best, so of two equal versions the earlier
        // entry wins.
        if (!best || v > best->firmwareVersion.normalized())
            best = e;
    }
    return best;
}

// --- FirmwareUpdatePrompt ---------------------------------------------------------------

FirmwareUpdatePrompt::FirmwareUpdatePrompt(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FirmwareUpdatePrompt)
{
    ui->setupUi(this);
}

FirmwareUpdatePrompt::~FirmwareUpdatePrompt()
{
    delete ui;
}

void FirmwareUpdatePrompt::setVersionsText(const QString &text)
{
    ui->versions->setText(text);
}

void FirmwareUpdatePrompt::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString versions = ui->versions->text();
        ui->retranslateUi(this);
        // The versions text is set in code, not in the form, so it is saved before retranslation
        // and put back after it.
        ui->versions->setText(versions);
    }
    QDialog::changeEvent(event);
}

// --- FirmwareUpdateWidget ---------------------------------------------------------------

const QString FirmwareUpdateWidget::OfferUpdatesKey = QStringLiteral("firmware/offerUpdates");
// Same key the recovery dialog uses, so both pickers open at the last package chosen in either.
const QString FirmwareUpdateWidget::FirmwareFileKey = QStringLiteral("firmware_file");

FirmwareUpdateWidget::FirmwareUpdateWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FirmwareUpdateWidget)
{
    ui->setupUi(this);
    ui->lblUpdateState->hide();
    ui->pbUpdateProgress->hide();
    // A download's line ("… 1.2 MiB of 3.4 MiB") is wider than the step names it shares the label with.
    ui->lblUpdateState->setMaximumWidth(QWIDGETSIZE_MAX);

    connect(&m_downloader, &FirmwareDownloader::downloadFinished, this, &FirmwareUpdateWidget::onDownloadFinished);
    connect(&m_downloader, &FirmwareDownloader::error, this, &FirmwareUpdateWidget::onDownloadError);
    connect(&m_downloader, &FirmwareDownloader::downloadProgress, this, &FirmwareUpdateWidget::onDownloadProgress);
    connect(ui->pbOpenFirmware, &QPushButton::clicked, this, &FirmwareUpdateWidget::installFromFile);
    connect(&m_updater, &DFUUpdater::error, this, &FirmwareUpdateWidget::errorMessage);
    connect(&m_updater, &DFUUpdater::updateStatus, this, &FirmwareUpdateWidget::onUpdateStatus);
    connect(&m_updater, &DFUUpdater::searching, this, [this] { showStatus(Status::Searching); });
    connect(ui->pbInstallMain, &QPushButton::clicked, this, &FirmwareUpdateWidget::installMainFirmware);
    connect(ui->pbInstallBootloader, &QPushButton::clicked, this, &FirmwareUpdateWidget::installBootloaderFirmware);
    connect(ui->pbInstallESC, &QPushButton::clicked, this, &FirmwareUpdateWidget::installEscFirmware);
    connect(ui->cbMainFirmware, &QTableWidget::doubleClicked, this, &FirmwareUpdateWidget::installMainFirmware);
    connect(ui->cbBootloaderFirmware, &QTableWidget::doubleClicked, this,
            &FirmwareUpdateWidget::installBootloaderFirmware);
    connect(ui->cbESCFirmware, &QTableWidget::doubleClicked, this, &FirmwareUpdateWidget::installEscFirmware);

    // Started by startTransfer and stopped by onDFUModeEntered, becomeIdle and onUpdateStatus;
    // only a timeout here ends the wait with an error, through errorMessage and so becomeIdle.
    m_restartTimer.setSingleShot(true);
    connect(&m_restartTimer, &QTimer::timeout, this, [this] {
        qWarning() << "The device did not confirm the restart into its bootloader";
        errorMessage(tr("The device did not confirm its restart into the bootloader within %1 seconds. "
                        "Check that it is connected and try again.")
                         .arg(RestartTimeoutMs / 1000));
    });
}

FirmwareUpdateWidget::~FirmwareUpdateWidget()
{
    // The reconnect hold is released before the widget goes, so the device's link is not left
    // held.
    holdDeviceReconnect(false);
    delete ui;
}

QString FirmwareUpdateWidget::stateText(int state)
{
    if (state < 0 || state > ExecuteMain)
        return tr("Unknown state: %1").arg(state);
    return tr(stateTexts[state]);
}

void FirmwareUpdateWidget::showStatus(Status status)
{
    // Stored so retranslateStatus and becomeIdle know which text is shown; None hides both label
    // and bar.
    m_status = status;
    if (status == Status::None) {
        ui->lblUpdateState->hide();
        ui->pbUpdateProgress->hide();
        return;
    }
    ui->lblUpdateState->show();
    ui->pbUpdateProgress->show();
    // Busy while no share is known.
    if (status == Status::Sending || (status == Status::Downloading && m_downloadTotal > 0))
        ui->pbUpdateProgress->setRange(0, 100);
    else
        ui->pbUpdateProgress->setRange(0, 0);
    // Sets the label text for the new status, so each caller only needs to update its numbers
    // first.
    retranslateStatus();
}

void FirmwareUpdateWidget::showTransferStatus(int state, uint32_t progress)
{
    m_lastState = state;
    // Stored for retranslateStatus and capped: a report of 120 is kept and shown as 100.
    m_lastProgress = std::min<uint32_t>(progress, 100);
    showStatus(Status::Sending);
    ui->pbUpdateProgress->setValue(int(m_lastProgress));
}

void FirmwareUpdateWidget::retranslateStatus()
{
    switch (m_status) {
    case Status::None:
        break;
    case Status::Downloading: {
        const QLocale locale;
        if (m_downloadTotal > 0) {
            ui->lblUpdateState->setText(tr("Downloading the firmware… %1 of %2")
                                            .arg(locale.formattedDataSize(m_downloadReceived),
                                                 locale.formattedDataSize(m_downloadTotal)));
            // Example: 512 KiB of 2 MiB gives 524288 * 100 / 2097152 = 25; qBound keeps the bar at
            // 100 if more arrives than announced.
            ui->pbUpdateProgress->setValue(
                int(qBound(qint64(0), m_downloadReceived * 100 / m_downloadTotal, qint64(100))));
        } else if (m_downloadReceived > 0) {
            ui->lblUpdateState->setText(
                tr("Downloading the firmware… %1").arg(locale.formattedDataSize(m_downloadReceived)));
        } else {
            ui->lblUpdateState->setText(tr("Downloading the firmware…"));
        }
        break;
    }
    case Status::Restarting:
        ui->lblUpdateState->setText(tr("Waiting for the device to restart into its bootloader…"));
        break;
    case Status::Searching:
        ui->lblUpdateState->setText(tr("Searching for the bootloader…"));
        break;
    case Status::Sending:
        ui->lblUpdateState->setText(tr("Sending the firmware… %1 %").arg(m_lastProgress));
        break;
    }
    // The protocol step, for whoever has to tell support where it stopped.
    ui->lblUpdateState->setToolTip(m_status == Status::Sending && m_lastState >= 0 ? stateText(m_lastState)
                                                                                  : QString());
}

bool FirmwareUpdateWidget::holdsDeviceInBootloader() const
{
    // After a transfer that failed or was cut short the device waits in its bootloader too,
    // until its application is installed and answers again.
    return (m_busy && (m_dfuModeEntered || m_restartTimer.isActive())) || m_inBootloader;
}

bool FirmwareUpdateWidget::confirmClosing(QWidget *parent, const QList<FirmwareUpdateWidget *> &pages)
{
    // Null pages count as not holding a device; nothing is asked when no page holds one.
    if (std::none_of(pages.begin(), pages.end(),
                     [](const FirmwareUpdateWidget *p) { return p && p->holdsDeviceInBootloader(); }))
        return true;
    // Chooses the warning text: an update still running, or one that ended and left the device in
    // its bootloader.
    const bool running = std::any_of(pages.begin(), pages.end(), [](const FirmwareUpdateWidget *p) {
        return p && p->holdsDeviceInBootloader() && p->isBusy();
    });
    QMessageBox ask(QMessageBox::Warning, tr("Firmware update running"),
                    running ? tr("A firmware update is running. If you close now, the device is left in its "
                                 "bootloader and does not work until its firmware is installed again.")
                            : tr("The firmware update did not finish. The device is in its bootloader and does "
                                 "not work until its firmware is installed again."),
                    QMessageBox::NoButton, parent);
    QPushButton *closeAnyway = ask.addButton(tr("Close anyway"), QMessageBox::AcceptRole);
    // Cancel is the default button, so Enter keeps the window open.
    ask.setDefaultButton(ask.addButton(QMessageBox::Cancel));
    ask.exec();
    if (ask.clickedButton() != closeAnyway)
        return false;
    QMessageBox told(QMessageBox::Information, tr("Device left in its bootloader"),
                     tr("The device stays in its bootloader. To bring it back, choose Tools > Recover device, "
                        "pick the device in the list and install the firmware package."),
                     QMessageBox::Ok, parent);
    // After Close anyway, a second box says how to recover the device before true is returned.
    told.exec();
    return true;
}

QString FirmwareUpdateWidget::leftInBootloaderText() const
{
    // Empty when there is nothing to report, so callers can write it only when non-empty.
    if (!m_device || !holdsDeviceInBootloader())
        return {};
    const QString address = m_device->address();
    return QStringLiteral("The device %1 (%2) is left in its bootloader, which advertises at %3. To bring it back, "
                          "choose Tools > Recover device, pick the device in the list and install the firmware "
                          "package.")
        .arg(m_device->name(), address, DFUUpdater::bootloaderAddress(address));
}

void FirmwareUpdateWidget::setDevice(std::shared_ptr<LimiterDevice> device)
{
    // The hold acts on m_device, so it is released on the old device before the pointer changes.
    holdDeviceReconnect(false);
    if (m_device)
        disconnect(m_device.get(), nullptr, this, nullptr);
    m_device = std::move(device);
    // A null device leaves the page without a device; every handler that needs one checks
    // m_device.
    if (!m_device)
        return;
    connect(m_device.get(), &LimiterDevice::deviceInformationUpdated, this,
            &FirmwareUpdateWidget::onDeviceInformationUpdated);
    connect(m_device.get(), &LimiterDevice::statusChanged, this, &FirmwareUpdateWidget::onStatusChanged);
    updateDeviceInfo();
}

void FirmwareUpdateWidget::setFirmwareDownloader(FirmwareDownloader *catalogue)
{
    m_catalogue = catalogue;
    if (!m_catalogue)
        return;
    // UniqueConnection keeps a second call with the same downloader from doubling the handlers.
    connect(m_catalogue, &FirmwareDownloader::refreshFinished, this, &FirmwareUpdateWidget::populateFirmwareTables,
            Qt::UniqueConnection);
    connect(m_catalogue, &FirmwareDownloader::error, this, &FirmwareUpdateWidget::onCatalogueError,
            Qt::UniqueConnection);
    connect(ui->pbRefreshFirmwareList, &QPushButton::clicked, m_catalogue, &FirmwareDownloader::refresh,
            Qt::UniqueConnection);
    // A catalogue that is already loaded will not signal refreshFinished again, so the tables are
    // filled now.
    if (m_catalogue->state() == FirmwareDownloader::Loaded)
        populateFirmwareTables();
    refreshCatalogueOnce();
}

void FirmwareUpdateWidget::updateDeviceInfo()
{
    if (!m_device)
        return;
    const s_DeviceInfoBle info = m_device->deviceInformation();

    // Only the low 16 bits of the advertised word count; the ESC rows show when bits 0x4000 and
    // 0x1000 are both set, e.g. 0x5123 shows them and 0x4123 hides them.
    const uint16_t hardwareWord = uint16_t(m_device->advertisedVersionBits() & 0xFFFF);
    const bool withEsc = (hardwareWord & 0x5000) == 0x5000;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lblCurrentESCFirmwareName, ui->lblCurrentESCFirmware,
                                                      ui->lblEscFirmwareSelect, ui->cbESCFirmware, ui->pbInstallESC})
        w->setVisible(withEsc);

    const QVersionNumber hw = m_device->hardwareVersion();
    // Only the low nibble of the major version is displayed: a major of 0x12 shows as 2.
    const QVersionNumber shownHw(hw.majorVersion() & 0x0F, hw.minorVersion(), hw.microVersion());
    ui->lblHardwareVersion->setText(QStringLiteral("%1 v %2").arg(fieldText(info.firmware.name), shownHw.toString()));
    ui->lblCurrentFirmware->setText(QStringLiteral("%1 [%2  %3]")
                                        .arg(m_device->firmwareVersion().toString(), fieldText(info.firmware.date),
                                             fieldText(info.firmware.time)));
    ui->lblCurrentBootloaderFirmware->setText(QStringLiteral("%1 [%2  %3]")
                                                  .arg(m_device->bootloaderVersion().toString(),
                                                       fieldText(info.bootloader.date),
                                                       fieldText(info.bootloader.time)));
    ui->lblCurrentESCFirmware->setText(QStringLiteral("%1 [%2  %3]")
                                           .arg(fieldText(info.esc.name), m_device->escFirmwareVersion().toString(),
                                                fieldText(info.esc.date)));
    ui->lblCalibrationDate->setText(fieldText(info.calibrationDate) + QStringLiteral("  ")
                                    + fieldText(info.calibrationTime));
}

void FirmwareUpdateWidget::onDeviceInformationUpdated()
{
    // Set first: refreshCatalogueOnce and offerUpdate act only once the device information is
    // known.
    m_deviceInfoKnown = true;
    updateDeviceInfo();
    refreshCatalogueOnce();
    // Fills the tables now in case the catalogue was already loaded before the device information
    // arrived.
    populateFirmwareTables();
}

void FirmwareUpdateWidget::onStatusChanged(LimiterConnectionStatus status)
{
    if (status == LimiterConnectionStatus::Connected) {
        // The application answers again: the device is no longer in its bootloader, and
        // the next update has to restart it there.
        m_dfuModeEntered = false;
        // Both flags clear, so holdsDeviceInBootloader and startTransfer treat the device as
        // running its application again.
        m_inBootloader = false;
        return;
    }
    // Statuses above Connected change nothing; only those below it count as a lost connection.
    if (int(status) >= int(LimiterConnectionStatus::Connected))
        return;
    m_deviceInfoKnown = false;
    // The next connection may refresh the catalogue once more.
    m_catalogueRefreshed = false;
    if (m_prompt)
        m_prompt->reject();
    // While an update runs, m_offered stays set, so the reconnect after the update brings no new
    // offer.
    if (!m_busy)
        m_offered = false;
}

void FirmwareUpdateWidget::refreshCatalogueOnce()
{
    // One refresh per connection, and only once the device information is known.
    if (!m_deviceInfoKnown || !m_catalogue || m_catalogueRefreshed)
        return;
    // With offers switched off no refresh is made, and the flag stays clear, so turning offers on
    // later allows one.
    if (!QSettings().value(OfferUpdatesKey, true).toBool())
        return;
    m_catalogueRefreshed = true;
    m_catalogue->refresh();
}

void FirmwareUpdateWidget::setInstallButtonsEnabled(bool enabled)
{
    ui->pbInstallMain->setEnabled(enabled);
    ui->pbInstallBootloader->setEnabled(enabled);
    ui->pbInstallESC->setEnabled(enabled);
}

void FirmwareUpdateWidget::resizeTableRows()
{
    ui->cbMainFirmware->resizeRowsToContents();
    ui->cbBootloaderFirmware->resizeRowsToContents();
    ui->cbESCFirmware->resizeRowsToContents();
}

void FirmwareUpdateWidget::populateFirmwareTables()
{
    // Skipped while busy, so the rows that install and the bootloader-to-main step read by index
    // stay as they were.
    if (!m_device || !m_catalogue || m_catalogue->state() != FirmwareDownloader::Loaded || m_busy)
        return;

    QTableWidget *tables[] = {ui->cbMainFirmware, ui->cbBootloaderFirmware, ui->cbESCFirmware};
    QPushButton *buttons[] = {ui->pbInstallMain, ui->pbInstallBootloader, ui->pbInstallESC};
    std::vector<FirmwareInfo> *rows[] = {&m_mainRows, &m_bootloaderRows, &m_escRows};
    const int types[] = {Main, Bootloader, Esc};

    for (int i = 0; i < 3; ++i) {
        tables[i]->clearContents();
        tables[i]->setRowCount(0);
        rows[i]->clear();
    }
    setInstallButtonsEnabled(false);

    const QList<FirmwareInfo> all = m_catalogue->firmwareList();
    const QVersionNumber hardware = m_device->hardwareVersion();
    for (int i = 0; i < 3; ++i) {
        std::vector<FirmwareInfo> list;
        for (const FirmwareInfo &e : all)
            if (e.type == types[i])
                list.push_back(e);
        // Newest release date first; the stable sort keeps catalogue order for entries of the same
        // day.
        std::stable_sort(list.begin(), list.end(),
                         [](const FirmwareInfo &a, const FirmwareInfo &b) { return a.date > b.date; });
        std::optional<FirmwareInfo> best;
        for (const FirmwareInfo &e : list) {
            // Only entries whose hardware version prefixes the device's become rows, so row r of
            // the table is entry r of the rows vector.
            if (!e.hardwareVersion.isPrefixOf(hardware))
                continue;
            rows[i]->push_back(e);
            // The highest version is selected, wherever the dates put it: if 1.5 was released
            // before 1.4, 1.4 is row 0 and row 1 (1.5) becomes current.
            if (!best || e.firmwareVersion > best->firmwareVersion)
                best = e;
        }

        QTableWidget *table = tables[i];
        table->setRowCount(int(rows[i]->size()));
        for (int r = 0; r < int(rows[i]->size()); ++r) {
            const FirmwareInfo &e = (*rows[i])[std::size_t(r)];
            table->setItem(r, 0, new QTableWidgetItem(e.firmwareVersion.toString()));
            table->setItem(r, 1, new QTableWidgetItem(e.date.date().toString(Qt::TextDate)));
            table->setItem(r, 2, new QTableWidgetItem(e.description));
        }
        if (best) {
            for (int r = 0; r < int(rows[i]->size()); ++r) {
                // Rows are matched by operator==, which compares only the hash.
                if ((*rows[i])[std::size_t(r)] == *best) {
                    table->setCurrentCell(r, 0);
                    break;
                }
            }
            // A table's install button is enabled only when at least one entry of its type fits
            // the device.
            buttons[i]->setEnabled(true);
        }
    }
    resizeTableRows();
    // Deferred to the event loop, so the offer is made after the current signal handler has
    // returned.
    QTimer::singleShot(0, this, &FirmwareUpdateWidget::offerUpdate);
}

void FirmwareUpdateWidget::onCatalogueError()
{
    QTableWidget *tables[] = {ui->cbMainFirmware, ui->cbBootloaderFirmware, ui->cbESCFirmware};
    // The "Not found" rows stand for no entry: an install from them must find nothing.
    if (!m_busy) {
        m_mainRows.clear();
        m_bootloaderRows.clear();
        m_escRows.clear();
    }
    for (QTableWidget *table : tables) {
        table->clearContents();
        table->setRowCount(1);
        table->setItem(0, 0, new QTableWidgetItem(tr("Not found")));
    }
    // With every table showing only Not found, nothing can be installed until a later refresh.
    setInstallButtonsEnabled(false);
}

void FirmwareUpdateWidget::install(QTableWidget *table, const std::vector<FirmwareInfo> &rows)
{
    // Needs a selection and no update running; the row must also be within the vector, since the
    // table and the vector are filled together.
    if (m_busy || table->selectedItems().isEmpty())
        return;
    const int row = table->currentRow();
    if (row < 0 || row >= int(rows.size()))
        return;
    // The entry is copied, so the update does not depend on the rows vector afterwards.
    const FirmwareInfo entry = rows[std::size_t(row)];
    requestUpdate(entry);
    setInstallButtonsEnabled(false);
    ui->pbOpenFirmware->setEnabled(false);
}

void FirmwareUpdateWidget::installMainFirmware()
{
    install(ui->cbMainFirmware, m_mainRows);
}

void FirmwareUpdateWidget::installBootloaderFirmware()
{
    install(ui->cbBootloaderFirmware, m_bootloaderRows);
}

void FirmwareUpdateWidget::installEscFirmware()
{
    install(ui->cbESCFirmware, m_escRows);
}

void FirmwareUpdateWidget::requestUpdate(const FirmwareInfo &entry)
{
    // Marking the update as offered keeps offerUpdate from prompting while it runs.
    m_offered = true;
    m_busy = true;
    m_downloadReceived = 0;
    // A total of -1 means size unknown, so the first display is the busy bar.
    m_downloadTotal = -1;
    showStatus(Status::Downloading);
    emit updateRequested();
    // Progress, completion and errors of the download come back through the signals connected in
    // the constructor.
    m_downloader.download(entry);
}

void FirmwareUpdateWidget::onDownloadProgress(qint64 received, qint64 total)
{
    // After endDownload the value is -2, so a late progress report cannot bring back the download
    // status over the transfer display.
    if (m_downloadReceived < -1)
        return;
    m_downloadReceived = received;
    m_downloadTotal = total;
    showStatus(Status::Downloading);
}

void FirmwareUpdateWidget::endDownload()
{
    // Any value below -1 marks the download as ended for onDownloadProgress; requestUpdate sets it
    // back to 0.
    m_downloadReceived = -2;
}

void FirmwareUpdateWidget::holdDeviceReconnect(bool held)
{
    if (m_device)
        m_device->setReconnectHeld(held);
}

void FirmwareUpdateWidget::becomeIdle()
{
    // A wait that ended says no more; a transfer keeps its last step and percentage.
    if (m_status != Status::Sending)
        showStatus(Status::None);
    // The timer stops and the hold is released before m_busy clears, and m_busy clears before
    // populateFirmwareTables, which returns while busy.
    m_restartTimer.stop();
    holdDeviceReconnect(false);
    m_busy = false;
    ui->pbOpenFirmware->setEnabled(true);
    populateFirmwareTables();
}

void FirmwareUpdateWidget::onDownloadFinished(Firmware *firmware)
{
    endDownload();
    // The transfer goes on only with a connected device whose information is known, or one already
    // waiting in its bootloader.
    if (m_deviceInfoKnown || m_dfuModeEntered) {
        qDebug() << "download finished";
        m_updater.setFirmware(firmware);
        startTransfer();
        return;
    }
    // Nothing else takes the package in this case, so it is deleted here.
    delete firmware;
    becomeIdle();
}

void FirmwareUpdateWidget::onDownloadError()
{
    // The buttons work again; the message says why the download ended.
    endDownload();
    becomeIdle();
    errorMessage(m_downloader.errorString());
}

void FirmwareUpdateWidget::installFromFile()
{
    QSettings settings;
    const QString path = QFileDialog::getOpenFileName(this, tr("Please select firmware update file"),
                                                      settings.value(FirmwareFileKey).toString(),
                                                      QStringLiteral("*.zip"));
    // An empty path means the picker was cancelled.
    if (path.isEmpty())
        return;
    installPackageFile(path);
}

bool FirmwareUpdateWidget::installPackageFile(const QString &path)
{
    // A second package would replace the one being sent, halfway through the transfer.
    if (m_busy)
        return false;
    auto *firmware = new Firmware(path);
    // A package that fails to load is deleted and reported; the updater keeps whatever it held.
    if (!firmware->isLoaded()) {
        const QString text = QStringLiteral("Error: %1").arg(firmware->statusText());
        delete firmware;
        showMessage(QMessageBox::Critical, tr("Error loading firmware update file"), text);
        return false;
    }
    // The path is remembered only after a successful load.
    QSettings().setValue(FirmwareFileKey, path);
    // Same state as a catalogue install: no offer while busy, buttons off, then the restart step.
    m_offered = true;
    m_busy = true;
    m_updater.setFirmware(firmware);
    setInstallButtonsEnabled(false);
    ui->pbOpenFirmware->setEnabled(false);
    startTransfer();
    return true;
}

void FirmwareUpdateWidget::startTransfer()
{
    // The device's own link must not reconnect to the application's address while the
    // bootloader is being updated at another one.
    holdDeviceReconnect(true);
    // A device already waiting in its bootloader gets no second buttonless command.
    if (m_dfuModeEntered) {
        // The device already waits in its bootloader, so the transfer begins at once.
        qDebug() << "should start update process";
        onDFUModeEntered();
        return;
    }
    // Started before enterDFUMode is emitted, so a confirmation arriving within that emission
    // still finds the timer running and stops it.
    m_restartTimer.start(RestartTimeoutMs);
    showStatus(Status::Restarting);
    emit enterDFUMode();
}

void FirmwareUpdateWidget::onDFUModeEntered()
{
    // Flags are set even when no transfer follows, so holdsDeviceInBootloader knows where the
    // device is.
    m_restartTimer.stop();
    m_dfuModeEntered = true;
    m_inBootloader = true;
    // Only for a package of this update: a repeated confirmation after the end must not
    // send the last package again.
    if (!m_device || !m_updater.firmware() || !m_busy)
        return;
    // The updater receives the application's address; DFUUpdater::bootloaderAddress is what
    // leftInBootloaderText shows for the bootloader.
    m_updater.start(m_device->address());
}

void FirmwareUpdateWidget::errorMessage(const QString &message)
{
    // Every error, of download, restart or transfer, ends in the idle state before the message box
    // waits.
    becomeIdle();
    showMessage(QMessageBox::NoIcon, QString(), message);
}

void FirmwareUpdateWidget::onUpdateStatus(StateM state, uint32_t progress)
{
    // Every report updates the bar; only exactly 100 ends the transfer.
    showTransferStatus(int(state), progress);
    if (progress != 100)
        return;
    // m_busy clears before installMainFirmware, which refuses to start while busy.
    m_busy = false;
    m_restartTimer.stop();
    ui->pbOpenFirmware->setEnabled(true);
    const Firmware *firmware = m_updater.firmware();
    if (firmware && firmware->kind() == Firmware::Bootloader) {
        qDebug() << "bootloader updated";
        qDebug() << "now installing main";
        // The main table keeps the user's choice: it is what follows the bootloader. The
        // device stays in its bootloader meanwhile: its own link keeps waiting.
        installMainFirmware();
        // Still idle means no main entry was current or in range; the hold on reconnecting is
        // released and the user is told that main firmware is still missing.
        if (!m_busy) {
            holdDeviceReconnect(false);
            populateFirmwareTables();
            showMessage(QMessageBox::NoIcon, QString(),
                        tr("The bootloader firmware was installed. No main firmware was chosen to follow it: "
                           "install the main firmware to finish the update."));
        }
        return;
    }
    // The application starts once its image is complete.
    m_inBootloader = false;
    // m_dfuModeEntered stays set until onStatusChanged sees Connected.
    holdDeviceReconnect(false);
    populateFirmwareTables();
    if (firmware)
        showMessage(QMessageBox::NoIcon, QString(), tr("Firmware was uploaded successully. Please reconnect to device."));
}

void FirmwareUpdateWidget::offerUpdate()
{
    // One offer per connection, never during an update, and only with known device information.
    if (!m_deviceInfoKnown || !m_catalogue || m_offered || m_busy || !m_device)
        return;
    if (!QSettings().value(OfferUpdatesKey, true).toBool() || m_catalogue->state() != FirmwareDownloader::Loaded)
        return;
    const std::optional<FirmwareInfo> entry =
        pickFirmwareUpdate(m_catalogue->firmwareList(), m_device->hardwareVersion(), m_device->firmwareVersion());
    // No newer main firmware for this hardware means no prompt and no retry.
    if (!entry)
        return;
    // While another modal window is open or the window is hidden, the offer is retried after
    // OfferRetryMs; m_offered is not set yet, so the retry may still prompt.
    if (QApplication::activeModalWidget() || !window()->isVisible()) {
        QTimer::singleShot(OfferRetryMs, this, &FirmwareUpdateWidget::offerUpdate);
        return;
    }

    m_offered = true;
    auto *prompt = new FirmwareUpdatePrompt(this);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    prompt->setVersionsText(tr("Device: %1\nInstalled: %2\nAvailable: %3")
                                .arg(m_device->name(), m_device->firmwareVersion().toString(),
                                     entry->firmwareVersion.toString()));
    // The buttons are found by their object names in the prompt's form, not through the form
    // class.
    auto *update = prompt->findChild<QPushButton *>(QStringLiteral("update"));
    auto *cancel = prompt->findChild<QPushButton *>(QStringLiteral("cancel"));
    auto *never = prompt->findChild<QPushButton *>(QStringLiteral("never"));
    connect(cancel, &QPushButton::clicked, prompt, &QDialog::reject);
    connect(never, &QPushButton::clicked, prompt, [prompt] {
        // Never turns offers off for good: offerUpdate and refreshCatalogueOnce both read this
        // key.
        QSettings().setValue(OfferUpdatesKey, false);
        prompt->reject();
    });
    // Copied into the lambda, so a later catalogue refresh does not change what Update installs.
    const FirmwareInfo offeredEntry = *entry;
    connect(update, &QPushButton::clicked, this, [this, prompt, offeredEntry] {
        prompt->accept();
        startOfferedUpdate(offeredEntry);
    });
    // Kept so that a lost connection can reject the prompt in onStatusChanged.
    m_prompt = prompt;
    // open() returns at once; the answer arrives through the button connections.
    prompt->open();
}

void FirmwareUpdateWidget::startOfferedUpdate(const FirmwareInfo &entry)
{
    if (!m_deviceInfoKnown || m_busy || !m_device)
        return;
    // The device may have changed since the offer was made.
    const std::optional<FirmwareInfo> still =
        pickFirmwareUpdate({entry}, m_device->hardwareVersion(), m_device->firmwareVersion());
    if (!still)
        return;
    // The entry is installed through the main table, matched by hash, so the table's selection
    // shows what is sent; if it is no longer listed, nothing happens.
    for (int r = 0; r < int(m_mainRows.size()); ++r) {
        if (m_mainRows[std::size_t(r)] == *still) {
            ui->cbMainFirmware->setCurrentCell(r, 0);
            installMainFirmware();
            return;
        }
    }
}

void FirmwareUpdateWidget::showEvent(QShowEvent *event)
{
    // Row heights are fitted again each time the page is shown.
    resizeTableRows();
    QWidget::showEvent(event);
}

void FirmwareUpdateWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi resets the labels to their form texts, so the device values and the status
        // line are written again.
        updateDeviceInfo();
        retranslateStatus();
    }
    QWidget::changeEvent(event);
}

// --- FirmwareUpdateCheckRequestWidget ---------------------------------------------------

FirmwareUpdateCheckRequestWidget::FirmwareUpdateCheckRequestWidget(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FirmwareUpdateCheckRequestWidget)
{
    ui->setupUi(this);
    connect(ui->pbCheckAlways, &QPushButton::clicked, this, &FirmwareUpdateCheckRequestWidget::onCheckAlways);
    connect(ui->pbCheckOnce, &QPushButton::clicked, this, &FirmwareUpdateCheckRequestWidget::onCheckOnce);
    connect(ui->pbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

FirmwareUpdateCheckRequestWidget::~FirmwareUpdateCheckRequestWidget()
{
    delete ui;
}

void FirmwareUpdateCheckRequestWidget::onCheckAlways()
{
    // Stores the choice under the "firmware update" key, which is separate from OfferUpdatesKey;
    // Cancel stores nothing.
    QSettings().setValue(QStringLiteral("firmware update"), QStringLiteral("check always"));
    accept();
}

void FirmwareUpdateCheckRequestWidget::onCheckOnce()
{
    QSettings().setValue(QStringLiteral("firmware update"), QStringLiteral("check once"));
    accept();
}

void FirmwareUpdateCheckRequestWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
