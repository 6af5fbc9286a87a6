// The situations of a file that every writer of the suite must handle, for
// the table each writer's test runs: a write-protected file or folder, a name of 255
// bytes, a link whose file does not exist yet, a file another program
// holds locked while it rewrites it, and temporaries that killed writers of
// the file left beside it, ours and another user's. Each case prepares a temporary folder; the checks say whether
// the writer refused and left the file as it was, or wrote the file the user
// meant and nothing else.
#pragma once

#include "platform/AtomicFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kw::test {

enum class FileCase { WriteProtected, ProtectedFolder, LongName, DanglingLink, Locked, StaleTemporaries };

inline const char* caseName(FileCase c)
{
    switch (c) {
    case FileCase::WriteProtected: return "write-protected";
    case FileCase::ProtectedFolder: return "write-protected folder";
    case FileCase::LongName: return "long name";
    case FileCase::DanglingLink: return "dangling link";
    case FileCase::Locked: return "locked";
    case FileCase::StaleTemporaries: return "stale temporaries";
    }
    return "";
}

// A legal name of exactly 255 bytes: 82 Chinese characters and the extension.
inline std::string longFileName(const std::string& extension)
{
    std::string name;
    for (int i = 0; i < 82; ++i)
        name += "件";
    name.append(255 - name.size() - extension.size(), 'x');
    return name + extension;
}

class FileSituation {
public:
    // Prepares the case in dir for a file with extension. With initial set,
    // the file the writer is to replace exists with that content (behind the
    // link, for a link).
    FileSituation(const TempDir& dir, FileCase c, const std::string& extension, const std::string& initial = {})
        : dir_(dir), case_(c), initial_(initial)
    {
        namespace fs = std::filesystem;
        path_ = dir.file(c == FileCase::LongName ? longFileName(extension) : "file" + extension);
        file_ = path_;
        if (c == FileCase::DanglingLink) {
            file_ = dir.file("linked" + extension);
            fs::create_symlink("linked" + extension, path_);
        }
        if (!initial.empty() || refuses() || c == FileCase::StaleTemporaries)
            dir.write(fs::path(file_).filename().string(), initial.empty() ? "old" : initial);
        if (c == FileCase::WriteProtected)
            fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // A folder no one may write to (not even the superuser, by the
        // suite's rule), so that the case also runs as root.
        if (c == FileCase::ProtectedFolder)
            fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        // Another program's lock, as it takes it.
        if (c == FileCase::Locked) {
            lockFd_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
            EXPECT_EQ(::flock(lockFd_, LOCK_EX | LOCK_NB), 0);
        }
        // The writer removes its own stale temporaries, never another user's.
        if (c == FileCase::StaleTemporaries) {
            std::ofstream(kw::temporaryName(file_)) << "ours";
            othersTemporary_ = kw::temporaryName(file_);
            std::ofstream(othersTemporary_) << "theirs";
            if (::chown(othersTemporary_.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) != 0) {
                fs::remove(othersTemporary_);  // only the superuser may give a file away
                othersTemporary_.clear();
            }
        }
    }
    ~FileSituation()
    {
        if (lockFd_ >= 0)
            ::close(lockFd_);
        if (case_ == FileCase::ProtectedFolder)
            std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_all);
    }
    FileSituation(const FileSituation&) = delete;
    FileSituation& operator=(const FileSituation&) = delete;

    // The name the writer is given.
    const std::string& path() const { return path_; }
    // The file that holds the result.
    const std::string& file() const { return file_; }
    bool refuses() const
    {
        return case_ == FileCase::WriteProtected || case_ == FileCase::ProtectedFolder || case_ == FileCase::Locked;
    }

    // The writer ended with message; checks it refused or wrote as the case
    // wants. inUse: the words of a refusal for a locked file in the
    // writer's language.
    void expectOutcome(bool succeeded, const std::string& message, const std::string& inUse = "in use") const
    {
        SCOPED_TRACE(caseName(case_));
        if (refuses()) {
            EXPECT_FALSE(succeeded);
            const std::string name = std::filesystem::path(path_).filename().string();
            EXPECT_NE(message.find(name), std::string::npos) << message;
            EXPECT_NE(message.find(case_ == FileCase::Locked ? inUse : "write-protected"), std::string::npos)
                << message;
            EXPECT_EQ(read(), initial_.empty() ? "old" : initial_);
        } else {
            EXPECT_TRUE(succeeded) << message;
            EXPECT_FALSE(read().empty());
            EXPECT_NE(read(), initial_);
        }
        if (case_ == FileCase::WriteProtected) {
            EXPECT_EQ(std::filesystem::status(file_).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read);
        }
        if (case_ == FileCase::DanglingLink) {
            EXPECT_TRUE(std::filesystem::is_symlink(path_));
        }
        std::vector<std::string> kept;
        if (!othersTemporary_.empty())
            kept.push_back(std::filesystem::path(othersTemporary_).filename().string());
        EXPECT_EQ(strayFiles(), kept);
    }

    std::string read() const
    {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Hidden files the writer left in the folder.
    std::vector<std::string> strayFiles() const
    {
        std::vector<std::string> stray;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            if (entry.path().filename().string().front() == '.')
                stray.push_back(entry.path().filename().string());
        return stray;
    }

private:
    const TempDir& dir_;
    FileCase case_;
    std::string initial_;
    std::string path_;
    std::string file_;
    std::string othersTemporary_;
    int lockFd_ = -1;
};

inline const std::vector<FileCase> kAllFileCases = {FileCase::WriteProtected, FileCase::ProtectedFolder,
                                                   FileCase::LongName,       FileCase::DanglingLink,
                                                   FileCase::Locked,         FileCase::StaleTemporaries};

}  // namespace kw::test
