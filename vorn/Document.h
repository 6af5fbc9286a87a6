// The open document of the host: one task history, the file it belongs to,
// whether it changed since it was created, loaded, saved or reloaded, and
// what the file held when the document last read or wrote it.
#pragma once

#include <memory>
#include <string>

#include "contract/TaskStore.h"
#include "platform/DiskStamp.h"
#include "platform/OpenFileRecord.h"
#include "vorn/NewTaskDefaults.h"

namespace kw {
class SettingsStore;
}

namespace vorn {

class Document {
public:
    // scratchPath is where a document that was never saved or opened is kept
    // while plug-ins work on it; openFilesFolder holds the records of the
    // files this user's windows have open (empty: none are kept).
    explicit Document(std::string scratchPath, std::string openFilesFolder = {});

    const std::shared_ptr<kw::ITaskHistory>& history() const { return history_; }
    kw::ITask& task() const { return *history_->Task(); }
    const std::string& fileName() const { return fileName_; }
    // True while the document has no file chosen by the user.
    bool untitled() const { return untitled_; }
    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }
    // Modified exactly when the task differs from the one last saved,
    // loaded, created or taken back from a plug-in into the user's file
    // (after a change, Undo or Redo).
    void compareWithSaved() { modified_ = history_->Modified(); }

    // A fresh task with the user's new-task defaults, kept in the scratch file.
    void create(const kw::SettingsStore& settings, LocaleMeasure measure = LocaleMeasure::Metric);
    // Replaces the document by the file's task. On failure throws and keeps
    // the current document exactly as it was.
    void open(const std::string& path);
    // Writes the task to its file and marks it saved; not for untitled ones.
    void save();
    // Writes the task to path, which becomes the document's file. On failure
    // throws and keeps the current file name.
    void saveAs(const std::string& path);
    // Writes the task to its file without marking anything (before plug-ins).
    void writeFile();
    // Replaces the task by the contents of its file (after plug-ins). A
    // document with a file of its own is then unmodified; an untitled one is
    // modified when the task differs from the one it was created with.
    void reload();
    // Takes in the file as another program left it, dropping the changes
    // made here since; Undo brings them back.
    void revert();

    // Whether another program changed the document's file since this
    // document last read or wrote it, so that writing would drop that
    // program's version. A file that is gone holds nothing to lose.
    bool changedOnDisk() const;
    // Whether another window has the file at path open.
    bool openElsewhere(const std::string& path) const { return openFile_.openElsewhere(path); }

private:
    void fileIs(const std::string& path, kw::DiskStamp stamp);
    void takeStamp() { stamp_ = kw::DiskStamp::of(fileName_); }

    std::string scratchPath_;
    kw::OpenFileRecord openFile_;
    kw::DiskStamp stamp_;
    std::shared_ptr<kw::ITaskHistory> history_;
    std::string fileName_;
    bool untitled_ = true;
    bool modified_ = false;
};

}  // namespace vorn
