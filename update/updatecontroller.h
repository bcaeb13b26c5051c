#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QEvent;
class QWidget;

// Self-update of a program that runs from an AppImage: signed metadata from two
// mirrors, download through the external updater tool, verification, replacement
// with a backup kept, restart. The same code serves both programs; they differ only
// in the application name, the channel word of the server path and the build number.
class UpdateController : public QObject
{
    Q_OBJECT

public:
    UpdateController(QWidget *parentWindow, QAction *menuAction, std::function<bool()> mayInstallNow,
                     const QString &applicationName, const QString &channel, qint64 build,
                     const QString &version = QStringLiteral("26.2"));
    ~UpdateController() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    struct Impl;
    // For tests; the private declaration is in updatecontroller_p.h.
    Impl *impl() const { return d; }

private:
    Impl *d;
};
