/*
 * Shows the motor-drive part of one record in the tab's controls and builds the record back from
 * them. setSettings fills each control and then keeps a copy of the whole record. Float values are
 * clamped into their spin box's range, and a selector whose stored index fits no item shows
 * nothing. settings() writes only the fields this form edits into that copy and returns it, so
 * fields edited elsewhere come back as they were received. setSettings therefore has to run first;
 * before that, every field this form does not edit reads as zero.
 */
#include "motordrivesettwidget.h"
#include "recordfields.h"
#include "ui_motordrivesettwidget.h"

#include <QDoubleSpinBox>
#include <QEvent>

using RecordFields::bounded;
using RecordFields::selectIndex;

namespace {

// Out-of-range values are moved to the nearer end of the box's range, and NaN is moved to its
// minimum, before the box sees them.
void showFloat(QDoubleSpinBox *box, float value)
{
    box->setValue(bounded(value, box->minimum(), box->maximum()));
}

// A selector that shows no item leaves the device's value as it came.
uint16_t indexOr(int index, uint16_t received)
{
    // Example: a stored 7 in a three-item box selects nothing (index -1), so the received 7 is
    // written back rather than -1 wrapped to 65535.
    return index >= 0 ? uint16_t(index) : received;
}

} // namespace

MotorDriveSettWidget::MotorDriveSettWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MotorDriveSettWidget)
{
    ui->setupUi(this);
}

MotorDriveSettWidget::~MotorDriveSettWidget()
{
    delete ui;
}

void MotorDriveSettWidget::setSettings(const s_MotorDriveSettBle &settings)
{
    ui->cbAntiCarrot->setChecked(settings.antiCarrot != 0);
    ui->cbRescueFlash->setChecked(settings.rescueFlash != 0);
    selectIndex(ui->cbBECVoltage, settings.becVoltage);
    selectIndex(ui->cbMotorDriveMode, settings.motorDriveMode);
    showFloat(ui->sbMaxRefDcCurr, settings.maxRefDcCurr);
    showFloat(ui->sbMaxRefDcPower, settings.maxRefDcPower);
    showFloat(ui->sbMaxRefDuty, settings.maxRefDuty);
    showFloat(ui->sbMaxRefPhCurr, settings.maxRefPhCurr);
    // The RPM box holds whole numbers. The float is clamped before it is converted, so an
    // out-of-range value never reaches the int conversion. For example, 12345.9 shows as 12345.
    ui->sbMaxRefRPM->setValue(RecordFields::truncatedInRange(settings.maxRefRpm, ui->sbMaxRefRPM->minimum(),
                                                            ui->sbMaxRefRPM->maximum()));
    showFloat(ui->sbVoltageCutoffThreshold, settings.voltageCutoffThreshold);
    // Stored after the controls are set; settings() starts from this copy, so fields without a
    // control here pass through unchanged.
    m_settings = settings;
}

s_MotorDriveSettBle MotorDriveSettWidget::settings()
{
    m_settings.antiCarrot = ui->cbAntiCarrot->isChecked() ? 1 : 0;
    m_settings.rescueFlash = ui->cbRescueFlash->isChecked() ? 1 : 0;
    // Both selectors store the item index itself as the record value.
    m_settings.becVoltage = indexOr(ui->cbBECVoltage->currentIndex(), m_settings.becVoltage);
    m_settings.motorDriveMode = indexOr(ui->cbMotorDriveMode->currentIndex(), m_settings.motorDriveMode);
    m_settings.maxRefDcCurr = float(ui->sbMaxRefDcCurr->value());
    m_settings.maxRefDcPower = float(ui->sbMaxRefDcPower->value());
    m_settings.maxRefDuty = float(ui->sbMaxRefDuty->value());
    m_settings.maxRefPhCurr = float(ui->sbMaxRefPhCurr->value());
    // Read back from the integer box, so a fractional RPM received from the device is saved as its
    // whole part.
    m_settings.maxRefRpm = float(ui->sbMaxRefRPM->value());
    m_settings.voltageCutoffThreshold = float(ui->sbVoltageCutoffThreshold->value());
    return m_settings;
}

void MotorDriveSettWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
