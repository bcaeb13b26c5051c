#include "startup.h"

#include "applog.h"

#include <QCoreApplication>

void setUpVyrTuneProcess()
{
    qSetMessagePattern(QString::fromLatin1(appMessagePattern));
    qInstallMessageHandler(appMessageHandler);

    QCoreApplication::setApplicationName(QStringLiteral("VyrTune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("26.2"));
    QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
}
