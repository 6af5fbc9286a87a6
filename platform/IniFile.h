// A plain sectioned text file of key=value lines (the host's plug-in list).
// Section headers are written exactly as named, so "Plugin[0]" becomes the
// line "[Plugin[0]]". Rewriting a file keeps its other sections, their order,
// their comments and blank lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kw {

class IniFile {
public:
    // Reads path; a file that does not exist reads as empty. Throws
    // std::runtime_error when the file exists but cannot be read.
    explicit IniFile(std::string path);

    const std::string& path() const { return path_; }

    // Section and key names compare without regard to ASCII case.
    bool hasSection(const std::string& section) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(const std::string& section) const;
    std::string readString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // A value that is not a whole number reads as the fallback.
    int32_t readInt(const std::string& section, const std::string& key, int32_t fallback) const;

    // Replaces the value or appends key=value at the end of the section,
    // appending the section when it is new. Line breaks in a value become
    // spaces, as they would end the line.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInt(const std::string& section, const std::string& key, int32_t value);
    void removeSection(const std::string& section);

    // Writes the file atomically; throws std::runtime_error on failure, the
    // old file then stays as it was.
    void save() const;

private:
    struct Line {
        std::string text;  // the line as read, for comments and blank lines
        std::string key;   // empty unless a key=value line
        std::string value;
    };
    struct Section {
        std::string name;  // empty for lines before the first header
        bool hasHeader = true;
        std::vector<Line> lines;
    };

    const Section* find(const std::string& section) const;
    Section* find(const std::string& section);
    const Line* findKey(const std::string& section, const std::string& key) const;

    std::string path_;
    std::vector<Section> sections_;
};

}  // namespace kw
