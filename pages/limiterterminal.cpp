#include "limiterterminal.h"
#include "ui_limiterterminal.h"

#include <QEvent>

LimiterTerminal::LimiterTerminal(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LimiterTerminal)
{
    ui->setupUi(this);
    connect(ui->pbSend, &QPushButton::clicked, this, &LimiterTerminal::sendData);
    connect(ui->leCommand, &QLineEdit::returnPressed, this, &LimiterTerminal::sendData);
}

LimiterTerminal::~LimiterTerminal()
{
    delete ui;
}

void LimiterTerminal::setDevice(std::shared_ptr<LimiterDevice> device)
{
    m_device = std::move(device);
    if (!m_device)
        return;
    connect(m_device.get(), &LimiterDevice::terminalDataReceived, this, &LimiterTerminal::onDataReceived);
}

void LimiterTerminal::sendData()
{
    const QString line = ui->leCommand->text();
    // Exactly what was typed: the device's command parser decides about terminators.
    if (m_device)
        m_device->sendTerminalData(line.toUtf8());
    ui->ptConsole->appendPlainText(QStringLiteral(" > %1").arg(line));
    ui->leCommand->clear();
}

void LimiterTerminal::onDataReceived(const QByteArray &data)
{
    qDebug() << "Terminal received" << data.toHex(':');
    ui->ptConsole->appendPlainText(QStringLiteral("%1").arg(receivedText(data)));
}

QString LimiterTerminal::receivedText(const QByteArray &data)
{
    return QString::fromUtf8(data);
}

void LimiterTerminal::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QCoreApplication::translate("LimiterTerminal", "Form"));
        ui->pbSend->setText(QCoreApplication::translate("LimiterTerminal", "Send"));
    }
    QWidget::changeEvent(event);
}
