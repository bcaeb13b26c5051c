/*
 * Shows the device's common settings record in the form and builds it back. setCommonSettings
 * keeps a copy of the record and spreads its fields over the widgets, and commonSettings writes
 * the widgets back into that copy, so fields without a widget travel unchanged. Several fields
 * share modeBits: the servo mode in the low nibble, the slowdown direction in bit 4 and the RPM
 * sensor compensation level in bits 5-7. The hardware version of the device given to setDevice
 * picks the layout when a record arrives, so setDevice has to come first for it to count. After a
 * language change, changeEvent reapplies that layout and the set names the tab supplied.
 */
#include "commonsettingswidget.h"
#include "recordfields.h"
#include "ui_commonsettingswidget.h"

#include <QEvent>
#include <QVersionNumber>

#include <cmath>

namespace {

// Index of the servo-mode item that drives the PPM output from RPM. Only that mode shows the RPM
// and output ranges and the learning controls; every other mode shows the slowdown controls.
constexpr int ServoModeControlFromRpm = 1;

// The frequency selectors show plain numbers. Each item keeps its number as item
// data, so a translated item text can never turn into a different (or no) frequency.
void keepItemNumbers(QComboBox *box)
{
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, box->itemText(i).toUInt());
}

// The number the current item shows; 0 when there is none.
unsigned currentNumber(const QComboBox *box)
{
    return box->currentData().toUInt();
}

// The first item showing value; item 0 when none does.
int indexOfNumber(const QComboBox *box, unsigned value)
{
    const int index = box->findData(value);
    return index >= 0 ? index : 0;
}

} // namespace

CommonSettingsWidget::CommonSettingsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CommonSettingsWidget)
{
    ui->setupUi(this);
    keepItemNumbers(ui->cbTelemetryFreq);
    keepItemNumbers(ui->cbLoggerWriteFreq);
    // The show button's checked state drives both fields together, so the repeat is never hidden
    // while the password is shown.
    connect(ui->pbShowPassword, &QPushButton::clicked, this, [this](bool shown) {
        const auto mode = shown ? QLineEdit::Normal : QLineEdit::Password;
        ui->lePassword->setEchoMode(mode);
        ui->lePasswordRepeat->setEchoMode(mode);
    });
}

CommonSettingsWidget::~CommonSettingsWidget()
{
    delete ui;
}

// connectToDevice is called for every non-null device passed in. The stored device later supplies
// the hardware version that setCommonSettings uses to pick the layout.
void CommonSettingsWidget::setDevice(LimiterDevicePtr device)
{
    m_device = std::move(device);
    if (m_device)
        m_device->connectToDevice();
}

void CommonSettingsWidget::setCommonSettings(const s_CommonSettBle &settings)
{
    m_settings = settings;
    // From the first record on the servo mode only follows the device.
    ui->cbPpmOut1ServoMode->setEnabled(false);

    ui->leUserName->setText(RecordFields::readText(settings.userName, sizeof(settings.userName)));
    ui->leCountry->setText(RecordFields::readText(settings.country, sizeof(settings.country)));
    ui->sbRegNum->setValue(settings.regNumber);
    // Pole counts step by 2 from 2: 2 poles select item 0 and 14 poles item 6. An odd count rounds
    // down, so 7 gives item 2.
    RecordFields::selectIndex(ui->cbMotorPoles, (int(settings.motorPoles) - 2) / 2);
    // The set number goes through int8_t, so a byte above 127 turns negative before selectIndex
    // sees it.
    RecordFields::selectIndex(ui->cbLimiterSettSet, int8_t(settings.limitSettingsSet));
    // A frequency that no item shows selects item 0, and commonSettings then writes item 0's
    // number back instead of the device's value.
    ui->cbLoggerWriteFreq->setCurrentIndex(indexOfNumber(ui->cbLoggerWriteFreq, settings.loggerWriteFrequency));
    ui->cbTelemetryFreq->setCurrentIndex(indexOfNumber(ui->cbTelemetryFreq, settings.telemetryFrequency));

    // Shows the time for the record's own frequency, even when no item holds that frequency.
    showMaxLoggerWriteTime(settings.loggerWriteFrequency);
    // A device with no logger memory blocks gets the whole logger group disabled.
    ui->gbLogger->setEnabled(settings.loggerMemoryBlocks != 0);

    ui->cbSlowdownDirection->setCurrentIndex((settings.modeBits >> 4) & 1);
    // The record holds steps of 25 on the widget's scale: 4 shows as 100.
    ui->sbSlowdownTime_ms->setValue(settings.slowdownTime * 25);
    RecordFields::selectIndex(ui->cbPpmOut1ServoMode, settings.modeBits & 0x0F);
    // Shifting by 5 leaves bits 5-7, so levels run from 0 to 7.
    ui->cbRpmSensCompLevel->setCurrentIndex(settings.modeBits >> 5);
    // Called directly so the visible controls match the mode even when the index did not change
    // and no signal fired.
    on_cbPpmOut1ServoMode_currentIndexChanged(ui->cbPpmOut1ServoMode->currentIndex());

    const QVersionNumber hardware = m_device ? m_device->hardwareVersion() : QVersionNumber();
    // Only hardware versions 17.0.0 and 18.0.0 get the FSR layout. Without a device the version is
    // null, and the limiter layout is used.
    m_fsrLayout = hardware == QVersionNumber(17, 0, 0) || hardware == QVersionNumber(18, 0, 0);
    applyDeviceLayout();
}

// Both layouts share one motor-poles selector, and only its item texts and label differ. In the
// FSR layout item i reads i + 1, otherwise 2i + 2.
void CommonSettingsWidget::applyDeviceLayout()
{
    ui->gbFsrResonance->setVisible(m_fsrLayout);
    ui->cbLimiterSettSet->setVisible(!m_fsrLayout);
    ui->lbLimiterSettSet->setVisible(!m_fsrLayout);
    // A magnets count n is stored as 2n, like a pole count.
    for (int i = 0; i < ui->cbMotorPoles->count(); ++i)
        ui->cbMotorPoles->setItemText(i, QString::number(m_fsrLayout ? i + 1 : 2 * i + 2));
    ui->lMotorPoles->setText(m_fsrLayout ? tr("Magnets count:") : tr("Motor poles:"));
}

// Starts from the record last given to setCommonSettings, so bytes with no widget, and the bits of
// any selector showing no item, keep the device's values.
s_CommonSettBle CommonSettingsWidget::commonSettings()
{
    RecordFields::writeText(m_settings.userName, sizeof(m_settings.userName), ui->leUserName->text());
    RecordFields::writeText(m_settings.country, sizeof(m_settings.country), ui->leCountry->text());
    m_settings.regNumber = uint16_t(ui->sbRegNum->value());
    m_settings.telemetryFrequency = uint8_t(currentNumber(ui->cbTelemetryFreq));
    m_settings.loggerWriteFrequency = uint16_t(currentNumber(ui->cbLoggerWriteFreq));
    // A selector that shows no item leaves the device's value as it came.
    if (const int poles = ui->cbMotorPoles->currentIndex(); poles >= 0)
        m_settings.motorPoles = uint16_t((poles * 2 + 2) & 0xFF);
    if (const int set = ui->cbLimiterSettSet->currentIndex(); set >= 0)
        m_settings.limitSettingsSet = uint8_t(set);
    // mode is rebuilt field by field from the device's modeBits, each step clearing only its own
    // bits: level 3 over 0x25 gives (0x25 & 0x1F) | 0x60 = 0x65.
    uint8_t mode = m_settings.modeBits;
    if (const int level = ui->cbRpmSensCompLevel->currentIndex(); level >= 0)
        mode = uint8_t((mode & 0x1F) | ((level & 0x07) << 5));
    if (const int direction = ui->cbSlowdownDirection->currentIndex(); direction >= 0)
        mode = uint8_t((mode & ~0x10) | ((direction & 1) << 4));
    // Integer division drops what is not a multiple of 25: 110 is saved as 4 and read back as 100.
    m_settings.slowdownTime = uint8_t(ui->sbSlowdownTime_ms->value() / 25);
    if (const int servo = ui->cbPpmOut1ServoMode->currentIndex(); servo >= 0)
        mode = uint8_t((mode & 0xF0) | (servo & 0x0F));
    m_settings.modeBits = mode;
    return m_settings;
}

// Out-of-range indexes are ignored and not remembered, so changeEvent only restores names that
// were actually shown.
void CommonSettingsWidget::setSettingsSetName(int index, const QString &name)
{
    if (index < 0 || index >= ui->cbLimiterSettSet->count())
        return;
    ui->cbLimiterSettSet->setItemText(index, name);
    m_setNames.insert(index, name);
}

bool CommonSettingsWidget::isPasswordGroupChecked() const
{
    return ui->gbPassword->isChecked();
}

QString CommonSettingsWidget::newPassword() const
{
    return passwordsMatch() ? ui->lePassword->text() : QString();
}

bool CommonSettingsWidget::passwordsMatch() const
{
    return ui->lePassword->text() == ui->lePasswordRepeat->text();
}

// Each field is padded to at least two digits, so hours over 99 simply widen: 360000 seconds gives
// 100:00:00.
QString CommonSettingsWidget::durationText(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// A zero frequency clears the label instead of dividing by zero. Example: 100 blocks at 10 Hz give
// 100 * 4096 * 0.03125 / 10 = 1280 s, shown as 00:21:20.
void CommonSettingsWidget::showMaxLoggerWriteTime(unsigned frequency)
{
    if (frequency == 0) {
        ui->lblMaxLoggerWriteTime->clear();
        return;
    }
    // 4096-byte blocks written at 1/32 s per byte and hertz: 128 s per block at 1 Hz.
    const float seconds = float(m_settings.loggerMemoryBlocks) * 4096.0f * 0.03125f / float(frequency);
    // The float seconds are truncated toward zero.
    ui->lblMaxLoggerWriteTime->setText(durationText(qint64(seconds)));
}

// The index argument is not used; the number comes from the current item's data.
void CommonSettingsWidget::on_cbLoggerWriteFreq_currentIndexChanged(int)
{
    showMaxLoggerWriteTime(currentNumber(ui->cbLoggerWriteFreq));
}

// index is the servo selector's item index, and only index 1 counts as control from RPM.
void CommonSettingsWidget::on_cbPpmOut1ServoMode_currentIndexChanged(int index)
{
    const bool fromRpm = index == ServoModeControlFromRpm;
    for (QWidget *w : {static_cast<QWidget *>(ui->sbControlRpmMax), static_cast<QWidget *>(ui->sbControlRpmMed),
                       static_cast<QWidget *>(ui->sbControlRpmMin), static_cast<QWidget *>(ui->dsbPpmOut1Max_ms),
                       static_cast<QWidget *>(ui->dsbPpmOut1Med_ms), static_cast<QWidget *>(ui->dsbPpmOut1Min_ms),
                       static_cast<QWidget *>(ui->leLeartingModeStatus),
                       static_cast<QWidget *>(ui->pbStartResonancePipeLearn), static_cast<QWidget *>(ui->lCtrlRpmMax),
                       static_cast<QWidget *>(ui->lCtrlRpmMed), static_cast<QWidget *>(ui->lCtrlRpmMin),
                       static_cast<QWidget *>(ui->lPpmOutMax), static_cast<QWidget *>(ui->lPpmOutMed),
                       static_cast<QWidget *>(ui->lPpmOutMin), static_cast<QWidget *>(ui->lLearnModeStatus)})
        w->setVisible(fromRpm);
    for (QWidget *w : {static_cast<QWidget *>(ui->lSlowdownTime), static_cast<QWidget *>(ui->lslowdownDir),
                       static_cast<QWidget *>(ui->cbSlowdownDirection), static_cast<QWidget *>(ui->sbSlowdownTime_ms)})
        w->setVisible(!fromRpm);
}

void CommonSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's texts are those of the limiter layout; the device's layout and
        // the set names it reported stay. Entered values have no form text to reset.
        applyDeviceLayout();
        for (auto it = m_setNames.cbegin(); it != m_setNames.cend(); ++it)
            ui->cbLimiterSettSet->setItemText(it.key(), it.value());
    }
    // The base class still gets every event, language changes included.
    QWidget::changeEvent(event);
}
