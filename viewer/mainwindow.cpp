#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "packedlog.h"
#include "plotview.h"
#include "logs/logdescriptionwidget.h"
#include "update/updatecontroller.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include <sys/stat.h>

namespace {

constexpr int FailurePathRole = Qt::UserRole + 1;
// Change notices are handled this long after the last one.
constexpr int ChangeDelayMs = 1000;
// Columns are fitted to this many rows at most (the shown ones first).
constexpr int FitRows = 200;
const char *const BuildDate = __DATE__;
// This build's number, which the update server's newest build is compared with.
constexpr qint64 BuildNumber = 1792533395;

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

namespace VyrScope {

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
                                   BuildNumber);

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

    // The pane starts with the room its fields need (at least 300 pixels); the table takes
    // the rest and every later change of the window's width.
    const int pane = std::max(300, ui->logDescription->widthForContents());
    ui->splitter->setSizes({width() - pane, pane});
    ui->splitter->setStretchFactor(0, 666);
    // The rows show what the files hold: a double click opens the log, it edits nothing.
    ui->lwLogs->setEditTriggers(QAbstractItemView::NoEditTriggers);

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

    changeTimer.setSingleShot(true);
    changeTimer.setInterval(ChangeDelayMs);
    connect(&changeTimer, &QTimer::timeout, this, &MainWindow::processChanges);

    QHeaderView *header = ui->lwLogs->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setResizeContentsPrecision(FitRows);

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
        // The pane's labels took the new language's widths.
        QTimer::singleShot(0, this, &MainWindow::fitDescription);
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
    if (!watcher.files().isEmpty())
        watcher.removePaths(watcher.files());
    changeTimer.stop();
    changedFiles.clear();
    changedFolder.clear();
    ui->lwLogs->selectionModel()->clear();
    ui->lwLogs->setRowCount(0);
    listedFiles.clear();

    // "/" alone stays: an empty root would walk the working folder.
    if (directory.size() > 1
        && (directory.endsWith(QLatin1Char('/')) || directory.endsWith(QLatin1Char('\\'))))
        directory.chop(1);
    sharedSettings().setValue(QStringLiteral("logs_dir"), directory);

    rescanDirectory(directory);
    // Fitted to their contents once per listing; the user may resize them afterwards.
    resizeColumnsToContents();

    if (QFileInfo(directory).isDir())
        watcher.addPath(directory);
}

MainWindow::FileStamp MainWindow::stampOf(const QString &path)
{
    // One stat(2) and no local date-times: a listing takes this for every file.
    FileStamp stamp;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.size = qint64(st.st_size);
    return stamp;
}

void MainWindow::rescanDirectory(QString directory)
{
    // Only files that are new or changed since they were listed are read.
    QList<Row> rows;
    QSet<QString> found;
    QDirIterator it(directory, {QStringLiteral("*.vyrlog")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found.insert(path);
        refreshFile(directory, path, rows);
    }
    QStringList gone;
    for (auto f = listedFiles.cbegin(); f != listedFiles.cend(); ++f) {
        if (!found.contains(f.key()))
            gone << f.key();
    }
    QTableWidget *table = ui->lwLogs;
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    for (const QString &path : std::as_const(gone))
        removeFile(path);
    putRows(rows);
    table->setSortingEnabled(sorting);
}

void MainWindow::removeFile(const QString &path)
{
    const auto f = listedFiles.constFind(path);
    if (f == listedFiles.constEnd())
        return;
    if (f->item && f->item->row() >= 0) {
        QTableWidget *table = ui->lwLogs;
        const int row = f->item->row();
        // Removing the current row would make the table select its neighbour, and the
        // pane would describe a file nobody chose: nothing is selected instead.
        if (row == table->currentRow() || table->selectionModel()->isRowSelected(row, QModelIndex()))
            table->selectionModel()->clear();
        table->removeRow(row);
    }
    if (f->failed)
        watcher.removePath(path);
    listedFiles.erase(f);
}

void MainWindow::putRows(const QList<Row> &rows)
{
    if (rows.isEmpty())
        return;
    QTableWidget *table = ui->lwLogs;
    // A file read again keeps its row selected.
    const QString selected = selectedFile();
    // Sorting would move a row away while its cells are being set.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    for (const Row &row : rows)
        removeFile(row.path);
    int at = table->rowCount();
    table->setRowCount(at + int(rows.size()));
    for (const Row &row : rows) {
        QTableWidgetItem *first = nullptr;
        for (int column = 0; column < row.cells.size(); ++column) {
            auto *item = new QTableWidgetItem(row.cells.at(column));
            if (column == 0) {
                item->setData(row.failed ? FailurePathRole : int(Qt::UserRole), row.path);
                first = item;
            }
            table->setItem(at, column, item);
        }
        ++at;
        listedFiles.insert(row.path, ListedFile{first, row.failed, row.stamp});
        if (row.failed)
            watcher.addPath(row.path);
    }
    table->setSortingEnabled(sorting);
    const auto reread = listedFiles.constFind(selected);
    if (!selected.isEmpty() && table->selectedItems().isEmpty() && reread != listedFiles.constEnd())
        table->selectRow(reread->item->row());
}

std::optional<MainWindow::Row> MainWindow::readLogFile(const QString &baseDir,
                                                       const QString &filename) const
{
    const QFileInfo info(filename);
    QString relative = info.path();
    relative.remove(baseDir);
    if (!relative.isEmpty())
        relative += QLatin1Char('/');

    Row row;
    row.path = filename;
    row.stamp = stampOf(filename);
    try {
        const PackedLog::Entries entries = PackedLog::readEntries(filename);
        if (!entries.hasMetadata || !entries.hasData || entries.metadata.isEmpty())
            return std::nullopt;
        const PackedLog::ListFields fields = PackedLog::listFields(entries.metadata);
        const PackedLog::Identity &identity = fields.identity;
        QString name = relative
                       + identity.name(identity.deviceName
                                           ? QString()
                                           : tr("No Name", "The name of the device for the log"));
        if (fields.incomplete)
            name += tr(" (not complete race)", "Added to the log name if the log is not complete");
        const QString created = fields.created.isEmpty()
            ? info.lastModified().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))
            : fields.created;
        row.cells = {name, fields.user, fields.settingsSet, created};
    } catch (const std::exception &e) {
        qDebug() << "Cannot list" << filename << e.what();
        row.cells = {QStringLiteral("File corrupted"), relative, info.fileName(), QString()};
        row.failed = true;
    }
    return row;
}

void MainWindow::refreshFile(const QString &baseDir, const QString &path, QList<Row> &rows)
{
    const auto listed = listedFiles.constFind(path);
    if (listed != listedFiles.constEnd() && listed->stamp == stampOf(path))
        return;
    if (std::optional<Row> row = readLogFile(baseDir, path))
        rows << *row;
    else
        removeFile(path); // it no longer makes a row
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

QTableWidgetItem *MainWindow::selectedRowItem() const
{
    const QList<QTableWidgetItem *> selected = ui->lwLogs->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    // The path lives in the row's first cell, whichever cell was selected first.
    return ui->lwLogs->item(selected.first()->row(), 0);
}

QString MainWindow::selectedPath() const
{
    const QTableWidgetItem *first = selectedRowItem();
    return first ? first->data(Qt::UserRole).toString() : QString();
}

QString MainWindow::selectedFile() const
{
    const QTableWidgetItem *first = selectedRowItem();
    if (!first)
        return QString();
    const QString path = first->data(Qt::UserRole).toString();
    return path.isEmpty() ? first->data(FailurePathRole).toString() : path;
}

void MainWindow::logSelected()
{
    // The pane describes the selected log or nothing: never a log that is no longer
    // selected beside a row it does not belong to.
    LogDescriptionWidget *pane = ui->logDescription;
    const QString path = selectedPath();
    if (path.isEmpty()) {
        pane->clear();
        return;
    }
    try {
        const PackedLog::Entries entries = PackedLog::readEntries(path);
        if (!entries.hasMetadata || !entries.hasData || entries.metadata.isEmpty()) {
            pane->clear();
            return;
        }
        const nlohmann::json metadata = PackedLog::parse(entries.metadata);
        // What a lost header packet shifted into the header's place describes no race.
        if (PackedLog::headerLost(metadata))
            pane->clear();
        else
            pane->setLogMetadata(metadata);
    } catch (const std::exception &e) {
        qDebug() << "Cannot describe" << path << e.what();
        pane->clear();
    }
    fitDescription();
}

void MainWindow::fitDescription()
{
    // The table gives up what the pane needs to show its texts whole, unless the user has
    // folded the pane away.
    const int needed = ui->logDescription->widthForContents();
    const QList<int> sizes = ui->splitter->sizes();
    if (sizes.size() != 2 || sizes.at(1) == 0 || sizes.at(1) >= needed)
        return;
    const int total = sizes.at(0) + sizes.at(1);
    ui->splitter->setSizes({std::max(0, total - needed), needed});
}

void MainWindow::openLogInTab(const QString &path)
{
    auto *view = new PlotView(path);
    const int index = ui->plots->addTab(view, view->title());
    ui->plots->setCurrentIndex(index);
    connect(view, &PlotView::titleChanged, this, [this, view](const QString &title) {
        const int at = ui->plots->indexOf(view);
        if (at >= 0)
            ui->plots->setTabText(at, title);
    });
    connect(view, &PlotView::refused, this,
            [this, view](const QString &message) { logRefused(view, message); });
}

void MainWindow::logRefused(QWidget *view, const QString &message)
{
    // Never an empty tab: the tab goes and the reason is shown.
    const int at = ui->plots->indexOf(view);
    if (at >= 0)
        ui->plots->removeTab(at);
    view->deleteLater();
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), message,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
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
    // Notices come in bursts (a copy, a save); they are handled together a second after
    // the last one, and only the files that changed are read again.
    if (info.isDir()) {
        changedFolder = path;
        changeTimer.start();
    } else if (listedFiles.contains(path) || info.isFile()) {
        changedFiles.insert(path);
        changeTimer.start();
    }
}

void MainWindow::processChanges()
{
    const QStringList roots = watcher.directories();
    const QString root = roots.isEmpty() ? QString() : roots.first();
    const QSet<QString> files = std::exchange(changedFiles, {});
    const QString folder = std::exchange(changedFolder, {});
    if (root.isEmpty())
        return;
    QTableWidget *table = ui->lwLogs;
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    // A notice of a folder that is no longer the root must not list it into the new
    // root's table.
    if (folder == root)
        rescanDirectory(root);
    QList<Row> rows;
    for (const QString &path : files) {
        const QFileInfo info(path);
        if (info.isFile())
            refreshFile(root, path, rows);
        else
            removeFile(path);
    }
    putRows(rows);
    table->setSortingEnabled(sorting);
}

void MainWindow::closePlotTab(int idx)
{
    QWidget *page = ui->plots->widget(idx);
    if (!page || page == ui->tab)
        return;
    ui->plots->removeTab(idx);
    delete page;
}

} // namespace VyrScope
