// TPatternSearch: layouts built one cutting pattern at a time, each pattern
// the most valuable filling of a board and cut as often as the pieces still
// wanted allow (cutting stock with repeated patterns). Between passes the
// value of each piece kind is corrected by how well the boards it landed on
// were used, so kinds that ended on poorly used boards are placed earlier
// in the next pass (sequential value correction); every fourth pass values
// them by their prices in the relaxed combination of the patterns so far
// instead, so that it makes patterns the combination lacks.
//
// A pattern is found by dynamic programming over strips: strips across the
// board (or along it; both are tried), each a row of columns that hold
// pieces of one kind stacked, with cuts one kerf wide and no leftover strip
// thinner than the raw's minimum cut. With any number of stages allowed the
// waste left above the columns and beside the strips is then filled with
// further pieces, tightest free rectangle first; reworked passes also try
// the board filled that way alone and keep the more valuable filling.
//
// Lengths are searched in units of their greatest common divisor, so a
// task kept in fine units costs no more than one in whole millimetres.
// Handles boards of finite size only; with an unlimited raw it gives no
// layout. Deterministic: the same question and seed give the same passes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <map>
#include <vector>

#include "vorncalc/model/CalcData.h"
#include "vorncalc/model/SearchLimits.h"

namespace vorncalc {

class TPatternSearch {
public:
    // rework: each pass ends by laying out the pieces of a few boards anew
    // where that saves a board (more boards saved, more distinct patterns).
    // stages: 0 any number; 2 strips of single pieces, 3 strips of stacked
    // columns (the free rectangles are then left empty).
    TPatternSearch(const TCQuestion& question, uint32_t seed, bool rework, int32_t stages = 0);
    ~TPatternSearch();

    bool Usable() const { return FUsable; }

    // Asked with the work so far before each filling of a board is tried
    // and while the integer programme branches; reached, they end the pass
    // (or the step). None: no end but the search's own. They must outlive
    // the search's calls.
    const TSearchLimits* Limits = nullptr;

    // One pass: a complete layout of every piece some board in stock takes;
    // none when the limits ended it before the layout was complete.
    std::unique_ptr<TCSolution> Next(TCQuestion& question);

    // The cheapest layout made of the distinct patterns of the passes so far
    // (by board area, within the stock), found by integer programming over
    // at most `nodes` branches and about `milliseconds` (0: no time limit, so
    // the result does not depend on the machine's speed); with patterns cut on
    // several boards, then as few patterns as give that area (keeping the
    // least used board of the best layout so far when no less area is
    // found). Pieces beyond those wanted are left off their patterns. None
    // when it is no better than every complete layout so far (by board
    // area, then the parts on the least used board, then patterns), when no
    // combination within the stock gives every piece, or when the limits
    // ended the solver before it found one. With fewestOnly, only the fewest
    // patterns are sought, from the best layout so far, also with patterns
    // that merge two of its own (MergedPass); its least used board
    // is not kept, and of layouts on as much area the one of fewer patterns
    // is better.
    std::unique_ptr<TCSolution> Cover(TCQuestion& question, int32_t nodes, int32_t milliseconds,
                                      bool fewestOnly = false);

    // Takes a complete layout of the question found by another search into
    // the pool: its patterns become choices of the integer programme, and
    // the layout its start when it is better than every one so far (by the
    // order that Cover gives; with fewestPatterns, by board area, then
    // patterns). A layout of very many patterns and kinds is not taken.
    void Adopt(const TCSolution& layout, bool fewestPatterns = false);

    // The best complete layout so far (of the passes, the combinations and
    // what was adopted) with boards emptied: the pieces of the least used
    // board go onto the others, each board laid out anew with one more
    // piece, or with a piece in place of a smaller one that then moves on,
    // or of a larger one that another board takes, until that board is
    // empty; then the next least used. None when it
    // emptied no board, or when the limits ended it first.
    std::unique_ptr<TCSolution> Squeeze(TCQuestion& question);

    // The best complete layout so far with one board fewer, searched by
    // ruin and recreate: the least used board's pieces are loose, and again
    // and again one or two boards are laid out anew together with the loose
    // pieces, the pieces left over loose now (the boards drawn at random,
    // every other move one of them with odds by its waste). A move is kept when
    // it leaves no more loose (by area, large pieces counting more) than
    // before it or than some moves ago (late acceptance); with `gather`, of
    // two moves that leave as much loose the one that gathers the waste on
    // fewer boards is better. Each new low of the loose pieces is followed
    // by trying them on the boards one by one. Boards cut alike come back as
    // one pattern on several boards. None when `moves` moves left pieces
    // loose, or when the limits ended it.
    std::unique_ptr<TCSolution> Repack(TCQuestion& question, int32_t moves, bool gather);

    // A layout by the dense packing of one board (DenseBoard.h), for a
    // question of one raw, aimed at `boards` boards (a lower bound): the
    // waste all boards may leave is what that many boards leave beside the
    // pieces. One by one: each board takes the most area of the pieces
    // still wanted within the waste the boards before it left, and once a
    // board leaves more, without a limit. Together: at most that many
    // boards, filled one after the other in one search. Each search looks
    // at up to `work` partial patterns, with the tie-breaks of `variant`.
    // None with several raws, when it found none (together), when the stock
    // ran out, or when the limits ended it.
    std::unique_ptr<TCSolution> Dense(TCQuestion& question, int32_t boards, int64_t work, uint32_t variant,
                                      bool together);
    // How far the last Dense call stayed from its aim: the area of the
    // pieces not on its first `boards` boards (0: the aim was met).
    double DenseShort() const { return FDenseShort; }

    // Work so far: hundreds of knapsack table entries filled.
    int64_t Work() const { return FWork; }

    struct Shape {
        int32_t W, H, Orientation;
    };
    struct Kind {
        std::vector<Shape> Shapes;
        int64_t Demand = 0;
        double Area = 0;
        // The parts of this size and orientations, with their pieces wanted.
        std::vector<std::pair<int32_t, int32_t>> Parts;
    };
    struct Pattern;
    struct Cut;
    struct PiecesOff;

private:
    // The pieces wanted of each kind.
    std::vector<int64_t> Demands() const;
    // Fills boards one after the other until no board in stock takes a
    // piece still wanted; demand and stock are left with what remains.
    std::vector<Cut> Build(std::vector<int64_t>& demand, std::vector<int32_t>& stock,
                           const std::vector<double>& values);
    // Lays out the pieces of a few boards anew where that saves a board.
    void Improve(std::vector<Cut>& cuts, std::vector<int32_t>& stock);
    void CorrectValues(const std::vector<Cut>& cuts);
    // The boards of Dense, none when it found no layout of every piece.
    std::vector<Cut> DenseOneByOne(int32_t boards, int64_t work, uint32_t variant);
    std::vector<Cut> DenseTogether(int32_t boards, int64_t work, uint32_t variant);
    // A layout of exactly `counts` pieces of each kind on one board of the
    // raw, by strips, by a bounded search over the ways of cutting the
    // pieces, piece by piece, or by the dense packing; none when none was
    // found.
    std::optional<Pattern> PackBoard(const TCRawRecord& raw, const std::vector<int64_t>& counts);
    // Puts one loose piece of kind k onto a board of the cuts, in place of
    // a smaller piece that becomes loose, or by PlaceMakingWay; false when
    // no board takes it.
    bool PlaceLoose(std::vector<Cut>& cuts, size_t k, std::vector<int64_t>& loose);
    // Puts one loose piece of kind k onto a board (of `order`, the boards
    // with the most waste first) in place of a larger piece, which another
    // board takes beside its own; false when no two boards do so.
    bool PlaceMakingWay(std::vector<Cut>& cuts, const std::vector<size_t>& order, size_t k,
                        std::vector<int64_t>& loose);
    // The pattern's place in the pool, added unless the pool is full.
    std::optional<size_t> AddToPool(const Cut& cut);
    // The complete layout (patterns of the pool and their boards) with
    // pairs of its patterns cut as one pattern on their boards together,
    // as long as one board takes the pieces of a pair (less those cut
    // beyond the wanted) and fewer patterns are left once those come off.
    // The merged patterns join the pool.
    std::vector<std::pair<size_t, int64_t>> MergedPass(std::vector<std::pair<size_t, int64_t>> pass);
    // The patterns of the plan, its pieces taken off.
    std::vector<Cut> CutsOf(const PiecesOff& plan) const;
    // The prices of the pieces in the best combination of the pool's
    // patterns in fractions of boards (none when there is none).
    std::vector<double> PieceDuals();
    // The integer programme over the pool: boards of each pattern, starting
    // from `first` (none: empty). With an area bound, the fewest patterns
    // within it; else the least board area. Empty when it found none.
    // `keep`: a pattern cut at least once.
    std::vector<double> SolveCover(const std::vector<double>& first, double areaBound, int32_t nodes,
                                   int32_t milliseconds, std::optional<size_t> keep = std::nullopt);
    // How KeepBestPass orders complete layouts on as much board area: by
    // the parts' area on the least used board, then patterns; or by
    // patterns, then that board.
    enum class TPassOrder { LeastUsedBoard, Patterns };
    // Remembers a complete layout when it is the best so far by board area,
    // then by the order; true when it is.
    bool KeepBestPass(const std::vector<Cut>& cuts, const std::vector<int64_t>& demand,
                      TPassOrder order = TPassOrder::LeastUsedBoard);
    // The layout of the cuts, each kind's pieces shared out to its parts.
    std::unique_ptr<TCSolution> Write(TCQuestion& question, const std::vector<Cut>& cuts) const;
    // One board filled with the pieces still wanted; with limits reached
    // it stops short, leaving a sound but partial pattern.
    Pattern Fill(const TCRawRecord& raw, bool along, const std::vector<int64_t>& demand,
                 const std::vector<double>& values) const;

    std::vector<Kind> FKinds;
    std::vector<int32_t> FKindOfPart;  // per part of the question; -1: none wanted
    std::vector<TCRawRecord> FRaws;
    std::vector<double> FWeights;  // each kind's area raised a little (kAreaPower)
    std::vector<double> FValues;
    std::vector<Cut> FPool;  // each distinct pattern of the passes once
    std::map<std::vector<int64_t>, size_t> FPooled;  // their raws and counts
    // The pass of least board area that gave every piece: pool patterns and
    // their repeats, given to the integer programme as its first layout.
    std::vector<std::pair<size_t, int64_t>> FBestPass;
    double FBestPassArea = 0;
    double FBestPassLeast = 0;  // the parts' area on its least used board
    std::mt19937 FRandom;
    int32_t FUnit = 1;  // the length every size is a whole number of
    int32_t FStages;
    bool FRework;
    int32_t FPass = 0;
    int64_t FWork = 0;
    bool FUsable = false;
    bool FStopped = false;
    double FDenseShort = 0;
};

// Frees what the integer programme's solver keeps for the calling thread; a
// thread that ran pattern searches calls it before it ends.
void ReleaseThreadSolver();

}  // namespace vorncalc
