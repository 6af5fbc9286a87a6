#include "legacy/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace legacy {
namespace {

constexpr const char* kGbk = "CP936";
constexpr const char* kUtf8 = "UTF-8";

// Bytes of the UTF-8 sequence that starts with lead; 1 for a stray byte.
size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    return lead >= 0xC0 ? 2 : 1;
}

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    Converter(const char* to, const char* from)
        : cd_(iconv_open(to, from)), toUtf8_(std::strcmp(to, kUtf8) == 0)
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw CodePageError(std::string("The conversion from ") + from + " to " + to +
                                " is not available: " + std::strerror(errno));
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts text; on a sequence it cannot convert it either throws or,
    // when lossy, writes "?" and resumes after the sequence's first byte.
    std::string convert(std::string_view text, bool lossy)
    {
        std::string out;
        char buffer[256];
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr);
            if (rc != static_cast<size_t>(-1) || errno == E2BIG)
                continue;
            const size_t offset = text.size() - inLeft;
            if (!lossy)
                throw CodePageError(describe(text, offset, out));
            out.push_back('?');
            const size_t skipped = std::min(inLeft, toUtf8_ ? 1 : utf8Length(static_cast<unsigned char>(*in)));
            in += skipped;
            inLeft -= skipped;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    // Names the place of the failure in UTF-8, whichever way the conversion runs.
    std::string describe(std::string_view text, size_t offset, const std::string& converted) const
    {
        if (toUtf8_)
            return "byte " + std::to_string(offset + 1) + " is not GBK text (after \"" +
                   converted + "\")";
        const std::string character(text.substr(offset, utf8Length(static_cast<unsigned char>(text[offset]))));
        return "the character '" + character + "'" +
               (offset == 0 ? std::string(" at its start") : " after \"" + std::string(text.substr(0, offset)) + "\"") +
               " cannot be written in the GBK code page";
    }

    iconv_t cd_;
    bool toUtf8_;
};

}  // namespace

std::string Utf8ToGbk(std::string_view text)
{
    return Converter(kGbk, kUtf8).convert(text, false);
}

std::string Utf8ToGbkLossy(std::string_view text)
{
    return Converter(kGbk, kUtf8).convert(text, true);
}

std::string GbkToUtf8(std::string_view text)
{
    return Converter(kUtf8, kGbk).convert(text, false);
}

}  // namespace legacy
