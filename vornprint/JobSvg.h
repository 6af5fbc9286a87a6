// Each job's layout as an SVG picture, for a tablet at the saw or a web
// page: the job's title and board, the drawing of its job page, and the key
// of its edge bands. Every piece is one rect filled with its kind's colour
// (KindColour), so a reader of the file finds the pieces by their fill.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "cutstats/JobCheck.h"
#include "cutstats/SawStats.h"

namespace vornprint {

// The file of the job (from 0) for the path given: "OUT.svg" gives
// "OUT-1.svg" for the first job.
QString JobSvgPath(const QString& path, int32_t job);

// Writes one SVG per job of the task, each atomically; a job with faults
// carries a red line per fault above its title. Returns an empty string or
// the reason of the first failure.
std::string WriteJobSvgs(const kw::ITask& task, const cutstats::MinOffcut& min, const std::vector<kw::JobFault>& faults,
                         const QString& path);

}  // namespace vornprint
