#include "mainwindow.h"
#include "common/translations.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
    QCoreApplication::setApplicationName(QStringLiteral("VyrScope"));
    QCoreApplication::setApplicationVersion(QStringLiteral("26.2"));

    QApplication app(argc, argv);
    // Wayland compositors match the window to its desktop entry (and icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vyrworks.VyrScope"));

    QIcon icon;
    for (int size : {64, 128, 256, 512})
        icon.addFile(QStringLiteral(":/appicon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    const TranslatorList translators = installTranslations();

    int result = 0;
    {
        VyrScope::MainWindow window(translators);
        // The updater restarts the program with its own options; those are no log files.
        const QString path = logPathFromArguments(QCoreApplication::arguments());
        if (!path.isEmpty())
            window.openLogInTab(path);
        window.show();
        result = QApplication::exec();
    }
    return result;
}
