#include "escsettings.h"
#include "ui_escsettings.h"

#include <QEvent>

#include <cstring>
#include <iterator>
#include <utility>

EscSettings::EscSettings(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EscSettings)
{
    ui->setupUi(this);
    PpmSettingsWidget *ppm = ui->pPpmInSettings;
    const std::pair<void (PpmSettingsWidget::*)(), void (EscSettings::*)()> captures[] = {
        {&PpmSettingsWidget::setFullThrottle, &EscSettings::setFullThrottle},
        {&PpmSettingsWidget::setStopPosition, &EscSettings::setStopPosition},
        {&PpmSettingsWidget::setFailsafePosition, &EscSettings::setFailsafePosition},
        {&PpmSettingsWidget::setMaxTimingPosition, &EscSettings::setMaxTimingPosition},
        {&PpmSettingsWidget::setMinTimingPosition, &EscSettings::setMinTimingPosition},
    };
    for (unsigned position = 0; position < std::size(captures); ++position) {
        connect(ppm, captures[position].first, this, [this, position, signal = captures[position].second] {
            m_captures |= 1u << position;
            emit(this->*signal)();
        });
    }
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
    if (const unsigned captured = std::exchange(m_captures, 0u)) {
        // In capture order, as the bits of m_captures.
        static constexpr float s_MotorDriveSettBle::*positions[] = {
            &s_MotorDriveSettBle::fullThrottlePosition, &s_MotorDriveSettBle::stopPosition,
            &s_MotorDriveSettBle::failSafePosition,     &s_MotorDriveSettBle::maxTimingPosition,
            &s_MotorDriveSettBle::minTimingPosition,
        };
        s_MotorDriveSettBle shown = ui->pPpmInSettings->settings();
        for (unsigned position = 0; position < std::size(positions); ++position) {
            if (captured & (1u << position))
                shown.*positions[position] = settings.*positions[position];
        }
        ui->pPpmInSettings->setSettings(shown);
        return;
    }
    ui->pMotorDriveCommon->setSettings(settings);
    ui->pPpmInSettings->setSettings(settings);
}

void EscSettings::captureFailed(int position)
{
    if (position >= 0 && position < 32)
        m_captures &= ~(1u << position);
}

void EscSettings::forgetCaptures()
{
    m_captures = 0;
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
