// Device tabs of the VyrTune main window against simulated devices: opening a tab from
// the scanner table, closing tabs, closing the window and E&xit.
#include "bluetoothdevicemodel.h"
#include "bluetoothfsrloggermodel.h"
#include "firmwarerecoverydialog.h"
#include "firmwareupdatewidget.h"
#include "fsrloggersettingswidget.h"
#include "limiterdevice.h"
#include "limitersettingswidget.h"
#include "mainwindow.h"
#include "simcontrol.h"
#include "zippy.h"

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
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

#include <memory>

namespace {

constexpr int timeoutMs = 20000;

template<typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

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

// A real double-click on column 0 of the row, as a user makes it.
void doubleClickRow(QTableView *table, int row)
{
    const QModelIndex index = table->model()->index(row, 0);
    table->scrollTo(index);
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

bool isUp(const LimiterDevicePtr &device)
{
    return device->status() == LimiterConnectionStatus::Connected
           || device->status() == LimiterConnectionStatus::ServicesDiscovered;
}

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

    bool waitListed(const QString &address)
    {
        QTest::qWaitFor([&] {
            const LimiterDevicePtr device = rowOf(table(), address) >= 0 ? listedDevice(table(), address) : nullptr;
            return device && device->regNumText() != QLatin1String("Reading...") && !device->userName().isEmpty();
        }, timeoutMs);
        return rowOf(table(), address) >= 0;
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
        QVERIFY(waitListed(address));
        QVERIFY(sim.setAdvertising(address, false));
        QTest::qWait(300); // reports already on their way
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
        QStringList addresses;
        for (int i = 0; i < 3; ++i) {
            addresses << addListed({{"name", QStringLiteral("VyrSort%1").arg(i)}, {"userName", "U"},
                                    {"country", "CZ"}, {"regNumber", 100 + i}});
        }
        for (const QString &address : addresses)
            QVERIFY(waitListed(address));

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
        const QString package = dir.filePath(QStringLiteral("app.zip"));
        Zippy::ZipArchive zip;
        zip.Create(package);
        zip.AddEntry(QStringLiteral("app.bin"), QByteArray(400000, 'b')); // still sending while the test closes
        zip.AddEntry(QStringLiteral("app.dat"), QByteArray(140, 'd'));
        zip.AddEntry(QStringLiteral("manifest.json"),
                     R"({"manifest":{"application":{"bin_file":"app.bin","dat_file":"app.dat"}}})");
        zip.Save();
        QVERIFY(firmware->installPackageFile(package));
        QVERIFY(firmware->holdsDeviceInBootloader());

        // Answers each box with the button of the role asked for, keeping its text.
        QStringList texts;
        QMessageBox::ButtonRole answerRole = QMessageBox::RejectRole;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            const auto buttons = box->buttons();
            for (QAbstractButton *b : buttons) {
                if (box->buttonRole(b) == answerRole || buttons.size() == 1) {
                    b->click();
                    return;
                }
            }
        });
        answer.start(20);

        emit tabs()->tabCloseRequested(1);
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first().contains("left in its bootloader"));
        QCOMPARE(tabs()->count(), 2); // kept
        QVERIFY(!window->close());
        QCOMPARE(texts.size(), 2);
        QVERIFY(window->isVisible());

        answerRole = QMessageBox::AcceptRole;
        emit tabs()->tabCloseRequested(1);
        QCOMPARE(texts.size(), 4);
        QVERIFY2(texts.last().contains("Tools > Recover device"), qPrintable(texts.last()));
        QCOMPARE(tabs()->count(), 1);
        QTRY_VERIFY(tab.isNull());
        answer.stop();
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
        QTest::qWait(500);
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
