// The language of the user interface: the user's locale decides, and the
// environment variable KERFWISE_LANG ("en", "de" or "zh") overrides it.
#pragma once

#include <string_view>

namespace kw {

enum class Language { English, German, Chinese };

// override is KERFWISE_LANG's value ("" when unset); localeName the locale
// that names the messages' language (LC_ALL, else LC_MESSAGES, else LANG).
// An override that names no known language is ignored.
Language pickLanguage(std::string_view override, std::string_view localeName);

// pickLanguage from this process's environment.
Language userLanguage();

}  // namespace kw
