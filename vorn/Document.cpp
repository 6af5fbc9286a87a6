#include "vorn/Document.h"

#include "vorn/NewTaskDefaults.h"

namespace vorn {

Document::Document(std::string scratchPath)
    : scratchPath_(std::move(scratchPath)), history_(kw::CoTaskHistory::Create()), fileName_(scratchPath_)
{
}

void Document::create(const kw::SettingsStore& settings)
{
    // The editor control records the first step when it is handed the history.
    auto history = kw::CoTaskHistory::Create();
    applyNewTaskDefaults(settings, *history->Task());
    history->MarkSaved();
    history_ = std::move(history);
    fileName_ = scratchPath_;
    untitled_ = true;
    modified_ = false;
}

void Document::open(const std::string& path)
{
    auto history = kw::CoTaskHistory::Create();
    history->Task()->LoadFromFile(path);
    history->Task()->Refresh();
    history->MarkSaved();
    history_ = std::move(history);
    fileName_ = path;
    untitled_ = false;
    modified_ = false;
}

void Document::save()
{
    task().SaveToFile(fileName_);
    history_->MarkSaved();
    modified_ = false;
}

void Document::saveAs(const std::string& path)
{
    task().SaveToFile(path);
    fileName_ = path;
    untitled_ = false;
    history_->MarkSaved();
    modified_ = false;
}

void Document::writeFile() const
{
    task().SaveToFile(fileName_);
}

void Document::reload()
{
    task().LoadFromFile(fileName_);
    task().Refresh();
    // The file holds the task now: Undo of what came back marks it modified.
    history_->MarkSaved();
    modified_ = false;
}

}  // namespace vorn
