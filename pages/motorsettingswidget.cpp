/*
 * Shows the motor fields of a record in the tab's controls and reads them back. setSettings fills
 * the controls and keeps the whole record. settings() overwrites only the fields this form edits
 * and returns the copy, so the timing-table axes pass through untouched. Selectors that match no
 * item leave the received value in place.
 */
#include "motorsettingswidget.h"
#include "recordfields.h"
#include "ui_motorsettingswidget.h"

#include <QEvent>

using RecordFields::bounded;
using RecordFields::selectIndex;

namespace {

// A selector that shows no item leaves the device's value as it came.
uint16_t indexOr(int index, uint16_t received)
{
    return index >= 0 ? uint16_t(index) : received;
}

} // namespace

MotorSettingsWidget::MotorSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MotorSettingsWidget)
{
    ui->setupUi(this);
}

MotorSettingsWidget::~MotorSettingsWidget()
{
    delete ui;
}

void MotorSettingsWidget::setSettings(const s_MotorSettBle &settings)
{
    selectIndex(ui->cbRotateDirection, settings.rotateDirection);
    // The pole selector lists pole pairs: 2 poles is item 0 and 14 poles is item 6. An odd count
    // rounds down (7 selects item 2). Counts of 0 or 1 give -1, which selects nothing.
    selectIndex(ui->cbPoles, int(settings.poles / 2u) - 1);
    selectIndex(ui->cbQepDirection, settings.qepDirection);
    selectIndex(ui->cbTimingMode, settings.timingMode);
    ui->sbTimingMaxBoost->setValue(bounded(settings.timingMaxBoost, ui->sbTimingMaxBoost->minimum(),
                                           ui->sbTimingMaxBoost->maximum()));
    // Integer fields go straight in; the spin box itself clamps them to its range.
    ui->sbPhaseOffset->setValue(settings.phaseOffset);
    ui->sbQepInitOffset->setValue(settings.qepInitOffset);
    ui->sbRpmToVolt->setValue(settings.rpmToVolt);
    ui->sbTimingFixedValue->setValue(bounded(settings.timingFixedValue, ui->sbTimingFixedValue->minimum(),
                                             ui->sbTimingFixedValue->maximum()));
    m_settings = settings;
}

s_MotorSettBle MotorSettingsWidget::settings()
{
    m_settings.rotateDirection = indexOr(ui->cbRotateDirection->currentIndex(), m_settings.rotateDirection);
    const int poleIndex = ui->cbPoles->currentIndex();
    // This is the reverse of the display mapping: item 6 gives 14 poles. With no item selected,
    // the received count is kept, even an odd or zero one.
    if (poleIndex >= 0)
        m_settings.poles = uint16_t(poleIndex * 2 + 2);
    m_settings.qepDirection = indexOr(ui->cbQepDirection->currentIndex(), m_settings.qepDirection);
    m_settings.timingMode = indexOr(ui->cbTimingMode->currentIndex(), m_settings.timingMode);
    m_settings.timingMaxBoost = float(ui->sbTimingMaxBoost->value());
    // The casts narrow to the record's field types; the values stay within the spin boxes' ranges.
    m_settings.phaseOffset = int16_t(ui->sbPhaseOffset->value());
    m_settings.qepInitOffset = int16_t(ui->sbQepInitOffset->value());
    m_settings.rpmToVolt = uint16_t(ui->sbRpmToVolt->value());
    m_settings.timingFixedValue = float(ui->sbTimingFixedValue->value());
    return m_settings;
}

void MotorSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
