// TStripSearch: the shortest layout on a strip, a raw with one unlimited
// side. A guillotine packer fills a board of the strip's width and a given
// length: it takes the lowest (or the newest) free rectangle, puts into its
// corner the piece that fills it best (by a weighted score of exact fits,
// width filled, size, length and the leftover no piece can use) and splits
// the rest of the rectangle in two by one of several split rules. Blocks of
// pieces that fit together without waste (in small orders also with a
// little) may go in as one. The search packs first with fixed rule sets on
// an open length, then repeatedly tries to pack every piece within one unit
// less than the shortest length found, half of the tries with the rules of
// the best layout slightly changed and half with new random rules, until its
// limits are reached, the length reaches a lower bound or much work in a row
// brings no improvement.
//
// Cuts are one kerf wide, no leftover strip is thinner than the raw's
// minimum cut (above zero) and every piece lies in an allowed orientation.
// With the same limits the result does not depend on timing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "vorncalc/model/CalcData.h"
#include "vorncalc/model/SearchLimits.h"

namespace vorncalc {

class TStripSearch {
public:
    // The limits are asked between packings with the work done so far
    // (pieces placed); reached, they end the search with the best layout
    // found. They must outlive the search.
    TStripSearch(TCQuestion& question, const TSearchLimits& limits);

    // Work (pieces placed) without a shorter layout before the search gives
    // up, so that it ends without limits too.
    int64_t MaxIdleWork = 20000000;

    // One pattern on the strip, Repeat 1, holding every piece that fits its
    // width; none when the first raw in stock is not a strip (unlimited in
    // exactly one side) or no piece fits it. The limits are asked between
    // packings once there is a layout, and within a packing every so many
    // pieces; only a stop during the first packing (of a very large order)
    // leaves no layout.
    std::unique_ptr<TCSolution> Run();
    int64_t Work() const { return FWork; }
    // The length of the returned layout and the lower bound it was compared to.
    int64_t Length() const { return FBestLength; }
    int64_t LowerBound() const { return FLowerBound; }

    // Packer coordinates: across the strip and along it.
    struct TWay {
        int64_t Across = 0;
        int64_t Along = 0;
        int32_t Orientation = 1;
    };
    struct TKind {
        int32_t PartNo = 0;
        int32_t Count = 0;
        std::vector<TWay> Ways;
    };
    // What goes into a free rectangle: one piece laid one way, or a block
    // of pieces made of two smaller units with a common side, beside each
    // other across the strip or one after the other along it, a kerf apart
    // (so a block is guillotine cut and wastes nothing).
    struct TUnitPiece {
        int32_t Kind = 0, Way = 0;
        int64_t X = 0, Y = 0;  // within the unit
    };
    struct TUnit {
        int64_t Across = 0, Along = 0, Area = 0;
        std::vector<TUnitPiece> Pieces;
        std::vector<std::pair<int32_t, int32_t>> Counts;  // kind, pieces of it, by kind
    };
    struct TFree {
        int64_t X = 0, Y = 0, W = 0, H = 0;
    };
    struct TPlaced {
        int32_t Kind = 0;
        int32_t Way = 0;
        int64_t X = 0, Y = 0;
    };
    // How one packing chooses.
    struct TRules {
        int32_t Split = 0;     // see Split in the source
        bool Lifo = false;     // the newest free rectangle first, not the lowest
        double ExactFit = 1;   // a piece that fills the rectangle's width or length
        double WidthFill = 1;  // share of the rectangle's width filled
        double Size = 0;       // piece area
        double Length = 0;     // piece length along the strip
        double Waste = 1;      // leftover narrower than any piece left
        double Noise = 0;
        bool Blocks = false;   // blocks as well as single pieces
    };

private:
    bool Setup();
    // Packs every piece within length L; false when one does not fit.
    bool Pack(int64_t L, const TRules& rules, std::vector<TPlaced>& placed, int64_t& used);
    bool Fits(const TFree& r, int64_t across, int64_t along) const;
    // Adds the blocks that two units make with at most the given share of
    // waste, while there are fewer units than the limit.
    void MakeBlocks(double waste, size_t limit);
    std::unique_ptr<TCSolution> Build(const std::vector<TPlaced>& placed, int64_t used) const;

    TCQuestion& FQuestion;
    const TSearchLimits& FLimits;
    int64_t FWork = 0;
    int64_t FNextCheck = 0;  // work at which a packing asks the limits
    bool FStopped = false;
    int64_t FBestLength = 0;
    int64_t FLowerBound = 0;
    int32_t FRawNo = -1;
    bool FAlongX = false;  // the strip's unlimited side is its XSize
    int64_t FWidth = 0;
    int32_t FKerf = 0;
    int32_t FMinCut = 0;
    std::vector<TKind> FKinds;
    std::vector<TUnit> FUnits;  // the single pieces first, then the blocks
    size_t FSingles = 0;
    std::mt19937_64 FRng{20261215u};
    // Scratch of Pack.
    std::vector<int32_t> FLeft;
    std::vector<TFree> FFree;
};

}  // namespace vorncalc
