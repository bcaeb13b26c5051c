#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "packedlog.h"
#include "plotview.h"
#include "updatecontroller.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr int FailurePathRole = Qt::UserRole + 1;
const char *const BuildDate = __DATE__;

QSettings sharedSettings()
{
    return QSettings(QStringLiteral("VyrWorks"), QStringLiteral("VyrLimiter"));
}

QString defaultLogsDir()
{
    return QStringLiteral("%1/VyrLogger/logs")
        .arg(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace

QString logPathFromArguments(const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments.at(1).startsWith(QStringLiteral("--vyr-update-")))
        return QString();
    return arguments.at(1);
}

QString MainWindow::logsDirSetting()
{
    const QString stored = sharedSettings().value(QStringLiteral("logs_dir")).toString();
    return stored.isEmpty() ? defaultLogsDir() : stored;
}

bool MainWindow::mayInstallNow()
{
    return QApplication::activeModalWidget() == nullptr;
}

MainWindow::MainWindow(TranslatorList translatorList, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , translators(std::move(translatorList))
{
    ui->setupUi(this);
    createLanguageSelector();

    updates = new UpdateController(this, ui->actionApplicationUpdates, &MainWindow::mayInstallNow,
                                   QStringLiteral("VyrScope"), QStringLiteral("viewer"),
                                   1792533395);

    QSettings settings;
    restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("state")).toByteArray(), 0);

    setWindowTitle(QStringLiteral("%1  v %2 (%3) [%4]")
                       .arg(QCoreApplication::applicationName(),
                            QCoreApplication::applicationVersion(),
                            QString::fromLatin1(BuildDate), QCoreApplication::organizationName()));

    ui->plots->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);

    ui->pbOpenFolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->pbRefreshFolder->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));

    ui->splitter->setSizes({width() - 300, 300});
    ui->splitter->setStretchFactor(0, 666);

    connect(ui->pbOpenFolder, &QPushButton::clicked, this, &MainWindow::selectDirectory);
    connect(ui->pbRefreshFolder, &QPushButton::clicked, this, [this] {
        scanDirectory(QDir::fromNativeSeparators(ui->leCurrentFolder->text()));
    });
    connect(ui->lwLogs, &QTableWidget::itemSelectionChanged, this, &MainWindow::logSelected);
    connect(ui->lwLogs, &QTableWidget::doubleClicked, this, &MainWindow::logOpened);
    connect(ui->actionOpenFile, &QAction::triggered, this, &MainWindow::openFile);
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, &MainWindow::logDirectoryChanged);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &MainWindow::logDirectoryChanged);
    connect(ui->plots, &QTabWidget::tabCloseRequested, this, &MainWindow::closePlotTab);
    connect(ui->actionExit, &QAction::triggered, qApp, [] { QCoreApplication::exit(0); });

    const QString root = logsDirSetting();
    ui->leCurrentFolder->setText(QDir::toNativeSeparators(root));
    scanDirectory(root);
}

MainWindow::~MainWindow()
{
    QSettings settings;
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState(0));
    delete ui;
    translators.clear();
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
        const QString folder = ui->leCurrentFolder->text();
        const QString title = windowTitle();
        ui->retranslateUi(this);
        ui->leCurrentFolder->setText(folder);
        setWindowTitle(title); // the form's own title would replace it
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::openFile()
{
    const QString folder = logsDirSetting();
    const QString path = QFileDialog::getOpenFileName(this, tr("Please select log file"), folder,
                                                      QStringLiteral("*.vyrlog"));
    if (path.isEmpty())
        return;
    openLogInTab(path);
    sharedSettings().setValue(QStringLiteral("logs_dir"), folder);
}

void MainWindow::scanDirectory(QString directory)
{
    if (!watcher.directories().isEmpty())
        watcher.removePaths(watcher.directories());
    ui->lwLogs->setRowCount(0);
    listedFiles.clear();
    failedFiles.clear();

    // "/" alone stays: an empty root would walk the working folder.
    if (directory.size() > 1
        && (directory.endsWith(QLatin1Char('/')) || directory.endsWith(QLatin1Char('\\'))))
        directory.chop(1);
    sharedSettings().setValue(QStringLiteral("logs_dir"), directory);

    rescanDirectory(directory);
    ui->lwLogs->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    if (QFileInfo(directory).isDir())
        watcher.addPath(directory);
}

void MainWindow::rescanDirectory(QString directory)
{
    QStringList notSeen = listedFiles.values();
    QSet<QString> found;
    QDirIterator it(directory, {QStringLiteral("*.vyrlog")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found.insert(path);
        if (listedFiles.contains(path))
            notSeen.removeAll(path);
        else
            processLogFile(directory, path);
    }
    for (const QString &path : std::as_const(notSeen)) {
        for (int row = 0; row < ui->lwLogs->rowCount(); ++row) {
            QTableWidgetItem *item = ui->lwLogs->item(row, 0);
            if (item && item->data(Qt::UserRole).toString() == path) {
                ui->lwLogs->removeRow(row);
                break;
            }
        }
        listedFiles.remove(path);
    }
    const QSet<QString> failed = failedFiles;
    for (const QString &path : failed) {
        if (!found.contains(path))
            removeRowsOf(path);
    }
}

void MainWindow::removeRowsOf(const QString &path)
{
    for (int row = ui->lwLogs->rowCount() - 1; row >= 0; --row) {
        QTableWidgetItem *item = ui->lwLogs->item(row, 0);
        if (item
            && (item->data(Qt::UserRole).toString() == path
                || item->data(FailurePathRole).toString() == path))
            ui->lwLogs->removeRow(row);
    }
    listedFiles.remove(path);
    failedFiles.remove(path);
}

void MainWindow::appendRow(const QStringList &cells, const QString &path, bool failure)
{
    QTableWidget *table = ui->lwLogs;
    // Sorting would move the row away while its cells are being set.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        if (column == 0)
            item->setData(failure ? FailurePathRole : int(Qt::UserRole), path);
        table->setItem(row, column, item);
    }
    table->setSortingEnabled(sorting);
}

void MainWindow::processLogFile(QString baseDir, QString filename)
{
    // A file seen again (changed, or shown as corrupted before) gets one row, not two.
    if (listedFiles.contains(filename) || failedFiles.contains(filename))
        removeRowsOf(filename);

    QString relative = QFileInfo(filename).path();
    relative.remove(baseDir);
    if (!relative.isEmpty())
        relative += QLatin1Char('/');

    try {
        const PackedLog::Entries entries = PackedLog::readEntries(filename, false);
        if (!entries.hasMetadata || !entries.hasData || entries.metadata.isEmpty())
            return;
        const json m = PackedLog::parse(entries.metadata);

        QString device;
        if (m.is_object() && m.contains("deviceName"))
            device = PackedLog::text(m, "deviceName");
        else
            device = tr("No Name", "The name of the device for the log");
        const json &reg = PackedLog::member(m, "userRegNum");
        const QString country = PackedLog::text(reg, "country");
        const QString userName = PackedLog::text(m, "userName");
        const QString settSetName = PackedLog::text(m, "settSetName");
        const int32_t num = PackedLog::int32(reg, "num");
        const json &head = PackedLog::member(m, "head");
        const int32_t session = PackedLog::int32(head, "sessionNumber");
        const int32_t dots = PackedLog::int32(head, "dotsCount");
        const int32_t time = PackedLog::int32(m, "time");
        const int32_t date = PackedLog::int32(m, "date");

        QDateTime created = PackedLog::bcdDateTime(uint32_t(date), uint32_t(time));
        if (!created.isValid() || created.date().year() <= 2021)
            created = QFileInfo(filename).lastModified();

        QString name = QStringLiteral("%1%2 (%3-%4): %5")
                           .arg(relative, device, country, QString::number(num),
                                QString::number(session));
        if (dots == -1)
            name += tr(" (not complete race)", "Added to the log name if the log is not complete");

        appendRow({name, userName, settSetName,
                   created.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))},
                  filename, false);
        listedFiles.insert(filename);
    } catch (const std::exception &e) {
        qDebug() << "Cannot list" << filename << e.what();
        appendRow({QStringLiteral("File corrupted"), relative, QFileInfo(filename).fileName(),
                   QString()},
                  filename, true);
        failedFiles.insert(filename);
    }
}

void MainWindow::selectDirectory()
{
    const QString dir = QFileDialog::getExistingDirectory(
        this, tr("Please select log file"), logsDirSetting(), QFileDialog::ReadOnly);
    if (dir.isEmpty())
        return;
    ui->leCurrentFolder->setText(QDir::toNativeSeparators(dir));
    scanDirectory(dir);
}

void MainWindow::resizeColumnsToContents()
{
    ui->lwLogs->resizeColumnsToContents();
}

QString MainWindow::selectedPath() const
{
    const QList<QTableWidgetItem *> selected = ui->lwLogs->selectedItems();
    if (selected.isEmpty())
        return QString();
    // The path lives in the row's first cell, whichever cell was selected first.
    const QTableWidgetItem *first = ui->lwLogs->item(selected.first()->row(), 0);
    return first ? first->data(Qt::UserRole).toString() : QString();
}

void MainWindow::logSelected()
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    try {
        const PackedLog::Entries entries = PackedLog::readEntries(path, false);
        if (!entries.hasMetadata || !entries.hasData || entries.metadata.isEmpty())
            return;
        ui->logDescription->setLogMetadata(PackedLog::parse(entries.metadata));
    } catch (const std::exception &e) {
        qDebug() << "Cannot describe" << path << e.what();
    }
}

void MainWindow::openLogInTab(const QString &path)
{
    auto *view = new PlotView(path);
    const int index = ui->plots->addTab(view, view->title());
    ui->plots->setCurrentIndex(index);
}

void MainWindow::logOpened()
{
    const QString path = selectedPath();
    if (!path.isEmpty())
        openLogInTab(path);
}

void MainWindow::logDirectoryChanged(QString path)
{
    const QFileInfo info(path);
    qDebug() << info.isFile() << info.exists() << path;
    if (info.isFile()) {
        if (!watcher.files().contains(path))
            watcher.addPath(path);
        if (!watcher.directories().isEmpty())
            processLogFile(watcher.directories().first(), path);
    } else if (info.isDir()) {
        QTimer::singleShot(1000, this, [this, path] {
            // A notice of a folder that is no longer the root must not list it into
            // the new root's table.
            if (watcher.directories().contains(path))
                rescanDirectory(path);
        });
    }
}

void MainWindow::closePlotTab(int idx)
{
    QWidget *page = ui->plots->widget(idx);
    if (!page || page == ui->tab)
        return;
    ui->plots->removeTab(idx);
    delete page;
}
