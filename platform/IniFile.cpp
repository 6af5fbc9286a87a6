/*
 * Keeps an INI file in memory as sections of lines, each line holding its text beside the key and
 * value parsed from it. The constructor loads the file, lookups go through find and findKey, and
 * changes stay in memory until save writes everything out. Since save writes the stored text,
 * comments, blank lines and lines without a key survive. Lines before the first header sit in a
 * section without one, which lookups by name skip.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace kw {
namespace {

// The form of equal with both end iterators also compares lengths, so a prefix does not match. The
// characters are taken as unsigned because tolower is undefined for negative values other than
// EOF.
bool sameName(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// A line break inside a name or value would be read back as a separate line after saving, so
// "a\n[b]" becomes "a [b]" instead of opening a section.
std::string oneLine(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path))
{
    std::error_code ec;
    // A file that does not exist is no error: the object starts empty and save can create it.
    if (!std::filesystem::exists(path_, ec))
        return;
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        throw std::runtime_error("Cannot read '" + path_ + "': " + std::strerror(errno));
    std::string text;
    while (std::getline(in, text)) {
        // getline removes only the "\n", and binary mode may leave a "\r" before it. save ends
        // lines with "\n" alone.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const std::string t = trimmed(text);
        // The name runs from the first "[" to the last "]", so brackets
        // inside it ("[Plugin[0]]") belong to the name.
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            sections_.push_back({t.substr(1, t.size() - 2), true, {}});
            continue;
        }
        if (sections_.empty())
            sections_.push_back({"", false, {}});
        Line line{text, {}, {}};
        auto eq = text.find('=');
        // Splits at the first "=", so "a=b=c" has the key "a" and the value "b=c". Finding a "="
        // also proves that t is not empty, which makes t[0] valid. Comment lines keep an empty
        // key, which hides them from lookups.
        if (eq != std::string::npos && t[0] != ';' && t[0] != '#') {
            line.key = trimmed(text.substr(0, eq));
            line.value = trimmed(text.substr(eq + 1));
        }
        sections_.back().lines.push_back(std::move(line));
    }
    // The loop ends both at the end of the file and on a read error; this tells them apart, so a
    // partly read file is not taken for a whole one.
    if (in.bad())
        throw std::runtime_error("Cannot read '" + path_ + "': " + std::strerror(errno));
}

const IniFile::Section* IniFile::find(const std::string& section) const
{
    for (const auto& s : sections_) {
        if (s.hasHeader && sameName(s.name, section))
            return &s;
    }
    return nullptr;
}

IniFile::Section* IniFile::find(const std::string& section)
{
    // as_const selects the const overload; without it this function would call itself forever.
    return const_cast<Section*>(std::as_const(*this).find(section));
}

const IniFile::Line* IniFile::findKey(const std::string& section, const std::string& key) const
{
    const Section* s = find(section);
    if (!s)
        return nullptr;
    for (const auto& line : s->lines) {
        if (!line.key.empty() && sameName(line.key, key))
            return &line;
    }
    return nullptr;
}

bool IniFile::hasSection(const std::string& section) const
{
    return find(section) != nullptr;
}

std::vector<std::string> IniFile::sections() const
{
    std::vector<std::string> out;
    for (const auto& s : sections_) {
        if (s.hasHeader)
            out.push_back(s.name);
    }
    return out;
}

std::vector<std::string> IniFile::keys(const std::string& section) const
{
    std::vector<std::string> out;
    if (const Section* s = find(section)) {
        for (const auto& line : s->lines) {
            if (!line.key.empty())
                out.push_back(line.key);
        }
    }
    return out;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const
{
    const Line* line = findKey(section, key);
    return line ? line->value : fallback;
}

int32_t IniFile::readInt(const std::string& section, const std::string& key, int32_t fallback) const
{
    const Line* line = findKey(section, key);
    if (!line)
        return fallback;
    // A value that is not a valid number gives the fallback, just like a missing key.
    return parseInt32(line->value).value_or(fallback);
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string k = oneLine(trimmed(key));
    const std::string v = oneLine(value);
    if (Line* line = const_cast<Line*>(findKey(section, k))) {
        line->value = v;
        // The key keeps the spelling it has in the file: writing 7 to "WIDTH" turns "Width=5" into
        // "Width=7".
        line->text = line->key + "=" + v;
        return;
    }
    Section* s = find(section);
    if (!s) {
        sections_.push_back({oneLine(section), true, {}});
        s = &sections_.back();
    }
    // After the section's last key, so blank lines that part it from the
    // next section stay at its end.
    auto last = std::find_if(s->lines.rbegin(), s->lines.rend(), [](const Line& l) { return !l.key.empty(); });
    // base() points just behind the key found, so with "a=1", "b=2" and a blank line the new line
    // goes in at index 2. Without any key it is the start of the section.
    s->lines.insert(last.base(), Line{k + "=" + v, k, v});
}

void IniFile::writeInt(const std::string& section, const std::string& key, int32_t value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::removeSection(const std::string& section)
{
    // Removes each section of that name, since find stops at the first and a duplicate left behind
    // would then come to light.
    std::erase_if(sections_, [&](const Section& s) { return s.hasHeader && sameName(s.name, section); });
}

void IniFile::save() const
{
    std::string text;
    for (const auto& s : sections_) {
        if (s.hasHeader)
            text += "[" + s.name + "]\n";
        for (const auto& line : s.lines)
            text += line.text + "\n";
    }
    try {
        writeFileAtomically(path_, text);
    } catch (const std::system_error& e) {
        throw std::runtime_error("Cannot write '" + path_ + "': " + e.what());
    }
}

}  // namespace kw
