#include "logdescriptionwidget.h"
#include "ui_logdescriptionwidget.h"

#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using nlohmann::json;

namespace {

// The map service's pages take "/maps/@<lat>,<lon>,<zoom>z".
const char *const MapServiceBase = "https://www.google.com";

struct MetadataError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

const json &member(const json &object, const char *key)
{
    if (!object.is_object())
        throw MetadataError("not an object");
    const auto it = object.find(key);
    if (it == object.end())
        throw MetadataError(std::string("missing ") + key);
    return *it;
}

QString textMember(const json &object, const char *key)
{
    const json &v = member(object, key);
    if (!v.is_string())
        throw MetadataError(std::string("not a text: ") + key);
    const std::string &s = v.get_ref<const std::string &>();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A 32-bit field: any number or boolean, floats truncated toward zero. Unsigned words
// written by the configurator may use all 32 bits, so both readings of the bits are
// accepted; anything wider is refused before it reaches an integer conversion.
qint64 intMember(const json &object, const char *key)
{
    constexpr double lowest = double(std::numeric_limits<int32_t>::min());
    constexpr double highest = double(std::numeric_limits<uint32_t>::max());
    const json &v = member(object, key);
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<uint32_t>::max()))
            throw MetadataError(std::string("out of range: ") + key);
        return qint64(u);
    }
    if (v.is_number_integer()) {
        const int64_t s = v.get<int64_t>();
        if (s < int64_t(lowest) || s > int64_t(highest))
            throw MetadataError(std::string("out of range: ") + key);
        return s;
    }
    if (v.is_number_float()) {
        const double d = std::trunc(v.get<double>());
        if (!std::isfinite(d) || d < lowest || d > highest)
            throw MetadataError(std::string("out of range: ") + key);
        return qint64(d);
    }
    throw MetadataError(std::string("not a number: ") + key);
}

// null is how the configurator writes a coordinate that was not a finite number.
float coordinateMember(const json &object, const char *key)
{
    const json &v = member(object, key);
    if (v.is_null())
        return std::numeric_limits<float>::quiet_NaN();
    if (v.is_boolean())
        return v.get<bool>() ? 1.0f : 0.0f;
    if (!v.is_number())
        throw MetadataError(std::string("not a number: ") + key);
    const double d = v.get<double>();
    if (std::fabs(d) > double(FLT_MAX))
        throw MetadataError(std::string("out of range: ") + key);
    return float(d);
}

QString dateTimeText(uint32_t date, uint32_t time)
{
    const QDateTime created = bcdToDateTime(date, time);
    return created.isValid() ? created.toString(Qt::TextDate) : QStringLiteral("Unknown");
}

} // namespace

LogDescriptionWidget::LogDescriptionWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LogDescriptionWidget)
{
    ui->setupUi(this);
    connect(ui->pbOpenMap, &QPushButton::clicked, this, &LogDescriptionWidget::openMap);
}

LogDescriptionWidget::~LogDescriptionWidget()
{
    delete ui;
}

void LogDescriptionWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}

void LogDescriptionWidget::showPosition(float latitude, float longitude)
{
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
    ui->lblESCVersion->setEnabled(present);
    ui->leEscVersion->setEnabled(present);
    if (present)
        ui->leEscVersion->setText(swVersionNumber(word).toString());
    else
        ui->leEscVersion->clear();
}

void LogDescriptionWidget::setLogHeader(const LogHeader &h)
{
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
    showEscVersion(h.hwVersion > 4095, h.escVersion);
}

void LogDescriptionWidget::setLogMetadata(const json &m)
{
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
        ui->leEnergyRefj->setText(QStringLiteral("%1 Wh").arg(intMember(m, "energyRefJ") / 3600));
        ui->leLogFreqHZ->setText(QStringLiteral("%1 Hz").arg(intMember(m, "loggerFreqHz")));

        const uint32_t hw = uint32_t(intMember(m, "hwVersion"));
        ui->leHWVersion->setText(hwVersionNumber(uint16_t(hw)).toString());
        ui->leFwVersion->setText(swVersionNumber(uint16_t(intMember(m, "fwVersion"))).toString());
        ui->leBootloaderVersion->setText(
            swVersionNumber(uint16_t(intMember(m, "blVersion"))).toString());

        if (((hw >> 8) & 0xFF) >= 16)
            showEscVersion(true, uint16_t(intMember(m, "escVersion")));
        else
            showEscVersion(false, 0);
    } catch (const std::exception &) {
        // nlohmann's own type errors land here too.
        ui->leUser->setText(QStringLiteral("File is corrupted or unsupported"));
    }
}

void LogDescriptionWidget::showReadError()
{
    for (QLineEdit *edit : {ui->leCreatedAt, ui->leUser, ui->leCoordinates, ui->leSettings,
                            ui->leMotorPoles, ui->leEnergyRefj, ui->leLogFreqHZ, ui->leHWVersion,
                            ui->leFwVersion, ui->leBootloaderVersion, ui->leEscVersion})
        edit->clear();
    ui->leCreatedAt->setText(tr("Error reading log file"));
}

QUrl LogDescriptionWidget::mapUrl() const
{
    return QUrl(QString::fromLatin1(MapServiceBase)
                + QStringLiteral("/maps/@%1,%2,16z?entry=ttu")
                      .arg(double(m_latitude), 0, 'f', 7)
                      .arg(double(m_longitude), 0, 'f', 7));
}

void LogDescriptionWidget::openMap()
{
    if (!isPositionKnown(m_latitude) || !isPositionKnown(m_longitude))
        return;
    QDesktopServices::openUrl(mapUrl());
}
