#include "platform/FileLock.h"

#include "platform/AtomicFile.h"
#include "platform/FileLinks.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {
namespace {

namespace fs = std::filesystem;

// The locks this process holds, so that the writer finds the one to move.
std::mutex registryMutex;
std::vector<FileLock*>& registry()
{
    static std::vector<FileLock*> locks;
    return locks;
}

std::string normalTarget(const std::string& path)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(resolveLinks(path), ec);
    return (ec ? fs::path(path) : absolute).lexically_normal().string();
}

[[noreturn]] void failInUse(const std::string& path)
{
    throw FileLockError(
        {KW_TRANSLATABLE("kw::FileLock", "'%1' is in use by another program that changes it; try again when it has ended"),
         {path}});
}

}  // namespace

FileLock::FileLock(const std::string& path) : target_(normalTarget(path))
{
    // A file that cannot be opened is left to the reader to report; a
    // missing one is locked when it is first written.
    while ((fd_ = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) >= 0) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            failInUse(path);
        }
        // The holder may have replaced the file between the open and the
        // lock; then the lock is on a file nobody uses any more.
        struct stat locked {}, named {};
        if (::fstat(fd_, &locked) == 0 && ::stat(target_.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino)
            break;
        ::close(fd_);
    }
    removeStaleTemporaries(target_);
    const std::lock_guard guard(registryMutex);
    registry().push_back(this);
}

FileLock::~FileLock()
{
    {
        const std::lock_guard guard(registryMutex);
        auto& locks = registry();
        locks.erase(std::remove(locks.begin(), locks.end(), this), locks.end());
    }
    if (fd_ >= 0)
        ::close(fd_);
}

FileLock* FileLock::holderOf(const std::string& target, const struct stat* existing)
{
    const std::string normal = normalTarget(target);
    const std::lock_guard guard(registryMutex);
    for (FileLock* lock : registry()) {
        struct stat held {};
        if (lock->fd_ >= 0 && existing && ::fstat(lock->fd_, &held) == 0 && held.st_dev == existing->st_dev &&
            held.st_ino == existing->st_ino)
            return lock;
        if (lock->fd_ < 0 && lock->target_ == normal)
            return lock;
    }
    return nullptr;
}

void FileLock::adopt(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

}  // namespace kw
