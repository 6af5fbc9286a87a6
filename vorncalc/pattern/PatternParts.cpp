/*
 * Edits finished board patterns and lists of them without searching for new ones. Taking pieces
 * off a pattern or turning it changes its rectangles; recutting and merging change how many boards
 * an entry stands for, one splitting a board off and the other joining equal ones.
 */
#include "vorncalc/pattern/PatternParts.h"

#include <algorithm>
#include <map>

namespace vorncalc::pattern {

double LargestBoardArea(const std::vector<TCRawRecord>& raws)
{
    double largest = 0;
    for (const TCRawRecord& raw : raws)
        largest = std::max(largest, static_cast<double>(raw.XSize) * raw.YSize);
    return largest;
}

// The first pieces of a kind in cutting order go first. Counts and Area are added up anew from
// those kept; Value stays 0.
Pattern WithoutPieces(const Pattern& p, std::vector<int64_t> off)
{
    Pattern out;
    out.Counts.assign(p.Counts.size(), 0);
    out.Free = p.Free;
    for (const TCCut& c : p.Cuts) {
        const size_t k = static_cast<size_t>(c.PartNo);
        if (off[k] > 0) {
            --off[k];
            out.Free.push_back({c.X, c.Y, c.Width, c.Height});
            continue;
        }
        out.Cuts.push_back(c);
        ++out.Counts[k];
        out.Area += static_cast<double>(c.Width) * c.Height;
    }
    return out;
}


void RecutOneBoard(std::vector<Cut>& cuts, size_t c, Pattern p)
{
    if (cuts[c].Repeat > 1) {
        // The split board goes to the end, so the indices of the other entries still hold.
        --cuts[c].Repeat;
        cuts.push_back({cuts[c].Raw, std::move(p), 1});
    } else {
        cuts[c].Board = std::move(p);
    }
}

void TurnBack(Pattern& p)
{
    for (TCCut& c : p.Cuts) {
        std::swap(c.X, c.Y);
        std::swap(c.Width, c.Height);
    }
    for (TCSpace& s : p.Free) {
        std::swap(s.X, s.Y);
        std::swap(s.Width, s.Height);
    }
}

// Boards match only with the same raw and the same cuts in the same order. Each match adds one
// board, so entries must come in with Repeat 1.
std::vector<Cut> MergeAlike(std::vector<Cut> cuts)
{
    std::vector<Cut> merged;
    std::map<std::vector<int32_t>, size_t> alike;
    for (Cut& cut : cuts) {
        std::vector<int32_t> key{static_cast<int32_t>(cut.Raw)};
        for (const TCCut& c : cut.Board.Cuts)
            key.insert(key.end(), {c.PartNo, c.Orientation, c.X, c.Y, c.Width, c.Height});
        const auto [at, added] = alike.try_emplace(std::move(key), merged.size());
        if (added)
            merged.push_back(std::move(cut));
        else
            ++merged[at->second].Repeat;
    }
    return merged;
}

}  // namespace vorncalc::pattern
