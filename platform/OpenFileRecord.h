#pragma once

#include <string>

namespace kw {

// Tells the windows of one user which files the others have open: each
// window keeps a small record naming its file in a per-user folder and holds
// a lock on it while it lives. The system drops the lock when the process
// ends, also when it is killed, so a record without a lock is stale; it is
// not counted and is removed when found.
class OpenFileRecord {
public:
    // Records live in folder (created when missing); with an empty folder, or
    // one that cannot be used, nothing is recorded or found.
    explicit OpenFileRecord(std::string folder);
    ~OpenFileRecord();
    OpenFileRecord(const OpenFileRecord&) = delete;
    OpenFileRecord& operator=(const OpenFileRecord&) = delete;

    // This window now has the file at path open; an empty path: none.
    void setPath(const std::string& path);
    // Whether another window, of this process or another, has the file at
    // path open.
    bool openElsewhere(const std::string& path) const;

private:
    void remove();

    std::string folder_;
    std::string record_;  // the file of this window's record, or empty
    int fd_ = -1;         // holds the lock on it
};

}  // namespace kw
