/*
 * Installs a local firmware package onto any nearby BLE device found by a scan, so a device stuck
 * in its bootloader can be brought back. The constructor starts a scan at once. Each device heard
 * becomes one table row per address, and the chosen zip is loaded into a Firmware handed to the
 * dialog's DFUUpdater. Recover then connects the updater to the selected row's device. The
 * updater's updateStatus and error signals drive the status label and progress bar and end the
 * transfer. While a transfer runs, m_transferring locks the package and the device list and makes
 * closing ask first, unless closeWithoutQuestion has set m_closeUnattended.
 */
#include "firmwarerecoverydialog.h"

#include "firmware.h"
#include "ui_firmwarerecoverydialog.h"
#include "device/bluetoothdiscovery.h"
#include "device/limiterdevice.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QCloseEvent>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTableWidgetItem>

#include <algorithm>

namespace {

// Step names indexed by the DFU state number that stateText receives; QT_TRANSLATE_NOOP only marks
// them for translation in this dialog's context, and stateText translates them when shown.
const char *const stateTexts[] = {
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Select init data partition"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Create init data partition"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Set PRN mode"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Upload init data"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Check init data"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Execute init update"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Select main data partition"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Create main data partition"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Upload main firmware"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Check main firmware"),
    QT_TRANSLATE_NOOP("FirmwareRecoveryDialog", "Execute firmware update"),
};

// Same settings key as FirmwareUpdateWidget::FirmwareFileKey, so both file pickers open at the
// last package chosen in either.
const QString FirmwareFileKey = QStringLiteral("firmware_file");

} // namespace

FirmwareRecoveryDialog::FirmwareRecoveryDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FirmwareRecoveryDialog)
{
    ui->setupUi(this);
    // A window of its own beside the main window, gone once closed.
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // The agent is parented to the dialog and handed to DiscoveryAgents; every later start, stop
    // and running check in this dialog goes through DiscoveryAgents.
    m_agent = new QBluetoothDeviceDiscoveryAgent(this);
    DiscoveryAgents::track(m_agent);
    // A row is a device on the air now: the entries BlueZ lists as the scan starts may be of
    // devices long gone, and one it already knows is reported anew only by an update of its
    // signal strength, which a hearing start has BlueZ signal for every advertisement.
    DiscoveryAgents::onHeard(m_agent, this, [this](const QBluetoothDeviceInfo &info) { onDeviceDiscovered(info); });
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this,
            &FirmwareRecoveryDialog::onDeviceDiscoveryFinished);
    // A scan that fails (no adapter, adapter switched off) ends like a finished one.
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
            &FirmwareRecoveryDialog::onDeviceDiscoveryFinished);
    // One button both starts and stops the scan; its label is kept in step by toggleScan,
    // onDeviceDiscoveryFinished, closeEvent and done.
    connect(ui->pbScan, &QPushButton::clicked, this, &FirmwareRecoveryDialog::toggleScan);
    connect(ui->lwDevices, &QTableWidget::currentItemChanged, this, &FirmwareRecoveryDialog::onDeviceSelected);
    connect(ui->pbRecover, &QPushButton::clicked, this, &FirmwareRecoveryDialog::recoverSelectedDevice);
    // A double click on a row recovers it just like the Recover button; recoverSelectedDevice
    // itself checks the selection and the package.
    connect(ui->lwDevices, &QTableWidget::doubleClicked, this, &FirmwareRecoveryDialog::recoverSelectedDevice);
    connect(ui->pbOpenFile, &QPushButton::clicked, this, &FirmwareRecoveryDialog::selectFirmware);
    connect(&m_updater, &DFUUpdater::error, this, &FirmwareRecoveryDialog::errorMessage);
    connect(&m_updater, &DFUUpdater::updateStatus, this, &FirmwareRecoveryDialog::onUpdateStatus);

    // Recover stays off until a row is current and a package has loaded (see updateRecoverButton).
    ui->pbRecover->setEnabled(false);
    ui->lwDevices->setColumnCount(2);
    ui->lblRecoveryStatus->hide();
    ui->pbRecoveryProgress->hide();
    // Starts the first scan at once, so the list fills as soon as the dialog opens.
    toggleScan();
}

FirmwareRecoveryDialog::~FirmwareRecoveryDialog()
{
    // The agent is released from DiscoveryAgents before the dialog's children, the agent among
    // them, are destroyed.
    stopScan();
    delete ui;
}

void FirmwareRecoveryDialog::stopScan()
{
    DiscoveryAgents::release(m_agent);
}

void FirmwareRecoveryDialog::closeEvent(QCloseEvent *event)
{
    // The scan is stopped and the label reset before QDialog::closeEvent reaches done, so even a
    // close that mayClose refuses leaves the scan stopped.
    stopScan();
    ui->pbScan->setText(tr("Rescan"));
    QDialog::closeEvent(event);
}

void FirmwareRecoveryDialog::done(int result)
{
    // Escape and the close button (through QDialog::closeEvent) both end here.
    if (!mayClose())
        return;
    stopScan();
    ui->pbScan->setText(tr("Rescan"));
    QDialog::done(result);
}

bool FirmwareRecoveryDialog::confirmClosing(QWidget *parent, const QList<FirmwareRecoveryDialog *> &dialogs)
{
    const auto recovering = [](const FirmwareRecoveryDialog *d) { return d && d->m_transferring; };
    // Nothing is asked while no listed dialog is transferring; with several recovering dialogs,
    // one question covers them all.
    if (std::none_of(dialogs.begin(), dialogs.end(), recovering))
        return true;
    QMessageBox ask(QMessageBox::Warning, tr("Recovery running"),
                    tr("A device is being recovered. If you close now, it stays in its bootloader and does not work "
                       "until its firmware is installed again."),
                    QMessageBox::NoButton, parent);
    QPushButton *closeAnyway = ask.addButton(tr("Close anyway"), QMessageBox::AcceptRole);
    // Cancel is the default button, so Enter keeps the dialogs open.
    ask.setDefaultButton(ask.addButton(QMessageBox::Cancel));
    ask.exec();
    // Only the Close anyway button yields true; Cancel or closing the box keeps the dialogs.
    return ask.clickedButton() == closeAnyway;
}

void FirmwareRecoveryDialog::closeWithoutQuestion()
{
    // Set before close() so that mayClose, reached through done, skips the question and logs
    // instead.
    m_closeUnattended = true;
    // Does nothing while its own question is open; a quit signal rejects the dialog as well.
    close();
}

bool FirmwareRecoveryDialog::mayClose()
{
    // A close costs nothing while no transfer runs.
    if (!m_transferring)
        return true;
    // A quit signal while the question is open rejects the dialog too, which then closes unasked.
    if (!m_closeUnattended && !confirmClosing(this, {this}))
        return false;
    // Reached only while transferring and either unattended or after Close anyway; only the
    // unattended case is logged, naming the device saved at Recover.
    if (m_closeUnattended) {
        qWarning().noquote() << QStringLiteral("The recovery of %1 was cut short: the device stays in its bootloader. "
                                               "To bring it back, choose Tools > Recover device, pick the device in "
                                               "the list and install the firmware package.")
                                    .arg(m_targetText);
    }
    return true;
}

QString FirmwareRecoveryDialog::stateText(int state)
{
    // A state outside 0 to ExecuteMain gets a numbered fallback text instead of a table lookup.
    if (state < 0 || state > ExecuteMain)
        return tr("Unknown state: %1").arg(state);
    return tr(stateTexts[state]);
}

bool FirmwareRecoveryDialog::isScanning() const
{
    return DiscoveryAgents::isRunning(m_agent);
}

void FirmwareRecoveryDialog::toggleScan()
{
    // The agent's real running state decides, not the button text, so a scan that ended by itself
    // is started again.
    if (DiscoveryAgents::isRunning(m_agent)) {
        DiscoveryAgents::release(m_agent);
        ui->pbScan->setText(tr("Rescan"));
    } else {
        DiscoveryAgents::startHearing(m_agent);
        ui->pbScan->setText(tr("Stop scanning"));
    }
}

void FirmwareRecoveryDialog::onDeviceDiscoveryFinished()
{
    // Called both for a finished and for a failed scan; only the label changes.
    ui->pbScan->setText(tr("Rescan"));
}

void FirmwareRecoveryDialog::onDeviceDiscovered(const QBluetoothDeviceInfo &info)
{
    const QString address = LimiterDevice::addressString(info);
    // A device already listed is skipped, whether it is equal as device info or only shares the
    // address text; this keeps table rows and m_devices one to one, which recoverSelectedDevice
    // relies on when it picks m_devices by row.
    for (const QBluetoothDeviceInfo &known : std::as_const(m_devices)) {
        if (known == info || LimiterDevice::addressString(known) == address)
            return;
    }
    m_devices.append(info);
    // Example: with two devices listed, the third gets index 2 and the table grows to three rows.
    const int row = int(m_devices.size()) - 1;
    ui->lwDevices->setRowCount(int(m_devices.size()));
    ui->lwDevices->setItem(row, 0, new QTableWidgetItem(tr("%1 (%2)").arg(info.name(), address)));
    // The strength shown is that of the first report; later reports of the same address return
    // early above and never update it.
    ui->lwDevices->setItem(row, 1, new QTableWidgetItem(tr("%1dBi").arg(int(info.rssi()))));
    ui->lwDevices->resizeColumnsToContents();
}

void FirmwareRecoveryDialog::updateRecoverButton()
{
    // Recover needs a current row, a loaded package and no transfer running.
    ui->pbRecover->setEnabled(ui->lwDevices->currentItem() && m_firmwareLoaded && !m_transferring);
}

void FirmwareRecoveryDialog::onDeviceSelected(QTableWidgetItem *current, QTableWidgetItem *)
{
    // Same rule as updateRecoverButton, but using the item the table just made current.
    ui->pbRecover->setEnabled(current && m_firmwareLoaded && !m_transferring);
}

void FirmwareRecoveryDialog::setTransferring(bool transferring)
{
    // While a recovery runs, its package and its device stay as they are: a second Recover
    // would drop the running transfer and start again, maybe on another device.
    m_transferring = transferring;
    ui->pbOpenFile->setEnabled(!transferring);
    ui->lwDevices->setEnabled(!transferring);
    updateRecoverButton();
}

void FirmwareRecoveryDialog::selectFirmware()
{
    // Guards every caller, not only the disabled button: the package being sent must not change.
    if (m_transferring)
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Please select firmware update file"),
                                                      QSettings().value(FirmwareFileKey).toString(),
                                                      QStringLiteral("*.zip"));
    // An empty path means the picker was cancelled; the current package stays.
    if (path.isEmpty())
        return;
    loadFirmware(path);
}

bool FirmwareRecoveryDialog::loadFirmware(const QString &path)
{
    // The package being sent stays until its transfer has ended.
    if (m_transferring)
        return false;
    // Loading happens in the Firmware constructor; isLoaded tells whether it worked.
    auto *firmware = new Firmware(path);
    if (!firmware->isLoaded()) {
        const QString text = QStringLiteral("Error: %1").arg(firmware->statusText());
        // The failed package is deleted here, so the updater keeps the package loaded before, if
        // any.
        delete firmware;
        QMessageBox box(QMessageBox::Critical, tr("Error loading firmware update file"), text, QMessageBox::Ok);
        box.exec();
        return false;
    }
    // The path is remembered only after a successful load.
    QSettings().setValue(FirmwareFileKey, path);
    m_selectedFileText = QStringLiteral("%1 (%2)").arg(
        path, firmware->kind() == Firmware::Application ? QStringLiteral("Application") : QStringLiteral("Bootloader"));
    ui->lblSelectedFile->setText(m_selectedFileText);
    // From here on Recover may use this package.
    m_updater.setFirmware(firmware);
    m_firmwareLoaded = true;
    updateRecoverButton();
    return true;
}

void FirmwareRecoveryDialog::recoverSelectedDevice()
{
    if (m_transferring)
        return;
    // A running scan is stopped before any other check, so pressing Recover always ends scanning,
    // even with nothing selected.
    if (isScanning())
        toggleScan();
    if (ui->lwDevices->selectedItems().isEmpty())
        return;
    // Without a package the file picker opens; the second check covers a cancelled picker or a
    // failed load.
    if (!m_firmwareLoaded)
        selectFirmware();
    if (!m_firmwareLoaded)
        return;
    const int row = ui->lwDevices->currentRow();
    // The row indexes m_devices directly, so it is bounds-checked first.
    if (row < 0 || row >= m_devices.size())
        return;
    // The updater is reset and the list locked by setTransferring before the connection starts, so
    // the row cannot change under the transfer.
    m_updater.reset();
    setTransferring(true);
    const QBluetoothDeviceInfo &target = m_devices.at(row);
    // Kept for the log line that mayClose writes if the dialog is closed unattended mid-recovery.
    m_targetText = QStringLiteral("%1 (%2)").arg(target.name(), LimiterDevice::addressString(target));
    m_updater.connectToDevice(target);
}

void FirmwareRecoveryDialog::onUpdateStatus(StateM state, uint32_t progress)
{
    ui->lblRecoveryStatus->show();
    ui->pbRecoveryProgress->show();
    ui->lblRecoveryStatus->setText(stateText(int(state)));
    // The bar is capped at 100, but only a report of exactly 100 ends the transfer: a value of 120
    // shows a full bar and keeps the dialog locked.
    ui->pbRecoveryProgress->setValue(int(std::min<uint32_t>(progress, 100)));
    if (progress == 100) {
        // The dialog unlocks before the box, which waits for the user.
        setTransferring(false);
        // A bootloader package leaves the device in its new bootloader, still without its application.
        const bool bootloaderOnly = m_updater.firmware() && m_updater.firmware()->kind() == Firmware::Bootloader;
        QMessageBox box(QMessageBox::NoIcon, QString(),
                        bootloaderOnly ? tr("The bootloader was installed. The device's main firmware is still to be "
                                            "installed: choose its package and recover the device again.")
                                       : tr("Device was recovered successully. You can close this window now."),
                        QMessageBox::Ok);
        box.exec();
    }
}

void FirmwareRecoveryDialog::errorMessage(const QString &message)
{
    // Any updater error ends the transfer and unlocks the package and device list before the
    // message is shown.
    setTransferring(false);
    QMessageBox box(QMessageBox::NoIcon, QString(), message, QMessageBox::Ok);
    box.exec();
}

void FirmwareRecoveryDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the scan button to its form text, so the translated running label
        // is taken first; m_agent is still null if a language change arrives during setupUi,
        // before the agent is created.
        const QString scanText = m_agent && isScanning() ? tr("Stop scanning") : QString();
        ui->retranslateUi(this);
        // The file label is built from the path, not from the form, so it is put back after
        // retranslation.
        if (!m_selectedFileText.isEmpty())
            ui->lblSelectedFile->setText(m_selectedFileText);
        if (m_agent)
            ui->pbScan->setText(isScanning() ? scanText : tr("Rescan"));
    }
    QDialog::changeEvent(event);
}
