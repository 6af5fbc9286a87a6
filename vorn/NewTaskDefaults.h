// The defaults a new task takes from the "taskedit" settings, which the
// editor's Properties dialog writes.
#pragma once

namespace kw {
class ITask;
class SettingsStore;
}

namespace vorn {

void applyNewTaskDefaults(const kw::SettingsStore& settings, kw::ITask& task);

}  // namespace vorn
