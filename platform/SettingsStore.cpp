/*
 * Turns stored text into whole numbers and flags and back, and offers a store that lives in
 * memory. The typed helpers of SettingsStore go through the virtual contains, readString and
 * writeString alone, so they convert alike whichever store is behind them. The memory store is a
 * map of sections, each a map of names to text, and its contents end with the object.
 */
#include "platform/SettingsStore.h"

#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace kw {
namespace {

std::string lowered(std::string text)
{
    // The parameter is unsigned because tolower is undefined for negative char values, which bytes
    // beyond ASCII can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Names compare exactly, case included, and sections come back in the map's sorted order, not in
// the order of writing.
class MemorySettingsStore final : public SettingsStore {
public:
    bool contains(const std::string& section, const std::string& name) const override
    {
        auto s = sections_.find(section);
        return s != sections_.end() && s->second.count(name) != 0;
    }
    std::string readString(const std::string& section, const std::string& name,
                           const std::string& fallback) const override
    {
        auto s = sections_.find(section);
        if (s == sections_.end())
            return fallback;
        auto v = s->second.find(name);
        return v == s->second.end() ? fallback : v->second;
    }
    void writeString(const std::string& section, const std::string& name, const std::string& value) override
    {
        // Creates the section if needed and overwrites an earlier value.
        sections_[section][name] = value;
    }
    void removeSection(const std::string& section) override { sections_.erase(section); }
    std::vector<std::string> sections() const override
    {
        std::vector<std::string> out;
        for (const auto& [name, values] : sections_)
            out.push_back(name);
        return out;
    }
    void flush() override {}

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace

int32_t SettingsStore::readInt(const std::string& section, const std::string& name, int32_t fallback) const
{
    if (!contains(section, name))
        return fallback;
    // parseInt32 refuses text such as 12x or a number beyond 32 bits, and the fallback then stands
    // in.
    return parseInt32(readString(section, name, {})).value_or(fallback);
}

void SettingsStore::writeInt(const std::string& section, const std::string& name, int32_t value)
{
    writeString(section, name, std::to_string(value));
}

bool SettingsStore::readBool(const std::string& section, const std::string& name, bool fallback) const
{
    if (!contains(section, name))
        return fallback;
    // "true" and "false" are what other tools write for flags.
    const std::string text = lowered(trimmed(readString(section, name, {})));
    if (text == "1" || text == "true")
        return true;
    if (text == "0" || text == "false")
        return false;
    // Other text, such as yes or an empty value, counts as not set.
    return fallback;
}

void SettingsStore::writeBool(const std::string& section, const std::string& name, bool value)
{
    writeString(section, name, value ? "1" : "0");
}

std::unique_ptr<SettingsStore> makeMemorySettingsStore()
{
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace kw
