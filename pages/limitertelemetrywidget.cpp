/*
 * Shows one limiter's link state, its latest telemetry record field by field, and a button that
 * brings back the password request. setDevice connects the status, telemetry and authorization
 * signals before it starts the connection, so the first status change already reaches the page.
 * The last status is kept in m_status, so a language switch can redraw the link text without
 * waiting for the device.
 */
#include "limitertelemetrywidget.h"
#include "ui_limitertelemetrywidget.h"

#include "passwordprompt.h"
#include "telemetrytext.h"

#include <QEvent>
#include <QPushButton>

using TelemetryText::fixed;

LimiterTelemetryWidget::LimiterTelemetryWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LimiterTelemetryWidget)
{
    ui->setupUi(this);
    // Closing the page deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Placeholder until the first telemetry record sets a state.
    ui->lblStatus->setText(tr("..."));
    // Beside the connection text: brings a cancelled password request back.
    m_passwordPrompt = new PasswordPrompt(this);
    ui->gridLayout_2->addWidget(m_passwordPrompt->button(), 0, 3);
}

LimiterTelemetryWidget::~LimiterTelemetryWidget()
{
    delete ui;
}

void LimiterTelemetryWidget::setDevice(std::shared_ptr<LimiterDevice> device)
{
    m_device = std::move(device);
    if (!m_device)
        return;
    // Connected before connectToDevice below, so no status change or record that follows the
    // connect call is missed.
    connect(m_device.get(), &LimiterDevice::statusChanged, this, &LimiterTelemetryWidget::onLimiterStatusChanged);
    connect(m_device.get(), &LimiterDevice::telemetryUpdated, this, &LimiterTelemetryWidget::onLimiterTelemetryUpdated);
    connect(m_device.get(), &LimiterDevice::authorizationRequired, this,
            &LimiterTelemetryWidget::onLimiterAuthorizationRequired);
    m_passwordPrompt->setDevice(m_device);
    m_device->connectToDevice();
}

void LimiterTelemetryWidget::onLimiterStatusChanged(LimiterConnectionStatus status)
{
    // Stored first, for changeEvent to show again.
    m_status = status;
    switch (status) {
    case LimiterConnectionStatus::Disconnected:
        ui->lblConnection->setText(tr("Disconnected"));
        break;
    case LimiterConnectionStatus::Error:
        // One multi-argument arg(): the controller's text may itself contain "%1".
        ui->lblConnection->setText(tr("Cannot connect to device. Error code: %1\n%2")
                                       .arg(QString::number(int(m_device->controllerError())),
                                            m_device->controllerErrorString()));
        break;
    case LimiterConnectionStatus::Connected:
        ui->lblConnection->setText(tr("Connected. Reading data"));
        break;
    case LimiterConnectionStatus::ServicesDiscovered:
        ui->lblConnection->setText(tr("Services discovered"));
        break;
    }
}

void LimiterTelemetryWidget::onLimiterTelemetryUpdated()
{
    // The record is copied once and every label is rewritten from it; fixed() takes the number of
    // decimals. Energy alone is divided by 3600 here, so 7200 shows as 2.000.
    const s_TelemetryBle t = m_device->telemetry();
    ui->lblEnergyLimit->setText(fixed(m_device->energyRefWh(), 1));
    ui->lblRaceTime->setText(TelemetryText::raceTime(t.raceTime));
    ui->lblRelEnergy->setText(fixed(t.relativeEnergy, 3));
    ui->lblAverageCurrent->setText(fixed(t.averageCurrent, 3));
    ui->lblCurrent->setText(fixed(t.current, 3));
    ui->lblVoltage->setText(fixed(t.voltage, 3));
    ui->lblEnergy->setText(QString::number(double(t.energy) / 3600.0, 'f', 3));
    ui->lblPower->setText(fixed(t.power, 3));
    ui->lblPowerAvg->setText(fixed(t.powerAvg, 3));
    // Six significant digits instead of fixed decimals, so a small ratio such as 0.000012345 shows
    // as 1.2345e-05 rather than rounding to zero.
    ui->lblPowerToSpeed->setText(QString::number(double(t.powerToSpeed), 'g', 6));
    ui->lblCapacity->setText(fixed(t.capacity, 3));
    ui->lblTemperature->setText(fixed(t.temperature, 1));
    ui->lblRPM->setText(tr("%1 rpm").arg(t.rpm));
    ui->lblSpeed->setText(fixed(t.speed, 1));
    ui->lblSatellites->setText(fixed(t.satellites, 0));
    ui->lblKV->setText(fixed(t.kv, 0));
    ui->lblThrottle->setText(fixed(t.throttle, 3));
    ui->lblTiming->setText(fixed(t.timing, 3));
    ui->lblSessionNumber->setText(QString::number(t.sessionNumber));
    ui->lblReserved0->setText(fixed(t.reserved0, 3));
    ui->lblReserved1->setText(fixed(t.reserved1, 3));
    ui->lblReserved2->setText(fixed(t.reserved2, 3));
    ui->lblReserved3->setText(fixed(t.reserved3, 3));
    ui->lblReserved4->setText(fixed(t.reserved4, 3));
    ui->lblReserved5->setText(fixed(t.reserved5, 3));
    ui->lblReserved6->setText(fixed(t.reserved6, 3));

    // The first flag set wins, in this order: limiting complete, limiting engaged, rampdown, race.
    // With none set the status reads Ready.
    if (t.limitingComplete)
        ui->lblStatus->setText(tr("Limiting complete"));
    else if (t.limitingEngaged)
        ui->lblStatus->setText(tr("Limiting engaged"));
    else if (t.rampdown)
        ui->lblStatus->setText(tr("Rampdown"));
    else if (t.race)
        ui->lblStatus->setText(tr("Race"));
    else
        ui->lblStatus->setText(tr("Ready"));
}

void LimiterTelemetryWidget::onLimiterAuthorizationRequired()
{
    m_passwordPrompt->ask();
}

void LimiterTelemetryWidget::changeEvent(QEvent *event)
{
    // Before any status arrives, m_status is empty and the link text is left to retranslateUi.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        m_passwordPrompt->retranslate();
        // The values wait for the next record, but the link's state is known now.
        if (m_status)
            onLimiterStatusChanged(*m_status);
    }
    QWidget::changeEvent(event);
}
