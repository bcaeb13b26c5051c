#include "escsettings.h"
#include "ui_escsettings.h"

#include <QEvent>

#include <cstring>

EscSettings::EscSettings(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EscSettings)
{
    ui->setupUi(this);
    PpmSettingsWidget *ppm = ui->pPpmInSettings;
    connect(ppm, &PpmSettingsWidget::setFullThrottle, this, &EscSettings::setFullThrottle);
    connect(ppm, &PpmSettingsWidget::setStopPosition, this, &EscSettings::setStopPosition);
    connect(ppm, &PpmSettingsWidget::setFailsafePosition, this, &EscSettings::setFailsafePosition);
    connect(ppm, &PpmSettingsWidget::setMaxTimingPosition, this, &EscSettings::setMaxTimingPosition);
    connect(ppm, &PpmSettingsWidget::setMinTimingPosition, this, &EscSettings::setMinTimingPosition);
}

EscSettings::~EscSettings()
{
    delete ui;
}

void EscSettings::setMotorSettings(const s_MotorSettBle &settings)
{
    ui->pMotorSettings->setSettings(settings);
}

void EscSettings::setMotorDriveSettings(const s_MotorDriveSettBle &settings)
{
    ui->pMotorDriveCommon->setSettings(settings);
    ui->pPpmInSettings->setSettings(settings);
}

void EscSettings::setTimingTable(std::span<const s_TimingTableBle, 2> tables)
{
    ui->pTimingTable->setSettings(ui->pMotorSettings->settings(), tables);
}

s_MotorSettBle EscSettings::motorSettings()
{
    return ui->pMotorSettings->settings();
}

s_MotorDriveSettBle EscSettings::motorDriveSettings()
{
    s_MotorDriveSettBle settings = ui->pMotorDriveCommon->settings();
    const s_MotorDriveSettBle positions = ui->pPpmInSettings->settings();
    std::memcpy(&settings, &positions, PpmSettingsWidget::OwnBytes);
    return settings;
}

void EscSettings::changeEvent(QEvent *event)
{
    // The window title and the tab titles; each tab page translates itself.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
