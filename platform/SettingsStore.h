// Per-user settings: sections of named values, read back with a default when
// absent. Values are kept as text; the typed helpers convert.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kw {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual bool contains(const std::string& section, const std::string& name) const = 0;
    virtual std::string readString(const std::string& section, const std::string& name,
                                   const std::string& fallback) const = 0;
    virtual void writeString(const std::string& section, const std::string& name,
                             const std::string& value) = 0;
    // Removes a whole section with its values.
    virtual void removeSection(const std::string& section) = 0;
    virtual std::vector<std::string> sections() const = 0;
    virtual void flush() = 0;

    // A stored value that is not a whole number reads as the fallback.
    int32_t readInt(const std::string& section, const std::string& name, int32_t fallback) const;
    void writeInt(const std::string& section, const std::string& name, int32_t value);
    // Flags are stored as "0" / "1".
    bool readBool(const std::string& section, const std::string& name, bool fallback) const;
    void writeBool(const std::string& section, const std::string& name, bool value);
};

// An in-memory store, for tests and for programs that must not touch the
// user's settings.
std::unique_ptr<SettingsStore> makeMemorySettingsStore();

}  // namespace kw
