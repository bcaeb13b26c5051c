/*
 * Builds a limiter's tab from a QListWidget of entries beside a QStackedWidget of pages, kept so
 * that list row r always shows stack page r, and passes the device's records to those pages as
 * they arrive. The constructor creates every page and disables every entry except telemetry and
 * terminal. It also gives DeviceTab::SettingsActions three lambdas that map pages to device
 * records and back. setDevice then starts the link through the telemetry page and wires the
 * device's signals to the update slots, each of which enables its entry and fills its page. Save
 * and reset act on whichever page is current.
 */
#include "limitersettingswidget.h"
#include "ui_limitersettingswidget.h"

#include "commonsettingswidget.h"
#include "devicetabsupport.h"
#include "escsettings.h"
#include "limitertelemetrywidget.h"
#include "limiterterminal.h"
#include "limitsettingswidget.h"
#include "common/logcategories.h"
#include "firmware/firmwareupdatewidget.h"
#include "logs/loggerwidget.h"

#include <QEvent>
#include <QVersionNumber>

using Action = DeviceTab::SettingsActions::Action;
using DeviceTab::enableEntry;

namespace {

// Page-list texts that are names of the device's sets, shown as they are in every language.
const char *const fixedSetTexts[] = {
    "Zeruva settings set 21Wh (1)",  "Zeruva settings set 60Wh (2)",  "Zeruva settings set 120Wh (3)",
    "Zeruva settings set 180Wh (4)", "Zeruva settings set 42Wh (5)",  "User settings set 1 (6)",
    "User settings set 2 (7)",       "User settings set 3 (8)",       "User settings set 4 (9)",
    "User settings set 5 (10)",      "User settings set 6 (11)",      "User settings set 7 (12)",
    "User settings set 8 (13)",
};

// Names of the fourteen limit-set pages, in set order: m_limitPages.at(i) is set i, where 0 to 5
// are the device's default sets (0 being the one without limits) and 6 to 13 its user sets.
const char *const limitPageNames[] = {
    "pNoLimits",      "pZeruva21",      "pZeruva60",      "pZeruva120",     "pZeruva180",
    "pZeruva42",      "pUserSettings1", "pUserSettings2", "pUserSettings3", "pUserSettings4",
    "pUserSettings5", "pUserSettings6", "pUserSettings7", "pUserSettings8",
};

} // namespace

LimiterSettingsWidget::LimiterSettingsWidget(QWidget *parent, std::shared_ptr<LimiterDevice> device)
    : QWidget(parent)
    , ui(new Ui::LimiterSettingsWidget)
    , m_device(std::move(device))
{
    ui->setupUi(this);

    // Pages are created without a parent; addPage puts them into the stack, which takes ownership
    // of them.
    pageTelemetry = new LimiterTelemetryWidget;
    pageTelemetry->setObjectName(QStringLiteral("pageTelemetry"));
    pLogger = new LoggerWidget;
    pLogger->setObjectName(QStringLiteral("pLogger"));
    pageTerminal = new LimiterTerminal;
    pageTerminal->setObjectName(QStringLiteral("pageTerminal"));
    pEscSettings = new EscSettings;
    pEscSettings->setObjectName(QStringLiteral("pEscSettings"));
    pCommonSettings = new CommonSettingsWidget;
    pCommonSettings->setObjectName(QStringLiteral("pCommonSettings"));
    for (const char *name : limitPageNames) {
        auto *page = new LimitSettingsWidget;
        page->setObjectName(QLatin1String(name));
        m_limitPages << page;
    }
    pFirmwareUpdate = new FirmwareUpdateWidget;
    pFirmwareUpdate->setObjectName(QStringLiteral("pFirmwareUpdate"));

    // List row r shows stack page r.
    for (QWidget *page : {static_cast<QWidget *>(pageTelemetry), static_cast<QWidget *>(pLogger), static_cast<QWidget *>(pageTerminal),
                          static_cast<QWidget *>(pEscSettings), static_cast<QWidget *>(pCommonSettings)})
        addPage(page);
    // The limit pages are added in one run, so limitSetIndex can turn a row into a set index by
    // subtracting the first limit page's row. Rows 5 to 18 hold sets 0 to 13, and the firmware
    // page takes row 19.
    for (LimitSettingsWidget *page : std::as_const(m_limitPages))
        addPage(page);
    addPage(pFirmwareUpdate);

    // Until the device sends the matching record, only telemetry and terminal can be chosen; the
    // update slots enable the other entries one by one.
    for (int i = 0; i < ui->lwSettingsCategories->count(); ++i) {
        QWidget *page = ui->swSettingsPage->widget(i);
        if (page != pageTelemetry && page != pageTerminal)
            DeviceTab::disableEntry(ui->lwSettingsCategories->item(i));
    }
    // Text i names limit page i + 1, so the thirteen texts cover sets 1 to 13, and retranslate
    // names set 0. These texts bypass tr, so a language change leaves them in place, and also
    // leaves the user-set names that showSetName writes later.
    for (int i = 0; i < int(std::size(fixedSetTexts)); ++i)
        ui->lwSettingsCategories->item(rowOf(m_limitPages.at(i + 1)))->setText(QLatin1String(fixedSetTexts[i]));
    retranslate();

    // The row number is used directly as the stack index.
    connect(ui->lwSettingsCategories, &QListWidget::currentRowChanged, this,
            &LimiterSettingsWidget::onSettingsPageChanged);
    connect(ui->pbSaveSettings, &QPushButton::clicked, this, &LimiterSettingsWidget::saveSettings);
    connect(ui->pbLoadDefaults, &QPushButton::clicked, this, &LimiterSettingsWidget::resetSettings);

    DeviceTab::scrollPages(ui->swSettingsPage);
    m_actions = new DeviceTab::SettingsActions(ui->lwSettingsCategories, ui->swSettingsPage, ui->pbSaveSettings,
                                               ui->pbLoadDefaults, ui->lblSettingsMessage, this);
    // Telemetry, logger, terminal and firmware get an empty list, which saveSettings and
    // resetSettings treat as an unknown page. The ESC page stands for three records, and a limit
    // page for one LimitSet record with its set index.
    m_actions->recordsOf = [this](QWidget *page) -> QList<DeviceTab::PageRecord> {
        if (page == pCommonSettings)
            return {{SettingsRecord::Common, 0}};
        if (page == pEscSettings)
            return {{SettingsRecord::Motor, 0}, {SettingsRecord::MotorDrive, 0}, {SettingsRecord::TimingTables, 0}};
        if (const int index = limitSetIndex(page); index >= 0)
            return {{SettingsRecord::LimitSet, index}};
        return {};
    };
    // A user set's entry shows the set's name, which may be the one just refused.
    m_actions->nameOf = [this](QWidget *page) {
        // Index 6 gives fixedSetTexts[5]. A default set, or a page that is not a limit page (index
        // -1), gets an empty QString.
        const int index = limitSetIndex(page);
        return index >= 6 ? QLatin1String(fixedSetTexts[index - 1]) : QString();
    };
    // Password has no page of its own and lands on the common page. QList::value yields nullptr
    // for a set index outside 0 to 13, and the final return covers any record not listed.
    m_actions->pageOf = [this](SettingsRecord record, int index) -> QWidget * {
        switch (record) {
        case SettingsRecord::Common:
        case SettingsRecord::Password:
            return pCommonSettings;
        case SettingsRecord::Motor:
        case SettingsRecord::MotorDrive:
        case SettingsRecord::TimingTables:
            return pEscSettings;
        case SettingsRecord::LimitSet:
            return m_limitPages.value(index);
        }
        return nullptr;
    };
}

LimiterSettingsWidget::~LimiterSettingsWidget()
{
    // Before the buttons it drives: the stack's last signals must not reach it.
    delete m_actions;
    delete ui;
}

void LimiterSettingsWidget::addPage(QWidget *page)
{
    // Stack and list grow together, one page and one entry per call, which keeps row r on page r;
    // the entry starts without text.
    ui->swSettingsPage->addWidget(page);
    ui->lwSettingsCategories->addItem(new QListWidgetItem);
}

int LimiterSettingsWidget::rowOf(QWidget *page) const
{
    return ui->swSettingsPage->indexOf(page);
}

int LimiterSettingsWidget::limitSetIndex(QWidget *page) const
{
    // Example: the ESC page at row 3 lies below first (5) and gives -1, and so does a page missing
    // from the stack (row -1). Row 13 gives set 8, and row 19 fails the upper bound.
    const int row = rowOf(page);
    const int first = rowOf(m_limitPages.first());
    if (row < first || row >= first + int(m_limitPages.size()))
        return -1;
    return row - first;
}

void LimiterSettingsWidget::setDevice(std::shared_ptr<LimiterDevice> device)
{
    m_device = std::move(device);
    if (!m_device) {
        // Nothing to wire; the speed-controller entry stays hidden all the same.
        ui->lwSettingsCategories->item(rowOf(pEscSettings))->setHidden(true);
        return;
    }
    LimiterDevice *d = m_device.get();
    // SettingsActions gets the raw pointer; m_device holds the shared ownership.
    m_actions->setDevice(d);

    // The telemetry page starts the connection; everything below is wired before the
    // event loop can deliver the first record.
    pageTelemetry->setDevice(m_device);
    pageTerminal->setDevice(m_device);
    pCommonSettings->setDevice(m_device);
    pFirmwareUpdate->setDevice(m_device);
    pLogger->connectedToLimiter(d->name());
    pLogger->fileDeviceName = d->name();

    // Record signals go to slots here rather than to the pages, because each slot also enables its
    // entry. The slots read the record back from m_device, which is non-null from here on.
    connect(d, &LimiterDevice::commonSettingsUpdated, this, &LimiterSettingsWidget::onCommonSettingsUpdated);
    connect(d, &LimiterDevice::userLimitSettingsUpdated, this, &LimiterSettingsWidget::onUserLimitSettingsUpdated);
    connect(d, &LimiterDevice::defaultLimitSettingsUpdated, this,
            &LimiterSettingsWidget::onDefaultLimitSettingsUpdated);
    connect(d, &LimiterDevice::motorSettingsUpdated, this, &LimiterSettingsWidget::onMotorSettingsUpdated);
    connect(d, &LimiterDevice::motorDriveSettingsUpdated, this, &LimiterSettingsWidget::onMotorDriveSettingsUpdated);
    connect(d, &LimiterDevice::timingTableUpdated, this, &LimiterSettingsWidget::onTimingTableUpdated);
    connect(pEscSettings, &EscSettings::setFullThrottle, d, &LimiterDevice::setFullThrottle);
    connect(pEscSettings, &EscSettings::setStopPosition, d, &LimiterDevice::setStopPosition);
    connect(pEscSettings, &EscSettings::setFailsafePosition, d, &LimiterDevice::setFailsafePosition);
    connect(pEscSettings, &EscSettings::setMaxTimingPosition, d, &LimiterDevice::setMaxTimingPosition);
    connect(pEscSettings, &EscSettings::setMinTimingPosition, d, &LimiterDevice::setMinTimingPosition);
    connect(d, &LimiterDevice::captureFailed, pEscSettings, &EscSettings::captureFailed);
    // The record read at the next set-up, or asked for again, is the device's whole.
    connect(d, &LimiterDevice::linkLost, pEscSettings, &EscSettings::forgetCaptures);
    // Captures are also dropped when the link reports Disconnected, and when a MotorDrive record
    // could not be read.
    connect(d, &LimiterDevice::statusChanged, pEscSettings, [this](LimiterConnectionStatus status) {
        if (status == LimiterConnectionStatus::Disconnected)
            pEscSettings->forgetCaptures();
    });
    connect(d, &LimiterDevice::settingsReadFailed, pEscSettings, [this](SettingsRecord record) {
        if (record == SettingsRecord::MotorDrive)
            pEscSettings->forgetCaptures();
    });
    connect(pFirmwareUpdate, &FirmwareUpdateWidget::enterDFUMode, d, &LimiterDevice::enterDFUMode);
    connect(d, &LimiterDevice::enteredDFUMode, pFirmwareUpdate, &FirmwareUpdateWidget::onDFUModeEntered);
    connect(pLogger, &LoggerWidget::readLogNumber, d, &LimiterDevice::readLogNumber);
    connect(pLogger, &LoggerWidget::readLog, d, &LimiterDevice::readLog);
    connect(pLogger, &LoggerWidget::clearLogs, d, &LimiterDevice::clearLogs);
    connect(d, &LimiterDevice::loggerServiceDiscovered, this, &LimiterSettingsWidget::onLoggerServiceDiscovered);
    connect(d, &LimiterDevice::logDataReceived, pLogger, &LoggerWidget::logDataReceived);
    connect(d, &LimiterDevice::logSessionNumberReceived, pLogger, &LoggerWidget::logSessionNumberReceived);
    connect(d, &LimiterDevice::logReadStatusReceived, pLogger, &LoggerWidget::logStatus);
    connect(d, &LimiterDevice::linkLost, pLogger, &LoggerWidget::connectionLost);
    connect(d, &LimiterDevice::logRequestNotSent, pLogger, &LoggerWidget::logRequestNotSent);

    // Hidden for every device, as in the null branch; the motor slots still enable the entry and
    // fill its page.
    ui->lwSettingsCategories->item(rowOf(pEscSettings))->setHidden(true);

    // For hardware exactly 17.0.0 or 18.0.0 all fourteen limit entries are hidden, though their
    // pages still receive records.
    const QVersionNumber hardware = d->hardwareVersion();
    if (hardware == QVersionNumber(17, 0, 0) || hardware == QVersionNumber(18, 0, 0)) {
        for (LimitSettingsWidget *page : std::as_const(m_limitPages))
            ui->lwSettingsCategories->item(rowOf(page))->setHidden(true);
    }
}

void LimiterSettingsWidget::setFirmwareDownloader(FirmwareDownloader *downloader)
{
    pFirmwareUpdate->setFirmwareDownloader(downloader);
    // Only the first update request of the tab's life switches to the firmware page.
    connect(
        pFirmwareUpdate, &FirmwareUpdateWidget::updateRequested, this,
        [this] { ui->lwSettingsCategories->setCurrentRow(rowOf(pFirmwareUpdate)); }, Qt::SingleShotConnection);
}

void LimiterSettingsWidget::onLoggerServiceDiscovered()
{
    enableEntry(ui->lwSettingsCategories->item(rowOf(pLogger)));
}

void LimiterSettingsWidget::onCommonSettingsUpdated()
{
    // The common record also enables the firmware entry, so a firmware update can be chosen only
    // after it has arrived.
    enableEntry(ui->lwSettingsCategories->item(rowOf(pCommonSettings)));
    pCommonSettings->setCommonSettings(m_device->commonSettings());
    enableEntry(ui->lwSettingsCategories->item(rowOf(pFirmwareUpdate)));
}

void LimiterSettingsWidget::onMotorSettingsUpdated()
{
    enableEntry(ui->lwSettingsCategories->item(rowOf(pEscSettings)));
    pEscSettings->setMotorSettings(m_device->motorSettings());
}

void LimiterSettingsWidget::onMotorDriveSettingsUpdated()
{
    enableEntry(ui->lwSettingsCategories->item(rowOf(pEscSettings)));
    pEscSettings->setMotorDriveSettings(m_device->motorDriveSettings());
}

void LimiterSettingsWidget::onTimingTableUpdated()
{
    // Timing tables fill the ESC page but never enable its entry; that waits for a motor record.
    const auto tables = m_device->timingTables();
    pEscSettings->setTimingTable(tables);
}

void LimiterSettingsWidget::onDefaultLimitSettingsUpdated(int index)
{
    // Default sets 0 to 5 map straight onto m_limitPages; any other index is dropped.
    if (index < 0 || index >= 6)
        return;
    LimitSettingsWidget *page = m_limitPages.at(index);
    enableEntry(ui->lwSettingsCategories->item(rowOf(page)));
    const s_DeviceInfoBle info = m_device->deviceInformation();
    const s_LimitSettBle set = m_device->defaultLimitSettings(index);
    // Below index 6 the page keeps its limiter group disabled, so default sets are shown but
    // cannot be edited.
    page->setSettings(set, index, info);
    showSetName(index, set);
}

void LimiterSettingsWidget::onUserLimitSettingsUpdated(int index)
{
    // User index 0 to 7 becomes set index 6 to 13: user set 2 fills m_limitPages[8] and is named
    // as set 8.
    if (index < 0 || index >= 8)
        return;
    LimitSettingsWidget *page = m_limitPages.at(6 + index);
    enableEntry(ui->lwSettingsCategories->item(rowOf(page)));
    const s_DeviceInfoBle info = m_device->deviceInformation();
    const s_LimitSettBle set = m_device->userLimitSettings(index);
    page->setSettings(set, index + 6, info);
    showSetName(index + 6, set);
}

// Wherever the set is named: the common page's set selector and, for a user set, its list entry.
void LimiterSettingsWidget::showSetName(int index, const s_LimitSettBle &set)
{
    const QString name = DeviceTab::limitSetName(set);
    // The common page learns the name of every set, default or user, under its set index.
    pCommonSettings->setSettingsSetName(index, name);
    if (index < 6)
        return;
    QListWidgetItem *item = ui->lwSettingsCategories->item(rowOf(m_limitPages.at(index)));
    // For set 8 named Race the entry reads User mode "Race" (8).
    item->setText(QStringLiteral("User mode \"") + name + QStringLiteral("\" (") + QString::number(index)
                  + QLatin1Char(')'));
}

void LimiterSettingsWidget::onSettingsPageChanged(int currentPage)
{
    QListWidget *list = ui->lwSettingsCategories;
    // currentIndex is -1 on an empty stack, and item() then returns null, so the lambda logs an
    // empty text instead.
    const auto entryText = [list](int row) {
        const QListWidgetItem *item = list->item(row);
        return item ? item->text() : QString();
    };
    qCDebug(lcUi) << "Settings page changed";
    qCDebug(lcUi) << "previous page" << entryText(ui->swSettingsPage->currentIndex());
    ui->swSettingsPage->setCurrentIndex(currentPage);
    qCDebug(lcUi) << "current page" << entryText(ui->swSettingsPage->currentIndex());
}

void LimiterSettingsWidget::saveSettings()
{
    QWidget *page = ui->swSettingsPage->currentWidget();
    // currentWidget is null on an empty stack, and recordsOf then returns an empty list, so
    // nothing is sent.
    if (!m_device || m_actions->recordsOf(page).isEmpty()) {
        qCDebug(lcUi) << "Unknown settings page selected";
        return;
    }
    if (!m_actions->mayAct(page, Action::Save))
        return;
    // Starts true: every page that gets past the checks above has records and so matches one of
    // the branches below.
    bool sent = true;
    if (page == pCommonSettings) {
        sent = DeviceTab::saveCommonSettings(this, *pCommonSettings, *m_device);
    } else if (page == pEscSettings) {
        sent = m_device->setMotorSettings(pEscSettings->motorSettings());
        // The call comes before && sent, so the drive record goes out even if the motor record did
        // not; sent ends true only when both went out.
        sent = m_device->setMotorDriveSettings(pEscSettings->motorDriveSettings()) && sent;
    } else if (const int index = limitSetIndex(page); index >= 0) {
        const s_LimitSettBle set = m_limitPages.at(index)->settings();
        sent = m_device->setLimitSettings(index, set);
        // The saved name is the set's name from now on; a refused write reads the old one back.
        if (sent)
            showSetName(index, set);
    }
    if (!sent)
        m_actions->notSent(page, Action::Save);
}

void LimiterSettingsWidget::resetSettings()
{
    QWidget *page = ui->swSettingsPage->currentWidget();
    if (!m_device || m_actions->recordsOf(page).isEmpty()) {
        qCDebug(lcUi) << "Unknown settings page selected";
        return;
    }
    if (!m_actions->mayAct(page, Action::Reset))
        return;
    // Starts false, unlike saveSettings; each page with records has its own reset request.
    bool sent = false;
    if (page == pCommonSettings)
        sent = m_device->resetCommonSettings();
    else if (page == pEscSettings)
        sent = m_device->resetEscSettings();
    else if (const int index = limitSetIndex(page); index >= 0)
        sent = m_device->resetLimitSettings(index);
    if (!sent)
        m_actions->notSent(page, Action::Reset);
}

void LimiterSettingsWidget::retranslate()
{
    QListWidget *list = ui->lwSettingsCategories;
    // A sorting list would move entries to new rows on setText and break the pairing that rowOf
    // relies on, so sorting is paused and its previous setting restored.
    const bool sorting = list->isSortingEnabled();
    list->setSortingEnabled(false);
    list->item(rowOf(pageTelemetry))->setText(tr("Telemetry View"));
    list->item(rowOf(pLogger))->setText(tr("Logger"));
    list->item(rowOf(pageTerminal))->setText(tr("Terminal"));
    list->item(rowOf(pEscSettings))->setText(tr("ESC settings"));
    list->item(rowOf(pCommonSettings))->setText(tr("Common & Logger settings"));
    list->item(rowOf(m_limitPages.first()))->setText(tr("No Limits (telemetry only) (0)"));
    list->item(rowOf(pFirmwareUpdate))->setText(tr("Firmware update"));
    list->setSortingEnabled(sorting);
}

void LimiterSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslate follows and renews the entries added in code; limit-set names stay as they
        // are.
        ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}
