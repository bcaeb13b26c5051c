// Text fields and value bounds shared by the settings pages.

#include "pages/recordfields.h"

#include <QComboBox>
#include <QTest>

#include <cmath>
#include <limits>

// Each test calls a RecordFields function directly, without a page.
class TstRecordFields : public QObject
{
    Q_OBJECT

private slots:
    void readText_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        // Reads at most the given length, stops at the first zero byte and decodes the bytes as
        // UTF-8.
        QTest::newRow("zero padded") << QByteArray("Ann\0\0\0\0\0", 8) << "Ann";
        QTest::newRow("full, no terminator") << QByteArray("ABCDEFGH") << "ABCDEFGH";
        QTest::newRow("stops at first zero") << QByteArray("AB\0CD\0\0\0", 8) << "AB";
        QTest::newRow("utf-8") << QByteArray("J\xc3\xb8rn\0\0\0", 8) << QString::fromUtf8("J\xc3\xb8rn");
        // An all-zero field reads as empty text.
        QTest::newRow("empty") << QByteArray(8, '\0') << "";
    }

    void readText()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QCOMPARE(field.size(), 8);
        QCOMPARE(RecordFields::readText(field.constData(), 8), text);
    }

    void writeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        // Text shorter than the field is padded with zero bytes. Text filling the field exactly
        // gets no terminator.
        QTest::newRow("short") << "Ann" << QByteArray("Ann\0\0\0\0\0", 8);
        QTest::newRow("exact") << "ABCDEFGH" << QByteArray("ABCDEFGH");
        QTest::newRow("long ascii is cut") << "ABCDEFGHIJ" << QByteArray("ABCDEFGH");
        // "ABCDEFG" + U+00F8 is 9 bytes: the two-byte character does not fit and is left out whole.
        QTest::newRow("cut before a two-byte character") << QString::fromUtf8("ABCDEFG\xc3\xb8")
                                                         << QByteArray("ABCDEFG\0", 8);
        // The five ASCII bytes plus the four-byte character would need 9 bytes, so the whole
        // character is left out and 3 zeros follow.
        QTest::newRow("cut before a four-byte character") << QString::fromUtf8("ABCDE\xf0\x9f\x98\x80")
                                                          << QByteArray("ABCDE\0\0\0", 8);
        // Six two-byte characters are 12 bytes. The first four fill the 8 bytes exactly, with no
        // terminator.
        QTest::newRow("cyrillic") << QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd\xd0\xbe\xd0\xb2")
                                  << QByteArray("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd");
        QTest::newRow("empty") << "" << QByteArray(8, '\0');
    }

    void writeText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        char buffer[10];
        // One guard byte on each side of the 8-byte field shows whether writeText touched anything
        // outside it.
        std::memset(buffer, 0x5A, sizeof buffer);
        RecordFields::writeText(buffer + 1, 8, text);
        QCOMPARE(QByteArray(buffer + 1, 8), field);
        QCOMPARE(buffer[0], '\x5A');
        QCOMPARE(buffer[9], '\x5A');
        // What was written reads back as valid text.
        QVERIFY(text.startsWith(RecordFields::readText(buffer + 1, 8)));
    }

    void bounded_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("result");
        QTest::newRow("inside") << 1.5 << 1.5;
        // Values outside [0.5, 2.5] go to the nearest end. NaN goes to the lower end and each
        // infinity to its own end.
        QTest::newRow("below") << -7.0 << 0.5;
        QTest::newRow("above") << 9.0 << 2.5;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.5;
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 2.5;
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 0.5;
    }

    void bounded()
    {
        QFETCH(double, value);
        QFETCH(double, result);
        QCOMPARE(RecordFields::bounded(value, 0.5, 2.5), result);
    }

    void truncatedInRange_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        // The fraction is dropped rather than rounded, then the result is held within [1000,
        // 100000]. NaN gives the lower end.
        QTest::newRow("49999.7") << 49999.7 << 49999;
        QTest::newRow("huge") << 1e30 << 100000;
        QTest::newRow("negative huge") << -1e30 << 1000;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 1000;
    }

    void truncatedInRange()
    {
        QFETCH(double, value);
        QFETCH(int, result);
        QCOMPARE(RecordFields::truncatedInRange(value, 1000, 100000), result);
    }

    void selectIndex()
    {
        QComboBox box;
        box.addItems({"a", "b", "c"});
        RecordFields::selectIndex(&box, 2);
        QCOMPARE(box.currentIndex(), 2);
        // An index past the last item, or −1, leaves the box with no current item, and a later
        // valid index selects again.
        RecordFields::selectIndex(&box, 3);
        QCOMPARE(box.currentIndex(), -1);
        RecordFields::selectIndex(&box, 0);
        QCOMPARE(box.currentIndex(), 0);
        RecordFields::selectIndex(&box, -1);
        QCOMPARE(box.currentIndex(), -1);
    }
};

QTEST_MAIN(TstRecordFields)
#include "tst_recordfields.moc"
