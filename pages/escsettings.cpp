/*
 * The speed-controller page connects its PPM tab's five capture buttons to its own signals and
 * keeps a queue of captures that still wait for the device's answer. Each capture queues its
 * position 0-4 before its signal goes out. setMotorDriveSettings then takes the oldest queued
 * position and copies only that field from the incoming record into the PPM tab. captureFailed and
 * forgetCaptures drop captures that will get no answer. The motor-drive record handed out is built
 * from the common tab, with the PPM tab's leading bytes laid over it.
 */
#include "escsettings.h"
#include "ui_escsettings.h"

#include <QEvent>

#include <cstring>
#include <iterator>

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
        // The position is queued before the signal is emitted, so the capture is already waiting
        // when any receiver acts on it. Each index matches the order of the positions table in
        // setMotorDriveSettings: the third entry, failsafe, is queued as 2 and later fills
        // failSafePosition.
        connect(ppm, captures[position].first, this, [this, position, signal = captures[position].second] {
            m_captures.append(int(position));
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
    if (!m_captures.isEmpty()) {
        // Each capture's record answers that capture alone: a later one, still on its way,
        // fills its own position when its record comes.
        static constexpr float s_MotorDriveSettBle::*positions[] = {
            &s_MotorDriveSettBle::fullThrottlePosition, &s_MotorDriveSettBle::stopPosition,
            &s_MotorDriveSettBle::failSafePosition,     &s_MotorDriveSettBle::maxTimingPosition,
            &s_MotorDriveSettBle::minTimingPosition,
        };
        // Answers are matched to captures oldest first. With captures 0 then 3 queued, the first
        // record fills only fullThrottlePosition and the second only maxTimingPosition.
        const int position = m_captures.takeFirst();
        s_MotorDriveSettBle shown = ui->pPpmInSettings->settings();
        // Every other field of shown is the PPM tab's current content, so the user's unsaved edits
        // survive, and the common tab is left untouched.
        shown.*positions[position] = settings.*positions[position];
        ui->pPpmInSettings->setSettings(shown);
        return;
    }
    // With no capture pending, the record is shown whole on both tabs.
    ui->pMotorDriveCommon->setSettings(settings);
    ui->pPpmInSettings->setSettings(settings);
}

void EscSettings::captureFailed(int position)
{
    // Failures come in the order the captures were sent, as the answers do.
    m_captures.removeOne(position);
}

void EscSettings::forgetCaptures()
{
    m_captures.clear();
}

void EscSettings::setTimingTable(std::span<const s_TimingTableBle, 2> tables)
{
    // The tables are drawn against the motor tab's settings as they stand at this call, so motor
    // settings given afterwards do not redraw them.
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
    // The first PpmSettingsWidget::OwnBytes bytes of the record come from the PPM tab and the rest
    // from the common tab.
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
