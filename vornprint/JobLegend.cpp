/*
 * Works out which labels a job's cuts get at one scale and turns what the drawing leaves
 * unexplained into legend text. LabelCuts builds a TJobDrawing just to ask it for labels, arrows
 * and bands, without painting it. legend() later looks the collected part indices and bands up in
 * the task, so it has to be given the task they were collected from.
 */
#include "vornprint/JobLegend.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "vornprint/BandMarks.h"
#include "vornprint/ReportPages.h"

namespace vornprint {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The texts are those of the report's job pages.
QString JobLabelling::legend(const kw::ITask& task) const {
    QStringList entries;
    for (const int32_t p : numberedParts) {
        const auto part = task.Parts()->Item(p);
        entries << QString("%1 = %2").arg(qs(part->Mark()), OneLine(qs(part->Name())));
    }
    QStringList lines;
    if (!entries.isEmpty()) lines << QCoreApplication::translate("vornprint::TReport", "Numbers in the drawing: ") + entries.join(";  ");
    if (!bands.empty())
        lines << QCoreApplication::translate("vornprint::TReport", "Edge bands, a thick line inside the banded edge: ") +
                     OneLine(qs(BandKey(task, bands)));
    return lines.join(QChar::LineSeparator);
}

JobLabelling LabelCuts(const kw::ITask& task, const kw::IJob& job, const vornedit::LayoutGeometry& g,
                       QPaintDevice& device, const JobFonts& fonts, const cutstats::JobSawFigures& saw) {
    const TJobDrawing drawing(task, job, g, saw, device, fonts);
    JobLabelling out;
    out.labels = drawing.Labels();
    out.grainArrows = drawing.HasGrainArrows();
    out.bands = drawing.BandsShown();
    const auto cuts = job.Cuts();
    // Sorted in a copy, since the drawing keeps its own list in order of first appearance.
    std::vector<int32_t> kinds = drawing.Kinds();
    std::sort(kinds.begin(), kinds.end());
    for (const int32_t p : kinds) {
        bool named = false, numbered = false;
        for (int32_t i = 0; i < cuts->Count(); ++i) {
            if (cuts->Item(i)->PartIndex() != p) continue;
            named = named || out.labels[static_cast<size_t>(i)] == CutLabel::Caption;
            numbered = numbered || out.labels[static_cast<size_t>(i)] != CutLabel::None;
        }
        // One captioned cut explains the kind for the whole drawing; a kind whose cuts all got
        // None has no number to look up. So Number and Caption give no entry, Number and None give
        // one.
        if (numbered && !named) out.numberedParts.push_back(p);
    }
    return out;
}

}  // namespace vornprint
