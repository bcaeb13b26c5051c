#include "limitsettingswidget.h"
#include "recordfields.h"
#include "ui_limitsettingswidget.h"

#include <QEvent>
#include <QTime>

#include <cmath>
#include <cstring>

namespace {

constexpr int SecondsPerDay = 86400;

// Race time in seconds as a time of day: whole seconds, wrapped around the day.
QTime raceTimeOfDay(float seconds)
{
    double whole = std::isfinite(seconds) ? std::trunc(double(seconds)) : 0.0;
    whole = std::fmod(whole, double(SecondsPerDay));
    if (whole < 0)
        whole += SecondsPerDay;
    return QTime(0, 0).addSecs(int(whole));
}

} // namespace

LimitSettingsWidget::LimitSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LimitSettingsWidget)
{
    ui->setupUi(this);
    // Nothing above what the record's field can carry may be typed: it would save as another value.
    ui->dbEnergyRef->setMaximum(double(UINT32_MAX) / 3600.0);
}

LimitSettingsWidget::~LimitSettingsWidget()
{
    delete ui;
}

void LimitSettingsWidget::setSettings(const s_LimitSettBle &settings, int setIndex, const s_DeviceInfoBle &deviceInfo)
{
    ui->gbLimiterSettings->setEnabled(setIndex > 5);
    ui->gbAEC->setEnabled(deviceInfo.bootloader.hardwareVersion > 0x02FF);

    ui->leSettingsName->setText(RecordFields::readText(settings.name, sizeof(settings.name)));
    ui->cbResetByBattDisconn->setChecked(settings.resetByBattDisconn != 0);
    ui->teRaceTime->setTime(raceTimeOfDay(settings.raceTime));
    // In double: a u32 of joules over 3600 is exact to far more than the two decimals shown.
    ui->dbEnergyRef->setValue(double(settings.energy) / 3600.0);
    ui->sbLimitTimeS->setValue(settings.limitTime);
    ui->sbRampDownTimeS->setValue(settings.rampDownTime);
    ui->sbRampMod->setValue(settings.rampMod);
    ui->dbStartLimitCurrent->setValue(RecordFields::bounded(settings.startLimitCurrent,
                                                            ui->dbStartLimitCurrent->minimum(),
                                                            ui->dbStartLimitCurrent->maximum()));
    ui->cbAecEnable->setChecked(settings.aecEnable != 0);
    ui->sbAecMaxStartConsumption->setValue(settings.aecMaxStartConsumption);
    ui->sbAecAdditionalTime->setValue(settings.aecAdditionalTime);
    ui->sbAecMinDuty->setValue(settings.aecMinDuty);

    m_settings = settings;
    std::memset(m_settings.reserved55, 0, sizeof(m_settings.reserved55));
}

s_LimitSettBle LimitSettingsWidget::settings()
{
    RecordFields::writeText(m_settings.name, sizeof(m_settings.name), ui->leSettingsName->text());
    // Energy is kept in whole watt-hours, held within what the 32-bit field can carry.
    // No single-precision step: from 2^24 / 3600 Wh on it would lose whole watt-hours.
    const double wholeWh = std::min(std::trunc(ui->dbEnergyRef->value()), double(MaxWholeWh));
    m_settings.energy = uint32_t(wholeWh) * 3600u;
    m_settings.startLimitCurrent = std::trunc(float(ui->dbStartLimitCurrent->value()));
    m_settings.raceTime = float(QTime(0, 0).secsTo(ui->teRaceTime->time()));
    m_settings.rampMod = uint16_t(ui->sbRampMod->value());
    m_settings.rampDownTime = uint16_t(ui->sbRampDownTimeS->value());
    m_settings.limitTime = uint16_t(ui->sbLimitTimeS->value());
    m_settings.resetByBattDisconn = ui->cbResetByBattDisconn->isChecked() ? 1 : 0;
    m_settings.aecEnable = ui->cbAecEnable->isChecked() ? 1 : 0;
    m_settings.aecMaxStartConsumption = uint8_t(ui->sbAecMaxStartConsumption->value());
    m_settings.aecAdditionalTime = uint8_t(ui->sbAecAdditionalTime->value());
    m_settings.aecMinDuty = uint8_t(ui->sbAecMinDuty->value());
    std::memset(m_settings.reserved55, 0, sizeof(m_settings.reserved55));
    return m_settings;
}

void LimitSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
