// The README's demo: VyrTune's window against the simulator's demo set of devices
// (tools/sim/vyrsim.py --demo, as scripts/run.sh starts it), and the firmware package the
// simulator writes for them installed from a local file onto every one of its limiters.
#include "common/translations.h"
#include "configurator/mainwindow.h"
#include "device/bluetoothdevicemodel.h"
#include "device/limiterdevice.h"
#include "firmware/dfuupdater.h"
#include "firmware/firmware.h"
#include "firmware/firmwareupdatewidget.h"
#include "tests/support/sim/simcontrol.h"
#include "tests/support/widgets/boxanswer.h"
#include "tests/support/widgets/childwidget.h"
#include "tests/support/widgets/filechoice.h"
#include "tests/support/widgets/tableclick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

using VyrTune::MainWindow;
using WidgetTest::child;

namespace {

constexpr int timeoutMs = 20000;

// The proxy row that shows the limiter at the address, or -1.
int rowOf(QTableView *table, const QString &address)
{
    QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, BluetoothDeviceModel::Address).data().toString() == address)
            return row;
    }
    return -1;
}

// Every box is answered with its accepting button (or its only one).
struct BoxAnswerer : WidgetTest::BoxAnswerer
{
    BoxAnswerer() { role = QMessageBox::AcceptRole; }
};

} // namespace

class TstDemo : public QObject
{
    Q_OBJECT
    SimControl sim;
    std::unique_ptr<MainWindow> window;

    QTableView *table() { return child<QTableView>(window.get(), "tableView"); }
    QTabWidget *tabs() { return child<QTabWidget>(window.get(), "tabWidget"); }

    QStringList demoLimiters()
    {
        QStringList limiters;
        for (const QString &address : sim.devices()) {
            if (sim.values(address).value(QStringLiteral("kind")).toString() == QLatin1String("limiter"))
                limiters << address;
        }
        return limiters;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
        QSettings().clear();
        // The catalogue lives on the maker's servers; the demo installs from a local file.
        QSettings().setValue(FirmwareUpdateWidget::OfferUpdatesKey, false);
        window = std::make_unique<MainWindow>(TranslatorList{});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase()
    {
        if (!window)
            return;
        // Closing the window after the installs asks nothing: no device is left in its bootloader.
        BoxAnswerer boxes;
        QVERIFY(window->close());
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        window.reset();
    }

    // Each limiter of the demo, opened from the scanner table, takes the demo package from
    // "Install from local file": its bootloader holds exactly the package, the application
    // starts again and the tab is connected to it once more.
    void demoPackageOnEveryLimiter()
    {
        const QString package = qEnvironmentVariable("VYR_DEMO_PACKAGE");
        const Firmware firmware(package);
        QVERIFY2(firmware.isLoaded(), qPrintable(package + ": " + firmware.statusText()));
        QCOMPARE(firmware.kind(), Firmware::Application);
        const QStringList limiters = demoLimiters();
        QVERIFY(!limiters.isEmpty());

        for (const QString &address : limiters) {
            const QString boot = DFUUpdater::bootloaderAddress(address);
            QVERIFY2(!sim.devices().contains(boot), qPrintable(boot + " is another simulated device"));
            QVERIFY(QTest::qWaitFor([&] { return rowOf(table(), address) >= 0; }, timeoutMs));
            WidgetTest::doubleClickRow(table(), rowOf(table(), address));
            QCOMPARE(tabs()->count(), 2);
            QPointer<QWidget> tab = tabs()->widget(1);
            const LimiterDevicePtr device = MainWindow::tabDevice(tab);
            QCOMPARE(device->address(), address);
            QVERIFY(QTest::qWaitFor([&] { return device->settingsReady(); }, timeoutMs));
            QVERIFY(sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, timeoutMs));

            // The firmware page from the tab's page list.
            auto *pages = child<QListWidget>(tab, "lwSettingsCategories");
            auto *page = child<FirmwareUpdateWidget>(tab, "pFirmwareUpdate");
            QListWidgetItem *entry = pages->item(child<QStackedWidget>(tab, "swSettingsPage")->indexOf(page));
            QVERIFY(entry->flags() & Qt::ItemIsEnabled);
            QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, pages->visualItemRect(entry).center());
            QVERIFY(page->isVisible());

            BoxAnswerer boxes;
            QSignalSpy info(device.get(), &LimiterDevice::deviceInformationUpdated);
            QCOMPARE(WidgetTest::chooseFile(child<QPushButton>(page, "pbOpenFirmware"), package),
                     QStringLiteral("Please select firmware update file"));
            QVERIFY(page->isBusy());
            QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 120000);
            QCOMPARE(boxes.texts, QStringList{"Firmware was uploaded successully. Please reconnect to device."});

            const QVariantMap st = sim.dfuState(boot);
            QVERIFY2(st.value("errors").toStringList().isEmpty(), qPrintable(st.value("errors").toStringList().join('\n')));
            QVERIFY(st.value("complete").toBool());
            QCOMPARE(st.value("init").toByteArray(), firmware.initData());
            QCOMPARE(st.value("image").toByteArray(), firmware.image());
            QCOMPARE(st.value("connections").toUInt(), 1u);

            // The application is back: the tab reads the device again.
            QTRY_VERIFY_WITH_TIMEOUT(!info.isEmpty(), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(device->settingsReady(), timeoutMs);
            QVERIFY(sim.values(address).value("connected").toBool());
            QVERIFY(!page->holdsDeviceInBootloader());
            QVERIFY(!page->isBusy());

            // The tab closes without a question.
            QAbstractButton *close = qobject_cast<QAbstractButton *>(
                tabs()->tabBar()->tabButton(1, QTabBar::RightSide));
            QVERIFY(close);
            close->click();
            QCOMPARE(tabs()->count(), 1);
            QCOMPARE(boxes.texts.size(), 1);
            QTRY_VERIFY(tab.isNull());
            QTRY_VERIFY_WITH_TIMEOUT(!sim.values(address).value("connected").toBool(), timeoutMs);
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VyrTune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("26.2"));
    QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
    TstDemo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demo.moc"
