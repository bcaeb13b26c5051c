/*
 * Builds an FSR logger's tab. Five pages are created in code and added to the page stack and the
 * category list together, so each page's stack index is also its list row. Entries whose data has
 * not yet arrived stay disabled until the device's signals enable them. A SettingsActions object
 * keeps the save and reset buttons in step and is told that only the common page carries a record.
 * setDevice hands the shared device to the pages and routes device signals to them. Save and reset
 * act only while the common page is shown.
 */
#include "fsrloggersettingswidget.h"
#include "ui_fsrloggersettingswidget.h"

#include "commonsettingswidget.h"
#include "devicetabsupport.h"
#include "fsrloggertelemetrywidget.h"
#include "limiterterminal.h"
#include "common/logcategories.h"
#include "firmware/firmwareupdatewidget.h"
#include "logs/loggerwidget.h"

#include <QEvent>

using Action = DeviceTab::SettingsActions::Action;
using DeviceTab::enableEntry;

FsrLoggerSettingsWidget::FsrLoggerSettingsWidget(QWidget *parent, std::shared_ptr<LimiterDevice> device)
    : QWidget(parent)
    , ui(new Ui::FsrLoggerSettingsWidget)
{
    ui->setupUi(this);

    pageTelemetry = new FsrLoggerTelemetryWidget;
    pageTelemetry->setObjectName(QStringLiteral("pageTelemetry"));
    pLogger = new LoggerWidget;
    pLogger->setObjectName(QStringLiteral("pLogger"));
    pageTerminal = new LimiterTerminal;
    pageTerminal->setObjectName(QStringLiteral("pageTerminal"));
    pCommonSettings = new CommonSettingsWidget;
    pCommonSettings->setObjectName(QStringLiteral("pCommonSettings"));
    pFirmwareUpdate = new FirmwareUpdateWidget;
    pFirmwareUpdate->setObjectName(QStringLiteral("pFirmwareUpdate"));

    // This order gives rows 0-4 as telemetry, logger, terminal, common and firmware. rowOf relies
    // on row and stack index being equal, which addPage keeps by appending to both.
    for (QWidget *page : {static_cast<QWidget *>(pageTelemetry), static_cast<QWidget *>(pLogger), static_cast<QWidget *>(pageTerminal),
                          static_cast<QWidget *>(pCommonSettings), static_cast<QWidget *>(pFirmwareUpdate)})
        addPage(page);
    // The logger entry waits for onLoggerServiceDiscovered, and the common and firmware entries
    // wait for onCommonSettingsUpdated.
    for (QWidget *page : {static_cast<QWidget *>(pLogger), static_cast<QWidget *>(pCommonSettings), static_cast<QWidget *>(pFirmwareUpdate)})
        DeviceTab::disableEntry(ui->lwSettingsCategories->item(rowOf(page)));
    // Entries are created without text and get their names here, so this call must come after all
    // pages are added.
    retranslate();

    connect(ui->lwSettingsCategories, &QListWidget::currentRowChanged, this,
            &FsrLoggerSettingsWidget::onSettingsPageChanged);
    connect(ui->pbSaveSettings, &QPushButton::clicked, this, &FsrLoggerSettingsWidget::saveSettings);
    connect(ui->pbLoadDefaults, &QPushButton::clicked, this, &FsrLoggerSettingsWidget::resetSettings);

    DeviceTab::scrollPages(ui->swSettingsPage);
    m_actions = new DeviceTab::SettingsActions(ui->lwSettingsCategories, ui->swSettingsPage, ui->pbSaveSettings,
                                               ui->pbLoadDefaults, ui->lblSettingsMessage, this);
    // Only the common page has a record, so the telemetry, logger, terminal and firmware pages are
    // not settings pages for the buttons.
    m_actions->recordsOf = [this](QWidget *page) -> QList<DeviceTab::PageRecord> {
        if (page == pCommonSettings)
            return {{SettingsRecord::Common, 0}};
        return {};
    };
    // Both the common and the password record belong to the common page, so a rejected or unread
    // one is reported against it; the limit-set index is ignored.
    m_actions->pageOf = [this](SettingsRecord record, int) -> QWidget * {
        return record == SettingsRecord::Common || record == SettingsRecord::Password ? pCommonSettings : nullptr;
    };

    // Without a device the tab stays unconnected until setDevice is called.
    if (device)
        setDevice(std::move(device));
}

FsrLoggerSettingsWidget::~FsrLoggerSettingsWidget()
{
    // Before the buttons it drives: the stack's last signals must not reach it.
    delete m_actions;
    delete ui;
}

void FsrLoggerSettingsWidget::addPage(QWidget *page)
{
    ui->swSettingsPage->addWidget(page);
    // The entry gets its text later in retranslate.
    ui->lwSettingsCategories->addItem(new QListWidgetItem);
}

int FsrLoggerSettingsWidget::rowOf(QWidget *page) const
{
    // The stack index doubles as the list row, which holds because addPage appends to both.
    return ui->swSettingsPage->indexOf(page);
}

void FsrLoggerSettingsWidget::setDevice(std::shared_ptr<LimiterDevice> device)
{
    // A null device is stored, but nothing is handed out or connected.
    m_device = std::move(device);
    if (!m_device)
        return;
    LimiterDevice *d = m_device.get();
    m_actions->setDevice(d);

    // The telemetry page starts the connection.
    pageTelemetry->setDevice(m_device);
    pageTerminal->setDevice(m_device);
    pCommonSettings->setDevice(m_device);
    pFirmwareUpdate->setDevice(m_device);
    // The device's name is used both to announce the connection and as the name in log files.
    pLogger->connectedToLimiter(d->name());
    pLogger->fileDeviceName = d->name();

    connect(d, &LimiterDevice::commonSettingsUpdated, this, &FsrLoggerSettingsWidget::onCommonSettingsUpdated);
    connect(d, &LimiterDevice::userLimitSettingsUpdated, this, &FsrLoggerSettingsWidget::onUserLimitSettingsUpdated);
    connect(d, &LimiterDevice::defaultLimitSettingsUpdated, this,
            &FsrLoggerSettingsWidget::onDefaultLimitSettingsUpdated);
    connect(pFirmwareUpdate, &FirmwareUpdateWidget::enterDFUMode, d, &LimiterDevice::enterDFUMode);
    connect(d, &LimiterDevice::enteredDFUMode, pFirmwareUpdate, &FirmwareUpdateWidget::onDFUModeEntered);
    connect(pLogger, &LoggerWidget::readLogNumber, d, &LimiterDevice::readLogNumber);
    connect(pLogger, &LoggerWidget::readLog, d, &LimiterDevice::readLog);
    connect(pLogger, &LoggerWidget::clearLogs, d, &LimiterDevice::clearLogs);
    connect(d, &LimiterDevice::loggerServiceDiscovered, this, &FsrLoggerSettingsWidget::onLoggerServiceDiscovered);
    connect(d, &LimiterDevice::logDataReceived, pLogger, &LoggerWidget::logDataReceived);
    connect(d, &LimiterDevice::logSessionNumberReceived, pLogger, &LoggerWidget::logSessionNumberReceived);
    connect(d, &LimiterDevice::logReadStatusReceived, pLogger, &LoggerWidget::logStatus);
    connect(d, &LimiterDevice::linkLost, pLogger, &LoggerWidget::connectionLost);
    connect(d, &LimiterDevice::logRequestNotSent, pLogger, &LoggerWidget::logRequestNotSent);
}

void FsrLoggerSettingsWidget::setFirmwareDownloader(FirmwareDownloader *downloader)
{
    pFirmwareUpdate->setFirmwareDownloader(downloader);
    // Only the first update request of the tab's life switches to the firmware page.
    connect(
        pFirmwareUpdate, &FirmwareUpdateWidget::updateRequested, this,
        [this] { ui->lwSettingsCategories->setCurrentRow(rowOf(pFirmwareUpdate)); }, Qt::SingleShotConnection);
}

void FsrLoggerSettingsWidget::onLoggerServiceDiscovered()
{
    enableEntry(ui->lwSettingsCategories->item(rowOf(pLogger)));
}

void FsrLoggerSettingsWidget::onCommonSettingsUpdated()
{
    enableEntry(ui->lwSettingsCategories->item(rowOf(pCommonSettings)));
    // The firmware entry is enabled along with the common entry once the common record has
    // arrived.
    pCommonSettings->setCommonSettings(m_device->commonSettings());
    enableEntry(ui->lwSettingsCategories->item(rowOf(pFirmwareUpdate)));
}

void FsrLoggerSettingsWidget::onDefaultLimitSettingsUpdated(int index)
{
    // Default sets 0-5 fill name slots 0-5 on the common page.
    if (index < 0 || index >= 6)
        return;
    pCommonSettings->setSettingsSetName(index, DeviceTab::limitSetName(m_device->defaultLimitSettings(index)));
}

void FsrLoggerSettingsWidget::onUserLimitSettingsUpdated(int index)
{
    if (index < 0 || index >= 8)
        return;
    // User sets 0-7 follow the six defaults: user set 2 fills slot 8, and the last, 7, fills slot
    // 13.
    pCommonSettings->setSettingsSetName(index + 6, DeviceTab::limitSetName(m_device->userLimitSettings(index)));
}

void FsrLoggerSettingsWidget::onSettingsPageChanged(int currentPage)
{
    QListWidget *list = ui->lwSettingsCategories;
    const auto entryText = [list](int row) {
        const QListWidgetItem *item = list->item(row);
        // An empty stack has current index -1, for which item gives null, so the log then shows an
        // empty name.
        return item ? item->text() : QString();
    };
    qCDebug(lcUi) << "Settings page changed";
    qCDebug(lcUi) << "previous page" << entryText(ui->swSettingsPage->currentIndex());
    // The list row is used directly as the stack index, relying on addPage's equal ordering.
    ui->swSettingsPage->setCurrentIndex(currentPage);
    qCDebug(lcUi) << "current page" << entryText(ui->swSettingsPage->currentIndex());
}

void FsrLoggerSettingsWidget::saveSettings()
{
    // Save acts only when the common page is shown and mayAct allows it; mayAct itself tells the
    // user why when it refuses.
    if (!m_device || ui->swSettingsPage->currentWidget() != pCommonSettings || !m_actions->mayAct(pCommonSettings, Action::Save))
        return;
    // False means a write could not be sent, and notSent reports it on the tab's message line.
    if (!DeviceTab::saveCommonSettings(this, *pCommonSettings, *m_device))
        m_actions->notSent(pCommonSettings, Action::Save);
}

void FsrLoggerSettingsWidget::resetSettings()
{
    if (!m_device || ui->swSettingsPage->currentWidget() != pCommonSettings || !m_actions->mayAct(pCommonSettings, Action::Reset))
        return;
    if (!m_device->resetCommonSettings())
        m_actions->notSent(pCommonSettings, Action::Reset);
}

void FsrLoggerSettingsWidget::retranslate()
{
    QListWidget *list = ui->lwSettingsCategories;
    // Sorting is switched off while the texts change, so entries keep their rows while rowOf looks
    // them up; the previous setting is restored afterwards.
    const bool sorting = list->isSortingEnabled();
    list->setSortingEnabled(false);
    list->item(rowOf(pageTelemetry))->setText(tr("Telemetry View"));
    list->item(rowOf(pLogger))->setText(tr("Logger"));
    list->item(rowOf(pageTerminal))->setText(tr("Terminal"));
    list->item(rowOf(pCommonSettings))->setText(tr("Common & Logger settings"));
    list->item(rowOf(pFirmwareUpdate))->setText(tr("Firmware update"));
    list->setSortingEnabled(sorting);
}

void FsrLoggerSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi covers only the texts from the form; the list entries created in code are
        // named by retranslate.
        retranslate();
    }
    QWidget::changeEvent(event);
}
