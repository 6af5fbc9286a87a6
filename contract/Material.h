// The material of a raw or part: its Spec text without leading and trailing
// blanks, compared ignoring letter case, together with its ZSize (the
// thickness). A part is cut only from raws of the same material.
#pragma once

#include <cstdint>
#include <string>

#include "contract/TaskStore.h"

namespace kw {

struct MaterialKey {
    std::string Spec;  // trimmed, ASCII letters in lower case
    int32_t ZSize = 0;

    bool operator==(const MaterialKey&) const = default;
};

// The text without leading and trailing blanks (spaces, tabs, line breaks).
inline std::string TrimBlanks(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

inline MaterialKey MaterialKeyOf(const std::string& spec, int32_t zSize)
{
    MaterialKey key{TrimBlanks(spec), zSize};
    for (char& c : key.Spec)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// True when two Spec texts name the same material.
inline bool SameSpec(const std::string& a, const std::string& b)
{
    return MaterialKeyOf(a, 0) == MaterialKeyOf(b, 0);
}

inline MaterialKey MaterialKeyOf(const IRaw& raw) { return MaterialKeyOf(raw.Spec(), raw.ZSize()); }

inline MaterialKey MaterialKeyOf(const IPart& part) { return MaterialKeyOf(part.Spec(), part.ZSize()); }

}  // namespace kw
