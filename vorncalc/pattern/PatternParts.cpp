#include "vorncalc/pattern/PatternParts.h"

#include <algorithm>

namespace vorncalc::pattern {

double LargestBoardArea(const std::vector<TCRawRecord>& raws)
{
    double largest = 0;
    for (const TCRawRecord& raw : raws)
        largest = std::max(largest, static_cast<double>(raw.XSize) * raw.YSize);
    return largest;
}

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
        --cuts[c].Repeat;
        cuts.push_back({cuts[c].Raw, std::move(p), 1});
    } else {
        cuts[c].Board = std::move(p);
    }
}

}  // namespace vorncalc::pattern
