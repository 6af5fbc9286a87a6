#include "platform/SettingsStore.h"

#include <charconv>
#include <map>

namespace kw {

int32_t SettingsStore::readInt(const std::string& section, const std::string& name,
                               int32_t fallback) const {
    const std::string text = readString(section, name, "");
    int32_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty() ? v
                                                                                       : fallback;
}

void SettingsStore::writeInt(const std::string& section, const std::string& name, int32_t value) {
    writeString(section, name, std::to_string(value));
}

bool SettingsStore::readBool(const std::string& section, const std::string& name,
                             bool fallback) const {
    return readInt(section, name, fallback ? 1 : 0) != 0;
}

void SettingsStore::writeBool(const std::string& section, const std::string& name, bool value) {
    writeString(section, name, value ? "1" : "0");
}

namespace {

class MemorySettingsStore final : public SettingsStore {
public:
    bool contains(const std::string& section, const std::string& name) const override {
        const auto s = data_.find(section);
        return s != data_.end() && s->second.count(name) > 0;
    }
    std::string readString(const std::string& section, const std::string& name,
                           const std::string& fallback) const override {
        const auto s = data_.find(section);
        if (s == data_.end()) return fallback;
        const auto v = s->second.find(name);
        return v == s->second.end() ? fallback : v->second;
    }
    void writeString(const std::string& section, const std::string& name,
                     const std::string& value) override {
        data_[section][name] = value;
    }
    void removeSection(const std::string& section) override { data_.erase(section); }
    std::vector<std::string> sections() const override {
        std::vector<std::string> r;
        for (const auto& [name, values] : data_) r.push_back(name);
        return r;
    }
    void flush() override {}

private:
    std::map<std::string, std::map<std::string, std::string>> data_;
};

}  // namespace

std::unique_ptr<SettingsStore> makeMemorySettingsStore() {
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace kw
