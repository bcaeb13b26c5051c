#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "applog.h"
#include "scannercolumns.h"
#include "device/progressbardelegate.h"
#include "firmware/firmwarerecoverydialog.h"
#include "firmware/firmwareupdatewidget.h"
#include "logs/logdownloader.h"
#include "logs/loggerwidget.h"
#include "pages/fsrloggersettingswidget.h"
#include "pages/limitersettingswidget.h"
#include "update/updatecontroller.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStatusBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTabBar>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// This build's number, which the update server's newest build is compared with.
constexpr qint64 BuildNumber = 1792533438;

QWidget *createDeviceTab(QWidget *parent, bool fsrLogger, const LimiterDevicePtr &device,
                         FirmwareDownloader *downloader)
{
    if (fsrLogger) {
        auto *page = new FsrLoggerSettingsWidget(parent, {});
        page->setDevice(device);
        page->setFirmwareDownloader(downloader);
        return page;
    }
    auto *page = new LimiterSettingsWidget(parent, {});
    page->setDevice(device);
    page->setFirmwareDownloader(downloader);
    return page;
}

// Runs an action once the mouse button that is down now has been released, wherever the
// release lands, then goes.
class AfterRelease : public QObject
{
public:
    static constexpr QLatin1String name{"afterRelease"};

    AfterRelease(QObject *parent, std::function<void()> action)
        : QObject(parent)
        , action(std::move(action))
    {
        setObjectName(name);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton && action) {
            // After the release has reached its widget: the view finishes its click first.
            QTimer::singleShot(0, parent(), std::exchange(action, {}));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action;
};

} // namespace

namespace VyrTune {

MainWindow::MainWindow(TranslatorList translatorList, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , deviceModel(&discovery)
    , fsrLoggerModel(&discovery)
    , translators(std::move(translatorList))
{
    ui->setupUi(this);
    createLanguageSelector();
    new UpdateController(this, ui->actionApplicationUpdates, [this] { return mayInstallNow(); },
                         QStringLiteral("VyrTune"), QStringLiteral("limiter"), BuildNumber);

    QSettings settings;
    restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("state")).toByteArray(), 0);

    proxyModel = new ScanListSortProxy(this);
    progressBarDelegate = new ProgressBarDelegate(ui->tableView);
    ui->tableView->setModel(proxyModel);
    // Fitting every column to its contents on every change costs more than the rest of
    // the scan together (dozens of advertisements a second): grow them once a second.
    scannerColumns = new ScannerColumns(ui->tableView);
    // A table sized to its contents asks for a new layout on every changed cell, and the tab
    // widget repaints whole for each: a changed cell repaints that cell only.
    ui->tableView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    // The form enabled sorting before there was a model, so nothing is sorted yet: show no
    // sort mark until the user picks a column.
    ui->tableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    auto *familyGroup = new QActionGroup(this);
    familyGroup->setExclusive(true);
    ui->actionLimiter->setCheckable(true);
    ui->actionFsr_Logger->setCheckable(true);
    familyGroup->addAction(ui->actionLimiter);
    familyGroup->addAction(ui->actionFsr_Logger);
    connect(familyGroup, &QActionGroup::triggered, this, [this](QAction *action) {
        const int mode = action == ui->actionFsr_Logger ? FsrLoggerFamily : LimiterFamily;
        setDevicesFamilyMode(mode);
        QSettings().setValue(QStringLiteral("devicesFamilyMode"), mode);
    });
    setDevicesFamilyMode(settings.value(QStringLiteral("devicesFamilyMode"), LimiterFamily).toInt());
    connect(ui->tableView, &QAbstractItemView::doubleClicked, this, [this] {
        // Switched while the button is still down, the tab would get the release on its page
        // list and show whatever page lies under the pointer: it comes forward after it.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            connectToSelected();
        else if (!findChild<QObject *>(AfterRelease::name, Qt::FindDirectChildrenOnly))
            new AfterRelease(this, [this] { connectToSelected(); });
    });

    connect(ui->actionE_xit, &QAction::triggered, qApp, &QCoreApplication::exit);
    connect(ui->actionRecover_device, &QAction::triggered, this, &MainWindow::recoverDevice);

    discovery.start();

    // The scanner tab stays: hide its close buttons although device tabs are closable.
    QTabBar *tabBar = ui->tabWidget->tabBar();
    for (const auto side : {QTabBar::LeftSide, QTabBar::RightSide}) {
        if (QWidget *button = tabBar->tabButton(0, side))
            button->resize(0, 0);
    }
    connect(ui->tabWidget, &QTabWidget::tabCloseRequested, this, &MainWindow::disconnectFromLimiter);

    ui->dockWidgetContents->layout()->addWidget(createAppLogView(ui->dockWidgetContents));

    QTimer::singleShot(0, this, [this] { ui->actionToggleApplicationLog->setChecked(ui->dockLog->isVisible()); });
    connect(ui->actionToggleApplicationLog, &QAction::toggled, ui->dockLog, &QWidget::setVisible);
    // Closed with its own button (or shown again by the window's menu): the action follows.
    // Only an explicit show or hide counts; a minimised window leaves the action alone.
    // (Also while the window is destroyed: no use of `this` or the form.)
    connect(ui->dockLog, &QDockWidget::visibilityChanged, ui->actionToggleApplicationLog,
            [action = ui->actionToggleApplicationLog, dock = ui->dockLog] { action->setChecked(!dock->isHidden()); });

    setWindowTitle(windowTitleText());
}

MainWindow::~MainWindow()
{
    LogSaves::instance()->setFailuresShownAtExit(false);
    QSettings settings;
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState(0));
    // The device tabs point to the shared firmware catalogue, a member that dies before the
    // base class deletes the child widgets: the tabs go first.
    while (ui->tabWidget->count() > 1)
        delete ui->tabWidget->widget(ui->tabWidget->count() - 1);
    delete ui;
    translators.clear();
}

QString MainWindow::windowTitleText()
{
    return QCoreApplication::applicationName() + QStringLiteral("  v ") + QCoreApplication::applicationVersion()
           + QStringLiteral(" (") + QLatin1String(__DATE__) + QStringLiteral(")  [")
           + QCoreApplication::organizationName() + QLatin1Char(']');
}

bool MainWindow::mayInstallNow() const
{
    if (findChild<FirmwareRecoveryDialog *>())
        return false;
    if (ui->tabWidget->count() != 1)
        return false;
    // A race still being saved would hold the window open past the update's restart.
    if (LogSaves::instance()->isBusy())
        return false;
    return QApplication::activeModalWidget() == nullptr;
}

LimiterDevicePtr MainWindow::tabDevice(QWidget *page)
{
    if (auto *limiterTab = qobject_cast<LimiterSettingsWidget *>(page))
        return limiterTab->device();
    if (auto *fsrTab = qobject_cast<FsrLoggerSettingsWidget *>(page))
        return fsrTab->device();
    return {};
}

void MainWindow::connectToSelected()
{
    const QModelIndexList selected = ui->tableView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // With several rows selected (Ctrl+double-click) the clicked row is the current one,
    // not necessarily the first of the selection.
    const QModelIndex current = ui->tableView->currentIndex();
    const QModelIndex index =
        ui->tableView->selectionModel()->isRowSelected(current.row(), current.parent()) ? current : selected.first();
    if (!index.isValid())
        return;

    const bool fsrLogger = proxyModel->sourceModel() == &fsrLoggerModel;
    const QModelIndex source = proxyModel->mapToSource(index);
    const int addressColumn = fsrLogger ? int(BluetoothFsrLoggerModel::Address) : int(BluetoothDeviceModel::Address);
    const QString address = source.sibling(source.row(), addressColumn).data(Qt::DisplayRole).toString();
    const LimiterDevicePtr device = fsrLogger ? fsrLoggerModel.device(address) : deviceModel.device(address);
    if (!device)
        return;
    // One tab per device: a second connection to it would fight the first one's link.
    if (const int existing = tabIndexOf(address); existing > 0) {
        ui->tabWidget->setCurrentIndex(existing);
        return;
    }

    QWidget *page = createDeviceTab(this, fsrLogger, device, &firmwareDownloader);
    // One multi-argument arg(): a "%2" inside a radio-supplied name must stay as it is.
    const QString title = QStringLiteral("%1 (%2, %3)").arg(device->name(), device->regNumText(), device->userName());
    ui->tabWidget->setCurrentIndex(ui->tabWidget->addTab(page, title));
}

int MainWindow::tabIndexOf(const QString &address) const
{
    for (int i = 1; i < ui->tabWidget->count(); ++i) {
        if (const LimiterDevicePtr device = tabDevice(ui->tabWidget->widget(i)); device && device->address() == address)
            return i;
    }
    return -1;
}

void MainWindow::disconnectFromLimiter(int index)
{
    QWidget *page = ui->tabWidget->widget(index);
    // The scanner tab shows no close button; it is never closed.
    if (!page || page == ui->tab)
        return;
    if (!FirmwareUpdateWidget::confirmClosing(this, page->findChildren<FirmwareUpdateWidget *>()))
        return;
    if (const LimiterDevicePtr device = tabDevice(page)) {
        device->disconnectFromDevice();
        // A save under way is answered before the link goes (LimiterDevice::disconnectFromDevice):
        // the device outlives its tab until then, even if its row has gone meanwhile.
        if (device->status() != LimiterConnectionStatus::Disconnected) {
            auto *keeper = new QObject(this);
            connect(device.get(), &LimiterDevice::statusChanged, keeper,
                    [keeper, device](LimiterConnectionStatus status) {
                        if (status == LimiterConnectionStatus::Disconnected)
                            keeper->deleteLater();
                    });
        }
    }
    // Out of the tab bar at once: a double-click before the deletion opens a new tab.
    ui->tabWidget->removeTab(index);
    page->deleteLater();
}

void MainWindow::recoverDevice()
{
    auto *dialog = new FirmwareRecoveryDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A firmware transfer in a tab or a recovery: the user decides (an application update never
    // closes the window while either is open). Asked once: a close put off for saves comes back
    // here. A quit signal asks nothing.
    if (!m_quitSignal && !m_closeAfterSaves && !confirmClosing()) {
        // A quit signal while the question was open answers it: the program ends all the same.
        if (!m_quitSignal) {
            event->ignore();
            return;
        }
    }
    if (waitForLogSaves()) {
        event->ignore();
        return;
    }
    if (m_quitSignal) {
        for (const FirmwareUpdateWidget *page : firmwarePages()) {
            if (const QString left = page->leftInBootloaderText(); !left.isEmpty())
                qWarning().noquote() << left;
        }
    }
    for (int i = 1; i < ui->tabWidget->count(); ++i) {
        if (const LimiterDevicePtr device = tabDevice(ui->tabWidget->widget(i)))
            device->disconnectFromDevice();
    }
    // Their recoveries end with the program; the user has been asked, or nobody could be.
    for (FirmwareRecoveryDialog *dialog : findChildren<FirmwareRecoveryDialog *>())
        dialog->closeWithoutQuestion();
    event->accept();
    emit closed();
}

void MainWindow::closeForQuitSignal()
{
    m_quitSignal = true;
    for (FirmwareRecoveryDialog *dialog : findChildren<FirmwareRecoveryDialog *>())
        dialog->closeWithoutQuestion();
    // A dialog's own event loop would keep the program alive; a question open now is thereby
    // answered, and the close it belongs to goes on (the close below finds it under way).
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
            dialog->reject();
    }
    close();
}

bool MainWindow::confirmClosing()
{
    // The page's question ends with how to bring its device back: it comes last.
    return FirmwareRecoveryDialog::confirmClosing(this, findChildren<FirmwareRecoveryDialog *>())
           && FirmwareUpdateWidget::confirmClosing(this, firmwarePages());
}

QList<FirmwareUpdateWidget *> MainWindow::firmwarePages() const
{
    QList<FirmwareUpdateWidget *> pages;
    for (int i = 1; i < ui->tabWidget->count(); ++i)
        pages += ui->tabWidget->widget(i)->findChildren<FirmwareUpdateWidget *>();
    return pages;
}

bool MainWindow::waitForLogSaves()
{
    // Reads under way are kept as incomplete; the saves finish before the window goes.
    for (LoggerWidget *page : findChildren<LoggerWidget *>())
        page->downloader()->keepWhatArrived();
    LogSaves *saves = LogSaves::instance();
    if (!saves->isBusy()) {
        if (m_closeAfterSaves) {
            m_closeAfterSaves = false;
            const QStringList failures = saves->takeFailures();
            if (!failures.isEmpty())
                QMessageBox::warning(this, tr("Log not saved"), failures.join(QStringLiteral("\n\n")));
        }
        return false;
    }
    if (!m_closeAfterSaves) {
        m_closeAfterSaves = true;
        saves->takeFailures(); // shown already by their pages
        // Until the window is gone: a page may hear of the failure after this box.
        saves->setFailuresShownAtExit(true);
        statusBar()->showMessage(tr("Saving race logs; VyrTune closes when they are saved."));
        connect(saves, &LogSaves::idle, this, &MainWindow::close, Qt::SingleShotConnection);
    }
    return true;
}

void MainWindow::setDevicesFamilyMode(int mode)
{
    // The battery's bar belongs to the limiter list; the FSR list shows text in that column.
    if (mode == FsrLoggerFamily) {
        proxyModel->setSourceModel(&fsrLoggerModel);
        ui->tableView->clearSelection();
        ui->tableView->setItemDelegateForColumn(BluetoothDeviceModel::Battery, ui->tableView->itemDelegate());
    } else {
        proxyModel->setSourceModel(&deviceModel);
        ui->tableView->clearSelection();
        ui->tableView->setItemDelegateForColumn(BluetoothDeviceModel::Battery, progressBarDelegate);
    }
    ui->actionLimiter->setChecked(mode != FsrLoggerFamily);
    ui->actionFsr_Logger->setChecked(mode == FsrLoggerFamily);
}

void MainWindow::createLanguageSelector()
{
    ::createLanguageSelector(ui->menubar, [this](QComboBox *selector) { changeLanguage(selector); });
}

void MainWindow::changeLanguage(QComboBox *selector)
{
    switchLanguage(selector->currentData(Qt::UserRole).toString(), translators);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's own title would replace the program's.
        setWindowTitle(windowTitleText());
    }
    QMainWindow::changeEvent(event);
}

} // namespace VyrTune
