/*
 * Renders a message as English text: English() turns nested arguments into strings first, then
 * FillPattern puts them into the pattern.
 */
#include "platform/Translatable.h"

namespace kw {

std::string FillPattern(const std::string& pattern, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<size_t>(next - '1');
        // A '%' whose digit has no argument is copied as it stands: with two args, "%3" stays
        // "%3".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += args[index];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Message::English() const
{
    if (!context)
        return pattern;
    std::vector<std::string> filled;
    filled.reserve(args.size());
    for (const Message& arg : args)
        filled.push_back(arg.English());
    return FillPattern(pattern, filled);
}

}  // namespace kw
