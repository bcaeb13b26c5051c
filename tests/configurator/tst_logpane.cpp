// The log page of a limiter's tab in the VyrTune main window, with the application-log dock
// shown as at first start: a saved log's description stays readable, field by field, at the
// window's default size and on a 1024x600 screen; the page scrolls instead of squeezing it.
#include "common/translations.h"
#include "configurator/mainwindow.h"
#include "device/bluetoothdevicemodel.h"
#include "device/limiterdevice.h"
#include "logs/logdescriptionwidget.h"
#include "logs/logfile.h"
#include "logs/loggerwidget.h"
#include "tests/support/logs/logtestbuilder.h"
#include "tests/support/sim/simcontrol.h"
#include "tests/support/widgets/childwidget.h"
#include "tests/support/widgets/textroom.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

using VyrTune::MainWindow;
using WidgetTest::child;
using WidgetTest::textRoom;

namespace {

constexpr int timeoutMs = 20000;

const char *const DeviceName = "VyrPane";

// A saved race whose description fills all eleven fields, the ESC row included, with
// texts as long as racers use.
bool saveDescribedRace(const QString &dir)
{
    const LogTest::HeaderBuilder b = LogTest::HeaderBuilder()
                                         .sessionNumber(12)
                                         .parameter("Voltage", 1, 5)
                                         .dateTime(QDate(2026, 9, 23), QTime(14, 27, 55))
                                         .position(-33.8688f, 151.2093f)
                                         .versions(0x1203, 0x0105, 0x0102, 0x0203)
                                         .user("Konstantin Konstantinopolskiy")
                                         .registration("CZE", 4711)
                                         .energyRefJ(75600)
                                         .settingsSet("Mono 21Wh Lake Tour Final B", 3)
                                         .motorPoles(4)
                                         .loggerFreqHz(50);
    LogSession session = LogTest::parse(uint64_t(b.bytes().size()), {b.bytes()});
    session.setDeviceName(QString::fromLatin1(DeviceName));
    session.setFileDeviceName(QString::fromLatin1(DeviceName));
    const LogFileResult saved = saveToFile(session, dir);
    if (!saved.ok)
        qWarning() << "not saved:" << saved.errorString;
    return saved.ok;
}

} // namespace

class TstLogPane : public QObject
{
    Q_OBJECT
    SimControl sim;
    QTemporaryDir logs;
    std::unique_ptr<MainWindow> window;

    QTableView *table() { return child<QTableView>(window.get(), "tableView"); }
    QTabWidget *tabs() { return child<QTabWidget>(window.get(), "tabWidget"); }

    // The table row of the device, by the limiter list's address column; -1 when not listed.
    int rowOf(const QString &address)
    {
        QAbstractItemModel *model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 18).data().toString() == address)
                return row;
        }
        return -1;
    }

    // The limiter's tab, opened by a double-click on its row as a user opens it, once the
    // device has offered its log service (the log page's entry is enabled then).
    QWidget *openTab(const QString &address)
    {
        // Listed with its advertised values decoded.
        const bool listed = QTest::qWaitFor([&] {
            if (rowOf(address) < 0)
                return false;
            auto *proxy = qobject_cast<QSortFilterProxyModel *>(table()->model());
            const LimiterDevicePtr device = qobject_cast<BluetoothDeviceModel *>(proxy->sourceModel())->device(address);
            return device && device->regNumText() != QLatin1String("Reading...") && !device->userName().isEmpty();
        }, timeoutMs);
        if (!listed) {
            qWarning() << "not listed";
            return nullptr;
        }
        // Press, release, press and release at one place, as the window system delivers them.
        const QModelIndex index = table()->model()->index(rowOf(address), 0);
        table()->scrollTo(index);
        const QPoint at = table()->viewport()->mapTo(window.get(), table()->visualRect(index).center());
        QWindow *handle = window->windowHandle();
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        if (!QTest::qWaitFor([&] { return tabs()->count() == 2; }, timeoutMs)) {
            qWarning() << "no tab";
            return nullptr;
        }
        QWidget *tab = tabs()->widget(1);
        auto *list = child<QListWidget>(tab, "lwSettingsCategories");
        auto *stack = child<QStackedWidget>(tab, "swSettingsPage");
        QListWidgetItem *entry = list->item(stack->indexOf(child<LoggerWidget>(tab, "pLogger")));
        if (!QTest::qWaitFor([&] { return entry->flags().testFlag(Qt::ItemIsEnabled); }, timeoutMs)) {
            qWarning() << "no log service; link status" << int(MainWindow::tabDevice(tab)->status());
            return nullptr;
        }
        list->setCurrentItem(entry);
        return tab;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
        QVERIFY(logs.isValid());
    }

    void init()
    {
        QSettings().clear();
        QSettings shared(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"));
        shared.clear();
        shared.setValue(QStringLiteral("logs_dir"), logs.path());
        window = std::make_unique<MainWindow>(TranslatorList{});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        sim.removeDevice(QStringLiteral("*"));
    }

    void descriptionReadableWithTheLogDockShown_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        // Longer labels; taller glyphs of another script make taller rows.
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "ja";
    }

    void descriptionReadableWithTheLogDockShown()
    {
        QFETCH(QString, language);
        TranslatorList translators;
        const auto back = qScopeGuard([&] {
            switchLanguage(QStringLiteral("en"), translators);
            for (const auto &t : translators)
                QCoreApplication::removeTranslator(t.get());
        });
        QVERIFY(saveDescribedRace(logs.path()));
        const QString address = SimControl::uniqueAddress();
        QVERIFY2(!sim.addLimiter(address, {{"name", DeviceName}, {"userName", "K"}, {"country", "CZE"},
                                           {"regNumber", 4711}, {"autoChange", false}})
                      .isEmpty(),
                 qPrintable(sim.lastError()));
        QCOMPARE(window->size(), QSize(1060, 641));
        QWidget *tab = openTab(address);
        QVERIFY(tab);

        auto *page = child<LoggerWidget>(tab, "pLogger");
        QVERIFY(page->isVisible());
        auto *saved = child<QListWidget>(page, "lwReadLogs");
        QCOMPARE(saved->count(), 1);
        QTest::mouseClick(saved->viewport(), Qt::LeftButton, {}, saved->visualItemRect(saved->item(0)).center());
        QVERIFY(saved->item(0)->isSelected());
        auto *pane = child<LogDescriptionWidget>(page, "wLogHeader");
        QCOMPARE(child<QLineEdit>(pane, "leUser")->text(), QStringLiteral("Konstantin Konstantinopolskiy [CZE-4711]"));
        const QList<QLineEdit *> fields = pane->findChildren<QLineEdit *>();
        QCOMPARE(fields.size(), 11);
        for (QLineEdit *field : fields)
            QVERIFY2(!field->text().isEmpty() && field->isEnabled(), qPrintable(field->objectName()));
        // What is cut across once the layouts have settled: a label or a field too narrow for its
        // text, or the pane reaching out of its page. Empty when nothing is.
        const auto firstCut = [&]() -> QString {
            for (QLabel *label : pane->findChildren<QLabel *>()) {
                if (label->width() < label->sizeHint().width())
                    return label->text();
            }
            for (QLineEdit *field : fields) {
                if (field->fontMetrics().horizontalAdvance(field->text()) + 1 > textRoom(field))
                    return field->text();
            }
            if (!page->rect().contains(QRect(pane->mapTo(page, QPoint(0, 0)), pane->size())))
                return QStringLiteral("the pane leaves the page");
            return {};
        };
        // The language is switched while the log is shown; the pane makes room for its new labels.
        switchLanguage(language, translators);
        QTRY_COMPARE(firstCut(), QString());

        auto *dock = child<QDockWidget>(window.get(), "dockLog");
        QVERIFY(dock->isVisible());
        auto *area = child<QScrollArea>(tab, "saSettingsPage");
        for (const QSize &size : {QSize(1060, 641), QSize(1024, 600)}) {
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
            QTRY_COMPARE(firstCut(), QString());
            QVERIFY(dock->isVisible());
            area->ensureVisible(0, 0);
            // VYR_LOGPANE_SHOTS=<folder>: a picture of the window as laid out, for a look.
            if (!qEnvironmentVariableIsEmpty("VYR_LOGPANE_SHOTS")) {
                window->grab().save(qEnvironmentVariable("VYR_LOGPANE_SHOTS")
                                    + QStringLiteral("/logpane-%1-%2x%3.png").arg(language).arg(size.width()).arg(size.height()));
            }
            const QString where = language + QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
            for (QLineEdit *field : fields) {
                QLabel *label = nullptr;
                for (QLabel *l : pane->findChildren<QLabel *>()) {
                    if (l->buddy() == field)
                        label = l;
                }
                QVERIFY2(label, qPrintable(field->objectName()));
                const QString what = where + QLatin1Char(' ') + field->objectName();
                // Its whole text height, not a sliver.
                QVERIFY2(field->isVisible() && field->height() >= field->sizeHint().height(),
                         qPrintable(what + QStringLiteral(": %1 px of %2").arg(field->height()).arg(field->sizeHint().height())));
                QVERIFY2(label->isVisible() && label->height() >= label->sizeHint().height(),
                         qPrintable(what + QStringLiteral(" label: %1 px of %2").arg(label->height()).arg(label->sizeHint().height())));
                // Its whole text across, and the label's.
                const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 1;
                QVERIFY2(needed <= textRoom(field),
                         qPrintable(what + QStringLiteral(": %1 needs %2, has %3").arg(field->text()).arg(needed).arg(textRoom(field))));
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(what + QStringLiteral(" label: %1 of %2").arg(label->width()).arg(label->sizeHint().width())));
                // Scrolled to, the row shows whole inside the window. (ensureWidgetVisible would
                // bring only a line edit's cursor into view.)
                const QRect row = QRect(field->mapTo(area->widget(), QPoint(0, 0)), field->size())
                                      .united(QRect(label->mapTo(area->widget(), QPoint(0, 0)), label->size()));
                area->ensureVisible(row.center().x(), row.center().y(), row.width() / 2 + 1, row.height() / 2 + 1);
                QCoreApplication::processEvents();
                for (QWidget *w : {static_cast<QWidget *>(field), static_cast<QWidget *>(label)}) {
                    const QRect shown = w->visibleRegion().boundingRect();
                    QVERIFY2(shown == w->rect(), qPrintable(what + QStringLiteral(": shown %1x%2 of %3x%4")
                                                                      .arg(shown.width()).arg(shown.height())
                                                                      .arg(w->width()).arg(w->height())));
                    const QRect inWindow(w->mapTo(window.get(), QPoint(0, 0)), w->size());
                    QVERIFY2(window->rect().contains(inWindow), qPrintable(what));
                }
            }
        }
    }
};

QTEST_MAIN(TstLogPane)
#include "tst_logpane.moc"
