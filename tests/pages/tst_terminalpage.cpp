// The terminal page on a simulated limiter: typed text goes to the device byte for
// byte, the echo and the device's answer show in the console.

#include "device/vendoruuid.h"
#include "pages/limiterterminal.h"
#include "tests/support/sim/simcontrol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QBluetoothAddress>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <ctime>

class tst_TerminalPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void sendAndEcho_data();
    void sendAndEcho();
    void receivedLineBreaksAndUtf8_data();
    void receivedLineBreaksAndUtf8();
    void echoBetweenDeviceText();
    void languageChangeKeepsConsole();
    void longUnbrokenTextStaysResponsive();
    void consoleKeepsTheLastLines();
    void longLineKeepsACharacterWhole();
    void cleanupTestCase();

private:
    QStringList consoleLines() const { return console->toPlainText().split(QLatin1Char('\n')); }
    QList<QByteArray> terminalWrites();

    SimControl sim;
    QString address;
    LimiterDevicePtr device;
    LimiterTerminal *page = nullptr;
    QLineEdit *edit = nullptr;
    QPlainTextEdit *console = nullptr;
};

void tst_TerminalPage::initTestCase()
{
    registerDeviceMetaTypes();
    QVERIFY2(sim.isAvailable(), qPrintable(sim.lastError()));
    address = SimControl::uniqueAddress();
    QVERIFY(!sim.addLimiter(address, {{"advertising", false}}).isEmpty());
    QBluetoothDeviceInfo info(QBluetoothAddress(address), QStringLiteral("VyrLimiter-test"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    device = std::make_shared<LimiterDevice>(info);

    page = new LimiterTerminal;
    edit = page->findChild<QLineEdit *>(QStringLiteral("leCommand"));
    console = page->findChild<QPlainTextEdit *>(QStringLiteral("ptConsole"));
    QVERIFY(edit && console);
    // Shown, as a user has it: a hidden console never lays its text out.
    page->resize(900, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->setDevice(device);
    // The terminal page never connects by itself.
    QTest::qWait(200); // a connect it started would have made a controller by now
    QVERIFY(device->findChildren<QLowEnergyController *>().isEmpty());

    QSignalSpy logger(device.get(), &LimiterDevice::loggerServiceDiscovered);
    device->connectToDevice();
    QTRY_COMPARE_WITH_TIMEOUT(logger.count(), 1, 15000);
}

QList<QByteArray> tst_TerminalPage::terminalWrites()
{
    return sim.gattValues(address, "write", SimControl::uuidText(VendorUuid::terminalRxCharacteristic()));
}

void tst_TerminalPage::form()
{
    LimiterTerminal fresh;
    QCOMPARE(fresh.objectName(), QStringLiteral("LimiterTerminal"));
    QCOMPARE(fresh.findChild<QPushButton *>(QStringLiteral("pbSend"))->text(), QStringLiteral("Send"));
    auto *c = fresh.findChild<QPlainTextEdit *>(QStringLiteral("ptConsole"));
    QCOMPARE(c->font().family(), QStringLiteral("Consolas"));
    QCOMPARE(c->font().pointSize(), 14);
    QVERIFY(!c->isReadOnly());
    QVERIFY(!fresh.testAttribute(Qt::WA_DeleteOnClose));
    // Without a device a line is still echoed and cleared.
    fresh.findChild<QLineEdit *>(QStringLiteral("leCommand"))->setText(QStringLiteral("early"));
    fresh.sendData();
    QCOMPARE(c->toPlainText(), QStringLiteral(" > early"));
    QVERIFY(fresh.findChild<QLineEdit *>(QStringLiteral("leCommand"))->text().isEmpty());
}

void tst_TerminalPage::sendAndEcho_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("useReturn");
    QTest::newRow("button") << "status" << false;
    QTest::newRow("return key") << "status" << true;
    QTest::newRow("spaces kept") << "  set x 1  " << false;
    QTest::newRow("non-ascii") << QStringLiteral("Łódź ½ → ✓") << true;
    QTest::newRow("empty") << "" << false;
}

void tst_TerminalPage::sendAndEcho()
{
    QFETCH(QString, text);
    QFETCH(bool, useReturn);
    QVERIFY(sim.clearGattLog(address));
    console->clear();
    QSignalSpy received(device.get(), &LimiterDevice::terminalDataReceived);

    edit->setText(text);
    if (useReturn)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pbSend")), Qt::LeftButton);
    // Echoed at once, before the device has answered.
    QCOMPARE(console->toPlainText(), QStringLiteral(" > ") + text);
    QVERIFY(edit->text().isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(terminalWrites().size(), 1, 5000);
    QCOMPARE(terminalWrites().at(0), text.toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(consoleLines(), QStringList({QStringLiteral(" > ") + text, QStringLiteral("ECHO ") + text}));
}

void tst_TerminalPage::receivedLineBreaksAndUtf8_data()
{
    QTest::addColumn<QList<QByteArray>>("notifications");
    QTest::addColumn<QStringList>("lines");
    // The device's text comes in notifications cut anywhere: lines end only where the
    // device ends them (LF, CR or CR LF), and a character may span notifications.
    QTest::newRow("line in two notifications") << QList<QByteArray>{"V=1", "2.5\r\n"} << QStringList{"V=12.5"};
    QTest::newRow("two lines in one") << QList<QByteArray>{"a\nb\r\n"} << QStringList{"a", "b"};
    QTest::newRow("CR LF cut between them") << QList<QByteArray>{"a\r", "\nb\n"} << QStringList{"a", "b"};
    QTest::newRow("CR alone") << QList<QByteArray>{"a\rb\r"} << QStringList{"a", "b"};
    QTest::newRow("empty line") << QList<QByteArray>{"a\n\nb\n"} << QStringList{"a", "", "b"};
    QTest::newRow("two-byte character cut") << QList<QByteArray>{"I=3\xc3", "\xa9\n"} << QStringList{"I=3\u00e9"};
    QTest::newRow("four-byte character in three")
        << QList<QByteArray>{"\xf0\x9f", "\x91", "\x81 ok\n"} << QStringList{QString::fromUtf8("\xf0\x9f\x91\x81 ok")};
    QTest::newRow("invalid bytes")
        << QList<QByteArray>{"bad \xff\xfe!\n"} << QStringList{QStringLiteral("bad \ufffd\ufffd!")};
    // The line end after a character the device cut short still ends the line.
    QTest::newRow("character cut short by a line end")
        << QList<QByteArray>{"T=\xc3", "\nok\n"} << QStringList{QStringLiteral("T=\ufffd"), QStringLiteral("ok")};
}

void tst_TerminalPage::receivedLineBreaksAndUtf8()
{
    QFETCH(QList<QByteArray>, notifications);
    QFETCH(QStringList, lines);
    console->clear();
    QSignalSpy received(device.get(), &LimiterDevice::terminalDataReceived);
    const QString tx = SimControl::uuidText(VendorUuid::terminalTxCharacteristic());
    for (const QByteArray &value : notifications)
        QVERIFY(sim.notify(address, tx, value));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), notifications.size(), 5000);
    QTRY_COMPARE(console->toPlainText(), lines.join(QLatin1Char('\n')));
}

// An unfinished device line stays open for the rest of it; the user's echo starts a line
// of its own, and so does what the device sends after it.
void tst_TerminalPage::echoBetweenDeviceText()
{
    console->clear();
    QSignalSpy received(device.get(), &LimiterDevice::terminalDataReceived);
    const QString tx = SimControl::uuidText(VendorUuid::terminalTxCharacteristic());
    QVERIFY(sim.notify(address, tx, QByteArray("ready> ")));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QVERIFY(sim.setValues(address, {{"terminalReply", "OK\n"}}));
    edit->setText(QStringLiteral("v"));
    page->sendData();
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 5000);
    QCOMPARE(consoleLines(), QStringList({"ready> ", " > v", "OK", "v"}));
    QVERIFY(sim.setValues(address, {{"terminalReply", "ECHO "}}));
    QVERIFY(sim.notify(address, tx, QByteArray("\n")));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 3, 5000);
}

void tst_TerminalPage::languageChangeKeepsConsole()
{
    console->setPlainText(QStringLiteral("kept"));
    edit->setText(QStringLiteral("typed"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page, &change);
    QCOMPARE(console->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(edit->text(), QStringLiteral("typed"));
    QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("pbSend"))->text(), QStringLiteral("Send"));
    edit->clear();
}

namespace {
// The debug log as the program keeps it: every debug line formatted, none printed here (the
// device and the page log each notification, over 12000 lines).
QtMessageHandler previousHandler = nullptr;
qsizetype loggedNotifications = 0;

void keepDebugLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg) {
        previousHandler(type, context, message);
        return;
    }
    const QString line = qFormatLogMessage(type, context, message);
    if (line.contains(QLatin1String("Terminal received")))
        ++loggedNotifications;
}
} // namespace

// A device that talks without ever ending its line: 1 MB in notifications of 244 bytes, 400
// a second (about what a fast BLE link carries), to the page shown with the debug log on.
// The window keeps answering all along, and the text is all there, broken into lines of the
// longest length.
void tst_TerminalPage::longUnbrokenTextStaysResponsive()
{
    QVERIFY(page->isVisible());
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    loggedNotifications = 0;
    previousHandler = qInstallMessageHandler(keepDebugLog);
    const auto restore = qScopeGuard([] {
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::setFilterRules(QString());
    });
    console->clear();
    QByteArray text;
    text.reserve(1 << 20);
    for (int i = 0; text.size() < (1 << 20); ++i)
        text += QByteArray::number(i).rightJustified(8, '.') + ';';
    text.truncate(1 << 20);
    qint64 received = 0;
    const QMetaObject::Connection counting = connect(device.get(), &LimiterDevice::terminalDataReceived, this,
                                                     [&](const QByteArray &data) { received += data.size(); });
    // A stall is work of the window's thread between two turns of its event loop: measured
    // in the thread's own CPU time, as wall time on a shared machine also counts the time
    // other processes get (an idle Qt program here sees gaps of up to 80 ms).
    const auto threadMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    constexpr qint64 stallBoundMs = 100;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 lastCpu = 0;
    qint64 longestGap = 0;
    qint64 longestWallGap = 0;
    QTimer beat;
    beat.setInterval(5);
    connect(&beat, &QTimer::timeout, this, [&] {
        const qint64 now = clock.elapsed();
        const qint64 cpu = threadMs();
        longestWallGap = qMax(longestWallGap, now - last);
        longestGap = qMax(longestGap, cpu - lastCpu);
        last = now;
        lastCpu = cpu;
    });
    // After a stall the rest of the stream must not reach the page, where it would take
    // minutes, nor the next test's console: the page is cut off from the device until the
    // stream has passed.
    const auto settle = qScopeGuard([&] {
        if (received < text.size()) {
            disconnect(device.get(), &LimiterDevice::terminalDataReceived, page, nullptr);
            QTest::qWaitFor([&] { return received == text.size(); }, 60000);
            console->clear();
            page->setDevice(device);
        }
        disconnect(counting);
    });
    // The call to the simulator blocks: the clock starts once it has returned.
    QVERIFY(sim.streamTerminal(address, text, 244, 2, 5));
    clock.start();
    lastCpu = threadMs();
    beat.start();
    // A stall ends the test at once, not after the whole megabyte.
    QTRY_VERIFY_WITH_TIMEOUT(received == text.size() || longestGap > stallBoundMs, 120000);
    QVERIFY2(longestGap <= stallBoundMs,
             qPrintable(QStringLiteral("the event loop stalled for %1 ms after %2 of %3 bytes")
                            .arg(longestGap)
                            .arg(received)
                            .arg(text.size())));
    QStringList lines;
    for (qsizetype at = 0; at < text.size(); at += LimiterTerminal::longestLine)
        lines << QString::fromLatin1(text.mid(at, LimiterTerminal::longestLine));
    // The last burst reaches the console when the event loop comes round (every line
    // counts one character more, its end).
    QTRY_COMPARE(console->document()->characterCount(), text.size() + lines.size());
    beat.stop();
    disconnect(counting);
    qInfo() << "1 MB in" << clock.elapsed() << "ms; longest event-loop gap" << longestGap << "ms of work,"
            << longestWallGap << "ms of wall time";
    QVERIFY2(longestGap <= stallBoundMs,
             qPrintable(QStringLiteral("the event loop stalled for %1 ms").arg(longestGap)));
    // The debug log was on and saw every notification.
    QVERIFY2(loggedNotifications >= text.size() / 244, qPrintable(QString::number(loggedNotifications)));

    QCOMPARE(console->blockCount(), lines.size());
    QVERIFY(console->toPlainText() == lines.join(QLatin1Char('\n')));
    // The line cut at the longest length is closed: what comes next starts a line of its own.
    QVERIFY(sim.notify(address, SimControl::uuidText(VendorUuid::terminalTxCharacteristic()), QByteArray("next\n")));
    QTRY_COMPARE_WITH_TIMEOUT(console->blockCount(), lines.size() + 1, 5000);
    QCOMPARE(consoleLines().last(), QStringLiteral("next"));
}

// Only the last lines stay: the oldest go as new ones arrive.
void tst_TerminalPage::consoleKeepsTheLastLines()
{
    console->clear();
    QSignalSpy received(device.get(), &LimiterDevice::terminalDataReceived);
    const QString tx = SimControl::uuidText(VendorUuid::terminalTxCharacteristic());
    const int total = LimiterTerminal::maxLines + 500;
    QByteArray batch;
    int notifications = 0;
    for (int line = 0; line < total; ++line) {
        batch += "line " + QByteArray::number(line) + '\n';
        if (batch.size() > 200 || line == total - 1) {
            QVERIFY(sim.notify(address, tx, batch));
            ++notifications;
            batch.clear();
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), notifications, 60000);
    QTRY_COMPARE(consoleLines().last(), QStringLiteral("line %1").arg(total - 1));
    // The last line ended: an empty block waits for no text, so exactly the last lines are kept.
    QCOMPARE(console->blockCount(), LimiterTerminal::maxLines);
    const QStringList lines = consoleLines();
    QCOMPARE(lines.first(), QStringLiteral("line %1").arg(total - LimiterTerminal::maxLines));
    QCOMPARE(lines.last(), QStringLiteral("line %1").arg(total - 1));
}

// A character of two UTF-16 units at the longest length stays whole, on the line it began.
void tst_TerminalPage::longLineKeepsACharacterWhole()
{
    console->clear();
    const QByteArray text = QByteArray(LimiterTerminal::longestLine - 1, 'a') + "\xf0\x9f\x94\x8b" "b\n";
    QVERIFY(sim.streamTerminal(address, text, 244, 2, 5));
    QTRY_COMPARE_WITH_TIMEOUT(consoleLines().size(), 2, 10000);
    QTRY_COMPARE(consoleLines().last(), QStringLiteral("b"));
    QCOMPARE(consoleLines().first(), QString(LimiterTerminal::longestLine - 1, QLatin1Char('a')) + QStringLiteral("\U0001F50B"));
}

void tst_TerminalPage::cleanupTestCase()
{
    if (device)
        device->disconnectFromDevice();
    delete page;
    if (device)
        QCOMPARE(device.use_count(), 1);
}

QTEST_MAIN(tst_TerminalPage)
#include "tst_terminalpage.moc"
