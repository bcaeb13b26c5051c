// Scan lists: acceptance, first report, ageing, row order, roles and the item-model contract.
#include "device/advertisement.h"
#include "device/bluetoothdevicemodel.h"
#include "device/bluetoothdiscovery.h"
#include "device/bluetoothfsrloggermodel.h"
#include "device/limiterdevice.h"
#include "device/progressbardelegate.h"
#include "tests/support/device/advertisementsupport.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBluetoothAddress>
#include <QColor>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <cstring>

namespace {

// Company identifier under which both scan lists look for a payload. The tests file every payload
// under it unless a row passes another company, such as 0x004C, or passes 0, which means no
// manufacturer data at all.
constexpr quint16 vendor = 0x0059;

// Builds a low-energy report as the discovery agent would deliver it. A company of 0 leaves the
// manufacturer data out entirely, which is how the "no manufacturer data" acceptance row is made.
// The default RSSI of -60 is the reading that rediscovery expects a row to keep when a later
// report carries 0.
QBluetoothDeviceInfo makeInfo(const QString &address, const QString &name, const QByteArray &payload,
                              quint16 company = vendor, qint16 rssi = -60)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setRssi(rssi);
    if (company != 0)
        info.setManufacturerData(company, payload);
    return info;
}

// Twelve zero bytes with only the type byte set, and not scrambled. It suits tests that only need
// a device kind or a new row. Its body decodes to nothing meaningful, so tests that read decoded
// values use advert() instead.
QByteArray packet(quint8 type)
{
    QByteArray p(12, '\0');
    p[0] = char(type);
    return p;
}

// Field masks for onDeviceUpdated. An update with rssiOnly counts as hearing the device and
// refreshes RSSI and name, but decodes no payload (see laterReportsDecode). An update with
// allFields also hands over the manufacturer data.
const QBluetoothDeviceInfo::Fields allFields(QBluetoothDeviceInfo::Field::All);
const QBluetoothDeviceInfo::Fields rssiOnly(QBluetoothDeviceInfo::Field::RSSI);

// Returns the display text of any cell, not only the Address column. The tests also use it to read
// the UniqueId and RegNum columns.
QString addressAt(const QAbstractItemModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}


// A packet of this type with an 11-byte body (zero-filled), as a device advertises it.
QByteArray advert(quint8 type, const QByteArray &body)
{
    // The type byte and body are padded with zeros to Advertisement::PayloadSize, so the decoder
    // always gets a full-sized payload. The result is then scrambled the way a device sends it,
    // and scramblerMatchesTheDecoder checks that this round trip holds.
    QByteArray plain = QByteArray(1, char(type)) + body;
    plain.append(QByteArray(Advertisement::PayloadSize - plain.size(), '\0'));
    return AdvertisementSupport::scrambled(plain);
}

// Copies the value's object representation byte for byte, so the bytes come out in the host's byte
// order.
template<typename T>
QByteArray le(T value)
{
    QByteArray bytes(sizeof(T), '\0');
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

// Limiter status packet: versions, self test, battery, limit set, status bits.
QByteArray limiterStatus(quint16 hw, quint16 fw, float battery, quint8 limitSet, quint8 status)
{
    // The body is 2 bytes of hardware version, 2 of firmware, 1 zero byte for the self test, 4 of
    // float battery, then 1 byte of limit set and 1 of status. That makes 2+2+1+4+1+1 = 11 bytes,
    // which fills the body exactly.
    return advert(1, le(hw) + le(fw) + QByteArray(1, '\0') + le(battery) + QByteArray(1, char(limitSet))
                         + QByteArray(1, char(status)));
}

QByteArray limiterElectrical(float voltage, float current = 0)
{
    // The body is a float voltage (4 bytes), a float current (4), a zero quint16 (2) and one zero
    // byte, giving the 11-byte body of a type 3 packet.
    return advert(3, le(voltage) + le(current) + le(quint16(0)) + QByteArray(1, '\0'));
}

} // namespace

// Drives the list models through their slots directly, each built with a null discovery. Reports,
// ageing ticks and sorting are therefore fed by hand, with no Bluetooth involved, and each step
// can be checked on its own.
class TstScanLists : public QObject
{
    Q_OBJECT
private slots:
    // The type byte picks the kind. Types 0 to 7 are limiters, 8 to 14 are FSR loggers, and 15 or
    // more is neither. A byte of 0x80 or above is read as a negative type, so it maps to None. An
    // empty payload has no type, while a single byte is enough to carry one.
    void deviceKind_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("kind");
        QTest::newRow("empty") << QByteArray() << int(DeviceKind::None);
        QTest::newRow("0") << packet(0) << int(DeviceKind::Limiter);
        QTest::newRow("7") << packet(7) << int(DeviceKind::Limiter);
        QTest::newRow("8") << packet(8) << int(DeviceKind::FsrLogger);
        QTest::newRow("14") << packet(14) << int(DeviceKind::FsrLogger);
        QTest::newRow("15") << packet(15) << int(DeviceKind::None);
        QTest::newRow("0x80 is negative") << packet(0x80) << int(DeviceKind::None);
        QTest::newRow("0xFF") << packet(0xFF) << int(DeviceKind::None);
        QTest::newRow("one byte") << QByteArray(1, 3) << int(DeviceKind::Limiter);
    }
    // Name, address and company are fixed, so only the payload decides the kind in each row.
    void deviceKind()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, kind);
        QCOMPARE(int(BluetoothDiscovery::deviceKind(makeInfo("00:11:22:33:44:55", "Vyr", payload))), kind);
    }

    // A limiter type filed under another company gives None. Adding data under vendor puts a
    // second manufacturer entry beside the first, and the kind then follows vendor's payload, type
    // 9 here.
    void deviceKindIgnoresOtherCompanies()
    {
        QBluetoothDeviceInfo info = makeInfo("00:11:22:33:44:55", "Vyr", packet(3), 0x004C);
        QCOMPARE(BluetoothDiscovery::deviceKind(info), DeviceKind::None);
        info.setManufacturerData(vendor, packet(9));
        QCOMPARE(BluetoothDiscovery::deviceKind(info), DeviceKind::FsrLogger);
    }

    // Each row expects a list to accept a report only when all of these hold: the payload is under
    // vendor, it is non-empty, its type falls in the list's kind, and the name starts with an
    // accepted prefix. The prefix check is case-sensitive and applies only at the start of the
    // name. The kind alone picks the list: "ROZ" with type 14 goes to the FSR loggers.
    void acceptance_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("company");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("limiter");
        QTest::addColumn<bool>("fsr");
        QTest::newRow("Vyr, type 3") << "VyrLim 12" << int(vendor) << packet(3) << true << false;
        QTest::newRow("Vyr, type 9") << "VyrLog" << int(vendor) << packet(9) << false << true;
        QTest::newRow("type 15") << "VyrLim" << int(vendor) << packet(15) << false << false;
        QTest::newRow("type 0x80") << "VyrLim" << int(vendor) << packet(0x80) << false << false;
        QTest::newRow("DUDI") << "DUDI-7" << int(vendor) << packet(0) << true << false;
        QTest::newRow("ROZ") << "ROZ" << int(vendor) << packet(14) << false << true;
        QTest::newRow("lower-case prefix") << "vyrLim" << int(vendor) << packet(3) << false << false;
        QTest::newRow("prefix later in the name") << "MyVyr" << int(vendor) << packet(3) << false << false;
        QTest::newRow("no name") << "" << int(vendor) << packet(3) << false << false;
        QTest::newRow("other company") << "VyrLim" << 0x004C << packet(3) << false << false;
        QTest::newRow("empty payload") << "VyrLim" << int(vendor) << QByteArray() << false << false;
        QTest::newRow("no manufacturer data") << "VyrLim" << 0 << QByteArray() << false << false;
    }
    // The same report goes to both lists, and at most one of them may take it.
    void acceptance()
    {
        QFETCH(QString, name);
        QFETCH(int, company);
        QFETCH(QByteArray, payload);
        QFETCH(bool, limiter);
        QFETCH(bool, fsr);

        BluetoothDeviceModel limiters(nullptr);
        BluetoothFsrLoggerModel loggers(nullptr);
        const auto info = makeInfo("00:11:22:33:44:55", name, payload, quint16(company));
        limiters.onDeviceDiscovered(info);
        loggers.onDeviceDiscovered(info);
        QCOMPARE(limiters.rowCount(), limiter ? 1 : 0);
        QCOMPARE(loggers.rowCount(), fsr ? 1 : 0);

        // An update of an unknown address runs the same acceptance.
        BluetoothDeviceModel limiters2(nullptr);
        // A second pair of lists, so that the update path starts from an empty list rather than
        // from a row the discovery already made.
        BluetoothFsrLoggerModel loggers2(nullptr);
        limiters2.onDeviceUpdated(info, allFields);
        loggers2.onDeviceUpdated(info, allFields);
        QCOMPARE(limiters2.rowCount(), limiter ? 1 : 0);
        QCOMPARE(loggers2.rowCount(), fsr ? 1 : 0);
    }

    // Four reports for two addresses make only two rows. Repeats update the existing row and emit
    // no further rowsInserted.
    void oneRowPerAddress()
    {
        BluetoothDeviceModel model(nullptr);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.onDeviceDiscovered(makeInfo("00:11:22:33:44:01", "Vyr1", packet(1)));
        model.onDeviceDiscovered(makeInfo("00:11:22:33:44:02", "Vyr2", packet(1)));
        model.onDeviceDiscovered(makeInfo("00:11:22:33:44:01", "Vyr1", packet(2)));
        model.onDeviceUpdated(makeInfo("00:11:22:33:44:02", "Vyr2", packet(2)), allFields);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(inserted.size(), 2);
        // Rows keep the order in which their addresses were first accepted.
        QCOMPARE(model.indexOf("00:11:22:33:44:02"), 1);
        // An unknown address gives rowCount(), here 2, not -1. The other tests use this to check
        // that a row is absent.
        QCOMPARE(model.indexOf("00:11:22:33:44:03"), 2);
        QVERIFY(model.device("00:11:22:33:44:01"));
        QVERIFY(!model.device("00:11:22:33:44:0"));
        QCOMPARE(model.device("00:11:22:33:44:02")->name(), QStringLiteral("Vyr2"));
    }

    // The first report only creates the row. It shows the name, RSSI and address, but the
    // registration number reads "Reading..." until a later report is decoded.
    void firstReportShowsNameAndNoDecodedValues()
    {
        BluetoothDeviceModel model(nullptr);
        model.onDeviceDiscovered(makeInfo("00:11:22:33:44:01", "VyrNew", packet(0), vendor, -42));
        QCOMPARE(addressAt(model, 0, BluetoothDeviceModel::UniqueId), QStringLiteral("VyrNew"));
        QCOMPARE(addressAt(model, 0, BluetoothDeviceModel::RegNum), QStringLiteral("Reading..."));
        QCOMPARE(model.index(0, BluetoothDeviceModel::Rssi).data().toInt(), -42);
        QCOMPARE(addressAt(model, 0, BluetoothDeviceModel::Address), QStringLiteral("00:11:22:33:44:01"));
    }

    // Timeline driven by the ageing slot: grey at the 60th tick after the last update,
    // gone at the 300th, and an update revives a grey row.
    void ageingTimeline()
    {
        BluetoothDeviceModel model(nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto info = makeInfo("00:11:22:33:44:01", "Vyr1", packet(1));
        model.onDeviceDiscovered(info);
        // An RSSI-only update counts as hearing the device, so the tick count starts from zero
        // here.
        model.onDeviceUpdated(info, rssiOnly);
        const QModelIndex cell = model.index(0, 0);

        // Fifty-nine ticks after the last report the row is still live, enabled and has no
        // background colour.
        for (int tick = 1; tick < 60; ++tick)
            model.onAgingTimer();
        QVERIFY(!model.device("00:11:22:33:44:01")->isStale());
        QVERIFY(model.flags(cell) & Qt::ItemIsEnabled);
        QVERIFY(!model.data(cell, Qt::BackgroundRole).isValid());

        // On the 60th tick the row turns grey. It is disabled but stays selectable, so a selection
        // on it is not lost.
        model.onAgingTimer(); // 60th
        QVERIFY(model.device("00:11:22:33:44:01")->isStale());
        QCOMPARE(model.data(model.index(0, 7), Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
        QVERIFY(!(model.flags(cell) & Qt::ItemIsEnabled));
        QVERIFY(model.flags(cell) & Qt::ItemIsSelectable);

        // The row stays grey through ticks 61 to 99 with no further reports.
        for (int tick = 61; tick < 100; ++tick)
            model.onAgingTimer();
        model.onDeviceUpdated(info, rssiOnly); // at 99 s: live again at once, count restarts
        QVERIFY(!model.device("00:11:22:33:44:01")->isStale());
        QVERIFY(model.flags(cell) & Qt::ItemIsEnabled);

        // 299 ticks after the revival the row is grey but still present. It goes only at the
        // 300th.
        for (int tick = 1; tick < 300; ++tick)
            model.onAgingTimer();
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.device("00:11:22:33:44:01")->isStale());
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.onAgingTimer(); // 300th
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(removed.size(), 1);
        // A tick on the now empty list must be harmless.
        model.onAgingTimer();

        // Heard again later: a new row with a new device.
        model.onDeviceDiscovered(info);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(addressAt(model, 0, BluetoothDeviceModel::RegNum), QStringLiteral("Reading..."));
    }

    // A device reported once and never updated still ages out. A repeated discovery with
    // the same advertisement neither restarts the count nor clears the grey mark; one with
    // a new advertisement or RSSI (how Qt 6.4 reports a device that is heard) does both,
    // like an update. A new scan run lists BlueZ's cache again without RSSI (reported as
    // 0): whatever else it carries, that is not hearing the device, and the row keeps its
    // last real reading instead of showing 0.
    void rediscovery_data()
    {
        // Every row starts from a device heard once with the type 10 advertisement at RSSI -60 and
        // then left to turn grey. The variants differ in advertisement, RSSI and slot. Only a
        // report with a new advertisement or a new non-zero RSSI counts as heard. An RSSI of 0
        // never counts, whatever the slot or payload.
        QTest::addColumn<QByteArray>("again");
        QTest::addColumn<qint16>("rssi");
        QTest::addColumn<bool>("asUpdate");
        QTest::addColumn<bool>("heard");
        const QByteArray first = advert(10, QByteArray(11, 1));
        const QByteArray next = advert(11, QByteArray(11, 1));
        QTest::newRow("same advertisement") << first << qint16(-60) << false << false;
        QTest::newRow("new advertisement") << next << qint16(-60) << false << true;
        QTest::newRow("new RSSI") << first << qint16(-61) << false << true;
        QTest::newRow("cache replay, same advertisement") << first << qint16(0) << false << false;
        QTest::newRow("cache replay, other advertisement") << next << qint16(0) << false << false;
        QTest::newRow("update with a reading") << first << qint16(-61) << true << true;
        QTest::newRow("update without a reading") << next << qint16(0) << true << false;
    }
    // Uses the FSR logger list because types 10 and 11 fall in the FSR range 8 to 14.
    void rediscovery()
    {
        QFETCH(QByteArray, again);
        QFETCH(qint16, rssi);
        QFETCH(bool, asUpdate);
        QFETCH(bool, heard);
        BluetoothFsrLoggerModel model(nullptr);
        const QString address = QStringLiteral("00:11:22:33:44:09");
        model.onDeviceDiscovered(makeInfo(address, "VyrLog", advert(10, QByteArray(11, 1))));
        // Sixty ticks after the only report the row is grey, so every variant starts from the same
        // state.
        for (int tick = 1; tick <= 60; ++tick)
            model.onAgingTimer();
        QVERIFY(model.device(address)->isStale());
        const QBluetoothDeviceInfo report = makeInfo(address, "VyrLog", again, vendor, rssi);
        // The update carries both RSSI and manufacturer data, so only the RSSI value decides
        // whether the report counts as hearing the device.
        if (asUpdate)
            model.onDeviceUpdated(report, QBluetoothDeviceInfo::Fields(QBluetoothDeviceInfo::Field::RSSI) | QBluetoothDeviceInfo::Field::ManufacturerData);
        else
            model.onDeviceDiscovered(report);
        QCOMPARE(model.device(address)->isStale(), !heard);
        QCOMPARE(bool(model.flags(model.index(0, 0)) & Qt::ItemIsEnabled), heard);
        // A report with RSSI 0 leaves the last real reading, -60, in place instead of showing 0.
        QCOMPARE(model.index(0, BluetoothFsrLoggerModel::Rssi).data().toInt(), rssi != 0 ? int(rssi) : -60);
        // If the report counted as heard, the count restarts and the row goes 300 ticks later. If
        // not, the count continues from 60, so it takes 240 more ticks (60 + 240 = 300).
        const int removedAt = heard ? 300 : 240;
        for (int tick = 1; tick < removedAt; ++tick)
            model.onAgingTimer();
        QCOMPARE(model.rowCount(), 1);
        model.onAgingTimer();
        QCOMPARE(model.rowCount(), 0);
    }

    // A report announces just the cells it changed, one signal each and a moment later
    // together with the other reports of that moment (views then repaint those cells a few
    // times a second, not the whole table at every advertisement); a row turning live
    // again announces the whole row at once.
    void reportsAnnounceOnlyChangedCells()
    {
        BluetoothDeviceModel model(nullptr);
        const QString address = QStringLiteral("00:11:22:33:44:0F");
        const QString other = QStringLiteral("00:11:22:33:44:1F");
        // Two reports per device, because the first only creates the row and the second is the one
        // that gets decoded.
        model.onDeviceDiscovered(makeInfo(address, "VyrCells", limiterElectrical(12.5f, 3.0f)));
        model.onDeviceDiscovered(makeInfo(address, "VyrCells", limiterElectrical(12.5f, 3.0f), vendor, -61));
        model.onDeviceDiscovered(makeInfo(other, "VyrOther", limiterElectrical(12.5f, 3.0f)));
        model.onDeviceDiscovered(makeInfo(other, "VyrOther", limiterElectrical(12.5f, 3.0f)));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Announcements are delayed. QTRY spins the event loop until the batched signals of the
        // setup reports arrive, and those are then discarded.
        QTRY_VERIFY(!changed.isEmpty()); // the second reports' cells, all in one round
        changed.clear();
        // Collects the cell of each dataChanged signal as (column, row) and empties the spy. A
        // signal spanning more than one cell yields (-1, -1), so the comparison fails.
        const auto changedCells = [&] {
            QList<QPoint> cells; // (column, row)
            for (const QList<QVariant> &signal : changed) {
                const auto from = signal[0].toModelIndex();
                const auto to = signal[1].toModelIndex();
                if (from != to)
                    return QList<QPoint>{QPoint(-1, -1)};
                cells << QPoint(from.column(), from.row());
            }
            changed.clear();
            return cells;
        };
        // The limiter's voltage goes from 12.5 to 13. Its RSSI stays -61.
        model.onDeviceDiscovered(makeInfo(address, "VyrCells", limiterElectrical(13.0f, 3.0f), vendor, -61));
        // Only RSSI changes here (-61 to -70). The rssiOnly mask means the payload is not decoded
        // again.
        model.onDeviceUpdated(makeInfo(address, "VyrCells", limiterElectrical(13.0f, 3.0f), vendor, -70), rssiOnly);
        // The other device changes only its current (3 to 4). Its RSSI stays the -60 of its
        // earlier reports, so only the CurrentAvg cell of row 1 is due.
        model.onDeviceDiscovered(makeInfo(other, "VyrOther", limiterElectrical(12.5f, 4.0f), vendor, -60));
        // Nothing is emitted synchronously. The three changed cells arrive together after the
        // delay.
        QVERIFY(changed.isEmpty());
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(changedCells(), QList<QPoint>({QPoint(BluetoothDeviceModel::Rssi, 0), QPoint(BluetoothDeviceModel::Voltage, 0),
                                                 QPoint(BluetoothDeviceModel::CurrentAvg, 1)}));
        // Same voltage, current and RSSI as already stored, so no cell changed and nothing may be
        // announced.
        model.onDeviceDiscovered(makeInfo(address, "VyrCells", limiterElectrical(13.0f, 3.0f), vendor, -70));
        QTest::qWait(ScanListModel::announceDelayMs + 200); // shows that nothing is announced
        QCOMPARE(changedCells(), QList<QPoint>{});

        for (int tick = 1; tick <= 60; ++tick)
            model.onAgingTimer();
        changed.clear();
        const int row = model.indexOf(address);
        // A grey row revived by a report announces itself at once, as one signal spanning the
        // whole row, without waiting for the delay.
        model.onDeviceUpdated(makeInfo(address, "VyrCells", limiterElectrical(13.0f, 3.0f), vendor, -65), rssiOnly);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model.index(row, 0));
        QCOMPARE(changed[0][1].toModelIndex(), model.index(row, BluetoothDeviceModel::ColumnCount - 1));
    }

    // A device first listed from BlueZ's cache has no reading yet: its RSSI cell is empty,
    // not 0, until it is heard.
    void noReadingShowsNoRssi()
    {
        BluetoothDeviceModel model(nullptr);
        const QString address = QStringLiteral("00:11:22:33:44:0E");
        // An RSSI of 0 on the first report means there is no reading yet.
        model.onDeviceDiscovered(makeInfo(address, "VyrCached", packet(1), vendor, 0));
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(!model.index(0, BluetoothDeviceModel::Rssi).data().isValid());
        // The second report carries a real reading, which fills the cell.
        model.onDeviceDiscovered(makeInfo(address, "VyrCached", packet(2), vendor, -71));
        QCOMPARE(model.index(0, BluetoothDeviceModel::Rssi).data().toInt(), -71);
    }

    // Stale rows move behind live ones with a layout change that carries persistent
    // indexes along, so a selection stays on its device.
    void reorderKeepsSelectionOnItsDevice()
    {
        // The model tester watches the proxy, so the reorder has to follow the layout-change
        // contract down through the proxy too.
        BluetoothDeviceModel model(nullptr);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QItemSelectionModel selection(&proxy);

        const auto a = makeInfo("00:11:22:33:44:0A", "VyrA", packet(1));
        const auto b = makeInfo("00:11:22:33:44:0B", "VyrB", packet(1));
        const auto c = makeInfo("00:11:22:33:44:0C", "VyrC", packet(1));
        // Each device is discovered and updated, so A, B and C sit in rows 0, 1 and 2, all live
        // with a fresh count.
        for (const auto &info : {a, b, c}) {
            model.onDeviceDiscovered(info);
            model.onDeviceUpdated(info, rssiOnly);
        }
        // Selects C, the last row, through the proxy, as a view would.
        selection.select(proxy.index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        selection.setCurrentIndex(proxy.index(2, 0), QItemSelectionModel::NoUpdate);
        const QPersistentModelIndex onB(model.index(1, 0));

        // After 30 ticks only B and C are heard again. That leaves A to turn grey at tick 60 while
        // the other two are at 30.
        for (int tick = 0; tick < 30; ++tick)
            model.onAgingTimer();
        model.onDeviceUpdated(b, rssiOnly);
        model.onDeviceUpdated(c, rssiOnly);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        for (int tick = 30; tick < 60; ++tick)
            model.onAgingTimer(); // A turns grey
        // A single layoutChanged moves A behind B and C. The persistent index on B and the
        // selection and current index on C follow their devices.
        QCOMPARE(layout.size(), 1);
        QCOMPARE(addressAt(model, 2, BluetoothDeviceModel::Address), QStringLiteral("00:11:22:33:44:0A"));
        QCOMPARE(onB.data().toString(), QStringLiteral("VyrB"));
        const QModelIndexList rows = selection.selectedRows(0);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().data().toString(), QStringLiteral("VyrC"));
        QCOMPARE(selection.currentIndex().data().toString(), QStringLiteral("VyrC"));

        // Still grey on the next tick: no further move.
        model.onAgingTimer();
        QCOMPARE(layout.size(), 1);
    }


    void scramblerMatchesTheDecoder()
    {
        // The 12 bytes of a scrambled type 3 packet are copied into a Payload, as the decoder
        // receives them.
        const Advertisement::Payload received = [] {
            const QByteArray bytes = advert(3, QByteArray::fromHex("0102030405060708090a0b"));
            Advertisement::Payload p {};
            std::memcpy(p.data(), bytes.constData(), 12);
            return p;
        }();
        const Advertisement::Payload plain = Advertisement::unscramble(received);
        // Only bytes 1 to 11, the body, are compared with what went in.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(plain.data()) + 1, 11),
                 QByteArray::fromHex("0102030405060708090a0b"));
    }

    // Reports after the first one decode; the first one only creates the row.
    void laterReportsDecode()
    {
        BluetoothDeviceModel model(nullptr);
        const QString address = QStringLiteral("00:11:22:33:44:01");
        // The body is 4 filler bytes, then the country "CZ" padded to 4 bytes, then the number
        // 4711 as a quint16. This decodes to "CZ-4711".
        model.onDeviceDiscovered(makeInfo(address, "VyrLim", advert(0, QByteArray(4, 'x') + QByteArray("CZ\0\0", 4) + le(quint16(4711)))));
        QCOMPARE(model.index(0, BluetoothDeviceModel::RegNum).data().toString(), QStringLiteral("Reading..."));
        // The same report again. Being the second one, it is decoded.
        model.onDeviceDiscovered(makeInfo(address, "VyrLim", advert(0, QByteArray(4, 'x') + QByteArray("CZ\0\0", 4) + le(quint16(4711)))));
        QCOMPARE(model.index(0, BluetoothDeviceModel::RegNum).data().toString(), QStringLiteral("CZ-4711"));
        // An update that names ManufacturerData decodes the type 3 packet. Its voltage is shown
        // with three decimals.
        model.onDeviceUpdated(makeInfo(address, "VyrLim", limiterElectrical(12.5f)),
                              QBluetoothDeviceInfo::Fields(QBluetoothDeviceInfo::Field::ManufacturerData) | QBluetoothDeviceInfo::Field::RSSI);
        QCOMPARE(model.index(0, BluetoothDeviceModel::Voltage).data().toString(), QStringLiteral("12.500"));

        // An update without new manufacturer data refreshes RSSI and name but decodes nothing.
        model.onDeviceUpdated(makeInfo(address, "VyrRenamed", limiterElectrical(13.0f), vendor, -77), rssiOnly);
        QCOMPARE(model.index(0, BluetoothDeviceModel::Voltage).data().toString(), QStringLiteral("12.500"));
        QCOMPARE(model.index(0, BluetoothDeviceModel::Rssi).data().toInt(), -77);
        QCOMPARE(model.index(0, BluetoothDeviceModel::UniqueId).data().toString(), QStringLiteral("VyrRenamed"));
    }

    // The status decoration follows the two low bits: 0x01 is green, 0x03 yellow, 0x02 red, and
    // 0x00 or 0xFC (low bits clear) has none. For the limit set, the rows expect red at 0, no
    // colour at 1 and 5, and yellow at 6, 13 and 200.
    void limiterRoles_data()
    {
        QTest::addColumn<quint8>("status");
        QTest::addColumn<quint8>("limitSet");
        QTest::addColumn<QVariant>("statusColour");
        QTest::addColumn<QVariant>("setColour");
        const QVariant none;
        QTest::newRow("running, set 0") << quint8(0x01) << quint8(0) << QVariant(QColor(Qt::green)) << QVariant(QColor(Qt::red));
        QTest::newRow("running with error, set 1") << quint8(0x03) << quint8(1) << QVariant(QColor(Qt::yellow)) << none;
        QTest::newRow("error, set 5") << quint8(0x02) << quint8(5) << QVariant(QColor(Qt::red)) << none;
        QTest::newRow("ready, set 6") << quint8(0x00) << quint8(6) << none << QVariant(QColor(Qt::yellow));
        QTest::newRow("other bits only, set 13") << quint8(0xFC) << quint8(13) << none << QVariant(QColor(Qt::yellow));
        QTest::newRow("set 200") << quint8(0x01) << quint8(200) << QVariant(QColor(Qt::green)) << QVariant(QColor(Qt::yellow));
    }
    void limiterRoles()
    {
        QFETCH(quint8, status);
        QFETCH(quint8, limitSet);
        QFETCH(QVariant, statusColour);
        QFETCH(QVariant, setColour);
        BluetoothDeviceModel model(nullptr);
        const QString address = QStringLiteral("00:11:22:33:44:01");
        // The first report only creates the row, so the status packet that follows is decoded.
        model.onDeviceDiscovered(makeInfo(address, "VyrLim", packet(1)));
        model.onDeviceDiscovered(makeInfo(address, "VyrLim", limiterStatus(0x1102, 0x1A05, 87.9f, limitSet, status)));
        const auto at = [&](int column, int role) { return model.index(0, column).data(role); };
        QCOMPARE(at(BluetoothDeviceModel::Status, Qt::DecorationRole), statusColour);
        QCOMPARE(at(BluetoothDeviceModel::LimitSet, Qt::DecorationRole), setColour);
        // A battery of 87.9 % shows as 87. The value is truncated, not rounded.
        QCOMPARE(at(BluetoothDeviceModel::Battery, Qt::DisplayRole), QVariant(87));
        QCOMPARE(at(BluetoothDeviceModel::HardwareVersion, Qt::DisplayRole).toString(), QStringLiteral("17.0.2"));
        // Firmware 0x1A05 reads high byte then low byte: 0x1A = 26 and 0x05 = 5.
        QCOMPARE(at(BluetoothDeviceModel::FirmwareVersion, Qt::DisplayRole).toString(), QStringLiteral("26.5"));
        QVERIFY(!at(BluetoothDeviceModel::Battery, Qt::DecorationRole).isValid());
        QVERIFY(!at(BluetoothDeviceModel::Status, Qt::BackgroundRole).isValid());
    }

    void fsrRolesAndHardwareVersion()
    {
        BluetoothFsrLoggerModel model(nullptr);
        const QString address = QStringLiteral("00:11:22:33:44:02");
        const QByteArray fsrStatus = advert(9, le(quint16(0x1123)) + le(quint16(0x0203)));
        model.onDeviceDiscovered(makeInfo(address, "VyrFsr", fsrStatus));
        // Repeated so that the status packet is decoded, since the first report only creates the
        // row.
        model.onDeviceDiscovered(makeInfo(address, "VyrFsr", fsrStatus));
        QCOMPARE(model.index(0, BluetoothFsrLoggerModel::HardwareVersion).data().toString(), QStringLiteral("1.2.3"));
        QCOMPARE(model.index(0, BluetoothFsrLoggerModel::FirmwareVersion).data().toString(), QStringLiteral("2.3"));
        // The body is float max speed, float average speed, temperature as a signed 16-bit value
        // (-12), and one byte of satellites (9). The speeds and temperature show with one decimal.
        const QByteArray speed = advert(10, le(55.3f) + le(31.0f) + le(qint16(-12)) + QByteArray(1, char(9)));
        model.onDeviceUpdated(makeInfo(address, "VyrFsr", speed), QBluetoothDeviceInfo::Field::ManufacturerData);
        QCOMPARE(model.index(0, BluetoothFsrLoggerModel::MaxSpeed).data().toString(), QStringLiteral("55.3"));
        QCOMPARE(model.index(0, BluetoothFsrLoggerModel::AvgSpeed).data().toString(), QStringLiteral("31.0"));
        QCOMPARE(model.index(0, BluetoothFsrLoggerModel::Temperature).data().toString(), QStringLiteral("-12.0"));
        QCOMPARE(model.index(0, BluetoothFsrLoggerModel::Satellites).data().toString(), QStringLiteral("9"));
        QCOMPARE(model.index(0, BluetoothFsrLoggerModel::Status).data().toString(), QStringLiteral("Ready"));
        // In the FSR list the status is text only and carries no colour.
        QVERIFY(!model.index(0, BluetoothFsrLoggerModel::Status).data(Qt::DecorationRole).isValid());
    }

    // Numeric columns sort by value; their texts would put "10.250" before "9.500".
    void numericColumnsSortByNumber()
    {
        BluetoothDeviceModel model(nullptr);
        ScanListSortProxy proxy;
        proxy.setSourceModel(&model);
        const float volts[] = {10.25f, 9.5f, 100.0f, -1.0f};
        for (int i = 0; i < 4; ++i) {
            const QString address = QStringLiteral("00:11:22:33:44:0%1").arg(i);
            model.onDeviceDiscovered(makeInfo(address, "Vyr", packet(3)));
            // Devices 0 to 3 get RSSI -10, -20, -30 and -40, so the weakest, -40, leads an
            // ascending RSSI sort.
            model.onDeviceUpdated(makeInfo(address, "Vyr", limiterElectrical(volts[i]), vendor, qint16(-10 * (i + 1))),
                                  allFields);
        }
        proxy.sort(BluetoothDeviceModel::Voltage, Qt::AscendingOrder);
        QStringList shown;
        for (int row = 0; row < 4; ++row)
            shown << proxy.index(row, BluetoothDeviceModel::Voltage).data().toString();
        QCOMPARE(shown, QStringList({"-1.000", "9.500", "10.250", "100.000"}));
        proxy.sort(BluetoothDeviceModel::Rssi, Qt::AscendingOrder);
        QCOMPARE(proxy.index(0, BluetoothDeviceModel::Rssi).data().toInt(), -40);
        proxy.sort(BluetoothDeviceModel::UniqueId, Qt::AscendingOrder); // text columns still sort as text
        QCOMPARE(proxy.index(0, BluetoothDeviceModel::UniqueId).data().toString(), QStringLiteral("Vyr"));
    }

    // Whatever column and direction the table sorts by, grey rows stay behind live ones.
    void sortKeepsStaleRowsLast_data()
    {
        // Two columns by two directions give four rows, and the grey rows must end up last in all
        // of them.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        for (const int column : {int(BluetoothDeviceModel::UniqueId), int(BluetoothDeviceModel::Rssi)}) {
            QTest::addRow("column %d ascending", column) << column << int(Qt::AscendingOrder);
            QTest::addRow("column %d descending", column) << column << int(Qt::DescendingOrder);
        }
    }
    void sortKeepsStaleRowsLast()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        BluetoothDeviceModel model(nullptr);
        ScanListSortProxy proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Sorting is set before any row exists, so the proxy places each new row as it is
        // inserted.
        proxy.sort(column, Qt::SortOrder(order));
        const char *names[] = {"VyrA", "VyrB", "VyrC", "VyrD"};
        // A to D get RSSI -50, -51, -52 and -53. Reports are by discovery only, which still starts
        // each row's count.
        for (int i = 0; i < 4; ++i) {
            const auto info = makeInfo(QStringLiteral("00:11:22:33:44:0%1").arg(i), names[i], packet(1), vendor,
                                       qint16(-50 - i));
            model.onDeviceDiscovered(info);
        }
        for (int tick = 0; tick < 30; ++tick)
            model.onAgingTimer();
        // B and C are heard again; A and D turn grey 30 ticks later.
        for (const int i : {1, 2})
            model.onDeviceUpdated(makeInfo(QStringLiteral("00:11:22:33:44:0%1").arg(i), names[i], packet(1), vendor,
                                           qint16(-50 - i)), rssiOnly);
        for (int tick = 30; tick < 60; ++tick)
            model.onAgingTimer();
        QStringList shown;
        for (int row = 0; row < 4; ++row)
            shown << proxy.index(row, BluetoothDeviceModel::UniqueId).data().toString();
        // When the direction and column agree (ascending by name, or descending by RSSI), B leads
        // C and A leads D. Descending RSSI puts -51 before -52 and -50 before -53, which is the
        // same order as the names. Otherwise both pairs swap.
        const bool up = order == Qt::AscendingOrder;
        const bool byName = column == BluetoothDeviceModel::UniqueId;
        // RSSI -51 (B) > -52 (C): ascending RSSI puts C first.
        const QStringList live = (up == byName) ? QStringList{"VyrB", "VyrC"} : QStringList{"VyrC", "VyrB"};
        const QStringList grey = (up == byName) ? QStringList{"VyrA", "VyrD"} : QStringList{"VyrD", "VyrA"};
        QCOMPARE(shown, live + grey);
    }

    // Both lists are flat tables, checked under the model tester.
    void itemModelContract()
    {
        BluetoothDeviceModel limiters(nullptr);
        BluetoothFsrLoggerModel loggers(nullptr);
        QAbstractItemModelTester t1(&limiters, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&loggers, QAbstractItemModelTester::FailureReportingMode::QtTest);
        limiters.onDeviceDiscovered(makeInfo("00:11:22:33:44:01", "Vyr1", packet(1)));
        loggers.onDeviceDiscovered(makeInfo("00:11:22:33:44:02", "Vyr2", packet(8)));
        // The limiter list has 19 columns and the FSR list 14. A cell has no children, and its
        // parent is the invalid root.
        QCOMPARE(limiters.columnCount(), 19);
        QCOMPARE(loggers.columnCount(), 14);
        const QModelIndex cell = limiters.index(0, 0);
        QCOMPARE(limiters.rowCount(cell), 0);
        QCOMPARE(limiters.columnCount(cell), 0);
        QCOMPARE(loggers.rowCount(loggers.index(0, 0)), 0);
        QVERIFY(!limiters.parent(cell).isValid());
        // Indexes past the last row (row 1 with one row) or past the last column (column 19) are
        // invalid.
        QVERIFY(!limiters.index(1, 0).isValid());
        QVERIFY(!limiters.index(0, 19).isValid());
        QVERIFY(!limiters.data(limiters.index(0, 0), Qt::ToolTipRole).isValid());
        // The invalid root index gets no flags, and no cell answers ToolTipRole.
        QCOMPARE(limiters.flags(QModelIndex()), Qt::NoItemFlags);
    }

    // The expected header texts are kept as the models spell them, including "Sett set" and
    // "Satelites".
    void headers_data()
    {
        QTest::addColumn<bool>("fsr");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("text");
        QTest::newRow("limiter 0") << false << 0 << "Unique ID";
        QTest::newRow("limiter 4") << false << 4 << "Batt state %";
        QTest::newRow("limiter 8") << false << 8 << "Sett set";
        QTest::newRow("limiter 18") << false << 18 << "Address";
        QTest::newRow("fsr 4") << true << 4 << "Status";
        QTest::newRow("fsr 9") << true << 9 << "Temperature, °C";
        QTest::newRow("fsr 10") << true << 10 << "Satelites";
        QTest::newRow("fsr 13") << true << 13 << "Address";
    }
    void headers()
    {
        QFETCH(bool, fsr);
        QFETCH(int, section);
        QFETCH(QString, text);
        BluetoothDeviceModel limiters(nullptr);
        BluetoothFsrLoggerModel loggers(nullptr);
        QAbstractItemModel &model = fsr ? static_cast<QAbstractItemModel &>(loggers) : limiters;
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), text);
        // Vertical headers number the rows from 1. Header sections never carry a decoration.
        QCOMPARE(model.headerData(section, Qt::Vertical).toInt(), section + 1);
        QVERIFY(!model.headerData(section, Qt::Horizontal, Qt::DecorationRole).isValid());
    }

    void progressBarRect_data()
    {
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QRect>("bar");
        // 32 pixels high from 15 above the cell's centre, but never outside the cell: a row
        // lower than the bar cuts it instead of letting it cover the neighbouring rows.
        QTest::newRow("low row") << QRect(5, 10, 80, 20) << QRect(5, 10, 80, 20);  // centre (10+29)/2 = 19
        QTest::newRow("one short") << QRect(0, 0, 50, 31) << QRect(0, 0, 50, 31);  // centre 15
        // The cell spans y 100 to 200, so its centre is 150 and the bar starts at 150 - 15 = 135
        // and runs 32 pixels, which fits inside the cell.
        QTest::newRow("tall") << QRect(0, 100, 10, 101) << QRect(0, 135, 10, 32); // centre 150
        QTest::newRow("exactly") << QRect(0, 40, 10, 32) << QRect(0, 40, 10, 32);  // centre 55
    }
    void progressBarRect()
    {
        QFETCH(QRect, cell);
        QFETCH(QRect, bar);
        QCOMPARE(ProgressBarDelegate::barRect(cell), bar);
        // Whatever the row, the bar never leaves its cell.
        QVERIFY(cell.contains(ProgressBarDelegate::barRect(cell)));
    }

    // The two painters draw the same bar for the same value, whatever the view's state.
    void progressBarPaint()
    {
        // Column 0 holds 87 and column 1 holds 20. The painted images differ only if the bar
        // length follows the value.
        QStandardItemModel model(1, 2);
        model.setData(model.index(0, 0), 87);
        model.setData(model.index(0, 1), 20);
        // Each render paints one cell, 20 pixels high at y 10, into a magenta image. Pixels
        // outside the cell that stay magenta prove nothing was painted there.
        const auto render = [&](const QStyledItemDelegate &delegate, int column, QStyle::State state) {
            QImage image(120, 40, QImage::Format_ARGB32);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 10, 120, 20);
            option.state = state;
            option.palette.setColor(QPalette::Highlight, Qt::blue);
            delegate.paint(&painter, option, model.index(0, column));
            return image;
        };
        ProgressBarDelegate limiterBar;
        ProgressBarFsrLoggerDelegate fsrBar;
        const QImage plain = render(limiterBar, 0, QStyle::State_None);
        // Selection and focus must not change the drawing, so the highlight colour set here never
        // shows in the bar.
        QCOMPARE(render(limiterBar, 0, QStyle::State_Selected | QStyle::State_HasFocus), plain);
        QCOMPARE(render(fsrBar, 0, QStyle::State_None), plain);
        QVERIFY(render(limiterBar, 1, QStyle::State_None) != plain);
        QVERIFY(plain != QImage(120, 40, QImage::Format_ARGB32));
        // Only the cell (y 10 to 29) is painted, although a whole bar would reach 4 to 35.
        QCOMPARE(plain.pixelColor(60, 8), QColor(Qt::magenta));
        QCOMPARE(plain.pixelColor(60, 31), QColor(Qt::magenta));
    }
};

// Needs a QApplication rather than a GUI-less main, because the delegates paint through the widget
// style.
QTEST_MAIN(TstScanLists)
#include "tst_scanlists.moc"
