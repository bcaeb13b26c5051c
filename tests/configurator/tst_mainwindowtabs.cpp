// Device tabs of the VyrTune main window against simulated devices: opening a tab from
// the scanner table, closing tabs, closing the window and E&xit.
#include "common/translations.h"
#include "common/zippy.h"
#include "configurator/mainwindow.h"
#include "device/bluetoothdevicemodel.h"
#include "device/bluetoothfsrloggermodel.h"
#include "device/limiterdevice.h"
#include "device/vendoruuid.h"
#include "firmware/dfuupdater.h"
#include "firmware/firmwarerecoverydialog.h"
#include "firmware/firmwareupdatewidget.h"
#include "pages/fsrloggersettingswidget.h"
#include "pages/limitersettingswidget.h"
#include "tests/firmware/packages.h"
#include "tests/support/sim/simcontrol.h"
#include "tests/firmware/packages.h"
#include "tests/support/widgets/boxanswer.h"
#include "tests/support/widgets/childwidget.h"
#include "tests/support/widgets/filechoice.h"
#include "tests/support/widgets/tableclick.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QLowEnergyController>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <QScopeGuard>

#include <memory>

using VyrTune::MainWindow;

namespace {

constexpr int timeoutMs = 20000;

using WidgetTest::child;
using WidgetTest::doubleClickRow;

bool isFsrMode(QTableView *table)
{
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(table->model());
    return qobject_cast<BluetoothFsrLoggerModel *>(proxy->sourceModel()) != nullptr;
}

int keyColumn(QTableView *table)
{
    return isFsrMode(table) ? 13 : 18;
}

// The proxy row that shows the device at the address, or -1.
int rowOf(QTableView *table, const QString &address)
{
    QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, keyColumn(table)).data().toString() == address)
            return row;
    }
    return -1;
}

LimiterDevicePtr listedDevice(QTableView *table, const QString &address)
{
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(table->model());
    if (auto *fsr = qobject_cast<BluetoothFsrLoggerModel *>(proxy->sourceModel()))
        return fsr->device(address);
    return qobject_cast<BluetoothDeviceModel *>(proxy->sourceModel())->device(address);
}

bool isUp(const LimiterDevicePtr &device)
{
    return device->status() == LimiterConnectionStatus::Connected
           || device->status() == LimiterConnectionStatus::ServicesDiscovered;
}

// An application package whose image has the given size, written into dir.
QString writeAppPackage(const QTemporaryDir &dir, int imageSize)
{
    const QString package = dir.filePath(QStringLiteral("app.zip"));
    Zippy::ZipArchive zip;
    zip.Create(package);
    zip.AddEntry(QStringLiteral("app.bin"), QByteArray(imageSize, 'b'));
    zip.AddEntry(QStringLiteral("app.dat"), TestPackages::initPacket(0, quint32(imageSize)));
    zip.AddEntry(QStringLiteral("manifest.json"),
                 R"({"manifest":{"application":{"bin_file":"app.bin","dat_file":"app.dat"}}})");
    zip.Save();
    return package;
}

// A call to the simulator's bootloader model; false when it fails.
bool bootloaderCall(const QString &method, const QVariantList &args, QVariantMap *out = nullptr)
{
    QDBusMessage msg = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                      QStringLiteral("com.vyrworks.Sim"), method);
    msg.setArguments(args);
    const QDBusMessage reply = QDBusConnection::systemBus().call(msg, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return false;
    if (out && !reply.arguments().isEmpty())
        reply.arguments().first().value<QDBusArgument>() >> *out;
    return true;
}


using WidgetTest::BoxAnswerer;

} // namespace

class TstMainWindowTabs : public QObject
{
    Q_OBJECT
    SimControl sim;
    std::unique_ptr<MainWindow> window;

    QTableView *table() { return child<QTableView>(window.get(), "tableView"); }
    QTabWidget *tabs() { return child<QTabWidget>(window.get(), "tabWidget"); }

    // A limiter (or FSR logger) of its own, listed in the window's table.
    QString addListed(QVariantMap values, bool fsr = false)
    {
        const QString address = SimControl::uniqueAddress();
        values.insert(QStringLiteral("autoChange"), false);
        const QString path = fsr ? sim.addFsrLogger(address, values) : sim.addLimiter(address, values);
        if (path.isEmpty())
            qWarning() << "simulator:" << sim.lastError();
        return address;
    }

    // Limiters named prefix0, prefix1, ... with registrations from firstRegNumber on, all listed.
    QStringList addAllListed(const QString &prefix, int count, int firstRegNumber)
    {
        QStringList addresses;
        for (int i = 0; i < count; ++i) {
            addresses << addListed({{"name", prefix + QString::number(i)}, {"userName", "U"}, {"country", "CZ"},
                                    {"regNumber", firstRegNumber + i}});
        }
        for (const QString &address : std::as_const(addresses)) {
            if (!waitListed(address))
                return {};
        }
        return addresses;
    }

    // Listed and its advertised values decoded.
    bool waitListed(const QString &address)
    {
        return QTest::qWaitFor([&] {
            const LimiterDevicePtr device = rowOf(table(), address) >= 0 ? listedDevice(table(), address) : nullptr;
            return device && device->regNumText() != QLatin1String("Reading...") && !device->userName().isEmpty();
        }, timeoutMs);
    }

    // The device's tab, opened from the table once its settings are read, with its common settings
    // page filled for a save that writes two records: a new password, then the user name; nullptr
    // when the device is not listed or its settings never come.
    QWidget *openForTwoRecordSave(const QString &address, const QString &userName)
    {
        if (!waitListed(address))
            return nullptr;
        doubleClickRow(table(), rowOf(table(), address));
        if (!QTest::qWaitFor([&] { return tabs()->count() == 2; }, timeoutMs))
            return nullptr;
        QWidget *tab = tabs()->widget(1);
        if (!QTest::qWaitFor([&] { return MainWindow::tabDevice(tab)->settingsReady(); }, timeoutMs))
            return nullptr;
        auto *list = child<QListWidget>(tab, "lwSettingsCategories");
        list->setCurrentRow(child<QStackedWidget>(tab, "swSettingsPage")->indexOf(child<QWidget>(tab, "pCommonSettings")));
        child<QGroupBox>(tab, "gbPassword")->setChecked(true);
        child<QLineEdit>(tab, "lePassword")->setText(QStringLiteral("new-key"));
        child<QLineEdit>(tab, "lePasswordRepeat")->setText(QStringLiteral("new-key"));
        child<QLineEdit>(tab, "leUserName")->setText(userName);
        return tab;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
    }

    void init()
    {
        QSettings().clear();
        window = std::make_unique<MainWindow>(TranslatorList{});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        sim.removeDevice(QStringLiteral("*"));
    }

    void recoverDeviceOpensIndependentDialogsThatBlockTheInstall()
    {
        QVERIFY(window->mayInstallNow());
        QAction *recover = child<QAction>(window.get(), "actionRecover_device");
        recover->trigger();
        recover->trigger(); // one more each time
        const QList<FirmwareRecoveryDialog *> dialogs = window->findChildren<FirmwareRecoveryDialog *>();
        QCOMPARE(dialogs.size(), 2);
        for (FirmwareRecoveryDialog *dialog : dialogs) {
            QCOMPARE(dialog->parentWidget(), window.get());
            QVERIFY(dialog->isVisible());
            QVERIFY(!dialog->isModal());
            QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        }
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!window->mayInstallNow());

        QPointer<FirmwareRecoveryDialog> first = dialogs[0];
        first->close();
        QTRY_VERIFY(first.isNull());
        QVERIFY(!window->mayInstallNow()); // the other one is still open
        dialogs[1]->close();
        QTRY_VERIFY(window->findChildren<FirmwareRecoveryDialog *>().isEmpty());
        QVERIFY(window->mayInstallNow());
    }

    void doubleClickOpensOneTabForTheRowsDevice_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedTitle");
        QTest::newRow("limiter") << 1 << "VyrLimiter" << "VyrLimiter (CZ-4242, Ann Smith)";
        QTest::newRow("fsr logger") << 2 << "VyrFSR" << "VyrFSR (CZ-4242, Ann Smith)";
        // A placeholder in a name from the radio is not filled in with the registration.
        QTest::newRow("placeholder in the name") << 1 << "Vyr %2 %3" << "Vyr %2 %3 (CZ-4242, Ann Smith)";
    }

    void doubleClickOpensOneTabForTheRowsDevice()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, expectedTitle);
        window->setDevicesFamilyMode(mode);
        const QVariantMap values{{"name", name}, {"userName", "Ann Smith"}, {"country", "CZ"}, {"regNumber", 4242}};
        addListed({{"name", "VyrOther"}, {"userName", "Bob"}, {"country", "SK"}, {"regNumber", 7}}, mode == 2);
        const QString address = addListed(values, mode == 2);
        QVERIFY(waitListed(address));

        doubleClickRow(table(), rowOf(table(), address));
        QCOMPARE(tabs()->count(), 2);
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(tabs()->tabText(1), expectedTitle);
        if (mode == 2) {
            QVERIFY(qobject_cast<FsrLoggerSettingsWidget *>(tabs()->widget(1)));
        } else {
            QVERIFY(qobject_cast<LimiterSettingsWidget *>(tabs()->widget(1)));
        }
        const LimiterDevicePtr device = MainWindow::tabDevice(tabs()->widget(1));
        QVERIFY(device);
        QCOMPARE(device, listedDevice(table(), address)); // the row's own object, shared
        QCOMPARE(device->address(), address);
        QTRY_VERIFY_WITH_TIMEOUT(isUp(device), timeoutMs); // the tab started the connection
        QVERIFY(!window->mayInstallNow());
    }

    void unadvertisedRegistrationStaysInTheTitle()
    {
        const QString address = addListed({{"name", "VyrNoReg"}, {"userName", "Ann"}, {"country", "CZ"}, {"regNumber", 0}});
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(table(), address) >= 0 && !listedDevice(table(), address)->userName().isEmpty(),
                                 timeoutMs);
        doubleClickRow(table(), rowOf(table(), address));
        QCOMPARE(tabs()->tabText(1), QStringLiteral("VyrNoReg (Reading..., Ann)"));
    }

    void aStaleRowOpensNothing()
    {
        const QString address = addListed({{"name", "VyrQuiet"}, {"userName", "Q"}, {"country", "CZ"}, {"regNumber", 9}});
        const QString loud = addListed({{"name", "VyrLoud"}, {"userName", "L"}, {"country", "CZ"}, {"regNumber", 10}});
        QVERIFY(waitListed(address));
        QVERIFY(waitListed(loud));
        QVERIFY(sim.setAdvertising(address, false));
        // Reports sent before the stop land before the ticks: the loud one's marker comes after them.
        QVERIFY(sim.advertiseRssi(loud, -25));
        QTRY_COMPARE_WITH_TIMEOUT(listedDevice(table(), loud)->rssi(), qint16(-25), timeoutMs);
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(table()->model());
        auto *list = qobject_cast<BluetoothDeviceModel *>(proxy->sourceModel());
        for (int tick = 0; tick < 60; ++tick)
            list->onAgingTimer();
        const int row = rowOf(table(), address);
        QVERIFY(row >= 0);
        QVERIFY(proxy->index(row, 0).data(ScanListModel::StaleRole).toBool());
        doubleClickRow(table(), row);
        QCOMPARE(tabs()->count(), 1);
    }

    void sortedAndFilteredTableOpensTheClickedDevice()
    {
        const QStringList addresses = addAllListed(QStringLiteral("VyrSort"), 3, 100);
        QCOMPARE(addresses.size(), 3);

        auto *proxy = qobject_cast<QSortFilterProxyModel *>(table()->model());
        table()->sortByColumn(18, Qt::DescendingOrder);
        // Hide the middle device, so proxy rows and list rows differ by more than the order.
        proxy->setFilterKeyColumn(18);
        proxy->setFilterRegularExpression(QStringLiteral("^(?!%1$)").arg(QRegularExpression::escape(addresses[1])));
        QCOMPARE(rowOf(table(), addresses[1]), -1);

        for (const QString &address : {addresses[0], addresses[2]}) {
            const int row = rowOf(table(), address);
            QVERIFY(row >= 0);
            doubleClickRow(table(), row);
            QCOMPARE(MainWindow::tabDevice(tabs()->widget(tabs()->currentIndex()))->address(), address);
        }
        QCOMPARE(tabs()->count(), 3);
    }

    void ctrlDoubleClickOpensTheClickedRowNotTheFirstSelected()
    {
        const QString first = addListed({{"name", "VyrFirst"}, {"userName", "F"}, {"country", "CZ"}, {"regNumber", 21}});
        const QString second = addListed({{"name", "VyrSecond"}, {"userName", "S"}, {"country", "CZ"}, {"regNumber", 22}});
        QVERIFY(waitListed(first));
        QVERIFY(waitListed(second));
        table()->sortByColumn(18, Qt::AscendingOrder);
        const int upper = qMin(rowOf(table(), first), rowOf(table(), second));
        const int lower = qMax(rowOf(table(), first), rowOf(table(), second));
        const QString lowerAddress = table()->model()->index(lower, 18).data().toString();
        const QPoint upperAt = table()->visualRect(table()->model()->index(upper, 0)).center();
        const QPoint lowerAt = table()->visualRect(table()->model()->index(lower, 0)).center();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, upperAt);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, lowerAt);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, lowerAt);
        QTest::mouseRelease(table()->viewport(), Qt::LeftButton, Qt::ControlModifier, lowerAt);
        QCoreApplication::processEvents();
        QCOMPARE(table()->selectionModel()->selectedRows().size(), 2);
        QCOMPARE(tabs()->count(), 2);
        QCOMPARE(MainWindow::tabDevice(tabs()->widget(1))->address(), lowerAddress);
    }

    // One tab per device: a second double-click on its row brings its tab to the front and
    // leaves the link alone. Closing the tab disconnects the device; the row keeps it, and
    // opening the row again connects the same object again.
    void secondDoubleClickSelectsTheTabAndReopenConnectsAgain()
    {
        const QString address = addListed({{"name", "VyrTwice"}, {"userName", "U"}, {"country", "CZ"}, {"regNumber", 1}});
        const QString other = addListed({{"name", "VyrOther"}, {"userName", "O"}, {"country", "CZ"}, {"regNumber", 2}});
        QVERIFY(waitListed(address));
        QVERIFY(waitListed(other));
        doubleClickRow(table(), rowOf(table(), address));
        QCOMPARE(tabs()->count(), 2);
        QWidget *page = tabs()->widget(1);
        const LimiterDevicePtr device = MainWindow::tabDevice(page);
        QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
        const QVariantList discovered{QVariant::fromValue(LimiterConnectionStatus::ServicesDiscovered)};
        QTRY_VERIFY_WITH_TIMEOUT(status.contains(discovered), timeoutMs);
        doubleClickRow(table(), rowOf(table(), other));
        QCOMPARE(tabs()->count(), 3);
        QCOMPARE(tabs()->currentIndex(), 2);
        status.clear();
        const int controllers = device->findChildren<QLowEnergyController *>().size();
        tabs()->setCurrentIndex(0);
        doubleClickRow(table(), rowOf(table(), address));
        QCOMPARE(tabs()->count(), 3);
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(tabs()->widget(1), page);
        QTest::qWait(1500); // a new link would report Connected within this time
        QVERIFY(status.isEmpty());
        QCOMPARE(device->findChildren<QLowEnergyController *>().size(), controllers);
        QCOMPARE(device->status(), LimiterConnectionStatus::ServicesDiscovered);

        QPointer<QWidget> closed = page;
        // The tab's own close button.
        QTabBar *bar = tabs()->tabBar();
        QWidget *button = bar->tabButton(1, QTabBar::RightSide) ? bar->tabButton(1, QTabBar::RightSide)
                                                                : bar->tabButton(1, QTabBar::LeftSide);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(tabs()->count(), 2); // gone from the bar at once
        QTRY_VERIFY_WITH_TIMEOUT(device->status() == LimiterConnectionStatus::Disconnected, timeoutMs);
        QVERIFY(status.contains(QVariantList{QVariant::fromValue(LimiterConnectionStatus::Disconnected)}));
        QTRY_VERIFY(closed.isNull());
        QCOMPARE(listedDevice(table(), address), device); // the row keeps its object

        // Open the row again: a new tab with the same object, connecting again.
        doubleClickRow(table(), rowOf(table(), address));
        QCOMPARE(tabs()->count(), 3);
        QCOMPARE(MainWindow::tabDevice(tabs()->widget(tabs()->currentIndex())), device);
        QTRY_VERIFY_WITH_TIMEOUT(isUp(device), timeoutMs);
    }

    // The tab comes forward once the double-click is over: the release must not choose the
    // page under the pointer in the tab's page list. A new tab shows its telemetry page, an
    // existing one the page it was on.
    void doubleClickLeavesTheTabOnItsOwnPage()
    {
        const QStringList addresses = addAllListed(QStringLiteral("VyrPage"), 4, 60);
        QCOMPARE(addresses.size(), 4);
        table()->sortByColumn(18, Qt::AscendingOrder);

        QHash<QString, QWidget *> opened;
        for (const QString &address : addresses) {
            tabs()->setCurrentIndex(0);
            doubleClickRow(table(), rowOf(table(), address));
            QTRY_COMPARE(tabs()->count(), 2 + int(opened.size()));
            QWidget *tab = tabs()->currentWidget();
            QCOMPARE(MainWindow::tabDevice(tab)->address(), address);
            QCOMPARE(child<QStackedWidget>(tab, "swSettingsPage")->currentWidget()->objectName(),
                     QStringLiteral("pageTelemetry"));
            QVERIFY(child<QListWidget>(tab, "lwSettingsCategories")->selectedItems().isEmpty());
            opened.insert(address, tab);
        }
        // Every entry that can be chosen is enabled once the records are in.
        for (QWidget *tab : std::as_const(opened)) {
            const LimiterDevicePtr device = MainWindow::tabDevice(tab);
            QTRY_VERIFY_WITH_TIMEOUT(device->settingsReady(), timeoutMs);
        }
        for (const QString &address : addresses) {
            QWidget *tab = opened.value(address);
            auto *stack = child<QStackedWidget>(tab, "swSettingsPage");
            auto *list = child<QListWidget>(tab, "lwSettingsCategories");
            for (const QString &page : {QStringLiteral("pageTelemetry"), QStringLiteral("pCommonSettings")}) {
                tabs()->setCurrentWidget(tab);
                list->setCurrentRow(stack->indexOf(child<QWidget>(tab, qPrintable(page))));
                tabs()->setCurrentIndex(0);
                doubleClickRow(table(), rowOf(table(), address));
                QTRY_COMPARE(tabs()->currentWidget(), tab);
                QCoreApplication::processEvents();
                QCOMPARE(stack->currentWidget()->objectName(), page);
            }
        }
        QCOMPARE(tabs()->count(), 1 + int(addresses.size()));
    }

    // With a limiter tab and an FSR logger tab open, their records in, the window still fits
    // a 1024x600 screen on every page, with both buttons in sight.
    void deviceTabsFitASmallScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Japanese") << "ja";
    }

    void deviceTabsFitASmallScreen()
    {
        QFETCH(QString, language);
        TranslatorList translators;
        switchLanguage(language, translators);
        const auto back = qScopeGuard([&] { switchLanguage(QStringLiteral("en"), translators); });
        QCOMPARE(window->size(), QSize(1060, 641));

        const QString limiter = addListed({{"name", "VyrFit"}, {"userName", "F"}, {"country", "CZ"}, {"regNumber", 31}});
        QVERIFY(waitListed(limiter));
        doubleClickRow(table(), rowOf(table(), limiter));
        window->setDevicesFamilyMode(2);
        const QString logger =
            addListed({{"name", "VyrFitLog"}, {"userName", "L"}, {"country", "CZ"}, {"regNumber", 32}}, true);
        QVERIFY(waitListed(logger));
        doubleClickRow(table(), rowOf(table(), logger));
        QTRY_COMPARE(tabs()->count(), 3);
        for (int i = 1; i < 3; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(MainWindow::tabDevice(tabs()->widget(i))->settingsReady(), timeoutMs);
        // The window keeps its size when the tabs open.
        QCOMPARE(window->size(), QSize(1060, 641));

        window->resize(1024, 600);
        for (int i = 1; i < 3; ++i) {
            QWidget *tab = tabs()->widget(i);
            tabs()->setCurrentIndex(i);
            auto *list = child<QListWidget>(tab, "lwSettingsCategories");
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->isHidden() || !(list->item(row)->flags() & Qt::ItemIsEnabled))
                    continue;
                list->setCurrentRow(row);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents();
                const QString where = tabs()->tabText(i) + QLatin1String(": ") + list->item(row)->text();
                QVERIFY2(window->minimumSizeHint().height() <= 600,
                         qPrintable(where + QStringLiteral(" needs %1 px").arg(window->minimumSizeHint().height())));
                QCOMPARE(window->size(), QSize(1024, 600));
                for (const char *name : {"pbSaveSettings", "pbLoadDefaults"}) {
                    auto *button = child<QPushButton>(tab, name);
                    const QRect rect(button->mapTo(window.get(), QPoint(0, 0)), button->size());
                    QVERIFY2(button->isVisible() && window->rect().contains(rect),
                             qPrintable(where + QLatin1Char(' ') + QLatin1String(name)));
                }
            }
        }
    }

    // Closed right after a save that writes two records (the password, then the common
    // settings): the link stays until both writes are answered.
    void closingTheTabLetsTheSaveFinish_data()
    {
        QTest::addColumn<bool>("rowGone");
        QTest::newRow("row listed") << false;
        // Not heard for minutes while its tab was open (a linked device does not advertise),
        // the row goes while the save is under way.
        QTest::newRow("row gone meanwhile") << true;
    }

    void closingTheTabLetsTheSaveFinish()
    {
        QFETCH(bool, rowGone);
        const QString address = addListed({{"name", "VyrSave"}, {"userName", "S"}, {"country", "CZ"}, {"regNumber", 41}});
        QWidget *tab = openForTwoRecordSave(address, QStringLiteral("Saved on close"));
        QVERIFY(tab);
        // Not held here: only the window and the list keep the device.
        const std::weak_ptr<LimiterDevice> device = MainWindow::tabDevice(tab);
        QVERIFY(sim.clearGattLog(address));

        QTest::mouseClick(child<QPushButton>(tab, "pbSaveSettings"), Qt::LeftButton);
        window->disconnectFromLimiter(1);
        QCOMPARE(tabs()->count(), 1);
        if (rowGone) {
            auto *proxy = qobject_cast<QSortFilterProxyModel *>(table()->model());
            auto *list = qobject_cast<BluetoothDeviceModel *>(proxy->sourceModel());
            for (int tick = 0; tick < ScanListModel::resetTicks; ++tick)
                list->onAgingTimer();
            QCOMPARE(rowOf(table(), address), -1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(device.expired() || device.lock()->status() == LimiterConnectionStatus::Disconnected,
                                 timeoutMs);
        const QStringList written = sim.gattUuids(address, "write");
        const auto uuid = [](uint16_t alias) { return SimControl::uuidText(VendorUuid::settingsCharacteristic(alias)); };
        QCOMPARE(written, QStringList({uuid(VendorUuid::BLE_UUID_PASSWORD_SET_UUID),
                                       uuid(VendorUuid::BLE_UUID_COMMUSERSETT_UUID)}));
        QCOMPARE(QByteArray(sim.record(address, uuid(VendorUuid::BLE_UUID_COMMUSERSETT_UUID)).constData()),
                 QByteArray("Saved on close"));
        QCOMPARE(sim.values(address).value(QStringLiteral("password")).toString(), QStringLiteral("new-key"));
    }

    // The same save to a device that has stopped answering: the closed tab does not keep the
    // link (or the window) for longer than the grace, the window goes on working meanwhile, and
    // a tab opened again shows what the device holds.
    void closingTheTabDuringAnUnansweredSave()
    {
        const QString address = addListed({{"name", "VyrMute"}, {"userName", "M"}, {"country", "CZ"}, {"regNumber", 42}});
        const auto uuid = [](uint16_t alias) { return SimControl::uuidText(VendorUuid::settingsCharacteristic(alias)); };
        const QString commonUuid = uuid(VendorUuid::BLE_UUID_COMMUSERSETT_UUID);
        const QByteArray onDevice = sim.record(address, commonUuid);
        QWidget *tab = openForTwoRecordSave(address, QStringLiteral("Never answered"));
        QVERIFY(tab);
        const LimiterDevicePtr device = MainWindow::tabDevice(tab);
        // Longer than the grace: only the dropped link ends the held write.
        QVERIFY(sim.setHeldWrites(address, {QStringLiteral("*")}, 4 * LimiterDevice::closeGraceMs));
        QVERIFY(sim.clearGattLog(address));

        QTest::mouseClick(child<QPushButton>(tab, "pbSaveSettings"), Qt::LeftButton);
        QVERIFY(sim.waitForGattEvents(address, "write", 1, timeoutMs));
        // The event loop runs all along: a tick of this timer is never held up for long, and no
        // message box comes up.
        QElapsedTimer since;
        qint64 lastTick = 0;
        qint64 longestGap = 0;
        QStringList boxes;
        QTimer ticks;
        connect(&ticks, &QTimer::timeout, this, [&] {
            longestGap = std::max(longestGap, since.elapsed() - lastTick);
            lastTick = since.elapsed();
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                    boxes << static_cast<QMessageBox *>(w)->text();
            }
        });
        since.start();
        ticks.start(20);
        window->disconnectFromLimiter(1);
        QCOMPARE(tabs()->count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!sim.values(address).value(QStringLiteral("connected")).toBool(),
                                 LimiterDevice::closeGraceMs + 5000);
        const qint64 elapsed = since.elapsed();
        ticks.stop();
        // The write had its grace (a coarse timer may fire up to 5 % early), and no more.
        QVERIFY2(elapsed >= LimiterDevice::closeGraceMs * 95 / 100 && elapsed < LimiterDevice::closeGraceMs + 2000,
                 qPrintable(QString::number(elapsed)));
        QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
        QTRY_COMPARE_WITH_TIMEOUT(device->status(), LimiterConnectionStatus::Disconnected, timeoutMs);
        const QList<SimControl::HeldWrite> held = sim.heldWrites(address);
        QCOMPARE(held.size(), 1);
        QCOMPARE(held.first().uuid, uuid(VendorUuid::BLE_UUID_PASSWORD_SET_UUID));
        QCOMPARE(held.first().outcome, QStringLiteral("link lost"));
        // The common settings stayed queued behind the password and went nowhere.
        QCOMPARE(sim.gattUuids(address, "write"), QStringList{uuid(VendorUuid::BLE_UUID_PASSWORD_SET_UUID)});
        QCOMPARE(sim.values(address).value(QStringLiteral("password")).toString(), QString());
        QCOMPARE(sim.record(address, commonUuid), onDevice);
        QTest::qWait(200); // a late failure report would come up now
        QVERIFY2(boxes.isEmpty() && !QApplication::activeModalWidget(), qPrintable(boxes.join(QLatin1Char('\n'))));

        // Opened again: the page shows the device's own record, and nothing is written.
        QVERIFY(sim.setHeldWrites(address, {}, 0));
        QVERIFY(sim.clearGattLog(address));
        doubleClickRow(table(), rowOf(table(), address));
        QTRY_COMPARE(tabs()->count(), 2);
        tab = tabs()->widget(1);
        QCOMPARE(MainWindow::tabDevice(tab), device);
        QTRY_VERIFY_WITH_TIMEOUT(device->settingsReady(), timeoutMs);
        QTRY_COMPARE(child<QLineEdit>(tab, "leUserName")->text(), QString::fromLatin1(onDevice.left(32).constData()));
        const QStringList written = sim.gattUuids(address, "write");
        QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
    }

    // The tabs point to the shared catalogue: they are deleted before it.
    void tabsAreDeletedBeforeTheSharedCatalogue()
    {
        const QString address = addListed({{"name", "VyrOrder"}, {"userName", "O"}, {"country", "CZ"}, {"regNumber", 3}});
        QVERIFY(waitListed(address));
        doubleClickRow(table(), rowOf(table(), address));
        QCOMPARE(tabs()->count(), 2);
        QStringList order;
        connect(tabs()->widget(1), &QObject::destroyed, this, [&] { order << QStringLiteral("tab"); });
        connect(window->firmwareCatalogue(), &QObject::destroyed, this, [&] { order << QStringLiteral("catalogue"); });
        window.reset();
        QCOMPARE(order, QStringList({QStringLiteral("tab"), QStringLiteral("catalogue")}));
    }

    void closingTheWindowDisconnectsEveryTab()
    {
        const QString first = addListed({{"name", "VyrA"}, {"userName", "A"}, {"country", "CZ"}, {"regNumber", 11}});
        const QString second = addListed({{"name", "VyrB"}, {"userName", "B"}, {"country", "CZ"}, {"regNumber", 12}});
        QVERIFY(waitListed(first));
        QVERIFY(waitListed(second));
        doubleClickRow(table(), rowOf(table(), first));
        doubleClickRow(table(), rowOf(table(), second));
        const LimiterDevicePtr a = MainWindow::tabDevice(tabs()->widget(1));
        const LimiterDevicePtr b = MainWindow::tabDevice(tabs()->widget(2));
        QVERIFY(a && b && a != b);
        QTRY_VERIFY_WITH_TIMEOUT(isUp(a) && isUp(b), timeoutMs);

        QVERIFY(window->close()); // never refused
        QCOMPARE(tabs()->count(), 3); // the tabs stay until the window goes
        QTRY_VERIFY_WITH_TIMEOUT(a->status() == LimiterConnectionStatus::Disconnected
                                     && b->status() == LimiterConnectionStatus::Disconnected,
                                 timeoutMs);
    }

    // A tab whose device was sent into its bootloader for an update: closing the tab or the
    // window asks first, and going on says how to bring the device back.
    void closingDuringAFirmwareTransferAsks()
    {
        const QString address = addListed({{"name", "VyrFw"}, {"userName", "F"}, {"country", "CZ"}, {"regNumber", 21}});
        QVERIFY(waitListed(address));
        doubleClickRow(table(), rowOf(table(), address));
        QCOMPARE(tabs()->count(), 2);
        QPointer<QWidget> tab = tabs()->widget(1);
        auto *firmware = tab->findChild<FirmwareUpdateWidget *>();
        QVERIFY(firmware);
        QTRY_VERIFY_WITH_TIMEOUT(isUp(MainWindow::tabDevice(tab)), timeoutMs);
        QTemporaryDir dir;
        const QString package = writeAppPackage(dir, 400000); // still sending while the test closes
        QVERIFY(firmware->installPackageFile(package));
        QVERIFY(firmware->holdsDeviceInBootloader());

        BoxAnswerer boxes;

        emit tabs()->tabCloseRequested(1);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains("left in its bootloader"));
        QCOMPARE(tabs()->count(), 2); // kept
        QVERIFY(!window->close());
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY(window->isVisible());

        boxes.role = QMessageBox::AcceptRole;
        emit tabs()->tabCloseRequested(1);
        QCOMPARE(boxes.texts.size(), 4);
        QVERIFY2(boxes.texts.last().contains("Tools > Recover device"), qPrintable(boxes.texts.last()));
        QCOMPARE(tabs()->count(), 1);
        QTRY_VERIFY(tab.isNull());
    }

    // A transfer that failed leaves the device in its bootloader: closing its tab or the window
    // asks all the same, and going on points to Tools > Recover device.
    void closingAfterAFailedTransferAsks()
    {
        QVERIFY(sim.setDfuDefaults({{"failOpcode", 4u}, {"failResult", 0x0Au}})); // the init packet's Execute fails
        const auto restore = qScopeGuard([this] { sim.setDfuDefaults({}); });
        const QString address = addListed({{"name", "VyrFail"}, {"userName", "F"}, {"country", "CZ"}, {"regNumber", 22}});
        QVERIFY(waitListed(address));
        doubleClickRow(table(), rowOf(table(), address));
        QCOMPARE(tabs()->count(), 2);
        QPointer<QWidget> tab = tabs()->widget(1);
        auto *firmware = tab->findChild<FirmwareUpdateWidget *>();
        // The buttonless entry's indications are on once the set-up is through.
        QVERIFY(sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, timeoutMs));
        QTemporaryDir dir;
        const QString package = writeAppPackage(dir, 5000);

        BoxAnswerer boxes;
        QVERIFY(firmware->installPackageFile(package));
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty() && !firmware->isBusy(), 60000); // the bootloader's refusal
        QVERIFY2(boxes.texts.size() == 1, qPrintable(boxes.texts.join('\n')));
        QVERIFY2(firmware->holdsDeviceInBootloader(), qPrintable(boxes.texts.join('\n')));

        const QString asked = QStringLiteral("The firmware update did not finish. The device is in its bootloader and "
                                             "does not work until its firmware is installed again.");
        emit tabs()->tabCloseRequested(1);
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.last(), asked);
        QCOMPARE(tabs()->count(), 2); // kept
        QVERIFY(!window->close());
        QCOMPARE(boxes.texts.size(), 3);
        QCOMPARE(boxes.texts.last(), asked);

        boxes.role = QMessageBox::AcceptRole;
        emit tabs()->tabCloseRequested(1);
        QCOMPARE(boxes.texts.size(), 5);
        QVERIFY2(boxes.texts.last().contains("Tools > Recover device"), qPrintable(boxes.texts.last()));
        QCOMPARE(tabs()->count(), 1);
        QTRY_VERIFY(tab.isNull());
    }

    // The DFU client reaches a device that is no bootloader: another limiter's application at the
    // address the restarted device's bootloader should have. The page says so; closing that box
    // returns into Qt's handler of the reply that found it out, which must still have its link:
    // the window goes on and closes as usual. Nothing was written to the other limiter.
    void installReachingAnotherLimitersApplication()
    {
        const QString address = addListed({{"name", "VyrNext"}, {"userName", "N"}, {"country", "CZ"}, {"regNumber", 31}});
        const QString neighbour = DFUUpdater::bootloaderAddress(address);
        QVERIFY2(!sim.addLimiter(neighbour, {{"autoChange", false}}).isEmpty(), qPrintable(sim.lastError()));
        QVERIFY(waitListed(address));
        doubleClickRow(table(), rowOf(table(), address));
        QCOMPARE(tabs()->count(), 2);
        QWidget *tab = tabs()->widget(1);
        auto *page = child<FirmwareUpdateWidget>(tab, "pFirmwareUpdate");
        QVERIFY(sim.waitForSubscriptions(address, SimControl::LimiterSubscriptions, timeoutMs));
        QTemporaryDir dir;
        const QString package = writeAppPackage(dir, 5000);

        BoxAnswerer boxes;
        boxes.role = QMessageBox::AcceptRole;
        QCOMPARE(WidgetTest::chooseFile(child<QPushButton>(page, "pbOpenFirmware"), package),
                 QStringLiteral("Please select firmware update file"));
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty() && !page->isBusy(), 60000);
        QCOMPARE(boxes.texts, QStringList{"The bootloader has no DFU control point."});
        // The updater's link to the other limiter goes; the window keeps running meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!sim.values(neighbour).value("connected").toBool(), timeoutMs);
        const QStringList written = sim.gattUuids(neighbour, "write") + sim.gattUuids(neighbour, "descwrite");
        QVERIFY2(written.isEmpty(), qPrintable(written.join(' ')));
        QVERIFY(page->findChild<QPushButton *>("pbOpenFirmware")->isEnabled());

        // The device is in its bootloader: closing asks, and goes on when told to.
        QVERIFY(window->close());
        QCOMPARE(boxes.texts.size(), 3);
        QVERIFY2(boxes.texts.last().contains("Tools > Recover device"), qPrintable(boxes.texts.last()));
    }

    // Closing the recovery window (its close button or Escape), or the main window, while the
    // recovery sends its package asks first; "Cancel" leaves the transfer going to its end,
    // "Close anyway" ends it.
    void closingDuringARecoveryAsks_data()
    {
        QTest::addColumn<QString>("closing"); // "recovery window", "Escape" or "main window"
        QTest::addColumn<bool>("goOn");
        for (const char *closing : {"recovery window", "Escape", "main window"}) {
            QTest::addRow("%s, cancel", closing) << closing << false;
            QTest::addRow("%s, close anyway", closing) << closing << true;
        }
    }

    void closingDuringARecoveryAsks()
    {
        QFETCH(QString, closing);
        QFETCH(bool, goOn);
        const bool closeMainWindow = closing == QLatin1String("main window");
        const QString boot = SimControl::uniqueAddress();
        QVERIFY(bootloaderCall(QStringLiteral("AddDfuBootloader"), {boot, QVariantMap()}));
        QTemporaryDir dir;
        const QString package = dir.filePath(QStringLiteral("app.zip"));
        const QByteArray image = TestPackages::noise(256 * 1024, 5);
        TestPackages::write(package, {{"app.bin", image},
                                      {"app.dat", TestPackages::initPacket(0, quint32(image.size()), 6)},
                                      {"manifest.json", TestPackages::manifest("application")}});

        child<QAction>(window.get(), "actionRecover_device")->trigger();
        QPointer<FirmwareRecoveryDialog> dialog = window->findChild<FirmwareRecoveryDialog *>();
        QVERIFY(dialog);
        const auto rowOfBoot = [&] {
            const QList<QBluetoothDeviceInfo> devices = dialog->devices();
            for (int i = 0; i < devices.size(); ++i) {
                if (devices.at(i).address().toString() == boot)
                    return i;
            }
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowOfBoot() >= 0, timeoutMs);
        QVERIFY(dialog->loadFirmware(package));
        child<QTableWidget>(dialog, "lwDevices")->setCurrentCell(rowOfBoot(), 0);
        child<QPushButton>(dialog, "pbRecover")->click();
        QTRY_VERIFY_WITH_TIMEOUT(sim.dfuState(boot).value("packets").toInt() > 10, timeoutMs);

        // The question is answered once the transfer has gone on while it was open.
        QStringList asked;
        QStringList told;
        int packetsAsked = -1;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (box->buttons().size() == 1) { // what the recovery says at its end
                told << box->text();
                box->buttons().first()->click();
                return;
            }
            const int packets = sim.dfuState(boot).value("packets").toInt();
            if (packetsAsked < 0) {
                asked << box->text();
                packetsAsked = packets;
            }
            if (packets < packetsAsked + 20)
                return;
            for (QAbstractButton *b : box->buttons()) {
                if (box->buttonRole(b) == (goOn ? QMessageBox::AcceptRole : QMessageBox::RejectRole)) {
                    packetsAsked = -1;
                    b->click();
                    return;
                }
            }
        });
        answer.start(20);
        bool closed = false;
        if (closing == QLatin1String("Escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            closed = !dialog || !dialog->isVisible();
        } else {
            closed = closeMainWindow ? window->close() : dialog->close();
        }
        QCOMPARE(closed, goOn);
        QCOMPARE(asked, QStringList{"A device is being recovered. If you close now, it stays in its bootloader and "
                                    "does not work until its firmware is installed again."});
        QCOMPARE(window->isVisible(), !(closeMainWindow && goOn));
        if (!goOn) {
            QVERIFY(dialog && dialog->isVisible() && dialog->isRecovering());
            // The transfer goes on to its end: the device holds the whole package.
            const QStringList recovered{"Device was recovered successully. You can close this window now."};
            QTRY_COMPARE_WITH_TIMEOUT(told, recovered, 120000);
            const QVariantMap st = sim.dfuState(boot);
            QVERIFY(st.value("complete").toBool());
            QCOMPARE(st.value("image").toByteArray(), image);
            QVERIFY(dialog->close()); // nothing to ask once it is done
            QTRY_VERIFY(dialog.isNull());
            return;
        }
        // The recovery ends with its window: the bootloader's link goes and nothing more is sent.
        QTRY_VERIFY(dialog.isNull());
        const QString ended = sim.dfuTransferEnded(boot, timeoutMs);
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
        QVERIFY(told.isEmpty());
    }

    void exitLeavesTheLinksToTheWindowsEnd()
    {
        const QString address = addListed({{"name", "VyrExit"}, {"userName", "E"}, {"country", "CZ"}, {"regNumber", 5}});
        QVERIFY(waitListed(address));
        doubleClickRow(table(), rowOf(table(), address));
        const LimiterDevicePtr device = MainWindow::tabDevice(tabs()->widget(1));
        QTRY_VERIFY_WITH_TIMEOUT(device->status() == LimiterConnectionStatus::ServicesDiscovered, timeoutMs);

        QSignalSpy status(device.get(), &LimiterDevice::statusChanged);
        QTimer::singleShot(0, window.get(), [this] { child<QAction>(window.get(), "actionE_xit")->trigger(); });
        QTimer::singleShot(timeoutMs, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
        QTest::qWait(500); // a late close or disconnect would show now
        QVERIFY(window->isVisible());
        QCOMPARE(device->status(), LimiterConnectionStatus::ServicesDiscovered);
        QVERIFY(!status.contains(QVariantList{QVariant::fromValue(LimiterConnectionStatus::Disconnected)}));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VyrTune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("26.2"));
    QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
    TstMainWindowTabs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowtabs.moc"
