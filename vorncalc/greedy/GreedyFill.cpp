/*
 * Lays out an order piece by piece without going back on a choice, and offers two ways to improve
 * a finished layout. Parts are sorted once by a key; each piece then takes the tightest free
 * rectangle on the latest boards, or else the first raw in stock that holds it, while the shelf
 * order lines pieces up in strips instead. Both fills and both improvers work on a plain list of
 * Board values, one per physical board, which WritePatterns turns into jobs with repeats at the
 * end. The improvers unfold a layout with BoardsOf, try changes on copies and write a new
 * solution, leaving the one passed in as it was.
 */
#include "vorncalc/greedy/GreedyFill.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "vorncalc/model/Guillotine.h"

namespace vorncalc {

namespace {

// Open boards a piece may still go into (older ones are left as they are):
// more give tighter layouts, fewer a quicker one; the work of a layout, about
// pieces x open boards, stays near kOpenWork.
size_t OpenBoards(const TCQuestion& question)
{
    constexpr double kOpenWork = 2e7;
    // Starts at 1 so that an order without pieces does not divide by zero.
    double pieces = 1;
    for (const TCPartRecord& part : question.Parts)
        pieces += std::max(part.Quantity, 0);
    // With 100000 pieces this gives 2e7 / 100001, so 199 boards. Below about 39000 pieces the cap
    // of 512 holds; above 2.5 million the floor of 8 does, and from there the work grows with the
    // order again.
    return static_cast<size_t>(std::clamp(kOpenWork / pieces, 8.0, 512.0));
}

struct Rect {
    int32_t X, Y, W, H;  // W, H may be infinite
};

// One physical board while a layout is built. RawNo indexes question.Raws, and Cuts stay in the
// order they were laid, which WritePatterns relies on when it compares boards.
struct Board {
    int32_t RawNo;
    std::vector<TCCut> Cuts;
    std::vector<Rect> Free;
};

// Asks the limits once every kStopEvery pieces, with the pieces so far as
// the work, so a very large order can be stopped without a question per
// piece.
class TStopEvery {
public:
    // Keeps a reference, so the limits must outlive this object.
    explicit TStopEvery(const TSearchLimits& limits) : FLimits(limits) {}

    // True means stop. The first question comes with the 256th call, so a shorter run is never
    // stopped by it. A call is not quite a piece everywhere: the shelf fill calls again for a
    // piece that had to open a shelf, and MoveToSmallerBoards calls once per board.
    bool operator()()
    {
        ++FPieces;
        if (--FUntil > 0)
            return false;
        FUntil = kStopEvery;
        return FLimits.Reached(FPieces);
    }

private:
    static constexpr int32_t kStopEvery = 256;
    const TSearchLimits& FLimits;
    int32_t FUntil = kStopEvery;
    int64_t FPieces = 0;
};

// Index of the oldest board still open: 600 boards with 512 open give 88. The fills only append
// boards, so one that has dropped out of the window does not come back.
size_t FirstOpen(const std::vector<Board>& boards, size_t open)
{
    return boards.size() > open ? boards.size() - open : 0;
}

// extent - used - kerf: what is left beyond the cut; infinite stays so.
int64_t Left(int32_t extent, int32_t used, int32_t kerf)
{
    // Worked out in 64 bits and negative when less than a kerf is left, so callers keep the result
    // only when it is above 0.
    return extent == kInfinite ? int64_t{kInfinite} : int64_t{extent} - used - kerf;
}

// The piece fits the extent and leaves beyond one kerf nothing or a strip
// the saw can take.
bool FitsAlong(int64_t extent, int32_t piece, const TCRawRecord& raw)
{
    if (extent == kInfinite)
        return true;
    // With extent 1000, kerf 4 and MinCutSize 20, a piece of 998 fits (strip -2, the kerf runs off
    // the edge) and so does one of 976 (strip 20), but one of 980 is refused because its strip of
    // 16 is too narrow to cut.
    const int64_t strip = extent - piece - raw.CutWidth;
    return piece <= extent && (strip <= 0 || strip >= raw.MinCutSize);
}

bool Fits(const Rect& r, int32_t w, int32_t h, const TCRawRecord& raw)
{
    return FitsAlong(r.W, w, raw) && FitsAlong(r.H, h, raw);
}

// The smaller of the two leftovers, without the kerf; 0 means the piece fills the rectangle
// exactly along one side. An unlimited side counts as a huge leftover, so the other side decides.
int64_t Tightness(const Rect& r, int32_t w, int32_t h)
{
    const int64_t dx = r.W == kInfinite ? std::numeric_limits<int32_t>::max() : int64_t{r.W} - w;
    const int64_t dy = r.H == kInfinite ? std::numeric_limits<int32_t>::max() : int64_t{r.H} - h;
    return std::min(dx, dy);
}

// A part laid upright (orientation 1) or turned (2), if allowed.
struct Way {
    bool allowed;
    int32_t w, h, orientation;
};

// Upright comes first, and the callers let a later way win only when it is strictly better, so a
// tie, such as a square piece, is laid upright when that is allowed.
std::array<Way, 2> WaysOf(const TCPartRecord& part)
{
    return {{{part.DirXY, part.XSize, part.YSize, 1}, {part.DirYX, part.YSize, part.XSize, 2}}};
}

// Where a piece goes: free rectangle Rect of board Board, laid ways[Way];
// Way is -1 when nowhere.
struct Spot {
    // The indices hold only until the next placement on that board, as Place erases the rectangle
    // and appends the rest at the end of Free.
    size_t Board = 0, Rect = 0;
    int Way = -1;
};

// The tightest free rectangle of boards[first..] that takes the piece.
Spot TightestSpot(const TCQuestion& question, const std::vector<Board>& boards, size_t first,
                  const std::array<Way, 2>& ways)
{
    Spot best;
    int64_t bestFit = std::numeric_limits<int64_t>::max();
    for (size_t b = first; b < boards.size(); ++b) {
        const TCRawRecord& raw = question.Raws[static_cast<size_t>(boards[b].RawNo)];
        for (size_t k = 0; k < boards[b].Free.size(); ++k)
            for (int way = 0; way < 2; ++way) {
                const Way& o = ways[static_cast<size_t>(way)];
                if (!o.allowed || !Fits(boards[b].Free[k], o.w, o.h, raw))
                    continue;
                const int64_t fit = Tightness(boards[b].Free[k], o.w, o.h);
                // Strictly smaller, so among equal fits the earliest board, then the earliest
                // rectangle, then upright wins, and the same input gives the same spot.
                if (fit < bestFit) {
                    bestFit = fit;
                    best = {b, k, way};
                }
            }
    }
    return best;
}

// Cuts the piece from the corner of free rectangle k, across the shorter
// leftover first, and keeps what is left beyond one kerf.
void Place(Board& board, size_t k, int32_t partNo, int32_t orientation, int32_t w, int32_t h,
           int32_t kerf)
{
    // A copy, because erasing entry k and appending to Free below would leave a reference pointing
    // at something else.
    const Rect r = board.Free[k];
    TCCut& cut = board.Cuts.emplace_back();
    cut.PartNo = partNo;
    cut.Orientation = orientation;
    cut.X = r.X;
    cut.Y = r.Y;
    cut.Width = w;
    cut.Height = h;
    board.Free.erase(board.Free.begin() + static_cast<std::ptrdiff_t>(k));
    for (const TCSpace& s : RestAroundPiece({r.X, r.Y, r.W, r.H}, w, h, kerf))
        board.Free.push_back({s.X, s.Y, s.Width, s.Height});
}

// Places the part at the spot, laid the spot's way.
void PlaceAt(const TCQuestion& question, std::vector<Board>& boards, const Spot& spot,
             const std::array<Way, 2>& ways, int32_t partNo)
{
    const Way& o = ways[static_cast<size_t>(spot.Way)];
    Board& board = boards[spot.Board];
    Place(board, spot.Rect, partNo, o.orientation, o.w, o.h,
          question.Raws[static_cast<size_t>(board.RawNo)].CutWidth);
}

// Parts are laid in descending order of this key. Shelves uses the shorter side because ShelfWay
// prefers to lay a piece low: high shelves are then opened early and can still take the lower
// pieces that follow.
int64_t Key(const TCPartRecord& p, TGreedyOrder order)
{
    switch (order) {
    case TGreedyOrder::Area:
        return int64_t{p.XSize} * p.YSize;
    case TGreedyOrder::LongerSide:
        return std::max(p.XSize, p.YSize);
    case TGreedyOrder::Height:
    case TGreedyOrder::Shelves:
        return std::min(p.XSize, p.YSize);
    case TGreedyOrder::Width:
        return p.XSize;
    }
    return 0;
}

// Writes the boards into the layout, identical boards as one pattern cut
// Repeat times, and books their pieces and boards.
void WritePatterns(const TCQuestion& question, const std::vector<Board>& boards, TCSolution& out)
{
    TCSolution* layout = &out;
    // The key is the raw number followed by part, orientation, X and Y of each cut, so a board
    // with two cuts has a key of nine numbers. The same cuts laid in another order make a
    // different key and thus a pattern of their own.
    std::map<std::vector<int32_t>, size_t> patterns;
    std::vector<size_t> firstBoard;
    std::vector<int32_t> repeats;
    for (size_t b = 0; b < boards.size(); ++b) {
        std::vector<int32_t> key{boards[b].RawNo};
        for (const TCCut& c : boards[b].Cuts)
            key.insert(key.end(), {c.PartNo, c.Orientation, c.X, c.Y});
        // The mapped value is the pattern's index in firstBoard and repeats, which grow together;
        // patterns therefore come out in the order their first boards were made, not in key order.
        const auto [it, added] = patterns.try_emplace(std::move(key), firstBoard.size());
        if (added) {
            firstBoard.push_back(b);
            repeats.push_back(0);
        }
        ++repeats[it->second];
    }
    for (size_t i = 0; i < firstBoard.size(); ++i) {
        const Board& board = boards[firstBoard[i]];
        const TCRawRecord& raw = question.Raws[static_cast<size_t>(board.RawNo)];
        TCJob& job = layout->Jobs.AddNew();
        job.RawNo = board.RawNo;
        job.RawIndex = raw.Index;
        job.Width = raw.XSize;
        job.Height = raw.YSize;
        job.Repeat = repeats[i];
        job.Closed = true;
        for (const TCCut& c : board.Cuts) {
            // PartLeft falls by Repeat for each cut: a part lying twice on a board cut 3 times
            // loses 6.
            job.Cuts.AddNew() = c;
            layout->PartLeft[static_cast<size_t>(c.PartNo)] -= job.Repeat;
        }
        for (const Rect& r : board.Free) {
            TCSpace& s = job.Spaces.AddNew();
            s.X = r.X;
            s.Y = r.Y;
            s.Width = r.W;
            s.Height = r.H;
        }
        // A negative stock means no limit: the fills refuse a raw only at 0 and count down only
        // from above 0, so such a number is left alone here too.
        if (layout->RawLeft[static_cast<size_t>(board.RawNo)] > 0)
            layout->RawLeft[static_cast<size_t>(board.RawNo)] -= job.Repeat;
    }
}

// A strip across a board: pieces side by side from X = 0.
struct Shelf {
    // Height is that of the piece that opened the shelf and does not change; higher pieces need
    // another shelf.
    int32_t Y, Height;
    int64_t Used;  // X where the next piece goes
};

// The way of laying the piece in a shelf of the raw: the lower one first.
int ShelfWay(const std::array<Way, 2>& ways, const TCRawRecord& raw)
{
    // The choice depends on the raw alone, not on a shelf, so the step that opens a shelf and the
    // one that fills it lay the piece the same way. A part of 400 x 600 that may be turned lies
    // 600 wide and 400 high if the raw takes it so.
    int chosen = -1;
    for (int way = 0; way < 2; ++way) {
        const Way& o = ways[static_cast<size_t>(way)];
        if (o.allowed && Fits({0, 0, raw.XSize, raw.YSize}, o.w, o.h, raw) &&
            (chosen < 0 || o.h < ways[static_cast<size_t>(chosen)].h))
            chosen = way;
    }
    return chosen;
}

// Shelves on boards, then their leftovers as free rectangles.
std::vector<Board> ShelfBoards(const TCQuestion& question, const std::vector<int32_t>& parts,
                               const TSearchLimits& limits, bool& stopped)
{
    const size_t open = OpenBoards(question);
    std::vector<Board> boards;
    // top and shelves run parallel to boards and must grow with it.
    std::vector<int64_t> top;                 // per board: Y where the next shelf goes
    std::vector<std::vector<Shelf>> shelves;  // per board
    std::vector<int32_t> rawLeft;
    for (const TCRawRecord& raw : question.Raws)
        rawLeft.push_back(raw.Quantity);
    TStopEvery stopAsked(limits);
    for (const int32_t p : parts) {
        const TCPartRecord& part = question.Parts[static_cast<size_t>(p)];
        const std::array<Way, 2> ways = WaysOf(part);
        for (int32_t n = 0; n < part.Quantity; ++n) {
            // The boards so far are incomplete, without the leftovers added at the end; the caller
            // drops them when stopped is set.
            if (stopAsked()) {
                stopped = true;
                return boards;
            }
            bool placed = false;
            // The first shelf on the open boards with room for the piece.
            const size_t firstBoard = FirstOpen(boards, open);
            for (size_t b = firstBoard; b < boards.size() && !placed; ++b) {
                for (Shelf& shelf : shelves[b]) {
                    Board& board = boards[b];
                    const TCRawRecord& raw = question.Raws[static_cast<size_t>(board.RawNo)];
                    const int way = ShelfWay(ways, raw);
                    if (way < 0)
                        continue;
                    const Way& o = ways[static_cast<size_t>(way)];
                    // A kerf goes before every piece but the first: after a piece ending at 500
                    // with kerf 4 the next starts at 504. Used is 0 only while the shelf is empty.
                    const int64_t x = shelf.Used == 0 ? 0 : shelf.Used + raw.CutWidth;
                    const int64_t above = int64_t{shelf.Height} - o.h - raw.CutWidth;
                    const int64_t room = raw.XSize == kInfinite ? int64_t{kInfinite} : raw.XSize - x;
                    if (!FitsAlong(shelf.Height, o.h, raw) || !FitsAlong(room, o.w, raw))
                        continue;
                    TCCut& cut = board.Cuts.emplace_back();
                    cut = {p, o.orientation, static_cast<int32_t>(x), shelf.Y, o.w, o.h};
                    // A lower piece leaves a strip above it: in a shelf of 400 with kerf 4, a
                    // piece 300 high leaves 96, starting 304 above the shelf's Y. FitsAlong has
                    // already ruled out strips the saw cannot take. The strip is only recorded;
                    // this function lays no piece in it.
                    if (above > 0)
                        board.Free.push_back({cut.X, shelf.Y + o.h + raw.CutWidth, o.w, static_cast<int32_t>(above)});
                    shelf.Used = x + o.w;
                    placed = true;
                    break;
                }
            }
            if (placed)
                continue;
            // A new shelf on an open board, or a new board.
            for (size_t b = firstBoard; b <= boards.size() && !placed; ++b) {
                // Reached when no open board has height for another shelf. The new board gets
                // index b, so the code below goes on to open its first shelf.
                if (b == boards.size()) {
                    size_t r = 0;
                    // Two rounds over the raws, UseFirst stock in the first and the others in the
                    // second. r is set to the number of raws after each miss, so that value after
                    // the loop means none was found.
                    for (size_t k = 0; k < 2 * question.Raws.size(); ++k) {
                        r = k % question.Raws.size();
                        if (rawLeft[r] != 0 && question.Raws[r].UseFirst == (k < question.Raws.size()) &&
                            ShelfWay(ways, question.Raws[r]) >= 0)
                            break;
                        r = question.Raws.size();
                    }
                    if (r == question.Raws.size())
                        break;  // no board in stock takes another piece of it
                    if (rawLeft[r] > 0)
                        --rawLeft[r];
                    boards.push_back({static_cast<int32_t>(r), {}, {}});
                    top.push_back(0);
                    shelves.emplace_back();
                }
                const TCRawRecord& raw = question.Raws[static_cast<size_t>(boards[b].RawNo)];
                const int way = ShelfWay(ways, raw);
                if (way < 0)
                    continue;
                // The kerf between shelves is left out below the first one. Should y lie beyond
                // the raw's end, the extent becomes negative and FitsAlong refuses it.
                const int64_t y = top[b] == 0 ? 0 : top[b] + raw.CutWidth;
                const int32_t h = ways[static_cast<size_t>(way)].h;
                if (!FitsAlong(raw.YSize == kInfinite ? int64_t{kInfinite} : raw.YSize - y, h, raw))
                    continue;
                shelves[b].push_back({static_cast<int32_t>(y), h, 0});
                top[b] = y + h;
                // Placed by the shelf loop on the next round.
                --n;
                // Keeps the test below from giving up on the part. The new shelf has the piece's
                // own height and the full width of a raw it fits, so the next round is sure to lay
                // it and does not come here again for it.
                placed = true;
            }
            if (!placed)
                break;
        }
    }
    // What is left right of each shelf and above the last one of each board.
    for (size_t b = 0; b < boards.size(); ++b) {
        const TCRawRecord& raw = question.Raws[static_cast<size_t>(boards[b].RawNo)];
        for (const Shelf& shelf : shelves[b]) {
            // With a raw 2800 wide, 2500 used and kerf 4, a rectangle 296 wide at X 2504 is left.
            // An unlimited raw keeps its unlimited width.
            const int64_t right = Left(raw.XSize, static_cast<int32_t>(shelf.Used), raw.CutWidth);
            if (right > 0)
                boards[b].Free.push_back({static_cast<int32_t>(shelf.Used) + raw.CutWidth, shelf.Y,
                                          static_cast<int32_t>(right), shelf.Height});
        }
        const int64_t above = Left(raw.YSize, static_cast<int32_t>(top[b]), raw.CutWidth);
        if (above > 0)
            boards[b].Free.push_back({0, static_cast<int32_t>(top[b]) + raw.CutWidth, raw.XSize,
                                      static_cast<int32_t>(above)});
    }
    return boards;
}

}  // namespace

// Returns nullptr only when the limits stop it. Pieces that no raw in stock takes are left out and
// stay in PartLeft, and the layout still comes back as finished, so callers must look there to
// know whether the order is complete. The raws argument has no effect on shelves.
std::unique_ptr<TCSolution> GreedyLayout(TCQuestion& question, TGreedyOrder order,
                                         const TSearchLimits& limits, TGreedyRaws raws)
{
    const size_t open = OpenBoards(question);
    auto layout = std::make_unique<TCSolution>(question);
    std::vector<int32_t> parts;
    for (size_t p = 0; p < question.Parts.size(); ++p)
        if (question.Parts[p].Quantity > 0)
            parts.push_back(static_cast<int32_t>(p));
    // Stable, so parts of equal key keep the question's order and the result is repeatable.
    std::stable_sort(parts.begin(), parts.end(), [&](int32_t a, int32_t b) {
        return Key(question.Parts[static_cast<size_t>(a)], order) >
               Key(question.Parts[static_cast<size_t>(b)], order);
    });

    if (order == TGreedyOrder::Shelves) {
        bool stopped = false;
        const std::vector<Board> boards = ShelfBoards(question, parts, limits, stopped);
        if (stopped)
            return nullptr;
        WritePatterns(question, boards, *layout);
        layout->Finished = true;
        return layout;
    }

    std::vector<Board> boards;
    std::vector<int32_t> rawLeft;
    std::vector<size_t> rawOrder;
    for (const TCRawRecord& raw : question.Raws) {
        rawOrder.push_back(rawLeft.size());
        rawLeft.push_back(raw.Quantity);
    }
    if (raws == TGreedyRaws::LargestFirst)
        std::stable_sort(rawOrder.begin(), rawOrder.end(), [&](size_t a, size_t b) {
            // Doubles, as the product of two large 32-bit extents could overflow.
            return static_cast<double>(question.Raws[a].XSize) * question.Raws[a].YSize >
                   static_cast<double>(question.Raws[b].XSize) * question.Raws[b].YSize;
        });
    TStopEvery stopAsked(limits);
    for (const int32_t p : parts) {
        const TCPartRecord& part = question.Parts[static_cast<size_t>(p)];
        const std::array<Way, 2> ways = WaysOf(part);
        for (int32_t n = 0; n < part.Quantity; ++n) {
            if (stopAsked())
                return nullptr;
            // The tightest free rectangle on the open boards.
            Spot spot =
                TightestSpot(question, boards, FirstOpen(boards, open), ways);
            if (spot.Way < 0) {
                // A new board: the first raw in stock that takes the piece,
                // UseFirst stock before the others.
                for (size_t k = 0; k < 2 * question.Raws.size() && spot.Way < 0; ++k) {
                    // With 3 raws, k = 4 is the second raw of rawOrder in the second round, the
                    // one for stock without UseFirst.
                    const size_t r = rawOrder[k % question.Raws.size()];
                    const TCRawRecord& raw = question.Raws[r];
                    if (rawLeft[r] == 0 || raw.UseFirst != (k < question.Raws.size()))
                        continue;
                    const Rect whole{0, 0, raw.XSize, raw.YSize};
                    for (int way = 0; way < 2 && spot.Way < 0; ++way)
                        if (ways[way].allowed && Fits(whole, ways[way].w, ways[way].h, raw))
                            spot.Way = way;
                    if (spot.Way >= 0) {
                        if (rawLeft[r] > 0)
                            --rawLeft[r];
                        // The whole raw is the board's one free rectangle, so the first piece is
                        // placed through the same code as later ones.
                        boards.push_back({static_cast<int32_t>(r), {}, {whole}});
                        spot.Board = boards.size() - 1;
                        spot.Rect = 0;
                    }
                }
                if (spot.Way < 0)
                    break;  // no board in stock takes another piece of it
            }
            PlaceAt(question, boards, spot, ways, p);
        }
    }

    WritePatterns(question, boards, *layout);
    layout->Finished = true;
    return layout;
}

namespace {

// Puts the piece into the tightest free rectangle of any board; false when
// none takes it.
bool PlaceAnywhere(const TCQuestion& question, std::vector<Board>& boards, const TCCut& piece)
{
    // Both ways are tried anew, so a piece may end up turned against how it lay before.
    const std::array<Way, 2> ways = WaysOf(question.Parts[static_cast<size_t>(piece.PartNo)]);
    const Spot spot = TightestSpot(question, boards, 0, ways);
    if (spot.Way < 0)
        return false;
    PlaceAt(question, boards, spot, ways, piece.PartNo);
    return true;
}

double PartsArea(const Board& board)
{
    double area = 0;
    for (const TCCut& c : board.Cuts)
        area += static_cast<double>(c.Width) * c.Height;
    return area;
}

// Every board of the layout, a pattern's once per repeat.
std::vector<Board> BoardsOf(const TCSolution& layout)
{
    std::vector<Board> boards;
    // Boards without cuts are dropped, and so are empty spaces, which could take no piece.
    for (const TCJob* pattern : layout.Jobs.InOrder()) {
        const TCJob& job = *pattern;
        if (job.Cuts.Count() == 0)
            continue;
        Board board{job.RawNo, {job.Cuts.begin(), job.Cuts.end()}, {}};
        for (const TCSpace& sp : job.Spaces)
            if (sp.Width > 0 && sp.Height > 0)
                board.Free.push_back({sp.X, sp.Y, sp.Width, sp.Height});
        for (int32_t r = 0; r < job.Repeat; ++r)
            boards.push_back(board);
    }
    return boards;
}

}  // namespace

// Tries to save whole boards by spreading the pieces of the least filled one over the free
// rectangles of the rest. Returns nullptr when no board could be emptied or a raw is unlimited;
// when the limits end it early, boards emptied until then still count.
std::unique_ptr<TCSolution> EmptyLeastUsedBoards(TCQuestion& question, const TCSolution& layout,
                                                 const TSearchLimits& limits)
{
    constexpr int kAttempts = 12;
    for (const TCRawRecord& raw : question.Raws)
        if (raw.XSize == kInfinite || raw.YSize == kInfinite)
            return nullptr;
    std::vector<Board> boards = BoardsOf(layout);
    bool emptied = false;
    std::vector<char> tried(boards.size(), 0);
    // Successes and failures both use up an attempt, so at most 12 boards are saved per call.
    for (int attempt = 0; attempt < kAttempts && boards.size() > 1 && !limits.Reached(attempt); ++attempt) {
        size_t least = boards.size();
        for (size_t b = 0; b < boards.size(); ++b)
            if (!tried[b] && (least == boards.size() || PartsArea(boards[b]) < PartsArea(boards[least])))
                least = b;
        if (least == boards.size())
            break;
        // The pieces move on a copy, because one that finds no place must undo the moves of those
        // before it. Larger pieces go first, while the large rectangles are still free.
        std::vector<Board> trial = boards;
        std::vector<TCCut> pieces = trial[least].Cuts;
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(least));
        std::stable_sort(pieces.begin(), pieces.end(), [](const TCCut& a, const TCCut& b) {
            return int64_t{a.Width} * a.Height > int64_t{b.Width} * b.Height;
        });
        const bool all = std::all_of(pieces.begin(), pieces.end(),
                                     [&](const TCCut& c) { return PlaceAnywhere(question, trial, c); });
        if (all) {
            boards = std::move(trial);
            // The indices have shifted and the free rectangles changed, so earlier failures say
            // nothing about the new boards.
            tried.assign(boards.size(), 0);
            emptied = true;
        } else {
            tried[least] = 1;
        }
    }
    if (!emptied)
        return nullptr;
    // A new solution starts from the question's own counts, so WritePatterns books parts and stock
    // from scratch and the emptied boards are back in stock.
    auto out = std::make_unique<TCSolution>(question);
    WritePatterns(question, boards, *out);
    out->Finished = true;
    return out;
}

// Moves the pieces of a board together onto one smaller raw where they all fit, keeping the number
// of boards. Returns nullptr when nothing moved, when there are fewer than two raws or when one is
// unlimited, as areas could not be compared then.
std::unique_ptr<TCSolution> MoveToSmallerBoards(TCQuestion& question, const TCSolution& layout,
                                                const TSearchLimits& limits)
{
    const auto area = [&](int32_t rawNo) {
        const TCRawRecord& raw = question.Raws[static_cast<size_t>(rawNo)];
        return static_cast<double>(raw.XSize) * raw.YSize;
    };
    std::vector<int32_t> smallest;  // raws by area, smallest first
    std::vector<int32_t> rawLeft;
    for (size_t r = 0; r < question.Raws.size(); ++r) {
        if (question.Raws[r].XSize == kInfinite || question.Raws[r].YSize == kInfinite)
            return nullptr;
        smallest.push_back(static_cast<int32_t>(r));
        rawLeft.push_back(question.Raws[r].Quantity);
    }
    if (smallest.size() < 2)
        return nullptr;
    std::stable_sort(smallest.begin(), smallest.end(), [&](int32_t a, int32_t b) { return area(a) < area(b); });
    std::vector<Board> boards = BoardsOf(layout);
    // Leaves in rawLeft what the layout has not used.
    for (const Board& board : boards)
        if (rawLeft[static_cast<size_t>(board.RawNo)] > 0)
            --rawLeft[static_cast<size_t>(board.RawNo)];
    std::vector<size_t> order(boards.size());
    for (size_t b = 0; b < boards.size(); ++b)
        order[b] = b;
    const auto use = [&](size_t b) { return PartsArea(boards[b]) / area(boards[b].RawNo); };
    // Least filled boards first, by share of their raw, as stock of the smaller raws may run out.
    // Boards are replaced in place below, so these indices stay valid.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return use(a) < use(b); });
    bool moved = false;
    TStopEvery stopAsked(limits);
    for (const size_t b : order) {
        if (stopAsked())
            break;
        const TCRawRecord& from = question.Raws[static_cast<size_t>(boards[b].RawNo)];
        std::vector<TCCut> pieces = boards[b].Cuts;
        std::stable_sort(pieces.begin(), pieces.end(), [](const TCCut& x, const TCCut& y) {
            return int64_t{x.Width} * x.Height > int64_t{y.Width} * y.Height;
        });
        for (const int32_t r : smallest) {
            const TCRawRecord& raw = question.Raws[static_cast<size_t>(r)];
            // Raws come in ascending area, so none after this one is smaller than the board's own.
            if (area(r) >= area(boards[b].RawNo))
                break;
            // Pieces of 1200000 in area cannot go on a raw of 1000 x 1000, so no trial is spent on
            // it. A board from UseFirst stock is not exchanged for one that is not.
            if (rawLeft[static_cast<size_t>(r)] == 0 || area(r) < PartsArea(boards[b]) ||
                (from.UseFirst && !raw.UseFirst))
                continue;
            std::vector<Board> trial{{r, {}, {{0, 0, raw.XSize, raw.YSize}}}};
            if (!std::all_of(pieces.begin(), pieces.end(),
                             [&](const TCCut& c) { return PlaceAnywhere(question, trial, c); }))
                continue;
            // The old board goes back to stock: a raw at 0 rises to 1 and can serve a later board
            // of this loop, while unlimited stock stays negative.
            if (rawLeft[static_cast<size_t>(boards[b].RawNo)] >= 0)
                ++rawLeft[static_cast<size_t>(boards[b].RawNo)];
            if (rawLeft[static_cast<size_t>(r)] > 0)
                --rawLeft[static_cast<size_t>(r)];
            boards[b] = std::move(trial.front());
            moved = true;
            break;
        }
    }
    if (!moved)
        return nullptr;
    auto out = std::make_unique<TCSolution>(question);
    WritePatterns(question, boards, *out);
    out->Finished = true;
    return out;
}

}  // namespace vorncalc
