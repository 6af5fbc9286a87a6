#include "platform/OpenFileRecord.h"

#include "platform/FileRead.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSuffix = ".open";

// The same file under any of its names compares equal.
std::string normalPath(const std::string& path)
{
    std::error_code ec;
    const fs::path normal = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::path(path).lexically_normal().string() : normal.string();
}

// A folder only this user can enter: records tell which files are open.
bool usableFolder(const std::string& folder)
{
    if (folder.empty())
        return false;
    std::error_code ec;
    if (fs::create_directories(folder, ec))
        fs::permissions(folder, fs::perms::owner_all, ec);
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// A record name no other window uses: the process and a number of its own.
std::string recordName()
{
    static std::atomic<unsigned> next{0};
    return std::to_string(::getpid()) + "-" + std::to_string(next++) + kSuffix;
}

bool writeAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

OpenFileRecord::OpenFileRecord(std::string folder) : folder_(std::move(folder))
{
    if (!usableFolder(folder_))
        folder_.clear();
}

OpenFileRecord::~OpenFileRecord()
{
    remove();
}

void OpenFileRecord::setPath(const std::string& path)
{
    remove();
    if (folder_.empty() || path.empty())
        return;
    // Another window may take the new record for a stale one and remove it
    // between its creation and the lock; then it is made again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string record = (fs::path(folder_) / recordName()).string();
        // Close-on-exec: a plug-in started by the window must not keep the
        // lock once the window has gone.
        const int fd = ::open(record.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return;
        struct stat info {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) {
            if (!writeAll(fd, normalPath(path) + "\n")) {
                ::unlink(record.c_str());
                ::close(fd);
                return;
            }
            record_ = record;
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

bool OpenFileRecord::openElsewhere(const std::string& path) const
{
    if (folder_.empty())
        return false;
    const std::string wanted = normalPath(path) + "\n";
    bool found = false;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
        const std::string record = entry.path().string();
        if (record == record_ || entry.path().extension() != kSuffix)
            continue;
        const int fd = ::open(record.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
            ::unlink(record.c_str());  // its window has ended
        } else {
            try {
                found = found || readRegularFile(record) == wanted;
            } catch (const std::runtime_error&) {
                // gone since: its window has just ended
            }
        }
        ::close(fd);
    }
    return found;
}

void OpenFileRecord::remove()
{
    if (fd_ < 0)
        return;
    ::unlink(record_.c_str());
    ::close(fd_);
    fd_ = -1;
    record_.clear();
}

}  // namespace kw
