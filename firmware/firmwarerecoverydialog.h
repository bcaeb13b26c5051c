#pragma once

// Installs a local firmware package onto a device picked from a scan of all nearby BLE
// devices: a device that waits in its bootloader no longer shows up in the scan lists.

#include "dfuupdater.h"

#include <QBluetoothDeviceInfo>
#include <QDialog>
#include <QList>

class QBluetoothDeviceDiscoveryAgent;
class QTableWidgetItem;

namespace Ui {
class FirmwareRecoveryDialog;
}

class FirmwareRecoveryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FirmwareRecoveryDialog(QWidget *parent = nullptr);
    ~FirmwareRecoveryDialog() override;

    void toggleScan();
    // The package load once a path is chosen; false when it did not load (the error box
    // has been shown; a package loaded before stays).
    bool loadFirmware(const QString &path);

    // The text of a DFU step in this dialog's language.
    static QString stateText(int state);

    QList<QBluetoothDeviceInfo> devices() const { return m_devices; }
    bool isScanning() const;
    DFUUpdater *updater() { return &m_updater; }
    bool isRecovering() const { return m_transferring; }

    // Asks before dialogs that are recovering a device go (they close, or the window does);
    // true: they may go.
    static bool confirmClosing(QWidget *parent, const QList<FirmwareRecoveryDialog *> &dialogs);
    // Closes without a question, at the window's end (the user has been asked, or for a quit
    // signal nobody may be there to answer). A recovery cut short goes to the log with how to
    // finish it.
    void closeWithoutQuestion();

public slots:
    void onDeviceDiscovered(const QBluetoothDeviceInfo &info);
    void onDeviceDiscoveryFinished();
    void onDeviceSelected(QTableWidgetItem *current, QTableWidgetItem *previous);
    void recoverSelectedDevice();
    void selectFirmware();
    void errorMessage(const QString &message);
    void onUpdateStatus(StateM state, uint32_t progress);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public slots:
    void done(int result) override;

private:
    void stopScan();
    void updateRecoverButton();
    void setTransferring(bool transferring);
    // Whether the dialog may close now; asks while it recovers a device.
    bool mayClose();

    Ui::FirmwareRecoveryDialog *ui;
    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    bool m_firmwareLoaded = false;
    bool m_transferring = false;
    DFUUpdater m_updater;
    QList<QBluetoothDeviceInfo> m_devices;
    QString m_selectedFileText;
    // A close during a recovery no longer asks.
    bool m_closeUnattended = false;
    // The device being recovered, for the log of a recovery cut short.
    QString m_targetText;
};
