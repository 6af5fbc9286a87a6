#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace kw {

// What a file held when a program last read or wrote it, so that the program
// can tell that someone else has replaced it since and ask before writing
// over their version.
class DiskStamp {
public:
    // The stamp of a missing file.
    DiskStamp() = default;

    // Takes the file's identity, size, modification time and a hash of its
    // bytes. A file that is missing or cannot be read gives the stamp of a
    // missing one.
    static DiskStamp of(const std::string& path);

    // Whether the file at path still holds what it held when this stamp was
    // taken. A file untouched since (same file, size and time) is not read;
    // one touched or rewritten with the same bytes still matches.
    bool matches(const std::string& path) const;

private:
    bool sameBytes(const DiskStamp& other) const;

    bool exists_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::uintmax_t size_ = 0;
    std::int64_t modifiedNs_ = 0;
    std::size_t hash_ = 0;
};

}  // namespace kw
