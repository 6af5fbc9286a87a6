/*
 * Picks a language by the prefix of the override, then of the locale name, and falls back to
 * English when neither matches.
 */
#include "platform/Language.h"

#include <cstdlib>
#include <optional>

namespace kw {
namespace {

std::optional<Language> named(std::string_view text)
{
    // A prefix match, so "de_DE.UTF-8" gives German; it is case-sensitive, so "DE" names no
    // language.
    if (text.starts_with("zh"))
        return Language::Chinese;
    if (text.starts_with("de"))
        return Language::German;
    if (text.starts_with("en"))
        return Language::English;
    return std::nullopt;
}

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

Language pickLanguage(std::string_view override, std::string_view localeName)
{
    if (const auto chosen = named(override))
        return *chosen;
    return named(localeName).value_or(Language::English);
}

Language userLanguage()
{
    // The POSIX order of the variables that name the messages' locale.
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first non-empty variable settles it, known language or not: LC_ALL=fr_FR with
        // LANG=de_DE ends in English.
        locale = environment(name);
        if (!locale.empty())
            break;
    }
    return pickLanguage(environment("KERFWISE_LANG"), locale);
}

}  // namespace kw
