#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <list>
#include <memory>

class QComboBox;
class QMenuBar;
class QTranslator;

// The translators installed in the application: Qt's own and the program's catalogue.
using TranslatorList = std::list<std::shared_ptr<QTranslator>>;

struct LanguageEntry
{
    QString code;       // as stored under "language" and used in catalogue names
    QString nativeName; // the selector's entry text, never translated
};

// The eleven languages in the selector's order.
const QList<LanguageEntry> &languageTable();
bool isKnownLanguage(const QString &code);

// System locale's language part ("de" for de_DE, "zh" for zh_TW).
QString systemLanguageCode();
// Setting "language", defaulting to the system language; not checked against the table.
QString storedLanguageCode();

// Start-up: installs Qt's catalogue when it loads and always the program's catalogue
// (English when the code's one is missing); returns (Qt's, program's).
TranslatorList installTranslations();

// Run-time switch: removes the given translators, installs fresh ones for the code
// (Qt's falls back to "qtbase_en"), stores the code and returns (program's, Qt's).
void switchLanguage(const QString &code, TranslatorList &translators);

// Builds the flag-and-name combo box, puts it into the menu bar's top-right corner,
// connects its text changes to onChange and selects the stored language (which runs
// onChange once when that language is not the first entry).
QComboBox *createLanguageSelector(QMenuBar *menuBar, const std::function<void(QComboBox *)> &onChange);
