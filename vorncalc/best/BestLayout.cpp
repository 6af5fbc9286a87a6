/*
 * Scores complete layouts and holds the best one offered by several threads. Offer checks, scores
 * and tries to improve a layout without the lock, then compares it with FBest under FMutex; a
 * displaced or beaten layout passes to KeepAlternative. While alternatives are kept, they share
 * the kept layout's OtherArea and BoardArea, which lets PreferFewerPatterns later swap one of them
 * in.
 */
#include "vorncalc/best/BestLayout.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "vorncalc/greedy/GreedyFill.h"
#include "vorncalc/model/Bound.h"
#include "vorncalc/model/Guillotine.h"
#include "vorncalc/model/LayoutCheck.h"

namespace vorncalc {

// Lexicographic: a later field counts only when all earlier ones are equal. Boards takes no part.
bool TLayoutScore::operator<(const TLayoutScore& o) const
{
    return std::tie(Unplaced, OtherArea, BoardArea, LastBoardArea, Patterns) <
           std::tie(o.Unplaced, o.OtherArea, o.BoardArea, o.LastBoardArea, o.Patterns);
}

bool FewerPatternsFirst(const TLayoutScore& a, const TLayoutScore& b)
{
    return std::tie(a.Unplaced, a.OtherArea, a.BoardArea, a.Patterns, a.LastBoardArea) <
           std::tie(b.Unplaced, b.OtherArea, b.BoardArea, b.Patterns, b.LastBoardArea);
}

// Patterns without cuts are skipped, so they add neither boards nor patterns. An unlimited side is
// measured to the farthest cut edge: cuts at X 0 (width 500) and X 500 (width 300) take width from
// kInfinite to 500, then 800.
TLayoutScore ScoreLayout(const TCQuestion& question, const TCSolution& layout)
{
    TLayoutScore score;
    std::vector<int64_t> pieces(question.Parts.size(), 0);
    bool anyBoard = false;
    for (const TCJob* pattern : layout.Jobs.InOrder()) {
        const TCJob& job = *pattern;
        if (job.Cuts.Count() == 0)
            continue;
        int64_t width = job.Width, height = job.Height;
        double parts = 0;
        for (const TCCut& c : job.Cuts) {
            if (job.Width == kInfinite)
                width = std::max<int64_t>(width == kInfinite ? 0 : width, int64_t{c.X} + c.Width);
            if (job.Height == kInfinite)
                height = std::max<int64_t>(height == kInfinite ? 0 : height, int64_t{c.Y} + c.Height);
            parts += static_cast<double>(c.Width) * c.Height;
            pieces[static_cast<size_t>(c.PartNo)] += job.Repeat;
        }
        const double area = static_cast<double>(width) * static_cast<double>(height) * job.Repeat;
        score.BoardArea += area;
        if (!question.Raws[static_cast<size_t>(job.RawNo)].UseFirst)
            score.OtherArea += area;
        // Parts area of a single board, not multiplied by Repeat, unlike BoardArea.
        score.LastBoardArea = anyBoard ? std::min(score.LastBoardArea, parts) : parts;
        anyBoard = true;
        score.Boards += job.Repeat;
        ++score.Patterns;
    }
    // Clamped per part, so a surplus of one cannot hide a shortage of another: 5 and 3 wanted, 7
    // and 1 placed gives 0 + 2 = 2 unplaced.
    for (size_t p = 0; p < question.Parts.size(); ++p)
        score.Unplaced += std::max<int64_t>(question.Parts[p].Quantity - pieces[p], 0);
    return score;
}

int64_t FewestBoards(const TCQuestion& question)
{
    if (question.Raws.size() != 1 || question.Raws[0].XSize == kInfinite || question.Raws[0].YSize == kInfinite)
        return 0;
    return QuestionBound(question).Boards;
}

TBestLayout::TBestLayout(const TCQuestion& question, int32_t stages)
    : FQuestion(question), FStages(stages), FFewestBoards(FewestBoards(question))
{
}

// CheckLayout returns an empty string when the layout passes. With a stage limit, a single pattern
// above it rejects the whole layout.
bool TBestLayout::Keeps(const TCSolution& layout) const
{
    if (!CheckLayout(FQuestion, layout).empty())
        return false;
    if (FStages <= 0)
        return true;
    const std::vector<const TCJob*> jobs = layout.Jobs.InOrder();
    return std::all_of(jobs.begin(), jobs.end(), [&](const TCJob* job) {
        return GuillotineStages(*job, KerfOf(FQuestion, *job)) <= FStages;
    });
}

void TBestLayout::Offer(size_t start, std::unique_ptr<TCSolution> layout, const TSearchLimits& endEarly)
{
    if (!layout || !Keeps(*layout))
        return;
    TLayoutScore score = ScoreLayout(FQuestion, *layout);
    // The changes work on a copy, as other threads may be reading FQuestion.
    TCQuestion question = FQuestion;
    const auto keepBetter = [&](std::unique_ptr<TCSolution> changed) {
        if (!changed || !Keeps(*changed))
            return;
        const TLayoutScore better = ScoreLayout(FQuestion, *changed);
        // Compared by operator<, not Better: FFewerPatterns is guarded by FMutex, which is not
        // held yet.
        if (better < score) {
            layout = std::move(changed);
            score = better;
        }
    };
    keepBetter(EmptyLeastUsedBoards(question, *layout, endEarly));
    // Starts from whatever the step before left in layout, changed or not.
    keepBetter(MoveToSmallerBoards(question, *layout, endEarly));
    const std::lock_guard lock(FMutex);
    // On equal scores the lower start wins: with start 3 kept, an equal layout from start 1
    // replaces it, one from start 5 does not.
    if (!FBest || Better(score, FScore) || (!Better(FScore, score) && start < FStart)) {
        // Must come before FScore is overwritten, as KeepAlternative compares with it. If the new
        // best has another board area, the erase below drops this one again.
        if (FBest)
            KeepAlternative(std::move(FBest), FScore);
        FBest = std::move(layout);
        FScore = score;
        FStart = start;
        FHave = true;
        // FBest and FScore are already set, so the callback may read them through Layout and
        // Score. It must not call a method that locks FMutex, which is not recursive.
        if (OnImproved)
            OnImproved(score);
        if (score.Unplaced == 0 && score.Boards <= FFewestBoards)
            FAtBound = true;
        std::erase_if(FAlternatives, [&](const auto& a) {
            return std::tie(a.first.OtherArea, a.first.BoardArea) != std::tie(FScore.OtherArea, FScore.BoardArea);
        });
    } else {
        KeepAlternative(std::move(layout), score);
    }
}

bool TBestLayout::Better(const TLayoutScore& a, const TLayoutScore& b) const
{
    return FFewerPatterns ? FewerPatternsFirst(a, b) : a < b;
}

void TBestLayout::KeepAlternative(std::unique_ptr<TCSolution> layout, const TLayoutScore& score)
{
    // Enough layouts for their patterns to differ, few enough for the
    // integer programme over all of them to stay quick.
    constexpr size_t kMostAlternatives = 12;
    // Areas are compared exactly, without tolerance. A layout turned down here is destroyed on
    // return, as this method owns it.
    if (!FKeepAlternatives || score.Unplaced > 0 ||
        std::tie(score.OtherArea, score.BoardArea) != std::tie(FScore.OtherArea, FScore.BoardArea))
        return;
    // Layouts of the same patterns and least used board are taken for the
    // same (searches offer their best again and again).
    const auto same = [&](const auto& a) {
        return a.first.Patterns == score.Patterns && a.first.LastBoardArea == score.LastBoardArea;
    };
    if (std::any_of(FAlternatives.begin(), FAlternatives.end(), same))
        return;
    if (FAlternatives.size() < kMostAlternatives) {
        FAlternatives.emplace_back(score, std::move(layout));
        return;
    }
    const auto most = std::max_element(FAlternatives.begin(), FAlternatives.end(), [](const auto& a, const auto& b) {
        return a.first.Patterns < b.first.Patterns;
    });
    // A full list gives up its entry of most patterns only for fewer: with 9 as the most, a layout
    // of 8 replaces it and another of 9 is dropped.
    if (score.Patterns < most->first.Patterns)
        *most = {score, std::move(layout)};
}

void TBestLayout::KeepAlternatives()
{
    const std::lock_guard lock(FMutex);
    FKeepAlternatives = true;
}

void TBestLayout::WithAlternatives(const std::function<void(const TCSolution&)>& use) const
{
    const std::lock_guard lock(FMutex);
    for (const auto& alternative : FAlternatives)
        use(*alternative.second);
}

void TBestLayout::PreferFewerPatterns()
{
    const std::lock_guard lock(FMutex);
    FFewerPatterns = true;
    // Each swap puts the former best into the alternative's slot, so nothing is lost and the loop
    // ends with the best of all: kept 7 patterns, alternatives 6 and 5, ends with 5 kept and 7 and
    // 6 beside it.
    for (auto& [score, layout] : FAlternatives)
        if (Better(score, FScore)) {
            std::swap(score, FScore);
            std::swap(layout, FBest);
            if (OnImproved)
                OnImproved(FScore);
        }
}

bool TBestLayout::WithBest(const std::function<void(const TCSolution&)>& use) const
{
    const std::lock_guard lock(FMutex);
    if (!FBest)
        return false;
    use(*FBest);
    return true;
}

// Also switches off both modes, so KeepAlternatives and PreferFewerPatterns must be called anew.
// OnImproved stays set.
void TBestLayout::Clear()
{
    const std::lock_guard lock(FMutex);
    FBest.reset();
    FScore = {};
    FStart = 0;
    FHave = false;
    FAtBound = false;
    FKeepAlternatives = false;
    FFewerPatterns = false;
    FAlternatives.clear();
}

}  // namespace vorncalc
