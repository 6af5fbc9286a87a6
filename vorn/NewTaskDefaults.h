// The defaults a new task takes from the "taskedit" settings, which the
// editor's Properties dialog writes.
#pragma once

namespace kw {
class ITask;
class SettingsStore;
}

namespace vorn {

// How the user's locale measures (LC_MEASUREMENT, QLocale::measurementSystem).
enum class LocaleMeasure { Metric, Imperial };

// A task in an imperial locale measures in inches to 1/16 until the user
// chooses otherwise in the Properties dialog (which stores its choice).
void applyNewTaskDefaults(const kw::SettingsStore& settings, kw::ITask& task,
                          LocaleMeasure measure = LocaleMeasure::Metric);

}  // namespace vorn
