/*
 * Reads a whole regular file into memory under a size limit and words sizes for messages. The
 * reader checks kind and size by name, opens the file, checks the open descriptor again, then
 * counts the bytes as they arrive. Each failure it detects leaves as a std::runtime_error that
 * holds the reason without the path.
 */
#include "platform/FileRead.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kw {
namespace {

// Call it straight after the failed system call, before anything else can change errno.
[[noreturn]] void failErrno()
{
    throw std::runtime_error(std::strerror(errno));
}

[[noreturn]] void failTooLarge(std::uintmax_t limit)
{
    throw std::runtime_error("it is larger than " + describeSize(limit));
}

void checkKind(const struct stat& st, std::uintmax_t limit)
{
    if (S_ISDIR(st.st_mode))
        throw std::runtime_error("it is a folder");
    if (!S_ISREG(st.st_mode))
        throw std::runtime_error("it is not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
        failTooLarge(limit);
}

// Owns the descriptor, so a throw after the open still closes it; copying is deleted because two
// owners would close it twice.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string describeSize(std::uintmax_t bytes)
{
    constexpr const char* kUnits[] = {"KiB", "MiB", "GiB", "TiB"};
    if (bytes < 1024)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    std::size_t unit = 0;
    std::uintmax_t size = 1024;
    // Stops at the largest unit that fits at least once: 268435457 bytes end at MiB with 256 whole
    // units and 1 byte over, which rounds up to 2561 tenths, "256.1 MiB".
    while (unit + 1 < std::size(kUnits) && bytes / size >= 1024) {
        size *= 1024;
        ++unit;
    }
    // In tenths, rounded up.
    const std::uintmax_t tenths = bytes / size * 10 + ((bytes % size) * 10 + size - 1) / size;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text + " " + kUnits[unit];
}

std::string readRegularFile(const std::string& path, std::uintmax_t limit)
{
    // The kind is checked before opening, so a pipe or a device is never
    // opened, and again on the open file in case the name changed between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        failErrno();
    checkKind(st, limit);
    // O_NONBLOCK keeps the open from waiting if the name has become a pipe since the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        failErrno();
    const Fd file(fd);
    if (::fstat(fd, &st) != 0)
        failErrno();
    checkKind(st, limit);

    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failErrno();
        if (n == 0)
            break;
        // The file may grow while it is read.
        if (content.size() + static_cast<size_t>(n) > limit)
            failTooLarge(limit);
        content.append(buffer, static_cast<size_t>(n));
    }
    return content;
}

}  // namespace kw
