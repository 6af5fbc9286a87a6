/*
 * Holds one translator for the program's own texts and one for Qt's, and swaps both when
 * useLanguage is called. The pair lives in a function-local static, so the translators outlast the
 * call that installs them. catalogueText reads a catalogue without installing it, while translated
 * goes through whatever is installed.
 */
#include "i18n/Translations.h"

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kw {
namespace {

struct Installed {
    std::unique_ptr<QTranslator> suite;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed translators;
    return translators;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next)
{
    // The old translator is uninstalled before the assignment below frees it; the new one is
    // installed only once slot owns it, as Qt keeps just the pointer.
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> load(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}

struct Catalogues {
    QString suite;
    QString qt;  // empty: Qt's own English texts
};

Catalogues cataloguesOf(Language language)
{
    switch (language) {
    case Language::Chinese: return {"zh", "qtbase_zh_CN"};
    case Language::German: return {"de", "qtbase_de"};
    case Language::English: break;
    }
    return {"en", {}};
}

std::unique_ptr<QTranslator> suiteCatalogue(Language language)
{
    return load(QStringLiteral("kerfwise_") + cataloguesOf(language).suite, QStringLiteral(":/i18n"));
}

}  // namespace

void useLanguage(Language language)
{
    const Catalogues names = cataloguesOf(language);
    // A catalogue that does not load comes back as null, which still takes the previous language's
    // out.
    replace(installed().suite, suiteCatalogue(language));
    // Qt's own texts (standard buttons, file dialogs) come from the system's
    // catalogues when they are installed.
    replace(installed().qt, names.qt.isEmpty()
                                ? nullptr
                                : load(names.qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

void useUserLanguage()
{
    useLanguage(userLanguage());
}

QString catalogueText(Language language, const char* context, const char* source)
{
    const auto catalogue = suiteCatalogue(language);
    const QString text = catalogue ? catalogue->translate(context, source) : QString();
    // The source stands in both for a catalogue that did not load and for a text it lacks.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString translated(const Message& message)
{
    // Without a context the pattern is shown as it is, its args unused.
    if (!message.context)
        return QString::fromStdString(message.pattern);
    // Arguments are messages themselves and are translated first, down to any depth.
    std::vector<std::string> args;
    args.reserve(message.args.size());
    for (const Message& arg : message.args)
        args.push_back(translated(arg).toStdString());
    const QString pattern = QCoreApplication::translate(message.context, message.pattern.c_str());
    return QString::fromStdString(FillPattern(pattern.toStdString(), args));
}

}  // namespace kw
