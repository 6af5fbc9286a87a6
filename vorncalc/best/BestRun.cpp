#include "vorncalc/best/BestRun.h"

#include <algorithm>
#include <chrono>

#include "vorncalc/model/LayoutCheck.h"
#include "vorncalc/model/MaterialGroups.h"
#include "vorncalc/model/ResultWriter.h"

namespace vorncalc {

namespace {

int64_t Wanted(const TCQuestion& question)
{
    int64_t n = 0;
    for (const TCPartRecord& part : question.Parts)
        n += std::max(part.Quantity, 0);
    return n;
}

double PartsArea(const TCSolution& layout)
{
    double area = 0;
    for (const TCJob* job : layout.Jobs.InOrder())
        for (const TCCut& c : job->Cuts)
            area += static_cast<double>(c.Width) * c.Height * job->Repeat;
    return area;
}

}  // namespace

TBestRun::TBestRun(std::shared_ptr<kw::ITask> task, TBestParams params)
    : FTask(std::move(task)), FParams(params)
{
    TMaterialSplit split = SplitByMaterial(*FTask);
    FQuestions = std::move(split.Questions);
    FUnplaceable = std::move(split.Unplaceable);
}

bool TBestRun::Run()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    FWrote = false;
    FWork = 0;
    FCheckFailure.clear();

    int64_t wantedLeft = 0;
    for (const TCQuestion& q : FQuestions)
        wantedLeft += Wanted(q);
    std::vector<std::unique_ptr<TBestCalc>> searches;
    std::vector<TLayoutScore> scores(FQuestions.size());
    std::vector<double> areas(FQuestions.size(), 0);
    for (size_t g = 0; g < FQuestions.size(); ++g) {
        const TCQuestion& question = FQuestions[g];
        const int64_t wanted = Wanted(question);
        const double share = wantedLeft > 0 ? static_cast<double>(wanted) / wantedLeft : 1;
        TBestParams params = FParams;
        if (FParams.TimeLimit > 0) {
            const double spent = std::chrono::duration<double>(Clock::now() - start).count();
            params.TimeLimit = std::max((FParams.TimeLimit - spent) * share, 1e-3);
        }
        if (FParams.WorkLimit > 0)
            params.WorkLimit = std::max<int64_t>(static_cast<int64_t>((FParams.WorkLimit - FWork) * share), 1);
        wantedLeft -= wanted;

        auto search = std::make_unique<TBestCalc>(question, params, Limits);
        TBestCalc* s = search.get();
        search->OnImproved = [&, g, s](const TLayoutScore& score) {
            scores[g] = score;
            areas[g] = s->Result() ? PartsArea(*s->Result()) : 0;
            if (!OnImproved)
                return;
            int64_t boards = 0;
            double used = 0, total = 0;
            for (size_t k = 0; k <= g; ++k) {
                boards += scores[k].Boards;
                used += areas[k];
                total += scores[k].BoardArea;
            }
            OnImproved(boards, total > 0 ? used / total : 0);
        };
        const bool finished = search->Run();
        FWork += search->Work();
        if (!finished || Limits.StopRequested())
            return false;
        if (search->Result()) {
            if (std::string failure = CheckLayout(question, *search->Result()); !failure.empty()) {
                FCheckFailure = std::move(failure);
                return true;
            }
        }
        searches.push_back(std::move(search));
    }

    std::vector<TQuestionLayout> layouts;
    for (size_t g = 0; g < searches.size(); ++g)
        layouts.push_back({&FQuestions[g], searches[g]->Result()});
    const bool any = std::any_of(layouts.begin(), layouts.end(),
                                 [](const TQuestionLayout& l) { return l.Solution != nullptr; });
    if (any) {
        WriteLayouts(*FTask, layouts, Texts);
        FWrote = true;
    }
    return true;
}

}  // namespace vorncalc
