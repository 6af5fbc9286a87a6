#include "platform/AtomicFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// The temporary file: removed again unless it was renamed into place.
class TempFile {
public:
    explicit TempFile(const fs::path& target)
    {
        std::string pattern = (dirOf(target) / ("." + target.filename().string() + ".XXXXXX")).string();
        name_.assign(pattern.begin(), pattern.end());
        name_.push_back('\0');
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0)
            fail("cannot create a temporary file in the folder");
    }
    ~TempFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            ::unlink(name_.data());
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

    // Flushes to the disk, closes and renames over target.
    void commit(mode_t mode, const fs::path& target)
    {
        if (::fchmod(fd_, mode) != 0)
            fail("cannot set the file's permissions");
        if (::fsync(fd_) != 0)
            fail("cannot write");
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            fail("cannot write");
        if (::rename(name_.data(), target.c_str()) != 0)
            fail("cannot replace the file");
        renamed_ = true;
    }

    static fs::path dirOf(const fs::path& target)
    {
        return target.has_parent_path() ? target.parent_path() : fs::path(".");
    }

private:
    std::vector<char> name_;
    int fd_ = -1;
    bool renamed_ = false;
};

// The mode the new file gets: the old file's, else what the umask leaves.
mode_t modeFor(const fs::path& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable.
void syncFolder(const fs::path& dir)
{
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void writeFileAtomically(const std::string& path, const std::string& data)
{
    fs::path target = path;
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        target = fs::weakly_canonical(target, ec);
        if (ec)
            throw std::system_error(ec, "cannot follow the link");
    }
    TempFile temp(target);
    temp.write(data);
    temp.commit(modeFor(target), target);
    syncFolder(TempFile::dirOf(target));
}

}  // namespace kw
