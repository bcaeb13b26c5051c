// The VyrTune main window: device-family mode, menus, language switch, exit, log dock.
#include "common/translations.h"
#include "configurator/applog.h"
#include "configurator/mainwindow.h"
#include "configurator/scannercolumns.h"
#include "device/bluetoothdevicemodel.h"
#include "device/bluetoothfsrloggermodel.h"
#include "device/progressbardelegate.h"
#include "tests/support/widgets/childwidget.h"
#include "tests/update/updatefixture.h"
#include "update/updatecontroller.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QAbstractButton>
#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QHeaderView>
#include <QPaintEvent>
#include <QTimer>

#include <memory>

using VyrTune::MainWindow;

namespace {

using WidgetTest::child;

// Looks the menu up among the window's children by its object name and returns its title, so the
// language checks can read retranslated menus without reaching into the window's form.
QString menuTitle(QMainWindow *w, const char *name)
{
    return child<QMenu>(w, name)->title();
}

// Delivers what is already posted first, such as the language-change events that installing a
// translator posts, then lets processEvents handle whatever those deliveries post in turn. Checks
// made right after a language or family switch read stale texts without this.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// Each slot builds its own window, and init clears the settings first, so no test sees the family
// mode, language, geometry or dock state another test stored.
class TstMainWindow : public QObject
{
    Q_OBJECT
    QtMessageHandler testLogHandler = nullptr;
    // Translators installed by the stored-language test. They live on in QCoreApplication after
    // its window is gone, so cleanup removes them; otherwise later tests would start in Japanese.
    TranslatorList startupTranslators;

private slots:
    void init()
    {
        // The application's handler is installed before any window exists, so qDebug output
        // reaches the log dock in the dock test just as it would in the running program.
        testLogHandler = qInstallMessageHandler(appMessageHandler);
        // Cleared before the window is built, because the constructor reads the family mode,
        // language, geometry and state from these settings.
        QSettings().clear();
    }
    void cleanup()
    {
        qInstallMessageHandler(testLogHandler);
        for (const auto &t : startupTranslators)
            QCoreApplication::removeTranslator(t.get());
        startupTranslators.clear();
    }

    // Only the integer 2 selects the FSR logger list; a missing key, 0, 1, 3, -1 and a text value
    // all leave the limiter list in place.
    void devicesFamilyModeFromSettings_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("fsr");
        QTest::newRow("missing") << QVariant() << false;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("1") << QVariant(1) << false;
        QTest::newRow("2") << QVariant(2) << true;
        QTest::newRow("3") << QVariant(3) << false;
        QTest::newRow("-1") << QVariant(-1) << false;
        QTest::newRow("text") << QVariant("fsr") << false;
    }

    void devicesFamilyModeFromSettings()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, fsr);
        // Only a valid value is written, so the "missing" row really has no key; the final
        // comparison against an invalid QVariant then shows the window wrote no default of its
        // own.
        if (stored.isValid())
            QSettings().setValue(QStringLiteral("devicesFamilyMode"), stored);

        MainWindow w({});
        auto *table = child<QTableView>(&w, "tableView");
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(table->model());
        QVERIFY(qobject_cast<ScanListSortProxy *>(proxy));
        QVERIFY(table->isSortingEnabled());
        // -1 means no column is sorted, so rows keep their discovery order until the user clicks a
        // header, although sorting is enabled.
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), -1); // nothing sorted yet
        // The two families differ in source model, column count and the delegate of column 4: the
        // FSR list uses the table's plain delegate there, the limiter list a ProgressBarDelegate.
        if (fsr) {
            QVERIFY(qobject_cast<BluetoothFsrLoggerModel *>(proxy->sourceModel()));
            QCOMPARE(proxy->columnCount(), 14);
            QCOMPARE(table->itemDelegateForColumn(4), table->itemDelegate());
        } else {
            QVERIFY(qobject_cast<BluetoothDeviceModel *>(proxy->sourceModel()));
            QCOMPARE(proxy->columnCount(), 19);
            QVERIFY(qobject_cast<ProgressBarDelegate *>(table->itemDelegateForColumn(4)));
        }
        QCOMPARE(child<QAction>(&w, "actionLimiter")->isChecked(), !fsr);
        QCOMPARE(child<QAction>(&w, "actionFsr_Logger")->isChecked(), fsr);
        // Reading the mode never stores it.
        QCOMPARE(QSettings().value(QStringLiteral("devicesFamilyMode")), stored);
    }

    // The proxy stays the same object while its source model is swapped. The FSR action stores 2
    // and the limiter action stores 1, and each trigger unchecks the other action.
    void pickingAFamilyStoresIt()
    {
        MainWindow w({});
        auto *table = child<QTableView>(&w, "tableView");
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(table->model());
        child<QAction>(&w, "actionFsr_Logger")->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("devicesFamilyMode")).toInt(), 2);
        QVERIFY(qobject_cast<BluetoothFsrLoggerModel *>(proxy->sourceModel()));
        QVERIFY(!child<QAction>(&w, "actionLimiter")->isChecked());
        child<QAction>(&w, "actionLimiter")->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("devicesFamilyMode")).toInt(), 1);
        QVERIFY(qobject_cast<BluetoothDeviceModel *>(proxy->sourceModel()));
        QVERIFY(child<QAction>(&w, "actionLimiter")->isChecked());
        QVERIFY(!child<QAction>(&w, "actionFsr_Logger")->isChecked());
    }

    // A fresh window has its default size and exactly three top-level menus in this order; the
    // Tools menu holds exactly these three actions, in this order.
    void formAndMenus()
    {
        MainWindow w({});
        QCOMPARE(w.size(), QSize(1060, 641));
        const QList<QAction *> top = child<QMenuBar>(&w, "menubar")->actions();
        QCOMPARE(top.size(), 3);
        QCOMPARE(top[0]->menu()->objectName(), QStringLiteral("menuFile"));
        QCOMPARE(top[1]->menu()->objectName(), QStringLiteral("menuTools"));
        QCOMPARE(top[2]->menu()->objectName(), QStringLiteral("menuLimiter_or_Fsr_Logger"));
        QCOMPARE(top[2]->menu()->title(), QStringLiteral("Devices family"));
        QStringList tools;
        for (QAction *a : child<QMenu>(&w, "menuTools")->actions())
            tools << a->objectName();
        QCOMPARE(tools, QStringList({"actionRecover_device", "actionToggleApplicationLog", "actionApplicationUpdates"}));
        QCOMPARE(child<QTabWidget>(&w, "tabWidget")->tabText(0), QStringLiteral("Scanner"));

        // The scanner tab cannot be closed although device tabs can.
        QTabBar *bar = child<QTabWidget>(&w, "tabWidget")->tabBar();
        // Closable tabs are set for the whole bar, so the scanner tab gets a close button too; it
        // is shrunk to 0x0 instead of removed. Both sides are checked because the style decides
        // which side carries the button, and counting them keeps the size check from passing with
        // no button at all.
        QVERIFY(bar->tabsClosable());
        int buttons = 0;
        for (const auto side : {QTabBar::LeftSide, QTabBar::RightSide}) {
            if (QWidget *b = bar->tabButton(0, side)) {
                QCOMPARE(b->size(), QSize(0, 0));
                ++buttons;
            }
        }
        QVERIFY(buttons > 0);
    }

    void windowTitle()
    {
        MainWindow w({});
        const QString title = w.windowTitle();
        // Name, two spaces, "v" and the version set in main, then a month abbreviation, a day
        // whose first character is a space or 1 to 3, and a four-digit year in parentheses, then
        // the organisation in brackets.
        static const QRegularExpression pattern(QStringLiteral(
            R"(^VyrTune  v 26\.2 \((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123]\d \d{4}\)  \[VyrWorks\]$)"));
        QVERIFY2(pattern.match(title).hasMatch(), qPrintable(title));
    }

    // The language selector is the combo box in the menu bar's top-right corner; changing its text
    // switches the language and stores its code.
    void languageSwitchRetranslatesMenusAndKeepsTheTitle()
    {
        MainWindow w({});
        const QString title = w.windowTitle();
        auto *selector = qobject_cast<QComboBox *>(child<QMenuBar>(&w, "menubar")->cornerWidget(Qt::TopRightCorner));
        QVERIFY(selector);
        QCOMPARE(selector->currentText(), QStringLiteral("English"));

        selector->setCurrentText(QStringLiteral("Deutsch"));
        // The comparisons below run only after settle, once the language-change events have
        // reached the menus, the tab widget and the table header.
        settle();
        QCOMPARE(menuTitle(&w, "menuFile"), QStringLiteral("&Datei"));
        QCOMPARE(menuTitle(&w, "menuLimiter_or_Fsr_Logger"), QStringLiteral("Gerätefamilie"));
        QCOMPARE(child<QAction>(&w, "actionE_xit")->text(), QStringLiteral("&Beenden"));
        // "Scanner" is the same word in German, and the title is not retranslated at all, so both
        // stay as they were.
        QCOMPARE(child<QTabWidget>(&w, "tabWidget")->tabText(0), QStringLiteral("Scanner"));
        QCOMPARE(child<QTableView>(&w, "tableView")->model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Akkustand %"));
        // The window's own texts share its form's context.
        QCOMPARE(MainWindow::tr("Log not saved"), QStringLiteral("Protokoll nicht gespeichert"));
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));

        selector->setCurrentText(QStringLiteral("English"));
        settle();
        QCOMPARE(menuTitle(&w, "menuFile"), QStringLiteral("&File"));
        QCOMPARE(w.windowTitle(), title);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    }

    void storedLanguageSwitchesDuringConstruction()
    {
        // The stored language is written before installTranslations runs and before the window
        // exists, so the window starts in Japanese without the selector ever being touched.
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("ja"));
        startupTranslators = installTranslations();
        MainWindow w(startupTranslators);
        settle();
        auto *selector = qobject_cast<QComboBox *>(child<QMenuBar>(&w, "menubar")->cornerWidget(Qt::TopRightCorner));
        QCOMPARE(selector->currentText(), QStringLiteral("日本語"));
        QCOMPARE(menuTitle(&w, "menuFile"), QStringLiteral("ファイル(&F)"));
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("VyrTune  v 26.2 (")));
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("ja"));
    }

    // The exit action ends the event loop with code 0 but leaves the window open and visible, and
    // by the time the window is destroyed its geometry and state are in the settings.
    void exitEndsTheLoopWithCodeZeroWithoutClosing()
    {
        auto w = std::make_unique<MainWindow>(TranslatorList{});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Triggered from a zero timer so it runs inside exec; QCoreApplication::exit does nothing
        // while no event loop is running, so a trigger before exec would be lost.
        QTimer::singleShot(0, w.get(), [&] { child<QAction>(w.get(), "actionE_xit")->trigger(); });
        // Ends the loop with another code if the action does not; gone with the test.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        // After 10 s the watchdog ends the loop with 99, so a broken exit action fails the
        // comparison instead of hanging the run.
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(w->isVisible()); // no close handling ran
        w.reset();
        QVERIFY(QSettings().contains(QStringLiteral("geometry")));
        QVERIFY(QSettings().contains(QStringLiteral("state")));
    }

    // The first window lives only inside the braces, so its destruction writes the 900x500 size
    // and the hidden dock that the second window then restores.
    void geometryAndStateAreRestored()
    {
        {
            MainWindow w({});
            w.resize(900, 500);
            child<QDockWidget>(&w, "dockLog")->hide();
        }
        MainWindow w({});
        QCOMPARE(w.size(), QSize(900, 500));
        QVERIFY(child<QDockWidget>(&w, "dockLog")->isHidden());
        // The toggle's checked state is compared only after settle, since it follows the dock's
        // visibility rather than being set directly by the restore.
        settle();
        QVERIFY(!child<QAction>(&w, "actionToggleApplicationLog")->isChecked());
        child<QAction>(&w, "actionToggleApplicationLog")->setChecked(true);
        QVERIFY(!child<QDockWidget>(&w, "dockLog")->isHidden());
    }

    void mayInstallNow_data()
    {
        QTest::addColumn<bool>("extraTab");
        // With code 3 the modal dialog is shown and hidden again, which has to count as no dialog.
        QTest::addColumn<int>("dialog"); // 0 none, 1 modeless, 2 modal, 3 modal hidden again
        QTest::addColumn<bool>("expected");
        // Installing is allowed only while the scanner is the sole tab and no modal dialog is
        // visible; a modeless window does not block it.
        QTest::newRow("scanner only") << false << 0 << true;
        QTest::newRow("modeless window open") << false << 1 << true;
        QTest::newRow("modal dialog") << false << 2 << false;
        QTest::newRow("modal dialog closed") << false << 3 << true;
        QTest::newRow("second tab") << true << 0 << false;
        QTest::newRow("second tab and modal dialog") << true << 2 << false;
    }

    void mayInstallNow()
    {
        QFETCH(bool, extraTab);
        QFETCH(int, dialog);
        QFETCH(bool, expected);
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.mayInstallNow());
        if (extraTab)
            child<QTabWidget>(&w, "tabWidget")->addTab(new QWidget, QStringLiteral("device"));
        // A dialog of the application but not of the window: the check is application-wide.
        QDialog box;
        if (dialog) {
            box.setModal(dialog >= 2);
            box.show();
            if (dialog == 3)
                box.hide();
        }
        QCOMPARE(w.mayInstallNow(), expected);
    }

    void applicationUpdatesOpensTheUpdateControllersDialog()
    {
        // A writable AppImage and a mirror with a newer build, so the install button can be tried.
        UpdateFixture f;
        f.setUp();
        // The destructor runs however the test leaves the scope, including an early return from a
        // failed QVERIFY, so the fixture is torn down and APPIMAGE unset every time.
        const struct Restore {
            UpdateFixture &f;
            ~Restore()
            {
                f.tearDown();
                qunsetenv("APPIMAGE");
            }
        } restore{f};
        f.serve("#!/bin/sh\n# new build\n");
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *controller = w.findChild<UpdateController *>();
        QVERIFY(controller);
        QCOMPARE(controller->parent(), &w);
        QCOMPARE(controller->applicationName(), QStringLiteral("VyrTune"));
        QCOMPARE(controller->channel(), QStringLiteral("limiter"));
        QCOMPARE(controller->build(), 1792533438);
        f.ui = findUpdateDialog(&w);
        QVERIFY(f.ui.dialog);
        QVERIFY(!f.ui.dialog->isVisible());
        child<QAction>(&w, "actionApplicationUpdates")->trigger();
        QVERIFY(f.ui.dialog->isVisible());
        QVERIFY(!f.ui.dialog->isModal());
        QCOMPARE(f.ui.dialog->parentWidget(), &w);

        // The controller asks the window's own predicate: with a device tab open,
        // "Update and restart" is refused.
        QVERIFY(f.downloadReady());
        auto *tabs = child<QTabWidget>(&w, "tabWidget");
        tabs->addTab(new QWidget, QStringLiteral("device"));
        QVERIFY(!w.mayInstallNow());
        QString refusal;
        // Schedules a zero timer before the click; it fires inside the message box's own event
        // loop, reads its text and accepts it so the blocked click returns. Clearing refusal first
        // lets an empty result mean that no box appeared.
        const auto answer = [&] {
            refusal.clear();
            QTimer::singleShot(0, this, [&] {
                if (auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    refusal = message->text();
                    message->accept();
                }
            });
        };
        answer();
        f.ui.install->click();
        QCOMPARE(refusal, QStringLiteral("Finish device operations and disconnect devices before updating the "
                                         "applications."));
        // After the refusal the dialog still shows the ready status; nothing was started.
        QCOMPARE(f.ui.status->text(), UpdateFixture::readyText);
        // With the tab closed the install goes on to its own checks; the candidate is gone,
        // so it stops there and nothing is replaced.
        delete tabs->widget(tabs->count() - 1);
        QVERIFY(w.mayInstallNow());
        // Without the downloaded candidate the update controller's own check stops the install, so
        // the AppImage keeps its old contents, as the last comparison shows.
        QVERIFY(QFile::remove(UpdateTestKit::candidatePath()));
        answer();
        f.ui.install->click();
        QVERIFY(refusal.isEmpty());
        QCOMPARE(f.ui.status->text(), QStringLiteral("Update failed: The installed or downloaded AppImage has "
                                                     "changed. Check for updates again."));
        QCOMPARE(UpdateTestKit::readFile(f.appImage), QByteArray("#!/bin/sh\n# old build\n"));
    }

    void theScannerTabIsNeverClosed()
    {
        MainWindow w({});
        auto *tabs = child<QTabWidget>(&w, "tabWidget");
        // Close requests for the scanner's index and for an index with no tab are both ignored:
        // one tab remains, still the scanner page, and installing stays allowed.
        emit tabs->tabCloseRequested(0);
        emit tabs->tabCloseRequested(5); // no such tab
        settle();
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->widget(0), child<QWidget>(&w, "tab"));
        QVERIFY(w.mayInstallNow());
    }

    // The menu's toggle follows the dock whichever way it is closed or shown.
    void dockToggleFollowsTheDock()
    {
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        settle();
        auto *dock = child<QDockWidget>(&w, "dockLog");
        auto *toggle = child<QAction>(&w, "actionToggleApplicationLog");
        QVERIFY(toggle->isChecked());
        // The dock's own close button.
        auto *close = dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
        QVERIFY(close);
        close->click();
        QVERIFY(dock->isHidden());
        QVERIFY(!toggle->isChecked());
        toggle->trigger();
        QVERIFY(!dock->isHidden());
        QVERIFY(toggle->isChecked());
        toggle->trigger();
        QVERIFY(dock->isHidden());
        QVERIFY(!toggle->isChecked());
        // Shown another way (the window's dock menu does this): checked again.
        dock->show();
        QVERIFY(toggle->isChecked());
    }

    // The scanner's columns grow to a wider text within about a second, at most once a
    // second however many reports arrive, and never shrink on a narrower one.
    void scannerColumnsGrowAtMostOnceASecond()
    {
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        settle();
        auto *table = child<QTableView>(&w, "tableView");
        QHeaderView *header = table->horizontalHeader();
        QCOMPARE(header->sectionResizeMode(0), QHeaderView::Interactive);
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(table->model());
        auto *list = qobject_cast<BluetoothDeviceModel *>(proxy->sourceModel());
        auto *columns = table->findChild<ScannerColumns *>();
        QVERIFY(list && columns);
        // Each report lowers the RSSI by one and reuses the same address and payload, so every
        // call updates one and the same row instead of adding a new one.
        int rssi = -40;
        const auto report = [&](const QString &name) {
            QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("00:11:22:33:44:55")), name, 0);
            info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
            info.setRssi(qint16(--rssi));
            QByteArray payload(12, '\0');
            payload[0] = 1;
            info.setManufacturerData(0x0059, payload);
            list->onDeviceDiscovered(info);
        };
        report(QStringLiteral("Vyr"));
        QCOMPARE(list->rowCount(), 1);
        // The first round fits every column to the row.
        QTRY_VERIFY_WITH_TIMEOUT(columns->resizeCount() > 0, 3 * ScannerColumns::intervalMs);
        const int before = columns->resizeCount();
        const int narrow = header->sectionSize(0);

        QString longest;
        QElapsedTimer spent;
        spent.start();
        for (int i = 1; i <= 40; ++i) {
            // The name grows by two W each report: "Vyr" plus 2 W on the first, plus 80 W on the
            // fortieth, which is the width the column must finally reach.
            longest = QStringLiteral("Vyr") + QString(i * 2, QLatin1Char('W'));
            report(longest);
            QTest::qWait(25); // reports spread over a second: the count below shows how few rounds resize
        }
        const qint64 elapsed = spent.elapsed();
        const int wanted = table->fontMetrics().horizontalAdvance(longest);
        QTRY_VERIFY_WITH_TIMEOUT(header->sectionSize(0) >= wanted, 3 * ScannerColumns::intervalMs);
        QVERIFY(header->sectionSize(0) > narrow);
        // Rounds are bounded by elapsed time, not by report count: if the 40 reports took 2.5
        // intervals, integer division gives 2, so at most 4 resizes may follow the first round.
        QVERIFY2(columns->resizeCount() - before <= elapsed / ScannerColumns::intervalMs + 2,
                 qPrintable(QStringLiteral("%1 resizes in %2 ms").arg(columns->resizeCount() - before).arg(elapsed)));

        const int wide = header->sectionSize(0);
        // "VyrX" is narrower than the last name, so a round that shrank columns would make the
        // section smaller; the width must stay as it was.
        report(QStringLiteral("VyrX"));
        QTest::qWait(ScannerColumns::intervalMs + 500); // shows that nothing happens: no shrinking round
        QCOMPARE(header->sectionSize(0), wide);
    }

    // An advertisement that changes one value repaints that cell, not the table or the tabs.
    void changedCellRepaintsOnlyItself()
    {
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *table = child<QTableView>(&w, "tableView");
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(table->model());
        auto *list = qobject_cast<BluetoothDeviceModel *>(proxy->sourceModel());
        QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("00:11:22:33:44:66")), QStringLiteral("VyrCell"), 0);
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        info.setRssi(-40);
        QByteArray payload(12, '\0');
        payload[0] = 1;
        info.setManufacturerData(0x0059, payload);
        list->onDeviceDiscovered(info);
        // Let the columns settle first: a refit repaints the header and the table.
        auto *columns = table->findChild<ScannerColumns *>();
        QVERIFY(columns);
        QTRY_VERIFY_WITH_TIMEOUT(columns->resizeCount() > 0, 3 * ScannerColumns::intervalMs);
        // Called twice so paints and layout work posted while the first pass ran are also handled
        // before the filter starts recording.
        settle();
        settle();

        // Records every paint event and its region on the watched widgets; returning false lets
        // each paint go on as normal.
        struct Paints : QObject
        {
            QList<QPair<QObject *, QRegion>> seen;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    seen.append({watched, static_cast<QPaintEvent *>(event)->region()});
                return false;
            }
        } paints;
        QWidget *tabs = child<QTabWidget>(&w, "tabWidget");
        const QList<QWidget *> watched{tabs, child<QWidget>(&w, "tab"), table, table->viewport(),
                                       table->horizontalHeader(), w.centralWidget()};
        for (QWidget *widget : watched)
            widget->installEventFilter(&paints);
        info.setRssi(-77);
        // Only the RSSI field is reported as changed, so only the RSSI cell of row 0 should be
        // repainted.
        list->onDeviceUpdated(info, QBluetoothDeviceInfo::Field::RSSI);
        const QRect cell = table->visualRect(proxy->index(0, BluetoothDeviceModel::Rssi));
        QTRY_VERIFY(!paints.seen.isEmpty());
        QTest::qWait(300); // shows that nothing else is repainted: a further repaint would come now
        // Each recorded paint must come from the viewport and lie within the cell; a paint of the
        // header, the tabs or the central widget fails the test.
        for (const auto &[widget, region] : std::as_const(paints.seen)) {
            QVERIFY2(widget == table->viewport(), qPrintable(widget->objectName() + QStringLiteral(" repainted")));
            QVERIFY2(cell.contains(region.boundingRect()), "more than the cell was repainted");
        }
    }

    // Another language or family brings other header texts: every column fits its own again.
    void scannerColumnsFollowLanguageAndFamily()
    {
        MainWindow w({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *table = child<QTableView>(&w, "tableView");
        QHeaderView *header = table->horizontalHeader();
        // A column fits when its section is at least its size hint; true only when every column of
        // the current header fits.
        const auto fitting = [header] {
            for (int column = 0; column < header->count(); ++column) {
                if (header->sectionSize(column) < header->sectionSizeHint(column))
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(fitting(), 3 * ScannerColumns::intervalMs);
        const int englishWidth = header->length();

        auto *selector = qobject_cast<QComboBox *>(child<QMenuBar>(&w, "menubar")->cornerWidget(Qt::TopRightCorner));
        selector->setCurrentText(QStringLiteral("Deutsch"));
        settle();
        QCOMPARE(table->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Akkustand %"));
        // Right after the switch some German headers outgrow their sections, which shows the refit
        // waits for the next round instead of happening at once.
        QVERIFY(!fitting()); // some German headers are wider
        QTRY_VERIFY_WITH_TIMEOUT(fitting(), 3 * ScannerColumns::intervalMs);
        QVERIFY(header->length() != englishWidth);

        // Family mode 2 is the FSR logger list, whose header has 14 columns with their own texts
        // to fit.
        w.setDevicesFamilyMode(2);
        settle();
        QCOMPARE(header->count(), 14);
        QTRY_VERIFY_WITH_TIMEOUT(fitting(), 3 * ScannerColumns::intervalMs);
        selector->setCurrentText(QStringLiteral("English"));
        settle();
        QTRY_VERIFY_WITH_TIMEOUT(fitting(), 3 * ScannerColumns::intervalMs);
    }

    void logDockShowsMessagesWhileTheWindowLives()
    {
        {
            MainWindow w({});
            w.show();
            settle();
            QPlainTextEdit *view = appLogView();
            QVERIFY(view);
            // The view sits in the log dock's contents, so it exists only while this window lives.
            QCOMPARE(view->parentWidget(), child<QWidget>(&w, "dockWidgetContents"));
            QVERIFY(child<QAction>(&w, "actionToggleApplicationLog")->isChecked());
            qDebug("hello dock");
            // Messages reach the view in batches, so the text is waited for rather than checked at
            // once.
            QTRY_VERIFY(view->toPlainText().contains(QStringLiteral("hello dock"))); // with the next batch
            child<QAction>(&w, "actionToggleApplicationLog")->setChecked(false);
            QVERIFY(!child<QDockWidget>(&w, "dockLog")->isVisible());
        }
        // Once the window is destroyed no view is reported, and the next message goes to stderr
        // instead of the deleted view.
        QVERIFY(appLogView() == nullptr);
        qDebug("after the window"); // to stderr, never to the deleted view
    }
};

int main(int argc, char **argv)
{
    // Name, version and organisation are set before any test runs, since the default QSettings
    // uses them and the title test expects "VyrTune", "26.2" and "VyrWorks".
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VyrTune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("26.2"));
    QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
    // The application's message pattern is set once for the whole run, so output follows the same
    // format as in the program.
    qSetMessagePattern(QString::fromLatin1(appMessagePattern));
    TstMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
