// The optimiser's in-memory model: the question read from a task, partial
// and complete solutions with their cutting patterns, and the candidate list
// of one generation of the beam search with its admission, scoring, duplicate
// and pruning rules. No Qt, no store writes; only the question reads a task.
//
// Speed: copying a solution is the search's main cost. A solution holds its
// patterns through shared pointers; a closed pattern never changes, so every
// copy shares it, and only the open pattern is copied, on its first change
// (TCJobList::Edit). Cuts and spaces are stored inline in their pattern, so a
// pattern copy costs two allocations however many parts it holds. Scores and
// the admission test keep running totals in each shared pattern, so a
// candidate costs work for its open pattern only, not for all its patterns.
// Most children of a generation are dropped at its end: the list keeps a
// child as its parent and one step, scored on a reused buffer, and builds it
// only when it survives, so a generation's memory grows with its survivors'
// counts, not with every child's.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kw {
class ITask;
}

namespace vorncalc {

// Marks an unlimited extent.
inline constexpr int32_t kInfinite = 2147483647;

// a + b where an infinite operand (or a sum beyond 32 bits) gives infinite.
int32_t AddInf(int32_t a, int32_t b);

// v clamped to the 32-bit range.
int32_t SaturateToInt32(int64_t v);

// An owning list that keeps its elements inline (cuts and spaces of a
// pattern): copying the list is one allocation, not one per element.
template <class T>
class TObjectList {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    T& Items(int32_t i) { return FItems.at(static_cast<size_t>(i)); }
    const T& Items(int32_t i) const { return FItems.at(static_cast<size_t>(i)); }
    T& AddNew() { return FItems.emplace_back(); }
    void Assign(const TObjectList& source) { FItems = source.FItems; }
    void Clear() { FItems.clear(); }
    // An index outside 0..Count-1 does nothing.
    void Delete(int32_t i)
    {
        if (i >= 0 && i < Count())
            FItems.erase(FItems.begin() + i);
    }
    void Reserve(int32_t n) { FItems.reserve(static_cast<size_t>(n)); }
    // Bytes the elements take on the heap.
    size_t HeapBytes() const { return FItems.capacity() * sizeof(T); }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    auto begin() { return FItems.begin(); }
    auto end() { return FItems.end(); }

protected:
    std::vector<T> FItems;
};

// A part placed on a pattern.
struct TCCut {
    int32_t PartNo = 0;       // position in the question's part array
    int32_t Orientation = 1;  // 1: part XSize along X; 2: turned by 90 degrees
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// A free rectangle of a pattern; Width and Height may be infinite.
struct TCSpace {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t FirstPart = 0;  // lowest part position the filling step tries here
    bool Small = false;     // cannot take any ordinary part
};

class TCCutList : public TObjectList<TCCut> {};

class TCSpaceList : public TObjectList<TCSpace> {
public:
    // A copied space starts again at part position 0.
    void Assign(const TCSpaceList& source);
};

// Running totals over a solution's patterns up to and including one pattern,
// kept in that pattern (see TCSolution::Evaluate and IsCanonical).
struct TCJobTotals {
    bool RateValid = false;
    bool SmallRaw = false;
    bool AllowOffcut = false;
    int32_t MaxDim = 0;
    double Total = 0;
    double Used = 0;
    int64_t LeftoverCount = 0;

    // Admission walk after this pattern: 0 undecided, 1 true, 2 false.
    bool CanonValid = false;
    int8_t CanonState = 0;
    int32_t FirstWanted = -1;  // lowest part still wanted after it, -1: none
};

// One cutting pattern on one kind of raw.
struct TCJob {
    int32_t RawIndex = -1;  // index in the task's raws
    int32_t RawNo = -1;     // position in the question's raws
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Repeat = -1;    // boards cut with this pattern; 1 while open
    TCCutList Cuts;
    TCSpaceList Spaces;
    bool Closed = false;

    // A copy takes every field; the copied spaces restart at part position 0.
    void Assign(const TCJob& source);

    mutable TCJobTotals Totals;  // cache, owned by TCSolution
};

struct TCJobNode;

// The patterns of a solution, in order of creation, kept as a chain from
// the last pattern back to the first. Solutions share chains: Assign copies
// one pointer, and a copy that appends a pattern or changes its last one
// keeps sharing every pattern before it. Access near the end is cheap;
// Items(i) walks back Count - 1 - i links, so a walk over all patterns
// takes InOrder.
class TCJobList {
public:
    int32_t Count() const { return FCount; }
    const TCJob& Items(int32_t i) const;
    // Every pattern, first to last, in one walk along the chain.
    std::vector<const TCJob*> InOrder() const;
    // Pattern i for changing: this list's own copy of it (and of the
    // patterns after it) when another solution shares it.
    TCJob& Edit(int32_t i);
    TCJob& AddNew();
    void Assign(const TCJobList& source);
    void Clear();
    // An index outside 0..Count-1 does nothing.
    void Delete(int32_t i);
    // Stable sort by the given order.
    void Sort(const std::function<bool(const TCJob&, const TCJob&)>& less);
    // The last link of the chain (none when empty).
    const TCJobNode* Last() const { return FLast.get(); }

private:
    // Replaces the patterns from position i on by the given ones.
    void Rebuild(int32_t i, const std::vector<const TCJob*>& jobs);

    std::shared_ptr<TCJobNode> FLast;
    int32_t FCount = 0;
};

struct TCJobNode {
    TCJob Job;
    std::shared_ptr<TCJobNode> Prev;
};

struct TCRawRecord {
    int32_t Index = 0;     // index in the task
    int32_t XSize = 0;     // may be infinite
    int32_t YSize = 0;
    int32_t Quantity = 0;  // boards in stock: 0 none, negative unlimited
    int32_t MinSpan = 0;
    int32_t CutWidth = 0;    // the saw's kerf, at least 0
    int32_t MinCutSize = 0;  // thinnest strip the saw can take off, at least 0
    bool UseFirst = false;   // stock to use before the others (best search only)
};

struct TCPartRecord {
    int32_t Index = 0;
    int32_t XSize = 0;
    int32_t YSize = 0;
    int32_t Quantity = 0;  // pieces wanted; negative: filler part
    bool DirXY = true;     // may lie with its XSize along X
    bool DirYX = true;     // may be turned by 90 degrees
};

// A part the search leaves out because no board can ever take it.
struct TUnplaceablePart {
    // NoMaterial: no raw of the task has the part's material (Spec, ZSize);
    // NoStock: every raw of its material has a stock of 0.
    enum class Reason { ZeroSize, TooLarge, NoOrientation, ThinStrip, NoMaterial, NoStock };
    int32_t Index = 0;  // index in the task
    Reason Why = Reason::TooLarge;
};

// The problem of one run.
class TCQuestion {
public:
    std::vector<TCRawRecord> Raws;
    std::vector<TCPartRecord> Parts;
    int32_t MaxDim = 0;
    // Parts left out of Parts by Arrange, in task order.
    std::vector<TUnplaceablePart> Unplaceable;
    // Solutions created since the start of the run ("searches").
    int64_t CreatedSolutions = 0;

    // Reads raws (stock as quantity) and parts (plan as quantity) and
    // arranges them. Store errors propagate as kw::StoreError.
    static TCQuestion Create(const kw::ITask& task);
    // The same for the given raws and parts only (task indices, ascending).
    static TCQuestion Create(const kw::ITask& task, const std::vector<int32_t>& rawIndices,
                             const std::vector<int32_t>& partIndices);

    // Leaves out the parts no board can take, sorts raws and parts into
    // search order and sets MaxDim. Call after filling Raws and Parts.
    void Arrange();

    // Scratch for the admission test, so it allocates nothing per call.
    mutable std::vector<int32_t> Scratch;
};

// The parts of a task that have a wanted quantity but can never be placed:
// a side of zero or negative length, no orientation allowed, no raw in
// stock at all, or no piece
// that a raw in stock takes in an allowed orientation (too large, or leaving
// a strip thinner than the raw's minimum cut size).
std::vector<TUnplaceablePart> FindUnplaceableParts(const std::vector<TCRawRecord>& raws,
                                                   const std::vector<TCPartRecord>& parts);

// One step of the filling search: a block of Columns by Rows pieces of part
// Part, each Width along X and Height along Y, in the free rectangle Space of
// the open pattern; AcrossFirst: the remainder above the block spans the
// whole rectangle.
struct TCBlock {
    int32_t Part = 0;
    int32_t Space = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Columns = 1;
    int32_t Rows = 1;
    int8_t Orientation = 1;
    bool AcrossFirst = true;
};

// Places the block on the open pattern job (on raw): its cuts, and the
// remainders of its free rectangle.
void PlaceBlockOn(TCJob& job, const TCRawRecord& raw, const TCBlock& block);

// A partial or complete layout.
class TCSolution {
public:
    explicit TCSolution(TCQuestion& question);
    // A new solution of the question with source's state: the same as
    // creating one and calling Assign(source), without filling it twice.
    TCSolution(TCQuestion& question, const TCSolution& source);
    // The child of parent with the block added, booked as created when it
    // was first counted (see TCSolutionList::AddChild).
    static std::unique_ptr<TCSolution> ChildOf(const TCQuestion& question, const TCSolution& parent,
                                               const TCBlock& block);

    std::vector<int32_t> RawLeft;   // boards still available, negative unlimited
    std::vector<int32_t> PartLeft;  // pieces still to place, fillers negative
    TCJobList Jobs;
    double Rate = 0;
    bool Finished = false;
    int32_t LeftoverCount = 0;
    int32_t TotalQuantity = 0;
    int32_t Placed = 0;
    int32_t Remaining = 0;
    int32_t AddOrder = 0;

    // Copies RawLeft, PartLeft, Jobs (sharing the patterns), Rate, Finished.
    void Assign(const TCSolution& source);
    const TCJob* LastJob() const;

    // Recomputes Remaining and Placed; returns Placed.
    int32_t UpdateRemaining();
    // Sets Rate and LeftoverCount.
    void Evaluate(const TCQuestion& question, bool smallRaw, bool allowOffcut);
    // Rate and LeftoverCount that Evaluate would give with open in place of
    // the last pattern, where open holds the same parts as the last pattern
    // and more pieces of parts whose count keeps its sign.
    struct TScore {
        double Rate = 0;
        int32_t LeftoverCount = 0;
    };
    TScore ScoreWithLast(const TCQuestion& question, bool smallRaw, bool allowOffcut, const TCJob& open) const;
    // Fixes the last pattern's Repeat and books its further boards and pieces.
    void RepeatLastJob();
    // Joins free rectangles of the last pattern that lie `gap` (one kerf)
    // apart, the gap included, and drops the ones of zero size. With guillotineSafe, a join is made only when the
    // pattern's cuts and free rectangles can still be separated by straight
    // cuts through the board.
    void MergeSpaces(int32_t gap, bool guillotineSafe = false);
    // Admission test: every pattern holds the highest-priority part still
    // wanted when it starts. Relies on PartLeft being the wanted quantity
    // less every booked piece, which every operation here keeps.
    bool IsCanonical(const TCQuestion& question) const;
    // IsCanonical of this solution with a block of part extraPart (-1:
    // none) added to its open pattern, without making that copy.
    bool IsCanonicalWith(const TCQuestion& question, int32_t extraPart) const;
    bool SameState(const TCSolution& other) const;
    // SameState with other's state less `taken` pieces of part `part`.
    bool SameStateLess(const TCSolution& other, int32_t part, int32_t taken) const;
    // The hash of RawLeft and PartLeft that duplicate tests compare; a sum
    // over the entries, so a child's follows from its parent's in one step.
    uint64_t StateHash() const;
    static uint64_t HashEntry(size_t position, int32_t value);
    // The memory the solution holds on its own: itself, its counts and its
    // last pattern (patterns before it are shared with its relatives), with
    // the allocator's overhead per block.
    int64_t Bytes() const;

private:
    friend class TCSolutionList;
    // A solution with these counts and nothing else, not counted as created.
    TCSolution(std::vector<int32_t> rawLeft, std::vector<int32_t> partLeft)
        : RawLeft(std::move(rawLeft)), PartLeft(std::move(partLeft))
    {
    }
    // What the list holding the solution booked for it (see TMemoryBudget).
    int64_t FListedBytes = 0;
    // Hash of RawLeft and PartLeft, computed when first needed while listed.
    uint64_t ListedHash();
    bool FHashed = false;
    uint64_t FHash = 0;
};

// TCSolution::Bytes of a candidate of the question with a pattern that
// holds nothing yet: the least a candidate takes.
int64_t LeastCandidateBytes(const TCQuestion& question);

// Candidate-list order: true when a comes before b.
bool CompareSolutions(const TCSolution& a, const TCSolution& b);

// Free physical memory in bytes; the default asks the platform once per
// 1024 calls, since the guard runs on every admission.
using TFreeMemoryProbe = std::function<uint64_t()>;
uint64_t ThrottledFreePhysicalMemory();

// The memory the candidate lists of a search may hold, in bytes; lists on
// several threads may share one.
class TMemoryBudget {
public:
    explicit TMemoryBudget(int64_t limit) : Limit(limit) {}
    const int64_t Limit;
    // Books bytes; false when the booked total is then above Limit.
    bool Take(int64_t bytes) { return FUsed.fetch_add(bytes, std::memory_order_relaxed) + bytes <= Limit; }
    void Give(int64_t bytes) { FUsed.fetch_sub(bytes, std::memory_order_relaxed); }
    int64_t Used() const { return FUsed.load(std::memory_order_relaxed); }

private:
    std::atomic<int64_t> FUsed{0};
};

// A budget of the memory the machine can give now (kw::WorkingMemoryBudget).
std::shared_ptr<TMemoryBudget> MachineMemoryBudget();

// Thrown by TCSolutionList::AddCandidate when its candidates would take
// more than their TMemoryBudget; the list stays whole and frees them all
// when it is destroyed.
class TMemoryExhausted : public std::runtime_error {
public:
    TMemoryExhausted() : std::runtime_error("the candidates need more memory than the budget") {}
};

// The candidate list of one generation; owns its solutions.
class TCSolutionList {
public:
    TCSolutionList(TCQuestion& question, bool allowOffcut, bool goodOrder, int32_t width);
    ~TCSolutionList();
    TCSolutionList(const TCSolutionList&) = delete;
    TCSolutionList& operator=(const TCSolutionList&) = delete;

    int32_t Width;
    TCQuestion& Question;
    bool GoodOrder;
    bool AllowOffcut;
    // Merge free rectangles only where the layout stays guillotine.
    bool GuillotineSafe = false;
    TFreeMemoryProbe FreeMemory = ThrottledFreePhysicalMemory;
    // Where the listed candidates' memory is booked; none: not counted.
    TMemoryBudget* Budget = nullptr;

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TCSolution& Items(int32_t i) const;

    // Admits, scores, merges duplicates and appends; takes ownership.
    // Throws TMemoryExhausted when the listed candidates pass the budget.
    void AddCandidate(std::unique_ptr<TCSolution> solution, bool smallRaw);
    // Counts, admits and scores parent's child with the block (parent's
    // last pattern open), the same as AddCandidate of that child, but keeps
    // only the step: the child is built when it is read or survives
    // PruneAndSort. The list keeps a copy of parent (one for consecutive
    // children of the same parent), so parent may change afterwards.
    void AddChild(const TCSolution& parent, const TCBlock& block, bool smallRaw);
    void PruneByRate();
    void PruneAndSort();
    bool AllDone() const;
    // Keeps the best solution and undoes its last pattern.
    void ReopenLastJob();
    // Empties slot i and hands its solution to the caller.
    std::unique_ptr<TCSolution> Detach(int32_t i);

private:
    // A listed candidate: a built solution, or a child still to build from
    // a parent and a block, with the sort keys it will have.
    struct TEntry {
        std::unique_ptr<TCSolution> Solution;
        double Rate = 0;
        int32_t LeftoverCount = 0;
        int32_t AddOrder = 0;
        int32_t Parent = -1;
        uint32_t Hash = 0;  // a child's state hash, its low half
        bool SmallRaw = false;
        TCBlock Block;
    };
    // What a child still to build is booked at: its entry.
    static constexpr int64_t kPendingBytes = int64_t{sizeof(TEntry)};
    struct TParent {
        std::unique_ptr<const TCSolution> Solution;
        const TCSolution* Source = nullptr;
        uint64_t Hash = 0;
        int64_t Booked = 0;
    };

    // Books a solution just listed (after it is in FItems, so a throw
    // leaves it to the destructor) and gives back one leaving the list.
    void Book(TCSolution& s) const;
    void Unbook(TCSolution& s) const;
    void Unbook(TEntry& e) const;
    void Take(int64_t bytes) const;
    // Builds the child of a pending entry in place.
    TCSolution& Built(TEntry& e) const;
    double RateOf(const TEntry& e) const { return e.Solution ? e.Solution->Rate : e.Rate; }
    bool Before(const TEntry& a, const TEntry& b) const;
    // Duplicate test of a closed solution against a listed entry.
    bool SameAs(const TEntry& e, TCSolution& s, uint64_t hash) const;
    void CheckLowMemory();
    void DropParents();

    // A deque grows without moving what it holds: millions of children
    // never need twice their room at once.
    mutable std::deque<TEntry> FItems;
    mutable std::vector<TParent> FParents;
};

// True when the cuts of the pattern can be separated by straight cuts
// through the board, recursively (a guillotine saw can cut it); every cut
// line is `kerf` wide, so it runs only along a gap at least that wide.
bool IsGuillotine(const TCJob& job, int32_t kerf = 0);

// The kerf of the raw a pattern lies on.
int32_t KerfOf(const TCQuestion& question, const TCJob& job);

}  // namespace vorncalc
