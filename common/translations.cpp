/*
 * Chooses, loads and installs Qt's and the program's translation catalogues, and builds the
 * language selector. A language code comes from the "language" setting, or from the system locale
 * when that is unset, and is replaced by "en" when languageTable lacks it. The code selects
 * qtbase_<code> in Qt's translations directory and the program's catalogue in the resources.
 * installTranslations serves start-up, and switchLanguage later replaces the translators it is
 * handed and stores the code.
 */
#include "translations.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>
#include <QTranslator>

namespace {

QString qtCatalogueDir()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString appCatalogue(const QString &code)
{
    // "de" gives ":/ts/app_de.qm" in the resources.
    return QStringLiteral(":/ts/app_%1.qm").arg(code);
}

QString checkedCode(const QString &code)
{
    // A zh_TW system yields "zh", which the table lacks, so it becomes "en".
    return isKnownLanguage(code) ? code : QStringLiteral("en");
}

} // namespace

const QList<LanguageEntry> &languageTable()
{
    // The table's order is the selector's order, and each code also names its flag icon.
    static const QList<LanguageEntry> table = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("zh_TW"), QStringLiteral("中國人")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("ro"), QStringLiteral("Română")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
    };
    return table;
}

bool isKnownLanguage(const QString &code)
{
    for (const auto &entry : languageTable()) {
        if (entry.code == code)
            return true;
    }
    return false;
}

QString systemLanguageCode()
{
    const QString name = QLocale::system().name(); // "de_DE", "zh_TW", "C"
    // A "C" locale gives "C", which checkedCode turns into "en".
    return name.section(QLatin1Char('_'), 0, 0);
}

QString storedLanguageCode()
{
    return QSettings().value(QStringLiteral("language"), systemLanguageCode()).toString();
}

TranslatorList installTranslations()
{
    auto qtTranslator = std::make_shared<QTranslator>();
    auto appTranslator = std::make_shared<QTranslator>();
    const QString code = checkedCode(storedLanguageCode());

    // At start-up Qt's catalogue has no English fallback and is installed only when it loads.
    if (qtTranslator->load(QStringLiteral("qtbase_") + code, qtCatalogueDir()))
        QCoreApplication::installTranslator(qtTranslator.get());

    if (!appTranslator->load(appCatalogue(code)))
        (void)appTranslator->load(appCatalogue(QStringLiteral("en")));
    QCoreApplication::installTranslator(appTranslator.get());

    return {qtTranslator, appTranslator};
}

void switchLanguage(const QString &requested, TranslatorList &translators)
{
    // Clearing the list destroys the old translators unless someone else still holds them.
    for (const auto &translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    translators.clear();

    auto appTranslator = std::make_shared<QTranslator>();
    auto qtTranslator = std::make_shared<QTranslator>();
    const QString code = checkedCode(requested);

    if (!qtTranslator->load(QStringLiteral("qtbase_") + code, qtCatalogueDir()))
        (void)qtTranslator->load(QStringLiteral("qtbase_en"), qtCatalogueDir());
    if (!appTranslator->load(appCatalogue(code)))
        (void)appTranslator->load(appCatalogue(QStringLiteral("en")));

    // Qt searches translators in reverse order of installation, so Qt's catalogue is consulted
    // before the program's.
    QCoreApplication::installTranslator(appTranslator.get());
    QCoreApplication::installTranslator(qtTranslator.get());
    translators.push_back(appTranslator);
    translators.push_back(qtTranslator);

    // The checked code is stored, so an unknown request is saved as "en".
    QSettings().setValue(QStringLiteral("language"), code);
}

QComboBox *createLanguageSelector(QMenuBar *menuBar, const std::function<void(QComboBox *)> &onChange)
{
    auto *combo = new QComboBox(menuBar);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMaxVisibleItems(int(languageTable().size()));
    for (const auto &entry : languageTable()) {
        combo->addItem(QIcon(QStringLiteral(":/res/%1.png").arg(entry.code)), entry.nativeName);
        // Each entry carries its code under Qt::UserRole for the change handler.
        combo->setItemData(combo->count() - 1, entry.code, Qt::UserRole);
    }
    // The popup is widened by a scroll bar's width so that entry texts are not cut off.
    combo->view()->setMinimumWidth(combo->sizeHint().width()
                                   + combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    menuBar->setCornerWidget(combo, Qt::TopRightCorner);

    // Connected before the stored language is selected, so that selection already reaches
    // onChange.
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, [combo, onChange](const QString &) {
        onChange(combo);
    });

    const QString stored = storedLanguageCode();
    for (const auto &entry : languageTable()) {
        if (entry.code == stored) {
            // A stored code missing from the table leaves the first entry selected without calling
            // onChange.
            combo->setCurrentText(entry.nativeName);
            break;
        }
    }
    return combo;
}
