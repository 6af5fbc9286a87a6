#include "platform/AtomicFile.h"

#include "platform/FileLinks.h"
#include "platform/FileLock.h"
#include "platform/FileRead.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what, int error = errno)
{
    throw std::system_error(error, std::generic_category(), what);
}

fs::path folderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The part of a temporary name that tells which file it is written for.
std::string tagOf(const fs::path& target)
{
    size_t hash = std::hash<std::string>{}(target.filename().string());
    std::string tag = ".kw";
    for (int i = 0; i < 3; ++i, hash /= sizeof kLetters - 1)
        tag += kLetters[hash % (sizeof kLetters - 1)];
    return tag;
}

constexpr size_t kRandomLetters = 3;

// A hidden name for a new version of target in its folder, never longer
// than 9 bytes: the target's tag and three random letters.
fs::path shortTempName(const fs::path& target)
{
    static std::minstd_rand random{std::random_device{}()};
    std::string name = tagOf(target);
    for (size_t i = 0; i < kRandomLetters; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return folderOf(target) / name;
}

bool isTempNameOf(const std::string& name, const std::string& tag)
{
    return name.size() == tag.size() + kRandomLetters && name.compare(0, tag.size(), tag) == 0 &&
           name.find_first_not_of(kLetters, tag.size()) == std::string::npos;
}

// True when name in the folder is still the file open as fd.
bool namesFile(const fs::path& name, int fd)
{
    struct stat named {}, open {};
    return ::lstat(name.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

// The new contents: an unnamed file in the target's folder, so that a kill
// leaves nothing behind. Where the file system has no unnamed files, a file
// with a short hidden name, removed again unless it was put in place.
// The file is locked (flock) before it has a name and while it lives, which
// tells everyone who cleans up temporaries that it is in use.
class TempFile {
public:
    explicit TempFile(const fs::path& target) : target_(target)
    {
        fd_ = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_EX | LOCK_NB);  // nobody else knows the file yet
            return;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            fail("cannot create a temporary file in the folder");
        for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
            name_ = shortTempName(target);
            fd_ = ::open(name_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (fd_ < 0 && errno != EEXIST)
                fail("cannot create a temporary file in the folder");
            // Between the creation and the lock, another writer's cleanup
            // may have taken the new file for a stale one: take another name.
            if (fd_ >= 0 && (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || !namesFile(name_, fd_))) {
                ::close(fd_);
                fd_ = -1;
            }
        }
        if (fd_ < 0)
            fail("cannot create a temporary file in the folder");
    }
    ~TempFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.empty())
            ::unlink(name_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void write(const std::string& data)
    {
        const char* p = data.data();
        size_t left = data.size();
        while (left > 0) {
            ssize_t n = ::write(fd_, p, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                fail("cannot write");
            p += n;
            left -= static_cast<size_t>(n);
        }
    }

    // Gives the file the old one's owner and mode and flushes it to the disk.
    void finish(const struct stat* old)
    {
        if (old)
            keepOwner(*old);
        if (::fchmod(fd_, old ? (old->st_mode & 07777) : defaultMode()) != 0)
            fail("cannot set the file's permissions");
        if (::fsync(fd_) != 0)
            fail("cannot write");
    }

    // Puts the file in the place of target; returns its descriptor, which
    // the caller then owns.
    int replace(const fs::path& target)
    {
        if (name_.empty())
            linkIntoFolder();
        if (::rename(name_.c_str(), target.c_str()) != 0)
            fail("cannot replace the file");
        name_.clear();
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    // An unnamed file gets a short name first, as a file can only be
    // renamed over another one by name.
    void linkIntoFolder()
    {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path name = shortTempName(target_);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = name;
                return;
            }
            if (errno != EEXIST)
                fail("cannot create a temporary file in the folder");
        }
        fail("cannot create a temporary file in the folder", EEXIST);
    }

    // Keeping the owner needs rights the user may lack; then at least the
    // group, else the file becomes the user's.
    bool keepOwner(const struct stat& old) const
    {
        if (old.st_uid == ::geteuid() && old.st_gid == ::getegid())
            return true;
        return ::fchown(fd_, old.st_uid, old.st_gid) == 0 || ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) == 0;
    }

    static mode_t defaultMode()
    {
        mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }

    fs::path target_;
    fs::path name_;
    int fd_ = -1;
};

// Makes the rename itself durable.
void syncFolder(const fs::path& dir)
{
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Refuses to replace a file another program holds locked (FileLock), and
// keeps it from taking the lock until the file is replaced.
class OthersLockCheck {
public:
    explicit OthersLockCheck(const std::string& target)
    {
        if (target.empty())
            return;
        fd_ = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fail("it is in use by another program that changes it", EBUSY);
        }
    }
    ~OthersLockCheck()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OthersLockCheck(const OthersLockCheck&) = delete;
    OthersLockCheck& operator=(const OthersLockCheck&) = delete;

private:
    int fd_ = -1;
};

void checkWritable(const fs::path& target, const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        fail("it is a folder", EISDIR);
    if (!S_ISREG(st.st_mode))
        fail("it is not a regular file", EINVAL);
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        fail("the file is write-protected");
    // The superuser may write any file; one without any write permission
    // was still protected on purpose.
    if ((st.st_mode & 0222) == 0)
        fail("the file is write-protected", EACCES);
    // The new version is made in the file's folder and renamed over it.
    const fs::path folder = folderOf(target);
    struct stat dir {};
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        fail("the folder is write-protected");
    if (::stat(folder.c_str(), &dir) == 0 && (dir.st_mode & 0222) == 0)
        fail("the folder is write-protected", EACCES);
}

}  // namespace

void checkWritable(const std::string& path)
{
    const fs::path target = resolveLinks(path);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        checkWritable(target, st);
}

void writeFileAtomically(const std::string& path, const std::string& data)
{
    const fs::path target = resolveLinks(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists)
        checkWritable(target, old);
    FileLock* lock = FileLock::holderOf(target.string(), exists ? &old : nullptr);
    const OthersLockCheck othersLock(lock || !exists ? "" : target.string());
    removeStaleTemporaries(target.string());
    TempFile temp(target);
    temp.write(data);
    temp.finish(exists ? &old : nullptr);
    const int fd = temp.replace(target);
    if (lock)
        lock->adopt(fd);
    else
        ::close(fd);
    syncFolder(folderOf(target));
}

void writeFileAtomically(const std::string& path, const std::string& data, std::uintmax_t readLimit)
{
    if (data.size() > readLimit)
        fail("it would be " + describeSize(data.size()) + ", more than the " + describeSize(readLimit) +
                 " a file may have to be read again",
             EFBIG);
    writeFileAtomically(path, data);
}

std::string temporaryName(const std::string& path)
{
    return shortTempName(fs::path(path)).string();
}

void removeStaleTemporaries(const std::string& path)
{
    const fs::path target(path);
    const std::string tag = tagOf(target);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folderOf(target), ec)) {
        // Links, folders, devices and pipes are not opened at all.
        if (!isTempNameOf(entry.path().filename().string(), tag) ||
            entry.symlink_status(ec).type() != fs::file_type::regular)
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Only our own regular files; a writer locks its new version
        // before it names it, so an unlocked one was left by a killed
        // writer. The name must still be that file when it goes.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && namesFile(entry.path(), fd))
            ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

}  // namespace kw
