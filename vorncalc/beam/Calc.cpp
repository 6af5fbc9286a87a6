/*
 * Searches for a cutting layout by keeping a list of candidates and replacing it generation by
 * generation. Run checks the memory and calls RunSearches, where Search starts with one candidate
 * per available raw. Each generation opens a raw or places a block in the last job of every
 * unfinished candidate, then prunes and sorts the list. The best candidate that can be sawn is
 * written to the task; if there is none, a second search runs under stricter joining. Callbacks,
 * range and memory budget have to be set before Run, and Stopped ends it between candidates.
 */
#include "vorncalc/beam/Calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "contract/TaskStore.h"
#include "vorncalc/model/ResultWriter.h"

namespace vorncalc {

// The question is built from the task before the pointer moves into the member. A search made from
// a question alone has no Task, and WriteResults then writes nothing.
TCalc::TCalc(std::shared_ptr<kw::ITask> task, bool smallRaw, bool goodOrder, bool allowOffcut,
             bool fastMode)
    : TCalc(TCQuestion::Create(*task), smallRaw, goodOrder, allowOffcut, fastMode)
{
    Task = std::move(task);
}

TCalc::TCalc(TCQuestion question, bool smallRaw, bool goodOrder, bool allowOffcut, bool fastMode)
    : Question(std::move(question)),
      FastMode(fastMode),
      SmallRaw(smallRaw),
      GoodOrder(goodOrder),
      AllowOffcut(allowOffcut)
{
    SetMinSpans();
}

// MinSpan is the smallest sum of two sides among the raw itself and the parts whose quantity is
// not negative. A raw of 2000 x 1000 with parts of 300 x 200 and 400 x 50 gets min(3000, 500, 450)
// = 450.
void TCalc::SetMinSpans()
{
    for (TCRawRecord& raw : Question.Raws) {
        raw.MinSpan = AddInf(raw.XSize, raw.YSize);
        for (const TCPartRecord& part : Question.Parts)
            if (part.Quantity >= 0)
                raw.MinSpan = std::min(raw.MinSpan, AddInf(part.XSize, part.YSize));
    }
}

// Every generation gets its list here, so the lists of a run share one budget and the current
// guillotine setting. A range below 1 counts as 1.
std::unique_ptr<TCSolutionList> TCalc::NewList()
{
    auto list = std::make_unique<TCSolutionList>(Question, AllowOffcut, GoodOrder,
                                                 std::max(SearchRange, 1));
    list->GuillotineSafe = FGuillotineSafe;
    list->FreeMemory = FreeMemory;
    list->Budget = FBudget.get();
    return list;
}

namespace {

// Uses decimal units: 1,500,000,000 bytes give "1.5 GB" and 250,000,000 give "250 MB".
std::string MemoryText(int64_t bytes)
{
    char text[32];
    if (bytes >= 1'000'000'000)
        std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / 1e9);
    else
        std::snprintf(text, sizeof text, "%.0f MB", static_cast<double>(bytes) / 1e6);
    return text;
}

}  // namespace

// Always throws. When needed is above the limit the text gives both amounts; a caller that ran out
// midway passes the limit itself, and the text then says "more than" it.
void TCalc::FailForMemory(int64_t needed) const
{
    const std::string take = needed > FBudget->Limit
                                 ? MemoryText(needed) + ", and " + MemoryText(FBudget->Limit) + " are free for them"
                                 : "more than the " + MemoryText(FBudget->Limit) + " free for them";
    throw TSearchMemoryError("range " + std::to_string(std::max(SearchRange, 1)) + " on " +
                             std::to_string(Question.Parts.size()) +
                             " part kinds needs more memory than this computer can give: its candidates would take " +
                             take + "; choose a smaller range");
}

bool TCalc::Run()
{
    Question.CreatedSolutions = 0;
    FGenerations = 0;
    FBestRate = 0;
    FGuillotineSafe = false;
    FMended = false;
    FCompleted = false;
    FResult.reset();
    FBudget = Memory ? Memory : MachineMemoryBudget();
    // A generation holds the candidates of the last one while it makes the
    // next: two lists of at least a range of candidates each.
    const int64_t least = 2 * int64_t{std::max(SearchRange, 1)} * LeastCandidateBytes(Question);
    // Refuses a hopeless range before any work is done. With a range of 1000 and 2,000 bytes per
    // candidate, at least 2 * 1000 * 2000 = 4,000,000 bytes are needed.
    if (least > FBudget->Limit) {
        Stopped = false;
        FailForMemory(least);
    }

    std::unique_ptr<TCSolutionList> L;
    try {
        RunSearches(L);
    } catch (const TMemoryExhausted&) {
        // Frees the remaining candidates before the message is built. Stopped is cleared on this
        // way out too, or the next Run would stop at its first candidate.
        L.reset();
        Stopped = false;
        FailForMemory(FBudget->Limit);
    }
    Stopped = false;
    // A run with nothing to do also counts as a normal end; only a stop gives false.
    return FOutcome != Outcome::Stopped;
}

void TCalc::RunSearches(std::unique_ptr<TCSolutionList>& L)
{
    Outcome outcome = Search(L);
    if (outcome == Outcome::Finished) {
        std::unique_ptr<TCSolution> best = TakeCuttable(*L);
        if (!best && L->Count() > 0) {
            // Joined free rectangles let a block straddle a cut line; search
            // again joining only where the layout stays guillotine.
            FMended = true;
            // Has to be set before the second Search, because NewList copies it into the lists it
            // makes.
            FGuillotineSafe = true;
            outcome = Search(L);
            if (outcome == Outcome::Finished && L->Count() > 0)
                best = L->Detach(0);
        }
        if (outcome == Outcome::Finished) {
            // Written while best still owns the solution, and FCompleted follows last, so an
            // exception during writing leaves the run marked as not completed. best is null if the
            // list has run empty.
            WriteResults(best.get());
            FResult = std::move(best);
            FCompleted = true;
        }
    }
    FOutcome = outcome;
}

// The null solution makes OpenNewRaw seed the list, and an empty list after that means no raw is
// available. The second phase repeats the generations after ReopenLastJob and is skipped when the
// leading candidate has at most one job.
TCalc::Outcome TCalc::Search(std::unique_ptr<TCSolutionList>& L)
{
    L = NewList();
    OpenNewRaw(nullptr, *L);
    if (L->Count() == 0)
        return Outcome::NothingToDo;
    if (OnTaskRange)
        OnTaskRange(L->Items(0).TotalQuantity);
    for (int phase = 1; phase <= 2; ++phase) {
        if (phase == 2) {
            if (L->Count() == 0 || L->Items(0).Jobs.Count() <= 1)
                break;
            L->ReopenLastJob();
        }
        while (!L->AllDone()) {
            Generation(L);
            if (Stopped)
                return Outcome::Stopped;
        }
    }
    return Outcome::Finished;
}

// Consumes the list and puts the next generation in its place. The leader can be read from
// position 0 only after PruneAndSort. If ExpandAll was stopped midway the new list is incomplete,
// and Search gives up right after this call.
void TCalc::Generation(std::unique_ptr<TCSolutionList>& L)
{
    if (OnStatus && L->Count() > 0)
        OnStatus(StatusText(L->Items(0)));
    L = ExpandAll(std::move(L));
    L->PruneAndSort();
    ++FGenerations;
    if (L->Count() > 0) {
        TCSolution& best = L->Items(0);
        best.UpdateRemaining();
        FBestRate = best.Rate;
        if (OnTaskProgress)
            OnTaskProgress(best.Placed);
        if (OnBest)
            OnBest(best);
    }
}

// Prefers the leader and otherwise takes the first finished candidate in list order whose jobs are
// all guillotine, noting in FMended that it is not the leader. Null means that no candidate
// qualifies.
std::unique_ptr<TCSolution> TCalc::TakeCuttable(TCSolutionList& L)
{
    const auto cuttable = [this](const TCSolution& s) {
        const std::vector<const TCJob*> jobs = s.Jobs.InOrder();
        return std::all_of(jobs.begin(), jobs.end(),
                           [this](const TCJob* job) { return IsGuillotine(*job, KerfOf(Question, *job)); });
    };
    if (L.Count() == 0)
        return nullptr;
    if (cuttable(L.Items(0)))
        return L.Detach(0);
    for (int32_t i = 1; i < L.Count(); ++i) {
        if (L.Items(i).Finished && cuttable(L.Items(i))) {
            FMended = true;
            return L.Detach(i);
        }
    }
    return nullptr;
}

std::string FormatStatus(double rate, int64_t searches, const TCalcTexts& texts)
{
    // Rate in hundredths of a per cent, rounded half to even.
    const double scaled = std::nearbyint(rate * 10000);
    // Keeps the value between 0 and 10000, so a rate above 1 reads "100". A rate of 0.8705 gives
    // 8705 and "87.05", 0.875 gives "87.5" and 0.87 gives "87": trailing zeros are left out.
    const int64_t n = scaled >= 10000 ? 10000 : static_cast<int64_t>(std::max(scaled, 0.0));
    std::string text = std::to_string(n / 100);
    const int64_t hundredths = n % 100;
    if (hundredths != 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0)
            text += static_cast<char>('0' + hundredths % 10);
    }
    return texts.StatusLine(text, searches);
}

std::string TCalc::StatusText(const TCSolution& best) const
{
    return FormatStatus(best.Rate, Question.CreatedSolutions, Texts);
}

// Takes the candidates out one at a time, so a parent is freed as soon as its children exist.
// Finished ones pass over unchanged and compete with the new ones.
std::unique_ptr<TCSolutionList> TCalc::ExpandAll(std::unique_ptr<TCSolutionList> L)
{
    std::unique_ptr<TCSolutionList> N = NewList();
    if (OnJobRange)
        OnJobRange(L->Count() - 1);
    for (int32_t i = 0; i < L->Count(); ++i) {
        // Reaching a limit acts like a stop: the run returns false and writes nothing.
        if (Limits.Reached(Question.CreatedSolutions))
            Stopped = true;
        if (Stopped)
            break;
        if (OnJobProgress)
            OnJobProgress(i);
        std::unique_ptr<TCSolution> S = L->Detach(i);
        if (S->Finished)
            N->AddCandidate(std::move(S), SmallRaw);
        else
            Expand(std::move(S), *N);
    }
    return N;
}

void TCalc::Expand(std::unique_ptr<TCSolution> S, TCSolutionList& N)
{
    const TCJob* last = S->LastJob();
    if (!last || last->Closed)
        OpenNewRaw(std::move(S), N);
    else
        FillLastJob(std::move(S), N);
}

// Makes one child for each raw still in stock, with a new job whose single space is the whole
// board. If no child is made, because the parts are used up or no raw is left, the candidate is
// finished. A null S starts the search.
void TCalc::OpenNewRaw(std::unique_ptr<TCSolution> S, TCSolutionList& N)
{
    if (S)
        S->UpdateRemaining();
    bool made = false;
    if (!S || S->Remaining > 0) {
        for (size_t r = 0; r < Question.Raws.size(); ++r) {
            const TCRawRecord& raw = Question.Raws[r];
            if (raw.Quantity == 0 || (S && S->RawLeft[r] == 0))
                continue;
            auto C = S ? std::make_unique<TCSolution>(Question, *S) : std::make_unique<TCSolution>(Question);
            TCJob& job = C->Jobs.AddNew();
            job.RawNo = static_cast<int32_t>(r);
            job.RawIndex = raw.Index;
            job.Width = raw.XSize;
            job.Height = raw.YSize;
            job.Repeat = 1;
            TCSpace& whole = job.Spaces.AddNew();
            whole.Width = raw.XSize;
            whole.Height = raw.YSize;
            // A negative count is neither 0 nor lowered here, so such a raw does not run out.
            if (C->RawLeft[r] > 0)
                --C->RawLeft[r];
            N.AddCandidate(std::move(C), SmallRaw);
            made = true;
        }
    }
    if (!made && S) {
        S->Finished = true;
        N.AddCandidate(std::move(S), SmallRaw);
    }
}

// Tries the parts in the spaces of the open job and adds a child for each block that fits.
// Ordinary spaces take parts still wanted, small spaces take those with a negative count. live
// tells whether the current space still has a use; the first one without ends the loop.
void TCalc::FillLastJob(std::unique_ptr<TCSolution> S, TCSolutionList& N)
{
    const TCJob& J = *S->LastJob();
    const int32_t parts = static_cast<int32_t>(Question.Parts.size());
    bool anyPlaced = false;
    bool live = true;
    for (int32_t k = 0; k < J.Spaces.Count(); ++k) {
        live = false;
        const TCSpace& P = J.Spaces.Items(k);
        for (int32_t p = P.FirstPart; p < parts; ++p) {
            const int32_t left = S->PartLeft[static_cast<size_t>(p)];
            if (left > 0 && !P.Small) {
                live = true;
                if (PlaceBothWays(*S, p, N, k))
                    anyPlaced = true;
            } else if (left < 0 && P.Small) {
                if (PlaceBothWays(*S, p, N, k)) {
                    anyPlaced = true;
                    live = true;
                }
            }
        }
        if (!live)
            break;
    }

    // Children already added for earlier spaces stay in the list beside this closed candidate.
    // Parts with a negative count do not keep it from being finished.
    if (!live) {
        // A space nothing can go into closes the pattern here.
        S->Finished = std::none_of(S->PartLeft.begin(), S->PartLeft.end(),
                                   [](int32_t v) { return v > 0; });
    } else if (anyPlaced) {
        return;  // the children replace S
    } else if (J.Cuts.Count() == 0) {
        // This raw can take none of the remaining parts.
        S->RawLeft[static_cast<size_t>(J.RawNo)] = 0;
    }
    // Closed makes Expand open a new raw for this candidate in the next generation. For a raw that
    // took nothing, the zero set above prevents it from being opened again and again.
    S->Jobs.Edit(S->Jobs.Count() - 1).Closed = true;
    S->RepeatLastJob();
    N.AddCandidate(std::move(S), SmallRaw);
}

bool TCalc::PlaceBothWays(const TCSolution& S, int32_t p, TCSolutionList& N, int32_t k)
{
    const TCPartRecord& part = Question.Parts[static_cast<size_t>(p)];
    // Both results are computed before they are combined; a direct || would skip the turned
    // placement whenever the upright one succeeds.
    const bool upright = part.DirXY && PlaceBlock(S, N, part.XSize, part.YSize, 1, k, p);
    const bool turned = part.DirYX && PlaceBlock(S, N, part.YSize, part.XSize, 2, k, p);
    return upright || turned;
}

bool TCalc::PlaceBlock(const TCSolution& S, TCSolutionList& N, int32_t B, int32_t A,
                       int32_t orientation, int32_t k, int32_t p)
{
    const TCJob& J = *S.LastJob();
    const TCSpace P = J.Spaces.Items(k);
    const TCRawRecord& raw = Question.Raws[static_cast<size_t>(J.RawNo)];
    const int32_t kerf = raw.CutWidth;
    // With GoodOrder a block may hold as many pieces as are still wanted, otherwise one. A
    // negative count sets no limit, so the space alone decides.
    const int32_t f = GoodOrder ? S.PartLeft[static_cast<size_t>(p)] : 1;
    const bool wideOpen = P.Width == kInfinite;
    const bool tallOpen = P.Height == kInfinite;
    // Pieces that fit across an extent, one kerf between neighbours.
    const auto fitting = [kerf](int32_t extent, int32_t piece) {
        // A width of 1000 with kerf 5 and pieces of 300 gives 1005 / 305 = 3, and the three pieces
        // with two cuts take 910. The sum is made in 64 bits so that it cannot overflow.
        return static_cast<int32_t>((int64_t{extent} + kerf) / (int64_t{piece} + kerf));
    };
    // A strip thinner than the minimum cut size cannot be sawn off.
    const auto sawable = [&raw, kerf](int32_t extent, int64_t used) {
        // With kerf 5 and a minimum of 20, using 910 of 1000 leaves a strip of 85, which is
        // allowed; using 990 leaves 5, which is not. Using 995 leaves nothing to saw off and
        // passes.
        const int64_t strip = extent - used - kerf;
        return extent == kInfinite || strip <= 0 || strip >= raw.MinCutSize;
    };

    int32_t nx = 1;
    if (!wideOpen)
        nx = f > 0 ? std::min(f, fitting(P.Width, B)) : fitting(P.Width, B);
    bool result = false;
    // Goes from the largest block down, so in fast mode the first block accepted is the widest
    // possible one. An open extent gets a single row or column.
    for (int32_t i = nx; i >= 1; --i) {
        if (result && FastMode)
            return result;
        const int64_t w = int64_t{B} * i + int64_t{kerf} * (i - 1);
        if (!wideOpen && P.Width < w)
            continue;
        int32_t ny = 1;
        // The division rounds down so that columns times rows stay within the wanted number: with
        // 4 wanted, 3 columns allow 1 row and 2 columns allow 2.
        if (!tallOpen)
            ny = f > 0 ? std::min(f / i, fitting(P.Height, A)) : fitting(P.Height, A);
        if (ny < 1)
            continue;
        for (int32_t j = ny; j >= 1; --j) {
            if (result && FastMode)
                return result;
            const int64_t h = int64_t{A} * j + int64_t{kerf} * (j - 1);
            if (!tallOpen && P.Height < h)
                continue;
            if (!sawable(P.Width, w) || !sawable(P.Height, h))
                continue;
            // True means that a block fits, even if the list keeps neither child; FillLastJob then
            // drops the parent. The two children differ only in acrossFirst.
            result = true;
            MakeChild(S, N, B, A, orientation, k, p, i, j, true);
            MakeChild(S, N, B, A, orientation, k, p, i, j, false);
        }
    }
    return result;
}

void TCalc::MakeChild(const TCSolution& S, TCSolutionList& N, int32_t B, int32_t A,
                      int32_t orientation, int32_t k, int32_t p, int32_t columns, int32_t rows,
                      bool acrossFirst)
{
    // The list builds the child only if it keeps it.
    N.AddChild(S, TCBlock{p, k, B, A, columns, rows, static_cast<int8_t>(orientation), acrossFirst}, SmallRaw);
}

// Without a task the result is still kept in FResult by RunSearches.
void TCalc::WriteResults(TCSolution* best)
{
    if (Task)
        WriteLayouts(*Task, {{&Question, best}}, Texts);
}

}  // namespace vorncalc
