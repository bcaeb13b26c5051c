#pragma once

#include "firmwareinfo.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class Firmware;
class HttpsFetch;

// Fetches the firmware catalogue ("upd-fw.json" on our server, then on its mirror) and
// downloads packages named by its entries, checked against their SHA-1.
class FirmwareDownloader : public QObject
{
    Q_OBJECT
public:
    enum State {
        Idle = 0,        // nothing loaded, or the last refresh failed
        Refreshing = 1,
        Loaded = 2,
    };

    // Settings (the application's own scope) naming the catalogue servers, tried in this
    // order. Only scheme, host and port of a value are used; the path is always
    // "/upd-fw.json". A value that is not an https address with a host is ignored.
    static const QString PrimaryServerKey;
    static const QString MirrorServerKey;
    static const QString DefaultPrimaryServer;
    static const QString DefaultMirrorServer;
    static const QString CatalogueFileName;

    // Bodies from outside are bounded.
    static constexpr qint64 MaxCatalogueSize = 1024 * 1024;
    static constexpr qint64 MaxPackageSize = 32 * 1024 * 1024;

    static constexpr int DefaultTransferTimeoutMs = 30000;
    // Each fetch ends by this time, however steadily the server sends.
    static constexpr int CatalogueDeadlineMs = 60000;
    static constexpr int PackageDeadlineMs = 10 * 60 * 1000;

    explicit FirmwareDownloader(QObject *parent = nullptr);
    ~FirmwareDownloader() override;

    // The catalogue addresses as the settings give them now.
    static QList<QUrl> catalogueUrls();
    // The entries of a catalogue body, or nothing (and the failure text) when the body is
    // not a non-empty JSON array. Rejected elements are left out.
    static std::optional<QList<FirmwareInfo>> parseCatalogue(const QByteArray &body, QString *failure);
    // One catalogue element, or nothing when it is rejected.
    // With a reason, a rejected element names why (for the summary of a refresh).
    static std::optional<FirmwareInfo> readEntry(const QJsonValue &element, QString *rejection = nullptr);

    void refresh();
    void download(const FirmwareInfo &entry);

    int state() const { return m_state; }
    QList<FirmwareInfo> firmwareList() const { return m_catalogue; }
    QString errorString() const { return m_errorString; }
    // The body of the last catalogue response.
    QByteArray lastCatalogueResponse() const { return m_lastResponse; }

    // The no-data time-out and the deadlines of later fetches.
    void setTransferTimeout(int ms);
    int transferTimeout() const { return m_transferTimeout; }
    void setDeadlines(int catalogueMs, int packageMs);
    int catalogueDeadline() const { return m_catalogueDeadline; }
    int packageDeadline() const { return m_packageDeadline; }

Q_SIGNALS:
    void error();
    void refreshFinished();
    void downloadFinished(Firmware *firmware);
    // Package bytes so far and the announced size (-1 when unknown).
    void downloadProgress(qint64 received, qint64 total);

public Q_SLOTS:
    void refreshRequestFinished(HttpsFetch *fetch);
    void downloadRequestFinished(HttpsFetch *fetch, const QByteArray &expectedHash);

private:
    void requestCatalogue();
    void tryNextUrl(const QString &text);
    HttpsFetch *get(const QUrl &url, qint64 maxBody, int deadlineMs);
    void fail(const QString &text);

    int m_transferTimeout = DefaultTransferTimeoutMs;
    int m_catalogueDeadline = CatalogueDeadlineMs;
    int m_packageDeadline = PackageDeadlineMs;
    QString m_errorString;
    QByteArray m_lastResponse;
    int m_state = Idle;
    FirmwareInfo m_downloading;
    int m_urlIndex = 0;
    QList<FirmwareInfo> m_catalogue;
    QList<QUrl> m_urls;
};
