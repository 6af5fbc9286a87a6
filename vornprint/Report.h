// The cutting report of a task: a first page with the task's figures, the
// raws used and the list of jobs, then one page per job with its layout drawn
// to scale, a legend of numbered parts and the table of the job's parts.
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "cutstats/JobCheck.h"
#include "cutstats/SawStats.h"
#include "vornprint/CutLabels.h"
#include "vornprint/ReportPages.h"

namespace vornprint {

// The paper names of the command line: "A4", "Letter", "A3".
std::optional<QPageSize> PaperByName(const QString& name);

// Report resolution: fine enough for 1-pixel lines on paper.
inline constexpr int kReportDpi = 300;

class TReport {
    Q_DECLARE_TR_FUNCTIONS(vornprint::TReport)

public:
    // title is what the first page names the task by (its file name).
    TReport(std::shared_ptr<const kw::ITask> task, QString title, QDate date);

    // The smallest offcut the saw figures list (default 300 x 100 display units).
    void setMinOffcut(const cutstats::MinOffcut& min) { minOffcut_ = min; }

    // The faults of jobs that are no cutting plan: every page of such a job
    // carries a red banner across it that names them.
    void setFaults(const std::vector<kw::JobFault>& faults);

    // Paints every page on the device; the device's orientation is the same
    // afterwards. Throws std::runtime_error when the device cannot be painted
    // on, kw::StoreError on an inconsistent task.
    void Print(QPagedPaintDevice& device, PageTurning turning = PageTurning::Turn) const;
    int PageCount(QPagedPaintDevice& device, PageTurning turning = PageTurning::Turn) const;

    // How each cut of the job is labelled on its page (one entry per cut).
    std::vector<CutLabel> JobLabels(int32_t job, QPagedPaintDevice& device) const;

private:
    void run(TPageWriter& pages) const;
    void summaryPages(TPageWriter& pages) const;
    void jobPages(TPageWriter& pages, int32_t job) const;
    QStringList faultsOf(int32_t job) const;

    std::shared_ptr<const kw::ITask> task_;
    QString title_;
    QDate date_;
    cutstats::MinOffcut minOffcut_;
    std::map<int32_t, QStringList> faults_;  // by job index
};

// Writes the report as a PDF file on the paper, as kw::writeFileAtomically
// writes: the file appears only when it is complete, a link is followed, and a
// write-protected file is not replaced. Returns an empty string or the reason
// of the failure.
std::string WritePdf(const TReport& report, const QString& path, const QPageSize& paper);

// Writes what print draws on a PDF of the paper with the margins (mm) to the
// file at path, in the same way as WritePdf.
std::string WritePdfFile(const QString& path, const QPageSize& paper, const QMarginsF& marginsMm,
                         const std::function<void(QPagedPaintDevice&)>& print);

}  // namespace vornprint
