/*
 * Keeps the list in memory and mirrors it in the numbered keys File1, File2 and so on. The
 * constructor reads them, and each later change rewrites the section and flushes it. Paths are
 * normalised on entry, so comparing strings finds duplicates.
 */
#include "vorn/RecentFiles.h"

#include <algorithm>
#include <filesystem>

#include "platform/SettingsStore.h"

namespace vorn {
namespace {

const char kSection[] = "recent files";

std::string key(std::size_t index)
{
    return "File" + std::to_string(index + 1);
}

// One file under two spellings ("a/./b.vnt", "a/b.vnt") is listed once.
std::string normal(const std::string& path)
{
    return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace

RecentFiles::RecentFiles(kw::SettingsStore& settings) : settings_(settings)
{
    // Reading stops at the first gap: with File1 and File3 stored, only File1 is taken.
    for (std::size_t i = 0; i < kLimit; ++i) {
        const std::string file = settings_.readString(kSection, key(i), "");
        if (file.empty())
            break;
        if (std::find(files_.begin(), files_.end(), normal(file)) == files_.end())
            files_.push_back(normal(file));
    }
}

void RecentFiles::add(const std::string& path)
{
    const std::string file = normal(path);
    std::erase(files_, file);
    files_.insert(files_.begin(), file);
    if (files_.size() > kLimit)
        files_.resize(kLimit);
    write();
}

void RecentFiles::remove(const std::string& path)
{
    std::erase(files_, normal(path));
    write();
}

void RecentFiles::clear()
{
    files_.clear();
    write();
}

void RecentFiles::write()
{
    // Otherwise, after three files shrink to two, the old File3 would return at the next start.
    settings_.removeSection(kSection);
    for (std::size_t i = 0; i < files_.size(); ++i)
        settings_.writeString(kSection, key(i), files_[i]);
    settings_.flush();
}

}  // namespace vorn
