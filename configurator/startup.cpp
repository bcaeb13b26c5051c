#include "startup.h"

#include "applog.h"
#include "mainwindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the signal handler, read by the event loop.
int signalPipe[2] = {-1, -1};

void onQuitSignal(int signal)
{
    const char byte = char(signal);
    // Nothing else is safe in a signal handler; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void setUpVyrTuneProcess()
{
    qSetMessagePattern(QString::fromLatin1(appMessagePattern));
    qInstallMessageHandler(appMessageHandler);

    QCoreApplication::setApplicationName(QStringLiteral("VyrTune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("26.2"));
    QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
}

void handleQuitSignals(VyrTune::MainWindow *window)
{
    if (signalPipe[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
            qWarning() << "Quit signals are not handled: no socket pair";
            return;
        }
        for (const int fd : signalPipe)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    // Goes with the window; a later window gets its own.
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char byte = 0;
        if (::read(signalPipe[0], &byte, 1) == 1)
            qInfo() << "Signal" << int(byte) << "received: closing";
        window->closeForQuitSignal();
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
