/*
 * Fetches a JSON catalogue of firmware packages over https and downloads a chosen package into a
 * Firmware object. refresh() tries the catalogue servers from the settings in order, primary first
 * and then the mirror, and moves to the next on a failed fetch or an unusable body; only the last
 * failure is reported through error(). Entries that fail validation are dropped and counted, not
 * fatal. download() fetches a package independently of the catalogue state, checks its SHA-1
 * against the catalogue hash, writes it to a temporary file, loads it, and passes ownership to
 * whoever receives downloadFinished.
 */
#include "firmwaredownloader.h"

#include "firmware.h"
#include "common/httpsfetch.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMap>
#include <QMetaMethod>
#include <QSettings>
#include <QTemporaryFile>

const QString FirmwareDownloader::PrimaryServerKey = QStringLiteral("firmware/catalogueServer");
const QString FirmwareDownloader::MirrorServerKey = QStringLiteral("firmware/catalogueMirror");
const QString FirmwareDownloader::DefaultPrimaryServer = QStringLiteral("https://firmware.vyrworks.com");
const QString FirmwareDownloader::DefaultMirrorServer = QStringLiteral("https://firmware-mirror.vyrworks.com");
const QString FirmwareDownloader::CatalogueFileName = QStringLiteral("upd-fw.json");

namespace {

QUrl catalogueUrl(const QString &server, const QString &fallback, const QString &key)
{
    // StrictMode parsing, together with the https and host checks, makes a malformed or http
    // setting fall back to the built-in server instead of being used.
    QUrl given(server.trimmed(), QUrl::StrictMode);
    if (given.scheme() != QLatin1String("https") || given.host().isEmpty()) {
        qWarning() << "Ignoring setting" << key << "=" << server << ": not an https server address";
        given = QUrl(fallback);
    }
    // Only the scheme, host and port of the setting are kept; any path or query in it is replaced
    // by the catalogue file name. A port of -1 (none given) leaves the port unset.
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
    // Whole-string match and at least two segments: "1.2" passes, "1.2a" stops parsing before its
    // end and "3" has one segment, so both give the null version that readEntry rejects.
    if (suffix != text.size() || v.segmentCount() < 2)
        return {};
    return v;
}

} // namespace

FirmwareDownloader::FirmwareDownloader(QObject *parent)
    : QObject(parent)
{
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
    // The idle limit for every fetch: how long a transfer may go without data.
    m_transferTimeout = ms;
}

void FirmwareDownloader::setDeadlines(int catalogueMs, int packageMs)
{
    // Overall limits per fetch, separate for the small catalogue and the large package.
    m_catalogueDeadline = catalogueMs;
    m_packageDeadline = packageMs;
}

HttpsFetch *FirmwareDownloader::get(const QUrl &url, qint64 maxBody, int deadlineMs)
{
    HttpsFetch::Limits limits;
    limits.bodyBytes = maxBody;
    limits.idleMs = m_transferTimeout;
    limits.deadlineMs = deadlineMs;
    // Redirects only to https addresses, never down to http.
    auto *fetch = new HttpsFetch(url, limits, HttpsFetch::Redirects::HttpsOnly, this);
    return fetch;
}

void FirmwareDownloader::refresh()
{
    // A second refresh while one is running is ignored; its results arrive through the running
    // one.
    if (m_state == Refreshing)
        return;
    m_state = Refreshing;
    m_urls = catalogueUrls();
    m_urlIndex = 0;
    requestCatalogue();
}

void FirmwareDownloader::requestCatalogue()
{
    // Cleared before each attempt, so a refresh that ends in error leaves an empty catalogue.
    m_catalogue.clear();
    HttpsFetch *fetch = get(m_urls.value(m_urlIndex), MaxCatalogueSize, m_catalogueDeadline);
    connect(fetch, &HttpsFetch::finished, this, [this, fetch] { refreshRequestFinished(fetch); });
    fetch->start();
}

void FirmwareDownloader::refreshRequestFinished(HttpsFetch *fetch)
{
    // deleteLater defers deletion to the event loop, so the fetch can still be read below inside
    // its own finished signal.
    fetch->deleteLater();
    if (!fetch->succeeded()) {
        tryNextUrl(fetch->errorString());
        return;
    }

    m_lastResponse = fetch->body();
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
    // With the two configured URLs: a failure at index 0 retries at index 1; a failure there
    // returns to Idle and reports that last message.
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
    // An empty array is a failure, but an array whose entries are all rejected yields an empty
    // list and counts as loaded.
    if (array.isEmpty()) {
        *failure = tr("Incorrect remote data. No firmware info received");
        return std::nullopt;
    }
    QList<FirmwareInfo> entries;
    // One line for all rejected elements: a catalogue of a million bad ones is one line.
    QMap<QString, qsizetype> rejected;
    for (qsizetype i = 0; i < array.size(); ++i) {
        QString rejection;
        if (const auto entry = readEntry(array.at(i), &rejection))
            entries.append(*entry);
        else
            ++rejected[rejection];
    }
    if (!rejected.isEmpty()) {
        QStringList parts;
        for (auto it = rejected.cbegin(); it != rejected.cend(); ++it)
            parts << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
        qDebug().noquote() << QStringLiteral("Parsing remote firmware data: skipped %1 of %2 entries (%3)")
                                  .arg(array.size() - entries.size())
                                  .arg(array.size())
                                  .arg(parts.join(QStringLiteral("; ")));
    }
    return entries;
}

std::optional<FirmwareInfo> FirmwareDownloader::readEntry(const QJsonValue &element, QString *rejection)
{
    // Returns std::nullopt_t, which converts to the empty optional; a null value argument leaves
    // only the reason in the text.
    const auto reject = [rejection](const char *why, const QString &value = QString()) {
        if (rejection)
            *rejection = value.isNull() ? QString::fromLatin1(why) : QString::fromLatin1(why) + u' ' + value;
        return std::nullopt;
    };
    const QJsonObject object = element.toObject();
    if (object.isEmpty())
        return reject("Failed to parse data. Empty Object");
    FirmwareInfo info;
    const QString typeWord = object.value(QLatin1String("firmware_type")).toString();
    if (typeWord == QLatin1String("main")) {
        info.type = Main;
    } else if (typeWord == QLatin1String("bootloader")) {
        info.type = Bootloader;
    } else if (typeWord == QLatin1String("esc")) {
        info.type = Esc;
    } else {
        return reject("Failed to parse data. Incorrect firmware type");
    }
    info.description = object.value(QLatin1String("description")).toString().trimmed();
    info.name = object.value(QLatin1String("name")).toString();
    // A hash that is not valid hex decodes to fewer bytes and then fails the 20-byte check below,
    // which is the SHA-1 length the download is compared with.
    info.hash = QByteArray::fromHex(object.value(QLatin1String("hash")).toString().toLatin1());
    info.hardwareVersion = strictVersion(object.value(QLatin1String("hardware_version")).toString());
    info.firmwareVersion = strictVersion(object.value(QLatin1String("firmware_version")).toString());

    QUrl url(object.value(QLatin1String("url")).toString());
    // An http address is upgraded to https rather than rejected; any other scheme fails the
    // validation below.
    if (url.scheme() == QLatin1String("http"))
        url.setScheme(QStringLiteral("https"));  // the port, if any, stays as given
    info.url = url.toString();

    if (info.hardwareVersion.isNull() || info.firmwareVersion.isNull() || info.hash.size() != 20
        || !url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return reject("Incomplete entry");

    const QString dateText = object.value(QLatin1String("firmware_date")).toString();
    // Date only, day first; a text in any other layout gives an invalid date and rejects the
    // entry.
    info.date = QDateTime::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
    if (!info.date.isValid())
        return reject("Failed to parse data. Incorrect firmware date");
    return info;
}

void FirmwareDownloader::download(const FirmwareInfo &entry)
{
    // Only records the entry; a second download started before the first finishes runs alongside
    // it.
    m_downloading = entry;
    HttpsFetch *fetch = get(QUrl(entry.url), MaxPackageSize, m_packageDeadline);
    // Each fetch is checked against the entry it was asked for, even if another download
    // was started meanwhile.
    const QByteArray hash = entry.hash;
    // The expected hash is captured by value, so the check uses this entry even if m_downloading
    // changes meanwhile.
    connect(fetch, &HttpsFetch::finished, this, [this, fetch, hash] { downloadRequestFinished(fetch, hash); });
    // Progress of the package fetch is passed straight on to downloadProgress listeners.
    connect(fetch, &HttpsFetch::progress, this, &FirmwareDownloader::downloadProgress);
    fetch->start();
}

void FirmwareDownloader::fail(const QString &text)
{
    m_errorString = text;
    emit error();
}

void FirmwareDownloader::downloadRequestFinished(HttpsFetch *fetch, const QByteArray &expected)
{
    fetch->deleteLater();
    if (!fetch->succeeded()) {
        fail(tr("Error loading firmware file: %1").arg(fetch->errorString()));
        return;
    }

    // Removed again when it goes out of scope at the end of this method; Firmware reads the whole
    // package in its constructor, so it must be built before then.
    QTemporaryFile file;
    if (!file.open()) {
        fail(tr("Cannot save firmware file, please download it manually"));
        return;
    }
    qDebug() << "saved at" << file.fileName();

    const QByteArray body = fetch->body();
    // Compared with the catalogue hash before anything is written, so a corrupted body never
    // reaches the file.
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != expected) {
        fail(tr("Firmware file corrupted, can't update"));
        return;
    }
    // A short write or failed flush would leave a partial package for Firmware to read.
    if (file.write(body) != body.size() || !file.flush()) {
        fail(tr("Cannot save firmware file, please download it manually"));
        return;
    }
    file.close();

    auto *firmware = new Firmware(file.fileName());
    // A package that passes the hash but fails to load is reported with Firmware's own status
    // text.
    if (!firmware->isLoaded()) {
        const QString text = firmware->statusText();
        delete firmware;
        fail(text);
        return;
    }
    // The receiver owns the package; with nobody listening it would leak.
    if (!isSignalConnected(QMetaMethod::fromSignal(&FirmwareDownloader::downloadFinished))) {
        // Without a receiver the package is discarded and neither downloadFinished nor error is
        // emitted.
        delete firmware;
        return;
    }
    emit downloadFinished(firmware);
}
