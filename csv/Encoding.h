// The code page a CSV file is written in. Spreadsheets write UTF-8 when
// asked to; their plain "CSV" is the system's ANSI code page: Windows-1252
// in Western Europe, GBK (code page 936) in China.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace csv {

enum class Encoding { Utf8, Windows1252, Gbk };

inline constexpr Encoding kEncodings[] = {Encoding::Utf8, Encoding::Windows1252, Encoding::Gbk};

// "utf-8", "windows-1252", "gbk": the names the command line takes.
std::string EncodingKey(Encoding e);
std::optional<Encoding> EncodingFromKey(std::string_view key);

// The bytes as UTF-8 text. UTF-8 is returned as it is (the CSV reader checks
// it); bytes that are no text of the code page throw CsvError naming the
// line and column.
std::string ToUtf8(std::string_view bytes, Encoding encoding);

}  // namespace csv
