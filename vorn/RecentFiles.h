// The task files last opened or saved, newest first, kept in the settings
// store so that the next start offers them too.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kw {
class SettingsStore;
}

namespace vorn {

class RecentFiles {
public:
    static constexpr std::size_t kLimit = 10;

    // Reads the list the settings hold.
    explicit RecentFiles(kw::SettingsStore& settings);

    const std::vector<std::string>& files() const { return files_; }
    // Puts path first; when it is listed already it moves there, and the
    // oldest file drops off beyond the limit.
    void add(const std::string& path);
    void remove(const std::string& path);
    void clear();

private:
    void write();

    kw::SettingsStore& settings_;
    std::vector<std::string> files_;
};

}  // namespace vorn
