// Conversion between UTF-8 (the task's texts) and the GBK code page 936 in
// which .cut files keep their texts.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace legacy {

class CodePageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CodePageError when the text is not valid UTF-8 or holds a character
// that code page 936 has no place for.
std::string Utf8ToGbk(std::string_view text);

// Like Utf8ToGbk, but writes "?" for whatever cannot be converted; for texts
// that are only informative in the file.
std::string Utf8ToGbkLossy(std::string_view text);

// Throws CodePageError when the bytes are not valid code page 936 text.
std::string GbkToUtf8(std::string_view text);

}  // namespace legacy
