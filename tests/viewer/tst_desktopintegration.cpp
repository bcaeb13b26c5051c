#include "viewerfixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Both programs installed into a temporary prefix as `cmake --install --prefix ~/.local` does,
// then asked of the desktop's own tools: GIO types files and picks applications as desktops
// do (xdg-mime outside a desktop would type a saved log by its content, as a zip).
class TestDesktopIntegration : public QObject
{
    Q_OBJECT

    static constexpr char LogType[] = "application/x-vyrlog";

    QTemporaryDir tmp;
    QString prefix;
    QString logPath;

    struct Result
    {
        int exitCode = -1;
        QString output;
    };

    static Result run(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
            return {-1, program + QStringLiteral(" did not finish: ") + p.errorString()};
        return {p.exitCode(), QString::fromUtf8(p.readAll())};
    }

    // A desktop session that has the prefix's share folder among its data folders and its bin
    // folder on PATH, as a log-in with ~/.local set up gives.
    QProcessEnvironment desktop(bool withPrefix = true) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QString dataDirs = QStringLiteral("/usr/local/share:/usr/share");
        QString path = env.value(QStringLiteral("PATH"));
        if (withPrefix) {
            dataDirs.prepend(prefix + QStringLiteral("/share:"));
            path.prepend(prefix + QStringLiteral("/bin:"));
        }
        env.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
        env.insert(QStringLiteral("PATH"), path);
        return env;
    }

    QString contentType(const QString &file, bool withPrefix = true) const
    {
        const Result r = run(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"),
                                                     QStringLiteral("standard::content-type"), file},
                             desktop(withPrefix));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("standard::content-type: (\\S+)")).match(r.output);
        return r.exitCode == 0 && m.hasMatch() ? m.captured(1) : QStringLiteral("gio failed: ") + r.output;
    }

    QString entry(const QString &id) const { return prefix + QStringLiteral("/share/applications/") + id; }

    // A key of the entry's main group, as written (QSettings would unquote it).
    static QString field(const QString &path, const QString &key)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        const QString start = key + '=';
        for (const QString &line : QString::fromUtf8(f.readAll()).split('\n'))
            if (line.startsWith(start))
                return line.mid(start.size());
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        // A home folder's name may hold a blank: the entries' Exec must quote it.
        prefix = tmp.filePath(QStringLiteral("home of a racer/.local"));
        const Result install = run(qEnvironmentVariable("VYR_CMAKE_COMMAND"),
                                   {QStringLiteral("--install"), qEnvironmentVariable("VYR_BINARY_DIR"),
                                    QStringLiteral("--prefix"), prefix});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        QVERIFY2(!install.output.contains(QStringLiteral("Warning")), qPrintable(install.output));

        ViewerTest::Race race;
        race.samples = {{0, {12.5f, 3.0f}}, {20, {12.4f, 3.5f}}};
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("logs"))));
        logPath = ViewerTest::save(race, tmp.filePath(QStringLiteral("logs")));
        QVERIFY(logPath.endsWith(QStringLiteral(".vyrlog")));
    }

    void entriesAreValid_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("program");
        QTest::newRow("VyrTune") << "com.vyrworks.VyrTune.desktop" << "VyrTune";
        QTest::newRow("VyrScope") << "com.vyrworks.VyrScope.desktop" << "VyrScope";
    }

    void entriesAreValid()
    {
        QFETCH(QString, id);
        QFETCH(QString, program);
        const Result validate = run(QStringLiteral("desktop-file-validate"), {entry(id)});
        QVERIFY2(validate.exitCode == 0 && validate.output.trimmed().isEmpty(), qPrintable(validate.output));

        // Exec names the installed program itself, which need not be on PATH.
        const QString exec = field(entry(id), QStringLiteral("Exec"));
        const QString installed = prefix + QStringLiteral("/bin/") + program;
        QVERIFY2(exec.startsWith('"' + installed + '"'), qPrintable(exec));
        QVERIFY(QFileInfo(installed).isExecutable());

        const QString icon = field(entry(id), QStringLiteral("Icon"));
        QCOMPARE(icon + QStringLiteral(".desktop"), id);
        for (const int size : {64, 128, 256, 512}) {
            const QString png = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png").arg(prefix).arg(size).arg(icon);
            QFile f(png);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(png));
            QVERIFY(f.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
        }
        QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/") + icon
                                  + QStringLiteral(".svg")));
    }

    void savedLogIsTypedAsRaceLog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withPrefix");
        QTest::addColumn<QString>("type");
        QTest::newRow("saved log") << QString() << true << LogType;
        QTest::newRow("name in capitals") << "RACE.VYRLOG" << true << LogType;
        // The same bytes under another name, or without the installed type, are a zip by content.
        QTest::newRow("same file as .zip") << "race.zip" << true << "application/zip";
        QTest::newRow("prefix not in XDG_DATA_DIRS") << QString() << false << "application/zip";
    }

    void savedLogIsTypedAsRaceLog()
    {
        QFETCH(QString, name);
        QFETCH(bool, withPrefix);
        QFETCH(QString, type);
        QString file = logPath;
        if (!name.isEmpty()) {
            file = tmp.filePath(name);
            QFile::remove(file);
            QVERIFY(QFile::copy(logPath, file));
        }
        QCOMPARE(contentType(file, withPrefix), type);
    }

    void savedLogIsTypedAsRaceLogByQt()
    {
        // Qt reads the same database as KDE's file managers do.
        qputenv("XDG_DATA_DIRS", (prefix + QStringLiteral("/share:/usr/local/share:/usr/share")).toLocal8Bit());
        const QMimeDatabase db;
        QCOMPARE(db.mimeTypeForFile(logPath).name(), QString::fromLatin1(LogType));
        // A kind of zip, so that a desktop that types by content agrees and archive tools
        // stay offered for it.
        QVERIFY(db.mimeTypeForName(QString::fromLatin1(LogType)).inherits(QStringLiteral("application/zip")));
    }

    void vyrScopeOpensRaceLogsByDefault()
    {
        // The install brought the prefix's databases up to date itself.
        QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/share/mime/mime.cache")));
        QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/share/applications/mimeinfo.cache")));

        const Result mime = run(QStringLiteral("gio"), {QStringLiteral("mime"), LogType}, desktop());
        QVERIFY2(mime.exitCode == 0, qPrintable(mime.output));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Default application for .*: (\\S+)$"),
                               QRegularExpression::MultilineOption)
                .match(mime.output);
        QVERIFY2(m.hasMatch(), qPrintable(mime.output));
        QCOMPARE(m.captured(1), QStringLiteral("com.vyrworks.VyrScope.desktop"));
        QVERIFY2(!mime.output.contains(QStringLiteral("VyrTune")), qPrintable(mime.output));

        // The entry hands the file over as the program's first argument.
        const QString exec = field(entry(QStringLiteral("com.vyrworks.VyrScope.desktop")), QStringLiteral("Exec"));
        QVERIFY2(exec.endsWith(QStringLiteral("/bin/VyrScope\" %f")), qPrintable(exec));
    }
};

QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"
