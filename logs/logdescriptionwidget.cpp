/*
 * Shows a log's descriptive fields in a form, filled either from a binary LogHeader or from a
 * packed file's metadata JSON. Both paths call clear() first, and the metadata path calls it again
 * when a read fails, so the form shows either one log's values or an error text. showPosition()
 * keeps the latitude and longitude that openMap() later turns into a map-service URL.
 * widthForContents() works out how wide the form must be for its texts. showMapSymbol() swaps the
 * button's glyph for a drawn icon when no font can show it.
 */
#include "logdescriptionwidget.h"
#include "jsonfields.h"
#include "ui_logdescriptionwidget.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using nlohmann::json;

namespace {

// The map service's pages take "/maps/@<lat>,<lon>,<zoom>z".
const char *const MapServiceBase = "https://www.google.com";

using JsonFields::member;

QString textMember(const json &object, const char *key)
{
    return JsonFields::text(object, key);
}

// 32-bit words; both readings of their bits are accepted (see JsonFields::integer), and a
// negative number is shown as the file has it.
qint64 intMember(const json &object, const char *key)
{
    const json &v = member(object, key);
    const uint32_t bits = JsonFields::integer<uint32_t>(v, key);
    // Whether the value is negative is decided from the JSON value, not from the bits. -1 gives
    // bits 0xFFFFFFFF and is shown as -1, while 4294967295 is shown unchanged. A float of -1.5
    // truncates to -1 and counts as negative; -0.5 truncates to 0 and does not.
    const bool negative = (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() < 0)
        || (v.is_number_float() && v.get<double>() <= -1.0);
    return negative ? qint64(int32_t(bits)) : qint64(bits);
}

float coordinateMember(const json &object, const char *key)
{
    return JsonFields::coordinate(object, key);
}

QString dateTimeText(uint32_t date, uint32_t time)
{
    const QDateTime created = bcdToDateTime(date, time);
    // An invalid BCD date or time shows "Unknown", which is not passed through tr().
    return created.isValid() ? created.toString(Qt::TextDate) : QStringLiteral("Unknown");
}

} // namespace

LogDescriptionWidget::LogDescriptionWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LogDescriptionWidget)
{
    ui->setupUi(this);
    connect(ui->pbOpenMap, &QPushButton::clicked, this, &LogDescriptionWidget::openMap);
    // Long texts (a user name, the coordinates) show from their start, not their end.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        connect(field, &QLineEdit::textChanged, field, [field] { field->setCursorPosition(0); });
    showMapSymbol();
}

LogDescriptionWidget::~LogDescriptionWidget()
{
    delete ui;
}

void LogDescriptionWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi() sets the button's text from the form again, so the font check and any
        // icon fallback have to run after it.
        showMapSymbol();
    } else {
        QWidget::changeEvent(event);
    }
}

void LogDescriptionWidget::showMapSymbol()
{
    // The form's map symbol (U+1F5FA) needs a font that has it; a stock system may have
    // none, and the button would show an empty box. A drawn map stands in then.
    constexpr char32_t MapSymbol = 0x1F5FA;
    QPushButton *button = ui->pbOpenMap;
    // When the current font already has the glyph, nothing changes. Otherwise the families below
    // are tried in order, and the first one that is installed and has the glyph wins.
    if (QRawFont::fromFont(button->font()).supportsCharacter(MapSymbol))
        return;
    for (const QString &family : {QStringLiteral("Noto Color Emoji"), QStringLiteral("Noto Emoji"),
                                  QStringLiteral("Symbola")}) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        QFont font = button->font();
        font.setFamilies({family});
        if (QRawFont::fromFont(font).supportsCharacter(MapSymbol)) {
            button->setFont(font);
            return;
        }
    }
    // The text is emptied so the drawn icon stands alone instead of sitting beside an empty box.
    button->setText(QString());
    button->setIcon(drawnMapIcon());
}

QIcon LogDescriptionWidget::drawnMapIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A folded map of three panels and a pin.
    const QPolygonF panels[] = {
        QPolygonF({QPointF(3, 8), QPointF(11, 5), QPointF(11, 27), QPointF(3, 30)}),
        QPolygonF({QPointF(11, 5), QPointF(21, 8), QPointF(21, 30), QPointF(11, 27)}),
        QPolygonF({QPointF(21, 8), QPointF(29, 5), QPointF(29, 27), QPointF(21, 30)}),
    };
    const QColor fills[] = {QColor(0x9C, 0xC9, 0x8A), QColor(0xC9, 0xE3, 0xF2), QColor(0x9C, 0xC9, 0x8A)};
    painter.setPen(QPen(QColor(0x3A, 0x4A, 0x5A), 1.2));
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(fills[i]);
        painter.drawPolygon(panels[i]);
    }
    QPainterPath pin;
    pin.moveTo(16, 22);
    // The arc starts at 210° on the circle centred at (16,13) and sweeps 240° clockwise. Closing
    // the path joins both ends to the tip at (16,22), which forms the pin's point.
    pin.arcTo(11, 8, 10, 10, 210, -240);
    pin.closeSubpath();
    painter.setBrush(QColor(0xD0, 0x30, 0x30));
    painter.drawPath(pin);
    painter.end();
    return QIcon(pixmap);
}

void LogDescriptionWidget::showPosition(float latitude, float longitude)
{
    // The raw values are kept even when they are unknown, because openMap() checks them again
    // before building a URL.
    m_latitude = latitude;
    m_longitude = longitude;
    // The device's "no fix" marker and anything not finite cannot be shown on a map.
    const bool known = isPositionKnown(latitude) && isPositionKnown(longitude);
    ui->leCoordinates->setEnabled(known);
    ui->pbOpenMap->setEnabled(known);
    if (known) {
        ui->leCoordinates->setText(QStringLiteral("[ %1; %2 ]")
                                       .arg(double(latitude), 0, 'f', 4)
                                       .arg(double(longitude), 0, 'f', 4));
    } else {
        ui->leCoordinates->clear();
    }
}

void LogDescriptionWidget::showEscVersion(bool present, uint16_t word)
{
    // The label and the field are disabled together, so a log without an ESC shows a greyed, empty
    // entry.
    ui->lblESCVersion->setEnabled(present);
    ui->leEscVersion->setEnabled(present);
    if (present)
        ui->leEscVersion->setText(swVersionNumber(word).toString());
    else
        ui->leEscVersion->clear();
}

void LogDescriptionWidget::clear()
{
    // Nothing of the log shown before may stay beside a new one or an error, the
    // position least of all: the map button would open the previous race's place.
    for (QLineEdit *edit : {ui->leCreatedAt, ui->leUser, ui->leCoordinates, ui->leSettings,
                            ui->leMotorPoles, ui->leEnergyRefj, ui->leLogFreqHZ, ui->leHWVersion,
                            ui->leFwVersion, ui->leBootloaderVersion, ui->leEscVersion})
        edit->clear();
    // Storing the no-fix marker makes openMap() refuse even if the button were somehow enabled.
    m_latitude = LogNoPosition;
    m_longitude = LogNoPosition;
    ui->leCoordinates->setEnabled(false);
    ui->pbOpenMap->setEnabled(false);
}

void LogDescriptionWidget::setLogHeader(const LogHeader &h)
{
    clear();
    // The registration number is padded to four digits, so 7 shows as "0007". The metadata path
    // shows the number without padding.
    ui->leUser->setText(QStringLiteral("%1 [%2-%3]")
                            .arg(QString::fromUtf8(headerText(h.userName)),
                                 QString::fromUtf8(headerText(h.country)),
                                 QStringLiteral("%1").arg(h.regNum, 4, 10, QLatin1Char('0'))));
    showPosition(h.latitude, h.longitude);
    ui->leCreatedAt->setText(dateTimeText(h.date, h.time));
    ui->leSettings->setText(QStringLiteral("%1. %2").arg(QString::number(h.settingsSet),
                                                         QString::fromUtf8(headerText(h.settSetName))));
    ui->leMotorPoles->setText(QString::number(h.motorPoles));
    ui->leEnergyRefj->setText(QStringLiteral("%1 Wh").arg(h.energyRefJ / 3600));
    ui->leLogFreqHZ->setText(QStringLiteral("%1 Hz").arg(h.loggerFreqHz));
    ui->leHWVersion->setText(hwVersionNumber(h.hwVersion).toString());
    ui->leFwVersion->setText(swVersionNumber(h.fwVersion).toString());
    ui->leBootloaderVersion->setText(swVersionNumber(h.blVersion).toString());
    // For a 16-bit word, a value above 4095 means the high byte is at least 16, the same test the
    // metadata path makes.
    showEscVersion(h.hwVersion > 4095, h.escVersion);
}

void LogDescriptionWidget::setLogMetadata(const json &m)
{
    clear();
    // Any missing or mistyped member throws before the form is complete. The catch below then
    // clears the partly filled fields and leaves a single message in their place.
    try {
        const json &reg = member(m, "userRegNum");
        const QString user = textMember(m, "userName");
        const QString country = textMember(reg, "country");
        const qint64 num = intMember(reg, "num");
        ui->leUser->setText(
            QStringLiteral("%1 [%2-%3]").arg(user, country, QString::number(num)));

        const float latitude = coordinateMember(m, "latitude");
        const float longitude = coordinateMember(m, "longitude");
        showPosition(latitude, longitude);

        const qint64 date = intMember(m, "date");
        const qint64 time = intMember(m, "time");
        ui->leCreatedAt->setText(dateTimeText(uint32_t(date), uint32_t(time)));

        ui->leSettings->setText(textMember(m, "settSetName"));

        ui->leMotorPoles->setText(QString::number(intMember(m, "motorPoles")));
        // intMember() returns a qint64, so this is integer division: 7199 J shows as 1 Wh.
        ui->leEnergyRefj->setText(QStringLiteral("%1 Wh").arg(intMember(m, "energyRefJ") / 3600));
        ui->leLogFreqHZ->setText(QStringLiteral("%1 Hz").arg(intMember(m, "loggerFreqHz")));

        const uint32_t hw = uint32_t(intMember(m, "hwVersion"));
        // Only the low 16 bits reach hwVersionNumber(), but the ESC test below looks at bits 8 to
        // 15 of the full value.
        ui->leHWVersion->setText(hwVersionNumber(uint16_t(hw)).toString());
        ui->leFwVersion->setText(swVersionNumber(uint16_t(intMember(m, "fwVersion"))).toString());
        ui->leBootloaderVersion->setText(
            swVersionNumber(uint16_t(intMember(m, "blVersion"))).toString());

        // escVersion is read only when the hardware byte is at least 16, so a file from older
        // hardware without that member still loads.
        if (((hw >> 8) & 0xFF) >= 16)
            showEscVersion(true, uint16_t(intMember(m, "escVersion")));
        else
            showEscVersion(false, 0);
    } catch (const std::exception &) {
        // nlohmann's own type errors land here too.
        clear();
        // Unlike showReadError(), this text is not passed through tr().
        ui->leUser->setText(QStringLiteral("File is corrupted or unsupported"));
    }
}

void LogDescriptionWidget::showReadError()
{
    clear();
    ui->leCreatedAt->setText(tr("Error reading log file"));
}

int LogDescriptionWidget::widthForContents() const
{
    // What a field adds around its text, as QLineEdit reckons its own size hint (frame,
    // margins) around 17 characters, and one pixel for the cursor.
    auto fieldWidth = [](const QLineEdit *field, const QString &text) {
        const QFontMetrics metrics(field->font());
        // around is what the field adds beyond its text, found by taking the width of 17 'x'
        // characters away from its size hint.
        const int around = field->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
        return metrics.horizontalAdvance(text) + around + 1;
    };
    // A sample with the widest sign and digit counts, so the row always has room for any position,
    // even before one is shown.
    const QString longestCoordinates = QStringLiteral("[ -88.8888; -188.8888 ]");

    int labels = 0;
    for (const QLabel *label : findChildren<QLabel *>())
        labels = std::max(labels, label->sizeHint().width());
    const QGridLayout *grid = ui->gridLayout;
    const int spacing = grid->horizontalSpacing();
    // Room for any creation time: every month's name with every day's name.
    int fields = 0;
    // Seven consecutive days cover every weekday name, and 23:59:59 has two-digit hours, so the
    // widest possible creation text is measured.
    for (int month = 1; month <= 12; ++month) {
        for (int day = 20; day < 27; ++day) {
            const QDateTime t(QDate(2028, month, day), QTime(23, 59, 59));
            fields = std::max(fields, fieldWidth(ui->leCreatedAt, t.toString(Qt::TextDate)));
        }
    }
    for (const QLineEdit *field : findChildren<QLineEdit *>()) {
        if (field != ui->leCoordinates)
            fields = std::max(fields, fieldWidth(field, field->text()));
    }
    // The coordinates share their row with the map button.
    const int coordinates = std::max(fieldWidth(ui->leCoordinates, ui->leCoordinates->text()),
                                     fieldWidth(ui->leCoordinates, longestCoordinates));
    // The coordinates row holds the field, the grid spacing and the map button, and may be the
    // widest of all rows.
    fields = std::max(fields, coordinates + spacing + ui->pbOpenMap->sizeHint().width());
    const QMargins margins = grid->contentsMargins() + contentsMargins();
    // The total is the margins of both the grid and the widget, plus the widest label, one spacing
    // and the widest field.
    return margins.left() + labels + spacing + fields + margins.right();
}

QUrl LogDescriptionWidget::mapUrl() const
{
    // Seven decimals and zoom 16 are used; a latitude of 48.1 is written as "48.1000000".
    return QUrl(QString::fromLatin1(MapServiceBase)
                + QStringLiteral("/maps/@%1,%2,16z?entry=ttu")
                      .arg(double(m_latitude), 0, 'f', 7)
                      .arg(double(m_longitude), 0, 'f', 7));
}

void LogDescriptionWidget::openMap()
{
    // After clear() or a no-fix position, both values fail this check, so no URL is opened.
    if (!isPositionKnown(m_latitude) || !isPositionKnown(m_longitude))
        return;
    QDesktopServices::openUrl(mapUrl());
}
