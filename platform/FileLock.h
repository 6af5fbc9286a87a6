#pragma once

#include <stdexcept>
#include <string>

#include "platform/Translatable.h"

struct stat;

namespace kw {

// Another program holds the lock.
class FileLockError : public std::runtime_error, public TranslatableError {
public:
    explicit FileLockError(Message message) : std::runtime_error(message.English()), message_(std::move(message)) {}
    const Message& message() const override { return message_; }

private:
    Message message_;
};

// An exclusive advisory lock on a file while the object lives. A program that
// rewrites a file holds one for its whole run; the system drops it when the
// process ends, also when it is killed, so a file is never left locked. A
// second FileLock on the same file, in this or another process, fails at
// once; programs that only read the file are not hindered.
//
// writeFileAtomically puts a new file in the place of the old one; the new
// file is locked from its creation, so the lock holds throughout. A
// missing file is locked when it is first written.
class FileLock {
public:
    // Locks the file at path, following links. Throws FileLockError naming
    // the file when another holder has it.
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // For writeFileAtomically: the lock of this process on the file at
    // target (existing is its stat, or null when it does not exist), or null.
    static FileLock* holderOf(const std::string& target, const struct stat* existing);
    // The new file is in place: the lock now lives on fd, which it owns.
    void adopt(int fd);

private:
    std::string target_;
    int fd_ = -1;
};

}  // namespace kw
