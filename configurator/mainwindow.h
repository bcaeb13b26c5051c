#pragma once

#include "bluetoothdevicemodel.h"
#include "bluetoothdiscovery.h"
#include "bluetoothfsrloggermodel.h"
#include "translations.h"

#include <QMainWindow>

class QComboBox;
class QSortFilterProxyModel;
class ProgressBarDelegate;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(TranslatorList translators, QWidget *parent = nullptr);
    ~MainWindow() override;

    // 2 shows the FSR logger list; every other value the limiter list.
    void setDevicesFamilyMode(int mode);

    // "VyrTune  v 26.2 (Oct 20 2026)  [VyrWorks]"
    static QString windowTitleText();

protected:
    void changeEvent(QEvent *event) override;

private:
    void createLanguageSelector();
    void changeLanguage(QComboBox *selector);

    Ui::MainWindow *ui = nullptr;
    BluetoothDiscovery discovery;
    BluetoothDeviceModel deviceModel;
    BluetoothFsrLoggerModel fsrLoggerModel;
    QSortFilterProxyModel *proxyModel = nullptr;
    ProgressBarDelegate *progressBarDelegate = nullptr;
    TranslatorList translators;
};
