// Translation loader, live switch and the embedded resources of both programs' shared parts.
#include "common/translations.h"

#include <QApplication>
#include <QHash>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>

namespace {

// The organization and application names select the store that the default QSettings reads and
// writes. The test process and its child both call this, so a language stored by the parent is the
// one the child's loader reads.
void setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VyrWorks"));
    QCoreApplication::setApplicationName(QStringLiteral("VyrTune"));
}

// Child mode: runs the start-up loader once and reports what it installed.
int runLoaderChild()
{
    // At start-up the list holds the Qt catalogue at the front and the program catalogue at the
    // back. The parent's rows expect an empty Qt path when no Qt catalogue is installed, as for
    // Romanian.
    const TranslatorList list = installTranslations();
    QJsonObject out;
    out[QStringLiteral("count")] = int(list.size());
    out[QStringLiteral("qt")] = list.front()->filePath();
    out[QStringLiteral("qtEmpty")] = list.front()->isEmpty();
    out[QStringLiteral("app")] = list.back()->filePath();
    // This goes through the installed translators, so it shows the language the loader picked: for
    // example "Extras" for German, or the source "Tools" for English.
    out[QStringLiteral("tools")] = QCoreApplication::translate("VyrTune::MainWindow", "Tools");
    // This is read before the selector exists, so it holds only what start-up left in the
    // settings. The parent compares it with what it stored itself.
    out[QStringLiteral("stored")] = QSettings().value(QStringLiteral("language")).toString();
    // What the main window does next: the selector picks the stored or system language and
    // switches to it when that is not the first entry.
    TranslatorList live = list;
    QMenuBar bar;
    QComboBox *combo = createLanguageSelector(&bar, [&](QComboBox *c) {
        switchLanguage(c->currentData(Qt::UserRole).toString(), live);
    });
    out[QStringLiteral("selector")] = combo->currentText();
    out[QStringLiteral("storedAfter")] = QSettings().value(QStringLiteral("language")).toString();
    // The parent reads all of stdout as one JSON document, so the object is written compactly in a
    // single call.
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// This builds the expected path of Qt's own catalogue for a code: "de" becomes qtbase_de.qm in
// Qt's translations directory.
QString qtCatalogue(const QString &code)
{
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_%1.qm").arg(code));
}

// Source texts misspelt in the programs, and what the English catalogue shows instead.
struct Correction
{
    const char *program;
    const char *context;
    const char *source;
    const char *shown;
};
// This table drives the correction rows and is also the exclusion list for the check that every
// other English text equals its source. An entry added here changes both tests.
const Correction Corrections[] = {
    {"vyrtune", "BluetoothFsrLoggerModel", "Satelites", "Satellites"},
    {"vyrtune", "CommonSettingsWidget", "Medium (recomended)", "Medium (recommended)"},
    {"vyrtune", "FirmwareRecoveryDialog", "Device was recovered successully. You can close this window now.",
     "Device was recovered successfully. You can close this window now."},
    {"vyrtune", "FirmwareUpdateWidget", "Firmware was uploaded successully. Please reconnect to device.",
     "Firmware was uploaded successfully. Please reconnect to device."},
    {"vyrtune", "LogDescriptionWidget", "Booloader version:", "Bootloader version:"},
    {"vyrtune", "LoggerWidget", "Additionaly export as CSV", "Additionally export as CSV"},
    {"vyrtune", "MotorDriveSettWidget", "Voltage cutoff treshold (V):", "Voltage cutoff threshold (V):"},
    {"vyrtune", "MotorDriveSettWidget", "Anti carrot mode (FailSafe value must me set below zero!):",
     "Anti carrot mode (FailSafe value must be set below zero!):"},
    {"vyrscope", "LogDescriptionWidget", "Booloader version:", "Bootloader version:"},
};

// The English catalogue source of a program: "context|source" -> translation.
QHash<QString, QString> englishCatalogue(const QString &program)
{
    // Keys are "context|source", for example "LoggerWidget|Additionaly export as CSV". If the same
    // key appears twice, the later translation overwrites the earlier one.
    QHash<QString, QString> texts;
    // The .ts sources live under VYR_SOURCE_DIR rather than in the resources, so this needs that
    // variable to point at the source tree.
    QFile file(qEnvironmentVariable("VYR_SOURCE_DIR")
               + QStringLiteral("/resources/translations/%1/app_en.ts").arg(program));
    // An unreadable file gives an empty hash, which the callers then fail on through their
    // contains and size checks.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "cannot read" << file.fileName();
        return texts;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    // The parse relies on the .ts element order: a context's name comes before its messages, and
    // each source comes before its translation. Context and source therefore still hold the right
    // values when a translation element is reached.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            texts.insert(context + QLatin1Char('|') + source, xml.readElementText());
    }
    // A parse error is only warned about, so the hash keeps whatever entries were read before the
    // error.
    if (xml.hasError())
        qWarning() << file.fileName() << xml.errorString();
    return texts;
}

} // namespace

class TstTranslations : public QObject
{
    Q_OBJECT
private slots:
    // Settings are cleared before each test function, and before each data row, so a language
    // stored by one row never reaches the next row or its child process.
    void init()
    {
        QSettings().clear();
    }

    // The selector tests use fixed indices (3 is zh_TW, 7 is ro, 10 is Čeština), so this order is
    // part of what they rely on.
    void languageTableOrder()
    {
        QStringList codes;
        for (const auto &entry : languageTable())
            codes << entry.code;
        QCOMPARE(codes.join(QLatin1Char(' ')), QStringLiteral("en ru de zh_TW it fr es ro pl ja cs"));
        QVERIFY(isKnownLanguage(QStringLiteral("zh_TW")));
        // The lookup matches case and the full code exactly: "EN" is rejected, and "zh" does not
        // match "zh_TW".
        QVERIFY(!isKnownLanguage(QStringLiteral("EN")));
        QVERIFY(!isKnownLanguage(QStringLiteral("zh")));
    }

    // One process per locale: the system locale is read once per process.
    void loaderPerLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("tools");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("storedAfter");

        // The columns are the expected outcomes. An empty storedAfter means the selector stayed on
        // English and never switched, so nothing was written.
        QTest::newRow("German system, nothing stored")
            << "de_DE.UTF-8" << QVariant() << ":/ts/app_de.qm" << qtCatalogue("de") << "Extras" << "Deutsch" << "de";
        // The row name says this locale yields "zh", which is not a known code, so the loader
        // falls back to English.
        QTest::newRow("Taiwanese system gives zh: English")
            << "zh_TW.UTF-8" << QVariant() << ":/ts/app_en.qm" << qtCatalogue("en") << "Tools" << "English" << "";
        // "EN" is not a known code, so the loader shows English. No switch happens, so the stored
        // "EN" stays as it is.
        QTest::newRow("stored code in upper case: English")
            << "de_DE.UTF-8" << QVariant("EN") << ":/ts/app_en.qm" << qtCatalogue("en") << "Tools" << "English" << "EN";
        QTest::newRow("stored code beats the locale")
            << "de_DE.UTF-8" << QVariant("ru") << ":/ts/app_ru.qm" << qtCatalogue("ru") << "Инструменты" << "Русский"
            << "ru";
        QTest::newRow("stored zh_TW")
            << "fr_FR.UTF-8" << QVariant("zh_TW") << ":/ts/app_zh_TW.qm" << qtCatalogue("zh_TW") << "工具" << "中國人"
            << "zh_TW";
        // The empty expected Qt path means the Qt translator's file path is empty because no
        // qtbase_ro catalogue was loaded.
        QTest::newRow("Romanian has no Qt catalogue: not installed")
            << "ro_RO.UTF-8" << QVariant() << ":/ts/app_ro.qm" << QString() << "Instrumente" << "Română" << "ro";
        QTest::newRow("C locale: English")
            << "C.UTF-8" << QVariant() << ":/ts/app_en.qm" << qtCatalogue("en") << "Tools" << "English" << "";
        QTest::newRow("unknown stored code")
            << "ja_JP.UTF-8" << QVariant("xx") << ":/ts/app_en.qm" << qtCatalogue("en") << "Tools" << "English" << "xx";
    }

    void loaderPerLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QVariant, stored);
        QFETCH(QString, app);
        QFETCH(QString, qt);
        QFETCH(QString, tools);
        QFETCH(QString, selector);
        QFETCH(QString, storedAfter);

        // The value is synced to disk before the child starts, so the separate process reads it.
        if (stored.isValid())
            QSettings().setValue(QStringLiteral("language"), stored);
        QSettings().sync();

        // The child is this same executable. VYR_LOADER_CHILD makes main run the loader and exit
        // instead of running the tests.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables are set so that the child's system locale follows the row, whatever the
        // parent's environment holds.
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("LANG"), locale);
        env.insert(QStringLiteral("VYR_LOADER_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QJsonObject out = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
        // An empty object means stdout was not valid JSON. The child's stderr is shown as the
        // failure message.
        QVERIFY2(!out.isEmpty(), child.readAllStandardError().constData());

        // The loader installs exactly two translators: Qt's and the program's.
        QCOMPARE(out[QStringLiteral("count")].toInt(), 2);
        QCOMPARE(out[QStringLiteral("app")].toString(), app);
        QCOMPARE(out[QStringLiteral("qt")].toString(), qt);
        QCOMPARE(out[QStringLiteral("tools")].toString(), tools);
        // Start-up never writes the language; the selector's switch does.
        QCOMPARE(out[QStringLiteral("stored")].toString(), stored.toString());
        QCOMPARE(out[QStringLiteral("selector")].toString(), selector);
        QCOMPARE(out[QStringLiteral("storedAfter")].toString(), storedAfter);
    }

    void switchOrderAndFallback_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("qt");
        QTest::newRow("de") << "de" << "de" << qtCatalogue("de");
        QTest::newRow("ro falls back to qtbase_en") << "ro" << "ro" << qtCatalogue("en");
        QTest::newRow("zh_TW") << "zh_TW" << "zh_TW" << qtCatalogue("zh_TW");
        QTest::newRow("unknown code") << "xx" << "en" << qtCatalogue("en");
        QTest::newRow("upper case") << "DE" << "en" << qtCatalogue("en");
    }

    void switchOrderAndFallback()
    {
        QFETCH(QString, requested);
        QFETCH(QString, code);
        QFETCH(QString, qt);

        TranslatorList list = installTranslations();
        const TranslatorList startup = list;
        switchLanguage(requested, list);

        // The order after a switch is the reverse of the start-up order.
        QCOMPARE(int(list.size()), 2);
        // Program's catalogue first, Qt's second after a switch.
        QCOMPARE(list.front()->filePath(), QStringLiteral(":/ts/app_%1.qm").arg(code));
        QCOMPARE(list.back()->filePath(), qt);
        // The stored code is the resolved one, not the one requested: "xx" and "DE" both store
        // "en".
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), code);
        // None of the start-up translator objects is reused after the switch.
        for (const auto &old : startup) {
            for (const auto &now : list)
                QVERIFY(old != now);
        }
        // Removing this row's translators keeps later tests from translating through catalogues
        // this row installed.
        for (const auto &t : list)
            QCoreApplication::removeTranslator(t.get());
    }

    void switchTranslatesBothCatalogues()
    {
        // The switch starts from an empty list, so here it has nothing to remove first.
        TranslatorList list;
        switchLanguage(QStringLiteral("de"), list);
        QCOMPARE(QCoreApplication::translate("VyrTune::MainWindow", "Tools"), QStringLiteral("Extras"));
        // "QPlatformTheme" is a context of Qt's own catalogue, so this confirms that qtbase_de was
        // installed alongside the program's catalogue.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        // Switching back to English must restore both contexts' source texts, so the German
        // translators are no longer consulted.
        switchLanguage(QStringLiteral("en"), list);
        QCOMPARE(QCoreApplication::translate("VyrTune::MainWindow", "Tools"), QStringLiteral("Tools"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        for (const auto &t : list)
            QCoreApplication::removeTranslator(t.get());
    }

    void selectorEntriesAndStoredLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("switches");
        QTest::newRow("nothing stored, C locale") << QVariant() << "English" << 0;
        QTest::newRow("en") << QVariant("en") << "English" << 0;
        QTest::newRow("de switches once") << QVariant("de") << "Deutsch" << 1;
        QTest::newRow("zh_TW") << QVariant("zh_TW") << "中國人" << 1;
        QTest::newRow("unknown stays English") << QVariant("zh") << "English" << 0;
    }

    void selectorEntriesAndStoredLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, current);
        QFETCH(int, switches);
        if (stored.isValid())
            QSettings().setValue(QStringLiteral("language"), stored);

        QMenuBar bar;
        int calls = 0;
        // The callback only counts calls. It fires once when the stored language is a known entry
        // other than English, and not at all otherwise.
        QComboBox *combo = createLanguageSelector(&bar, [&](QComboBox *) { ++calls; });
        QCOMPARE(bar.cornerWidget(Qt::TopRightCorner), combo);
        // There are 11 entries, one per table language, and 11 visible items, so the whole list
        // shows without scrolling.
        QCOMPARE(combo->count(), 11);
        QCOMPARE(combo->maxVisibleItems(), 11);
        QCOMPARE(combo->itemData(3, Qt::UserRole).toString(), QStringLiteral("zh_TW"));
        QCOMPARE(combo->itemText(10), QStringLiteral("Čeština"));
        for (int i = 0; i < combo->count(); ++i)
            QVERIFY2(!combo->itemIcon(i).isNull(), qPrintable(combo->itemText(i)));
        QCOMPARE(combo->currentText(), current);
        QCOMPARE(calls, switches);

        // Index 7 is "ro". It differs from every row's current entry, so the change always
        // triggers exactly one more call.
        combo->setCurrentIndex(7);
        QCOMPARE(calls, switches + 1);
    }

    void resourcesExist_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // Each language needs a 16×11 flag and a compiled catalogue. An invalid QSize marks a row
        // as a catalogue rather than an image.
        for (const auto &entry : languageTable()) {
            const QByteArray c = entry.code.toLatin1();
            QTest::newRow("flag " + c) << ":/res/" + entry.code + ".png" << QSize(16, 11);
            QTest::newRow("catalogue " + c) << ":/ts/app_" + entry.code + ".qm" << QSize();
        }
        // The application icons are square PNGs at 64, 128, 256 and 512 pixels.
        for (const int s : {64, 128, 256, 512})
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(s)))
                << QStringLiteral(":/appicon-%1.png").arg(s) << QSize(s, s);
    }

    void resourcesExist()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QVERIFY(QFile::exists(path));
        // Image rows check that the file decodes and has the exact pixel size. Catalogue rows
        // check that the file loads as a non-empty translator.
        if (size.isValid()) {
            const QImage image(path);
            QVERIFY(!image.isNull());
            QCOMPARE(image.size(), size);
        } else {
            QTranslator translator;
            QVERIFY(translator.load(path));
            QVERIFY(!translator.isEmpty());
        }
    }

    // The English catalogue shows the texts spelt right where the source text (kept as the
    // program has it) is misspelt; VyrScope's compiled catalogue is checked in tst_viewerwindow.
    void englishCorrectsMisspellings_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        for (const Correction &c : Corrections)
            QTest::addRow("%s %s", c.program, c.source) << c.program << c.context << c.source << c.shown;
    }

    void englishCorrectsMisspellings()
    {
        QFETCH(QString, program);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        // The source key must exist exactly as misspelt, which shows the program still uses that
        // text.
        const QHash<QString, QString> english = englishCatalogue(program);
        const QString key = context + QLatin1Char('|') + source;
        QVERIFY2(english.contains(key), qPrintable(source + QStringLiteral(" is no source text")));
        QCOMPARE(english.value(key), shown);
        // For vyrtune, the compiled catalogue in this binary's resources must also map the
        // misspelt source to the corrected text.
        if (program == QLatin1String("vyrtune")) {
            QTranslator catalogue;
            QVERIFY(catalogue.load(QStringLiteral(":/ts/app_en.qm")));
            QCOMPARE(catalogue.translate(context.toUtf8().constData(), source.toUtf8().constData()), shown);
        }
    }

    // Every other English text is its source.
    void englishShowsTheOtherSourcesUnchanged_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("vyrtune") << "vyrtune";
        QTest::newRow("vyrscope") << "vyrscope";
    }

    void englishShowsTheOtherSourcesUnchanged()
    {
        QFETCH(QString, program);
        const QHash<QString, QString> english = englishCatalogue(program);
        // The lower bound stops an unreadable or nearly empty file from passing the loop below
        // without checking anything.
        QVERIFY(english.size() > 30);
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // The key is split at its first '|'. The source takes everything after that, so a '|'
            // inside the source text is kept.
            const QString context = it.key().section(QLatin1Char('|'), 0, 0);
            const QString source = it.key().section(QLatin1Char('|'), 1);
            // Listed corrections are skipped, because their translations are meant to differ from
            // the source.
            const bool listed = std::any_of(std::begin(Corrections), std::end(Corrections), [&](const Correction &c) {
                return program == QLatin1String(c.program) && context == QLatin1String(c.context)
                       && source == QString::fromUtf8(c.source);
            });
            if (!listed)
                QVERIFY2(it.value() == source, qPrintable(it.key() + QStringLiteral(" shows ") + it.value()));
        }
    }

    // Every text of the program is translated in every catalogue, with the same
    // placeholders and accelerators as the source.
    void cataloguesComplete_data()
    {
        QTest::addColumn<QString>("code");
        for (const auto &entry : languageTable())
            QTest::newRow(entry.code.toLatin1()) << entry.code;
    }

    void cataloguesComplete()
    {
        QFETCH(QString, code);
        QFile file(qEnvironmentVariable("VYR_SOURCE_DIR")
                   + QStringLiteral("/resources/translations/vyrtune/app_%1.ts").arg(code));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        QString context, source;
        int messages = 0;
        // Only %1 to %9 are matched: a single digit after the percent sign.
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // A non-empty type, such as "unfinished" in Qt Linguist files, counts as an
                // incomplete translation and fails the row.
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText();
                const QString where = context + QStringLiteral(": ") + source;
                QVERIFY2(type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + type));
                QVERIFY2(!text.isEmpty(), qPrintable(where));
                // Placeholders are compared as sorted lists, so their order may change but not
                // their set or count. For example, "%1 of %2" and "%2 / %1" both give [%1, %2].
                QStringList a, b;
                for (auto it = placeholder.globalMatch(source); it.hasNext();)
                    a << it.next().captured();
                for (auto it = placeholder.globalMatch(text); it.hasNext();)
                    b << it.next().captured();
                a.sort();
                b.sort();
                QVERIFY2(a == b, qPrintable(where));
                // Only the presence of an accelerator is compared: its position and the number of
                // '&' may differ.
                QCOMPARE(text.count(QLatin1Char('&')) > 0, source.count(QLatin1Char('&')) > 0);
                ++messages;
            }
        }
        QVERIFY(!xml.hasError());
        // At least 31 translations must be read, so an empty or truncated file fails.
        QVERIFY(messages > 30);
    }
};

int main(int argc, char **argv)
{
    // Child mode builds the same QApplication and identity, because the loader reads the settings
    // and the selector creates widgets.
    if (qEnvironmentVariableIsSet("VYR_LOADER_CHILD")) {
        QApplication app(argc, argv);
        setIdentity();
        return runLoaderChild();
    }
    QApplication app(argc, argv);
    setIdentity();
    TstTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
