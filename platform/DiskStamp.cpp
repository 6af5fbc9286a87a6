#include "platform/DiskStamp.h"

#include "platform/FileRead.h"

#include <functional>
#include <stdexcept>
#include <string_view>

#include <sys/stat.h>

namespace kw {
namespace {

// The identity, size and time of the file; false when it is missing.
bool statFile(const std::string& path, struct stat& info)
{
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::int64_t modifiedNs(const struct stat& info)
{
    return std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
}

}  // namespace

DiskStamp DiskStamp::of(const std::string& path)
{
    DiskStamp stamp;
    struct stat info {};
    if (!statFile(path, info))
        return stamp;
    std::string bytes;
    try {
        bytes = readRegularFile(path);
    } catch (const std::runtime_error&) {
        return stamp;
    }
    stamp.exists_ = true;
    stamp.device_ = info.st_dev;
    stamp.inode_ = info.st_ino;
    stamp.size_ = bytes.size();
    stamp.modifiedNs_ = modifiedNs(info);
    stamp.hash_ = std::hash<std::string_view>{}(bytes);
    return stamp;
}

bool DiskStamp::matches(const std::string& path) const
{
    struct stat info {};
    if (!statFile(path, info))
        return !exists_;
    // Every writer of the suite puts a new file in place, so a file that
    // kept its identity, size and time was not written since.
    if (exists_ && info.st_dev == device_ && info.st_ino == inode_ &&
        static_cast<std::uintmax_t>(info.st_size) == size_ &&
        modifiedNs(info) == modifiedNs_)
        return true;
    return sameBytes(of(path));
}

bool DiskStamp::sameBytes(const DiskStamp& other) const
{
    return exists_ == other.exists_ && size_ == other.size_ && hash_ == other.hash_;
}

}  // namespace kw
