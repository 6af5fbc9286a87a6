// TCalc: the layout search. A beam search over partial layouts: each
// generation expands every unfinished candidate by one step (a new board, or
// one block of identical parts in one free rectangle of the open board) and
// keeps the best SearchRange children. Every placement is a guillotine cut.
//
// Driving it (the window and the batch mode do the same, see CalcSession.h):
//   TCalc calc(task, smallRaw, goodOrder, allowOffcut, fastMode);
//   calc.SearchRange = 1000;
//   calc.OnTaskProgress = [](int32_t placed) { ... };   // optional callbacks
//   calc.Limits.OnProgress = [] { /* process window events; may set Stopped */ };
//   bool finished = calc.Run();   // writes the jobs into the task when true
// Run is called once per TCalc. Single-threaded; Limits are asked with the
// candidates created so far before each candidate (reached, they set
// Stopped), and Stopped is read there and after each generation. A TCalc on a task searches all its
// raws and parts as one question; TGroupedCalc keeps materials apart.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Translatable.h"
#include "vorncalc/model/CalcData.h"
#include "vorncalc/model/SearchLimits.h"
#include "vorncalc/model/ResultWriter.h"

namespace kw {
class ITask;
class IPart;
}

namespace vorncalc {

// texts.StatusLine of the rate in per cent and the searches.
std::string FormatStatus(double rate, int64_t searches, const TCalcTexts& texts = {});

// The search would need more memory for its candidates than it may have;
// it has freed them and written nothing. The message names the range and
// the part kinds.
class TSearchMemoryError : public std::runtime_error, public kw::TranslatableError {
public:
    explicit TSearchMemoryError(kw::Message message)
        : std::runtime_error(message.English()), message_(std::move(message))
    {
    }
    const kw::Message& message() const override { return message_; }

private:
    kw::Message message_;
};

class TCalc {
public:
    // Reads the question from the task; store errors propagate.
    TCalc(std::shared_ptr<kw::ITask> task, bool smallRaw, bool goodOrder, bool allowOffcut,
          bool fastMode);
    // Searches a question built by the caller; Run writes nothing, Result()
    // holds the layout.
    TCalc(TCQuestion question, bool smallRaw, bool goodOrder, bool allowOffcut, bool fastMode);

    std::shared_ptr<kw::ITask> Task;  // may be empty (see above)
    TCQuestion Question;
    bool FastMode;
    bool SmallRaw;
    bool GoodOrder;
    bool AllowOffcut;
    int32_t SearchRange = 1;  // beam width, at least 1
    TCalcTexts Texts;

    // Progress: pieces wanted (range) and placed in the best candidate;
    // candidates in the generation (range) and the one being expanded.
    std::function<void(int32_t)> OnTaskRange;
    std::function<void(int32_t)> OnJobRange;
    std::function<void(int32_t)> OnTaskProgress;
    std::function<void(int32_t)> OnJobProgress;
    std::function<void(const std::string&)> OnStatus;
    // The best candidate after each generation.
    std::function<void(const TCSolution&)> OnBest;
    // Asked before each candidate with the candidates created so far; the
    // window processes its events in their OnProgress.
    TSearchLimits Limits;
    // Set (from Limits.OnProgress) to stop the search.
    bool Stopped = false;
    // Free physical memory for the candidate lists' memory guard.
    TFreeMemoryProbe FreeMemory = ThrottledFreePhysicalMemory;
    // The memory the candidate lists may hold; Run throws
    // TSearchMemoryError before they would need more (before the search
    // when the range alone needs more). Empty: a budget of its own, of
    // kw::WorkingMemoryBudget() when Run starts.
    std::shared_ptr<TMemoryBudget> Memory;

    // The whole search; writes the result into Task. True when it ended
    // normally (written or nothing to write), false when stopped (nothing
    // written). Stopped is false again on return.
    bool Run();

    int64_t CreatedSolutions() const { return Question.CreatedSolutions; }
    int32_t Generations() const { return FGenerations; }
    // The rate of the best candidate of the last generation.
    double BestRate() const { return FBestRate; }
    // The layout the last Run chose (written into Task when there is one);
    // empty when it was stopped or had nothing to lay out.
    const TCSolution* Result() const { return FResult.get(); }
    TCSolution* Result() { return FResult.get(); }
    std::unique_ptr<TCSolution> TakeResult() { return std::move(FResult); }
    // True when the last Run searched to its end (whether or not it found a
    // layout); false when stopped or when no raw was in stock.
    bool Completed() const { return FCompleted; }
    // True when the plain search's best layout could not be cut and another
    // candidate or a guillotine-safe search gave the result.
    bool MendedLayout() const { return FMended; }

    // FormatStatus of the best candidate's rate and CreatedSolutions.
    std::string StatusText(const TCSolution& best) const;

    // The steps of the search, public so a caller can drive or test them.
    std::unique_ptr<TCSolutionList> ExpandAll(std::unique_ptr<TCSolutionList> L);
    void Expand(std::unique_ptr<TCSolution> S, TCSolutionList& N);
    void OpenNewRaw(std::unique_ptr<TCSolution> S, TCSolutionList& N);
    void FillLastJob(std::unique_ptr<TCSolution> S, TCSolutionList& N);
    bool PlaceBothWays(const TCSolution& S, int32_t p, TCSolutionList& N, int32_t k);
    // Blocks of i columns by j rows of part p, each piece B along X and A
    // along Y, in the space k of S's open pattern.
    bool PlaceBlock(const TCSolution& S, TCSolutionList& N, int32_t B, int32_t A,
                    int32_t orientation, int32_t k, int32_t p);
    // Replaces the task's jobs with the patterns of best (none: clears them).
    void WriteResults(TCSolution* best);
    std::unique_ptr<TCSolutionList> NewList();

private:
    enum class Outcome { NothingToDo, Stopped, Finished };

    void SetMinSpans();
    // The search, and again guillotine-safe when its layout cannot be cut;
    // sets FOutcome.
    void RunSearches(std::unique_ptr<TCSolutionList>& L);
    Outcome Search(std::unique_ptr<TCSolutionList>& L);
    void Generation(std::unique_ptr<TCSolutionList>& L);
    void MakeChild(const TCSolution& S, TCSolutionList& N, int32_t B, int32_t A,
                   int32_t orientation, int32_t k, int32_t p, int32_t columns, int32_t rows,
                   bool acrossFirst);
    std::unique_ptr<TCSolution> TakeCuttable(TCSolutionList& L);
    // Throws TSearchMemoryError: the candidates would need `needed` bytes
    // (at most the budget: more than it).
    [[noreturn]] void FailForMemory(int64_t needed) const;
    std::shared_ptr<TMemoryBudget> FBudget;
    Outcome FOutcome = Outcome::NothingToDo;
    int32_t FGenerations = 0;
    double FBestRate = 0;
    bool FGuillotineSafe = false;
    bool FMended = false;
    bool FCompleted = false;
    std::unique_ptr<TCSolution> FResult;
};

}  // namespace vorncalc
