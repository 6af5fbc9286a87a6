/*
 * Swaps the application's translators when the language is chosen. useLanguage loads a catalogue
 * for the suite and, for Chinese, one for Qt, and passes both through replace into the two slots
 * of a single static Installed.
 */
#include "i18n/Translations.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kw {
namespace {

struct Installed {
    std::unique_ptr<QTranslator> suite;
    std::unique_ptr<QTranslator> qt;
};

// installTranslator does not take ownership, so the translators live here for as long as they are
// in use.
Installed& installed()
{
    static Installed translators;
    return translators;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> load(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that cannot be loaded becomes null, which makes replace empty the slot: the
    // previous language goes and tr() falls back to the source texts.
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}

}  // namespace

void useLanguage(Language language)
{
    const QString code = language == Language::Chinese ? QStringLiteral("zh") : QStringLiteral("en");
    replace(installed().suite, load(QStringLiteral("kerfwise_") + code, QStringLiteral(":/i18n")));
    // Qt's own texts (standard buttons, file dialogs) come from the system's
    // catalogues when they are installed; English needs none.
    replace(installed().qt, language == Language::Chinese
                                ? load(QStringLiteral("qtbase_zh_CN"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                : nullptr);
}

void useUserLanguage()
{
    useLanguage(userLanguage());
}

}  // namespace kw
