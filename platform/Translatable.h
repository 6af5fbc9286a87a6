// User-visible messages of Qt-free code, in a form the translation
// catalogues can carry: an English pattern with %1..%9 and its arguments,
// each a plain text (a name, a length) or a message itself. The Qt side
// looks the pattern up under its context and fills in the arguments
// (kw::translated in i18n/); English() is the message without catalogues.
#pragma once

#include <string>
#include <vector>

// Mark a pattern for the catalogues; lupdate reads both as QT_TRANSLATE_NOOP.
// KW_TRANSLATABLE gives the context and the text (a Message's first two
// arguments), KW_TRANSLATABLE_TEXT the text alone, for a table whose texts
// share a context the Qt side knows.
#define KW_TRANSLATABLE(context, text) context, text
#define KW_TRANSLATABLE_TEXT(context, text) text

namespace kw {

struct Message {
    const char* context = nullptr;  // null: pattern is a plain text, shown as it is
    std::string pattern;
    std::vector<Message> args;

    Message() = default;
    Message(std::string plain) : pattern(std::move(plain)) {}  // NOLINT: a plain text is a message
    Message(const char* plain) : pattern(plain) {}             // NOLINT
    Message(const char* ctx, const char* englishPattern, std::vector<Message> arguments = {})
        : context(ctx), pattern(englishPattern), args(std::move(arguments))
    {
    }

    std::string English() const;
};

// pattern with %1..%9 replaced by args[0..8], in one pass, so that an
// argument holding "%2" stays as it is.
std::string FillPattern(const std::string& pattern, const std::vector<std::string>& args);

}  // namespace kw
