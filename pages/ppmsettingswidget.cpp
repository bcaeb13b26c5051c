/*
 * Shows the five PPM input positions from the motor-drive record and reads them back. Each of the
 * five capture buttons is forwarded as a signal of the same purpose, so the page can record the
 * present input. setSettings keeps only the first OwnBytes bytes of the record. For that reason a
 * caller of settings() should take only that leading part from the returned record.
 */
#include "ppmsettingswidget.h"
#include "recordfields.h"
#include "ui_ppmsettingswidget.h"

#include <QEvent>

#include <cstring>

namespace {

void showPosition(QDoubleSpinBox *box, float value)
{
    box->setValue(RecordFields::bounded(value, box->minimum(), box->maximum()));
}

} // namespace

PpmSettingsWidget::PpmSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PpmSettingsWidget)
{
    ui->setupUi(this);
    // Connecting clicked straight to a signal re-emits it; clicked's bool argument is dropped
    // because the signals take none.
    connect(ui->pbSetFullThrottle, &QPushButton::clicked, this, &PpmSettingsWidget::setFullThrottle);
    connect(ui->pbSetStopPosition, &QPushButton::clicked, this, &PpmSettingsWidget::setStopPosition);
    connect(ui->pbSetFailSafePosition, &QPushButton::clicked, this, &PpmSettingsWidget::setFailsafePosition);
    connect(ui->pbSetMaxTimingPosition, &QPushButton::clicked, this, &PpmSettingsWidget::setMaxTimingPosition);
    connect(ui->pbSetMinTimingPosition, &QPushButton::clicked, this, &PpmSettingsWidget::setMinTimingPosition);
}

PpmSettingsWidget::~PpmSettingsWidget()
{
    delete ui;
}

void PpmSettingsWidget::setSettings(const s_MotorDriveSettBle &settings)
{
    // The positions are clamped like the other float fields, so NaN or out-of-range values show as
    // an end of the box's range.
    showPosition(ui->sbFailSafePosition, settings.failSafePosition);
    showPosition(ui->sbFullThrottlePosition, settings.fullThrottlePosition);
    showPosition(ui->sbStopPosition, settings.stopPosition);
    showPosition(ui->sbMaxTimingPosition, settings.maxTimingPosition);
    showPosition(ui->sbMinTimingPosition, settings.minTimingPosition);
    // Only the bytes before voltageCutoffThreshold are copied. The rest of m_settings is never
    // written here and keeps its zero initialisation.
    std::memcpy(&m_settings, &settings, OwnBytes);
}

s_MotorDriveSettBle PpmSettingsWidget::settings()
{
    // Only the five positions come from the form; everything else is whatever setSettings copied.
    m_settings.fullThrottlePosition = float(ui->sbFullThrottlePosition->value());
    m_settings.stopPosition = float(ui->sbStopPosition->value());
    m_settings.failSafePosition = float(ui->sbFailSafePosition->value());
    m_settings.maxTimingPosition = float(ui->sbMaxTimingPosition->value());
    m_settings.minTimingPosition = float(ui->sbMinTimingPosition->value());
    return m_settings;
}

void PpmSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
