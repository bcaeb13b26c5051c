#include "mainwindow.h"
#include "startup.h"
#include "common/logcategories.h"
#include "common/translations.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpVyrTuneProcess();
    // Wayland compositors match the window to its desktop entry (and icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vyrworks.VyrTune"));

    QIcon icon;
    for (const int size : {64, 128, 256, 512})
        icon.addFile(QStringLiteral(":/appicon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    const TranslatorList translators = installTranslations();

    qCDebug(lcUi) << "Aplication started: " << QCoreApplication::applicationName()
                  << QCoreApplication::applicationVersion();

    int result = 0;
    {
        VyrTune::MainWindow window(translators);
        handleQuitSignals(&window);
        // The window's close ends the program, whatever other window is still open.
        QObject::connect(&window, &VyrTune::MainWindow::closed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        window.show();
        result = QApplication::exec();
    }
    return result;
}
