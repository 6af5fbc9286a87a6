#include "vorn/Document.h"

#include "vorn/NewTaskDefaults.h"

#include <filesystem>

namespace vorn {

Document::Document(std::string scratchPath, std::string openFilesFolder)
    : scratchPath_(std::move(scratchPath)),
      openFile_(std::move(openFilesFolder)),
      history_(kw::CoTaskHistory::Create()),
      fileName_(scratchPath_)
{
}

void Document::create(const kw::SettingsStore& settings, LocaleMeasure measure)
{
    // The editor control records the first step when it is handed the history.
    auto history = kw::CoTaskHistory::Create();
    applyNewTaskDefaults(settings, *history->Task(), measure);
    history->MarkSaved();
    history_ = std::move(history);
    fileName_ = scratchPath_;
    untitled_ = true;
    modified_ = false;
    openFile_.setPath({});
}

// Stamps are taken before reading, so a change between the stamp and the
// read is asked about once too often rather than missed.
void Document::open(const std::string& path)
{
    auto stamp = kw::DiskStamp::of(path);
    auto history = kw::CoTaskHistory::Create();
    history->Task()->LoadFromFile(path);
    history->Task()->Refresh();
    history->MarkSaved();
    history_ = std::move(history);
    fileIs(path, std::move(stamp));
    modified_ = false;
}

void Document::save()
{
    task().SaveToFile(fileName_);
    takeStamp();
    history_->MarkSaved();
    modified_ = false;
}

void Document::saveAs(const std::string& path)
{
    task().SaveToFile(path);
    fileIs(path, kw::DiskStamp::of(path));
    history_->MarkSaved();
    modified_ = false;
}

void Document::writeFile()
{
    task().SaveToFile(fileName_);
    takeStamp();
}

// A plug-in changes the file on purpose: what it wrote is the new stamp.
void Document::reload()
{
    auto stamp = kw::DiskStamp::of(fileName_);
    task().LoadFromFile(fileName_);
    task().Refresh();
    stamp_ = std::move(stamp);
    // The user's file holds the task now: Undo of what came back marks it
    // modified. The scratch file of an untitled document is no place the
    // user can find again, so what came back is a change to save until it is.
    if (!untitled_)
        history_->MarkSaved();
    compareWithSaved();
}

void Document::revert()
{
    history_->Checkpoint();
    reload();
    history_->MarkSaved();
}

bool Document::changedOnDisk() const
{
    std::error_code ec;
    return !untitled_ && !stamp_.matches(fileName_) && std::filesystem::exists(fileName_, ec);
}

void Document::fileIs(const std::string& path, kw::DiskStamp stamp)
{
    fileName_ = path;
    untitled_ = false;
    stamp_ = std::move(stamp);
    openFile_.setPath(path);
}

}  // namespace vorn
