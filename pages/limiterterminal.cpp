#include "limiterterminal.h"
#include "ui_limiterterminal.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <utility>

LimiterTerminal::LimiterTerminal(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LimiterTerminal)
{
    ui->setupUi(this);
    // An undo history would keep everything the device ever sent.
    ui->ptConsole->setUndoRedoEnabled(false);
    ui->ptConsole->setMaximumBlockCount(maxLines);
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
    // The device's text so far comes before the echo.
    endBatch();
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
    const QString text = m_decoder.decode(data);
    if (m_batching) {
        m_pending += text;
        return;
    }
    // Shown at once; what follows before the event loop comes round again (a burst of
    // notifications) is shown with one change of the console, whatever its length.
    appendDeviceText(text);
    m_batching = true;
    QTimer::singleShot(0, this, &LimiterTerminal::endBatch);
}

void LimiterTerminal::endBatch()
{
    m_batching = false;
    if (!m_pending.isEmpty())
        appendDeviceText(std::exchange(m_pending, QString()));
}

void LimiterTerminal::appendDeviceText(const QString &text)
{
    QPlainTextEdit *console = ui->ptConsole;
    QScrollBar *bar = console->verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    QTextCursor cursor(console->document());
    cursor.movePosition(QTextCursor::End);
    // One change of the document for the whole notification; only the open line's block
    // is laid out again, never what is above it.
    cursor.beginEditBlock();
    qsizetype open = m_deviceLineOpen ? cursor.block().length() - 1 : 0;
    qsizetype from = 0; // start of the text not yet inserted
    const auto startLine = [&] {
        // As appendPlainText does: an empty console takes the line in its first block.
        if (!console->document()->isEmpty())
            cursor.insertBlock();
        m_deviceLineOpen = true;
        open = 0;
    };
    const auto insertUpTo = [&](qsizetype to) {
        if (to > from) {
            if (!m_deviceLineOpen)
                startLine();
            cursor.insertText(text.mid(from, to - from));
            open += to - from;
        }
        from = to;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            insertUpTo(i);
            from = i + 1;
            if (!m_deviceLineOpen)
                startLine(); // an empty line of its own
            m_deviceLineOpen = false;
            continue;
        }
        // A line that reaches the longest length ends there, as if its end had arrived
        // (never between the halves of a surrogate pair).
        const qsizetype length = (m_deviceLineOpen ? open : 0) + (i - from);
        if (length >= longestLine && !c.isLowSurrogate()) {
            insertUpTo(i);
            m_deviceLineOpen = false;
        }
    }
    insertUpTo(text.size());
    cursor.endEditBlock();
    if (following)
        bar->setValue(bar->maximum());
}

void LimiterTerminal::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QCoreApplication::translate("LimiterTerminal", "Form"));
        ui->pbSend->setText(QCoreApplication::translate("LimiterTerminal", "Send"));
    }
    QWidget::changeEvent(event);
}
