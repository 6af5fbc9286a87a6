/*
 * Adapts a CalcSession to the FormSearch interface for a search on one task. The strategies are
 * fixed at construction, while the range and the reports are only stored by their setters and
 * reach the calculation inside run(), so both have to be set before it is called. stop() goes
 * straight to the search the session currently holds.
 */
#include "vorncalc/FormSearch.h"

#include "vorncalc/CalcSession.h"

namespace vorncalc {
namespace {

class SessionSearch final : public FormSearch {
public:
    SessionSearch(const std::shared_ptr<kw::ITask>& task, const SearchStrategies& strategies)
        : m_session(task) {
        m_options.SmallRaw = strategies.smallRaw;
        m_options.GoodOrder = strategies.goodOrder;
        m_options.AllowOffcut = strategies.allowOffcut;
        m_options.FastMode = strategies.fastMode;
    }

    std::string refusal() const override { return m_session.Refusal(); }
    std::vector<TUnplaceablePart> unplaceableParts() const override { return m_session.UnplaceableParts(); }
    void setSearchRange(int32_t range) override { m_options.SearchRange = range; }
    void setReports(SearchReports reports) override { m_reports = std::move(reports); }

    bool run() override {
        TGroupedCalc& calc = m_session.Prepare(m_options);
        // The reports are attached on each run, after Prepare has supplied the calculation and
        // before Run can call them.
        calc.OnTaskRange = m_reports.taskRange;
        calc.OnJobRange = m_reports.jobRange;
        calc.OnTaskProgress = m_reports.taskProgress;
        calc.OnJobProgress = m_reports.jobProgress;
        calc.OnStatus = m_reports.status;
        calc.OnPendingEvents = m_reports.pendingEvents;
        return m_session.Run();
    }

    void stop() override {
        // With no search there is nothing to stop, and the request is not kept for a later run.
        if (TGroupedCalc* calc = m_session.Search())
            calc->Stopped = true;
    }

private:
    CalcSession m_session;
    CalcOptions m_options;
    SearchReports m_reports;
};

}  // namespace

std::unique_ptr<FormSearch> makeCalcSearch(const std::shared_ptr<kw::ITask>& task,
                                           const SearchStrategies& strategies) {
    return std::make_unique<SessionSearch>(task, strategies);
}

}  // namespace vorncalc
