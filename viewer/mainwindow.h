#pragma once

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>

#include "translations.h"

class QComboBox;
class UpdateController;

// The log file to open at start: the first argument after the program, unless it is one
// of the updater's own options ("--vyr-update-..."); further arguments are ignored.
QString logPathFromArguments(const QStringList &arguments);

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
    void processLogFile(QString baseDir, QString filename);
    void selectDirectory();
    void resizeColumnsToContents();
    void logSelected();
    void logOpened();
    void logDirectoryChanged(QString path);
    void closePlotTab(int idx);

private:
    void createLanguageSelector();
    void changeLanguage(QComboBox *selector);
    void appendRow(const QStringList &cells, const QString &path, bool failure);
    void removeRowsOf(const QString &path);
    QString selectedPath() const;

    Ui::MainWindow *ui;
    QFileSystemWatcher watcher;
    QSet<QString> listedFiles;
    // Files shown as "File corrupted": their rows are replaced, not repeated, when the
    // folder is listed again, and go when the file goes.
    QSet<QString> failedFiles;
    TranslatorList translators;
    UpdateController *updates = nullptr;
};
