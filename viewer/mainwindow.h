#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

#include "common/translations.h"

class QComboBox;
class QFileInfo;
class QTableWidgetItem;
class UpdateController;

// The log file to open at start: the first argument after the program, unless it is one
// of the updater's own options ("--vyr-update-..."); further arguments are ignored.
QString logPathFromArguments(const QStringList &arguments);

// Each program has its MainWindow; the namespace keeps this one apart from VyrTune's and is part
// of the translation context ("VyrScope::MainWindow") that the form and tr() share.
namespace VyrScope {

namespace Ui {
class MainWindow;
}

// The viewer's window: the "Browse" tab lists the packed log files under the root folder
// (kept current by watching it) and describes the selected one; every opened log gets a
// closable plot tab.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(TranslatorList translators, QWidget *parent = nullptr);
    ~MainWindow() override;

    void openLogInTab(const QString &path);

    // True while no modal widget is active: an update may close the window then.
    static bool mayInstallNow();
    // The root folder setting, shared with the configurator.
    static QString logsDirSetting();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void openFile();
    void scanDirectory(QString directory);
    void rescanDirectory(QString directory);
    void selectDirectory();
    void resizeColumnsToContents();
    void logSelected();
    void logOpened();
    void logDirectoryChanged(QString path);
    void closePlotTab(int idx);

private:
    // What a file looked like when it was listed; a file that still looks so is not read
    // again.
    struct FileStamp
    {
        qint64 modified = 0;
        qint64 changed = 0;
        qint64 size = -1;
        bool operator==(const FileStamp &) const = default;
    };
    struct Row
    {
        QStringList cells;
        QString path;
        bool failed = false;
        FileStamp stamp;
    };
    struct ListedFile
    {
        QTableWidgetItem *item = nullptr; // the first cell of its row
        bool failed = false;
        FileStamp stamp;
    };

    void createLanguageSelector();
    void changeLanguage(QComboBox *selector);
    static FileStamp stampOf(const QString &path);
    std::optional<Row> readLogFile(const QString &baseDir, const QString &filename) const;
    // Puts the rows into the table (replacing earlier rows of the same files) with the
    // table's sorting paused, so it sorts once for the lot.
    void putRows(const QList<Row> &rows);
    void removeFile(const QString &path);
    // Reads a file into rows unless it still looks as when it was listed.
    void refreshFile(const QString &baseDir, const QString &path, QList<Row> &rows);
    void processChanges();
    void logRefused(QWidget *view, const QString &message);
    // Widens the description pane (at the table's cost) until its texts show whole.
    void fitDescription();
    QTableWidgetItem *selectedRowItem() const;
    // The log file of the selected proper row, or empty.
    QString selectedPath() const;
    // The file of the selected row, proper or "File corrupted", or empty.
    QString selectedFile() const;

    Ui::MainWindow *ui;
    QFileSystemWatcher watcher;
    // Every file with a row, proper or "File corrupted". Files of failure rows are watched
    // themselves: a file still being copied changes without any notice of its folder.
    QHash<QString, ListedFile> listedFiles;
    TranslatorList translators;
    UpdateController *updates = nullptr;
    // Change notices wait here and are handled together once things are quiet.
    QTimer changeTimer;
    QSet<QString> changedFiles;
    QString changedFolder;
};

} // namespace VyrScope
