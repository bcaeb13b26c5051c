#include "firmwaredownloader.h"

#include "firmware.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTemporaryFile>

const QString FirmwareDownloader::PrimaryServerKey = QStringLiteral("firmware/catalogueServer");
const QString FirmwareDownloader::MirrorServerKey = QStringLiteral("firmware/catalogueMirror");
const QString FirmwareDownloader::DefaultPrimaryServer = QStringLiteral("https://firmware.vyrworks.com");
const QString FirmwareDownloader::DefaultMirrorServer = QStringLiteral("https://firmware-mirror.vyrworks.com");
const QString FirmwareDownloader::CatalogueFileName = QStringLiteral("upd-fw.json");

namespace {

const char *const TooLargeProperty = "vyrBodyTooLarge";
const char *const HashProperty = "vyrExpectedHash";

QUrl catalogueUrl(const QString &server, const QString &fallback, const QString &key)
{
    QUrl given(server.trimmed(), QUrl::StrictMode);
    if (given.scheme() != QLatin1String("https") || given.host().isEmpty()) {
        qWarning() << "Ignoring setting" << key << "=" << server << ": not an https server address";
        given = QUrl(fallback);
    }
    QUrl url;
    url.setScheme(given.scheme());
    url.setHost(given.host());
    url.setPort(given.port());
    url.setPath(QLatin1Char('/') + FirmwareDownloader::CatalogueFileName);
    return url;
}

// Whole string, at least major.minor; anything else is the empty version.
QVersionNumber strictVersion(const QString &text)
{
    qsizetype suffix = 0;
    const QVersionNumber v = QVersionNumber::fromString(text, &suffix);
    if (suffix != text.size() || v.segmentCount() < 2)
        return {};
    return v;
}

} // namespace

FirmwareDownloader::FirmwareDownloader(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
    m_network->setTransferTimeout(DefaultTransferTimeoutMs);
}

FirmwareDownloader::~FirmwareDownloader() = default;

QList<QUrl> FirmwareDownloader::catalogueUrls()
{
    QSettings settings;
    return {
        catalogueUrl(settings.value(PrimaryServerKey, DefaultPrimaryServer).toString(), DefaultPrimaryServer,
                     PrimaryServerKey),
        catalogueUrl(settings.value(MirrorServerKey, DefaultMirrorServer).toString(), DefaultMirrorServer,
                     MirrorServerKey),
    };
}

void FirmwareDownloader::setTransferTimeout(int ms)
{
    m_network->setTransferTimeout(ms);
}

int FirmwareDownloader::transferTimeout() const
{
    return m_network->transferTimeout();
}

QNetworkReply *FirmwareDownloader::get(const QUrl &url, qint64 maxBody)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    // Stop a body that grows past its bound instead of buffering it.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBody](qint64 received, qint64 total) {
        if ((received > maxBody || total > maxBody) && !reply->property(TooLargeProperty).toBool()) {
            reply->setProperty(TooLargeProperty, true);
            reply->abort();
        }
    });
    return reply;
}

void FirmwareDownloader::refresh()
{
    if (m_state == Refreshing)
        return;
    m_state = Refreshing;
    m_urls = catalogueUrls();
    m_urlIndex = 0;
    requestCatalogue();
}

void FirmwareDownloader::requestCatalogue()
{
    m_catalogue.clear();
    QNetworkReply *reply = get(m_urls.value(m_urlIndex), MaxCatalogueSize);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { refreshRequestFinished(reply); });
}

void FirmwareDownloader::refreshRequestFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->property(TooLargeProperty).toBool()) {
        tryNextUrl(tr("The firmware list is larger than %1 bytes").arg(MaxCatalogueSize));
        return;
    }
    if (reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        tryNextUrl(reply->errorString());
        return;
    }

    m_lastResponse = reply->readAll();
    qDebug() << "response: " << m_lastResponse.size();
    qDebug() << m_lastResponse;

    QString failure;
    const std::optional<QList<FirmwareInfo>> entries = parseCatalogue(m_lastResponse, &failure);
    if (!entries) {
        tryNextUrl(failure);
        return;
    }
    m_catalogue = *entries;
    qDebug() << "Loaded" << m_catalogue.size();
    m_state = Loaded;
    emit refreshFinished();
}

void FirmwareDownloader::tryNextUrl(const QString &text)
{
    qDebug() << "Firmware list request failed:" << text;
    if (m_urlIndex + 1 < m_urls.size()) {
        ++m_urlIndex;
        requestCatalogue();
        return;
    }
    m_state = Idle;
    m_errorString = text;
    emit error();
}

std::optional<QList<FirmwareInfo>> FirmwareDownloader::parseCatalogue(const QByteArray &body,
                                                                      QString *failure)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *failure = QStringLiteral("Error parsing update firmware info: %1").arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isArray()) {
        *failure = tr("Incorrect remote data format.\nExpected array.");
        return std::nullopt;
    }
    const QJsonArray array = document.array();
    if (array.isEmpty()) {
        *failure = tr("Incorrect remote data. No firmware info received");
        return std::nullopt;
    }
    QList<FirmwareInfo> entries;
    for (qsizetype i = 0; i < array.size(); ++i) {
        qDebug() << "Parsing remote firmware data" << i;
        if (const auto entry = readEntry(array.at(i)))
            entries.append(*entry);
    }
    return entries;
}

std::optional<FirmwareInfo> FirmwareDownloader::readEntry(const QJsonValue &element)
{
    const QJsonObject object = element.toObject();
    if (object.isEmpty()) {
        qDebug() << "Failed to parse data. Empty Object";
        return std::nullopt;
    }
    FirmwareInfo info;
    const QString typeWord = object.value(QLatin1String("firmware_type")).toString();
    if (typeWord == QLatin1String("main")) {
        info.type = Main;
    } else if (typeWord == QLatin1String("bootloader")) {
        info.type = Bootloader;
    } else if (typeWord == QLatin1String("esc")) {
        info.type = Esc;
    } else {
        qDebug() << "Failed to parse data. Incorrect firmware type:" << typeWord;
        return std::nullopt;
    }
    info.description = object.value(QLatin1String("description")).toString().trimmed();
    info.name = object.value(QLatin1String("name")).toString();
    info.hash = QByteArray::fromHex(object.value(QLatin1String("hash")).toString().toLatin1());
    info.hardwareVersion = strictVersion(object.value(QLatin1String("hardware_version")).toString());
    info.firmwareVersion = strictVersion(object.value(QLatin1String("firmware_version")).toString());

    QUrl url(object.value(QLatin1String("url")).toString());
    if (url.scheme() == QLatin1String("http"))
        url.setScheme(QStringLiteral("https"));  // the port, if any, stays as given
    info.url = url.toString();

    if (info.hardwareVersion.isNull() || info.firmwareVersion.isNull() || info.hash.size() != 20
        || !url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;

    const QString dateText = object.value(QLatin1String("firmware_date")).toString();
    info.date = QDateTime::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
    if (!info.date.isValid()) {
        qDebug() << "Failed to parse data. Incorrect firmware date" << dateText;
        return std::nullopt;
    }
    return info;
}

void FirmwareDownloader::download(const FirmwareInfo &entry)
{
    m_downloading = entry;
    QNetworkReply *reply = get(QUrl(entry.url), MaxPackageSize);
    // Each reply is checked against the entry it was asked for, even if another download
    // was started meanwhile.
    reply->setProperty(HashProperty, entry.hash);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { downloadRequestFinished(reply); });
}

void FirmwareDownloader::fail(const QString &text)
{
    m_errorString = text;
    emit error();
}

void FirmwareDownloader::downloadRequestFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->property(TooLargeProperty).toBool()) {
        fail(tr("Error loading firmware file: %1")
                 .arg(tr("the file is larger than %1 bytes").arg(MaxPackageSize)));
        return;
    }
    if (reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        fail(tr("Error loading firmware file: %1").arg(reply->errorString()));
        return;
    }

    QTemporaryFile file;
    if (!file.open()) {
        fail(tr("Cannot save firmware file, please download it manually"));
        return;
    }
    qDebug() << "saved at" << file.fileName();

    const QByteArray body = reply->readAll();
    const QByteArray expected = reply->property(HashProperty).toByteArray();
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != expected) {
        fail(tr("Firmware file corrupted, can't update"));
        return;
    }
    if (file.write(body) != body.size() || !file.flush()) {
        fail(tr("Cannot save firmware file, please download it manually"));
        return;
    }
    file.close();

    auto *firmware = new Firmware(file.fileName());
    if (!firmware->isLoaded()) {
        const QString text = firmware->statusText();
        delete firmware;
        fail(text);
        return;
    }
    // The receiver owns the package; with nobody listening it would leak.
    if (!isSignalConnected(QMetaMethod::fromSignal(&FirmwareDownloader::downloadFinished))) {
        delete firmware;
        return;
    }
    emit downloadFinished(firmware);
}

void FirmwareDownloader::sslError(QNetworkReply *reply)
{
    m_state = Idle;
    m_errorString = reply->errorString();
    emit error();
}
