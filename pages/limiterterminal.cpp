#include "limiterterminal.h"
#include "ui_limiterterminal.h"

#include <QEvent>
#include <QTextCursor>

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
    // The device's answer starts a line of its own, even after an unfinished one.
    m_deviceLineOpen = false;
    ui->leCommand->clear();
}

void LimiterTerminal::onDataReceived(const QByteArray &data)
{
    qDebug() << "Terminal received" << data.toHex(':');
    // Stateful: the first bytes of a character cut by the notification wait for the rest.
    appendDeviceText(m_decoder.decode(data));
}

void LimiterTerminal::appendDeviceText(const QString &text)
{
    QString line;
    const auto flush = [&](bool ended) {
        if (!line.isEmpty() || ended) {
            if (m_deviceLineOpen) {
                QTextCursor cursor(ui->ptConsole->document());
                cursor.movePosition(QTextCursor::End);
                cursor.insertText(line);
            } else {
                ui->ptConsole->appendPlainText(line);
            }
            m_deviceLineOpen = !ended;
        }
        line.clear();
    };
    for (const QChar c : text) {
        if (c == u'\n' && m_afterCarriageReturn) {
            // The second half of a CR LF, maybe in the next notification.
            m_afterCarriageReturn = false;
            continue;
        }
        m_afterCarriageReturn = c == u'\r';
        if (c == u'\r' || c == u'\n')
            flush(true);
        else
            line.append(c);
    }
    flush(false);
}

void LimiterTerminal::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QCoreApplication::translate("LimiterTerminal", "Form"));
        ui->pbSend->setText(QCoreApplication::translate("LimiterTerminal", "Send"));
    }
    QWidget::changeEvent(event);
}
