/*
 * Converts the bytes of a file to UTF-8 through iconv and maps encodings to and from their
 * command-line keys. The table kNames ties the two jobs together, holding the key, the iconv name
 * and the title for messages. ToUtf8 converts in buffer-sized pieces and, on bytes it can't
 * convert, lets problemAt work out the position from what was converted up to there.
 */
#include "csv/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "csv/CsvReader.h"

namespace csv {

namespace {

struct Named {
    Encoding encoding;
    const char* key;
    const char* iconvName;
    const char* title;
};

constexpr Named kNames[] = {
    {Encoding::Utf8, "utf-8", "UTF-8", "UTF-8"},
    {Encoding::Windows1252, "windows-1252", "WINDOWS-1252", "Windows-1252"},
    {Encoding::Gbk, "gbk", "CP936", "GBK"},
};

// The search result is used unchecked, so a new Encoding value needs its row in kNames.
const Named& named(Encoding e) {
    return *std::find_if(std::begin(kNames), std::end(kNames), [&](const Named& n) { return n.encoding == e; });
}

// Line and column (from 1) of a byte offset, counting characters of the
// text converted so far.
Problem problemAt(std::string_view bytes, size_t offset, const std::string& converted, const char* title) {
    // Lines are counted in the source bytes, which works because LF is never part of a two-byte
    // GBK character.
    const int line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(offset), '\n'));
    const size_t lineStart = converted.rfind('\n');
    const std::string_view lastLine =
        std::string_view(converted).substr(lineStart == std::string::npos ? 0 : lineStart + 1);
    // Continuation bytes are skipped, so "é" moves the column by one though it takes two bytes in
    // the converted text.
    const int column = 1 + static_cast<int>(std::count_if(lastLine.begin(), lastLine.end(), [](char c) {
                           return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                       }));
    return {line, column, {KW_TRANSLATABLE("csv::Import", "the text is not %1; choose the code page the file is in"), {title}}};
}

}  // namespace

std::string EncodingKey(Encoding e) { return named(e).key; }

std::optional<Encoding> EncodingFromKey(std::string_view key) {
    for (const Named& n : kNames)
        if (key == n.key) return n.encoding;
    return std::nullopt;
}

std::string ToUtf8(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(bytes);
    const Named& from = named(encoding);
    const iconv_t cd = iconv_open("UTF-8", from.iconvName);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("the conversion from ") + from.title + " is not available: " +
                                 std::strerror(errno));
    std::string out;
    std::vector<char> buffer(4096);
    // iconv's signature asks for a non-const pointer; the input bytes are not written to.
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // Appended before the error test, because problemAt needs the characters converted just
        // before the bad bytes to find the column.
        out.append(buffer.data(), outPtr);
        // E2BIG just means the buffer is full: iconv has advanced in and inLeft, and the next
        // round goes on with an empty buffer.
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            // Nothing else owns the descriptor, so it is closed before the throw.
            iconv_close(cd);
            throw CsvError({problemAt(bytes, bytes.size() - inLeft, out, from.title)});
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace csv
