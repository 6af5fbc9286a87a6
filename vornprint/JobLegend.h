// The labels of one job's cuts at one scale: every part carries its number
// in the parts grid; the legend names the kinds whose name shows nowhere in
// the drawing, and the bands it marks.
#pragma once

#include <QPaintDevice>
#include <QString>
#include <vector>

#include "contract/TaskStore.h"
#include "cutstats/SawStats.h"
#include "vornedit/view/ViewGeometry.h"
#include "vornprint/CutLabels.h"
#include "vornprint/JobDrawing.h"

namespace vornprint {

struct JobLabelling {
    std::vector<CutLabel> labels;        // per cut
    std::vector<int32_t> numberedParts;  // kinds shown without their name, in number order
    std::vector<int32_t> bands;          // the bands marked, in band order
    bool grainArrows = false;

    // The numbers shown alone and the bands' letters, a line each (split by
    // QChar::LineSeparator).
    QString legend(const kw::ITask& task) const;
};

JobLabelling LabelCuts(const kw::ITask& task, const kw::IJob& job, const vornedit::LayoutGeometry& g,
                       QPaintDevice& device, const JobFonts& fonts, const cutstats::JobSawFigures& saw);

}  // namespace vornprint
