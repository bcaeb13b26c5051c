#pragma once

#include "common/translations.h"
#include "device/bluetoothdevicemodel.h"
#include "device/bluetoothdiscovery.h"
#include "device/bluetoothfsrloggermodel.h"
#include "device/limiterdevice.h"
#include "firmware/firmwaredownloader.h"

#include <QMainWindow>

class QComboBox;
class QSortFilterProxyModel;
class ProgressBarDelegate;
class ScannerColumns;
class FirmwareUpdateWidget;

// Each program has its MainWindow; the namespace keeps this one apart from VyrScope's and is part
// of the translation context ("VyrTune::MainWindow") that the form and tr() share.
namespace VyrTune {

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(TranslatorList translators, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Values of the stored "devicesFamilyMode".
    static constexpr int LimiterFamily = 1;
    static constexpr int FsrLoggerFamily = 2;

    // FsrLoggerFamily shows the FSR logger list; every other value the limiter list.
    void setDevicesFamilyMode(int mode);

    // "VyrTune  v 26.2 (Oct 20 2026)  [VyrWorks]"
    static QString windowTitleText();

    // Whether an application update may be installed now: no recovery dialog, no device
    // tab and no modal widget, so nothing that talks to a device is cut off.
    bool mayInstallNow() const;

    // The firmware catalogue that every device tab shares.
    FirmwareDownloader *firmwareCatalogue() { return &firmwareDownloader; }

    // The device of a device tab's page; empty for the scanner tab or any other widget.
    static LimiterDevicePtr tabDevice(QWidget *page);

    // A quit signal (log-out, shutdown, Ctrl-C): closes as the user's close does, but asks
    // nothing, since nobody may be there to answer; a question already open counts as answered
    // "close", and what it warned of goes to the application log. Saves still finish first.
    void closeForQuitSignal();

signals:
    // The window accepted its close: the program is to end.
    void closed();

public slots:
    void connectToSelected();
    void disconnectFromLimiter(int index);
    void recoverDevice();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createLanguageSelector();
    void changeLanguage(QComboBox *selector);
    // Index of the tab that shows the device with this address, or -1.
    int tabIndexOf(const QString &address) const;
    // Keeps the window open while race logs are saved; true when the close waits.
    bool waitForLogSaves();
    // The user's go-ahead for a close that would leave devices in their bootloader.
    bool confirmClosing();
    QList<FirmwareUpdateWidget *> firmwarePages() const;

    bool m_closeAfterSaves = false;
    bool m_quitSignal = false;

    Ui::MainWindow *ui = nullptr;
    BluetoothDiscovery discovery;
    BluetoothDeviceModel deviceModel;
    BluetoothFsrLoggerModel fsrLoggerModel;
    FirmwareDownloader firmwareDownloader;
    QSortFilterProxyModel *proxyModel = nullptr;
    ProgressBarDelegate *progressBarDelegate = nullptr;
    ScannerColumns *scannerColumns = nullptr;
    TranslatorList translators;
};

} // namespace VyrTune
