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
class QNetworkAccessManager;
class QNetworkReply;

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

    explicit FirmwareDownloader(QObject *parent = nullptr);
    ~FirmwareDownloader() override;

    // The catalogue addresses as the settings give them now.
    static QList<QUrl> catalogueUrls();
    // The entries of a catalogue body, or nothing (and the failure text) when the body is
    // not a non-empty JSON array. Rejected elements are left out.
    static std::optional<QList<FirmwareInfo>> parseCatalogue(const QByteArray &body, QString *failure);
    // One catalogue element, or nothing when it is rejected.
    static std::optional<FirmwareInfo> readEntry(const QJsonValue &element);

    void refresh();
    void download(const FirmwareInfo &entry);

    int state() const { return m_state; }
    QList<FirmwareInfo> firmwareList() const { return m_catalogue; }
    QString errorString() const { return m_errorString; }
    // The body of the last catalogue response.
    QByteArray lastCatalogueResponse() const { return m_lastResponse; }

    void setTransferTimeout(int ms);
    int transferTimeout() const;

Q_SIGNALS:
    void error();
    void refreshFinished();
    void downloadFinished(Firmware *firmware);

public Q_SLOTS:
    void refreshRequestFinished(QNetworkReply *reply);
    void downloadRequestFinished(QNetworkReply *reply);
    void sslError(QNetworkReply *reply);

private:
    void requestCatalogue();
    void tryNextUrl(const QString &text);
    QNetworkReply *get(const QUrl &url, qint64 maxBody);
    void fail(const QString &text);

    QNetworkAccessManager *m_network = nullptr;
    QString m_errorString;
    QByteArray m_lastResponse;
    int m_state = Idle;
    FirmwareInfo m_downloading;
    int m_urlIndex = 0;
    QList<FirmwareInfo> m_catalogue;
    QList<QUrl> m_urls;
};
