#include "legacy/FileIo.h"

#include "legacy/CutLines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace legacy {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error)
{
    throw CutFileError("Cannot " + what + " '" + path + "': " + std::strerror(error));
}

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
    {
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                fail("create", target, errno);
        }
        if (fd_ < 0)
            fail("create", target, EEXIST);
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closes the file; returns errno, 0 on success.
    int close()
    {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }
    void release() { path_.clear(); }

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("open", path, errno);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        fail("read", path, errno);
    return std::move(content).str();
}

void WriteFileAtomically(const std::string& path, const std::string& content)
{
    TemporaryFile file(path);
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(file.fd(), data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail("write", path, errno);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    if (::fsync(file.fd()) != 0)
        fail("write", path, errno);
    if (const int error = file.close())
        fail("write", path, error);
    if (::rename(file.path().c_str(), path.c_str()) != 0)
        fail("replace", path, errno);
    file.release();
}

}  // namespace legacy
