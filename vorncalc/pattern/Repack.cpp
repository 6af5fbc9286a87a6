// Boards saved from the best layout so far: the least used boards emptied
// into the others (squeeze), and ruin and recreate (repack).
#include <algorithm>
#include <numeric>

#include "vorncalc/pattern/PatternParts.h"

namespace vorncalc {

using namespace pattern;

namespace {

// Pieces of a board tried in a loose piece's place: the largest of those
// smaller than it, or the smallest of those larger.
constexpr size_t kMostSwaps = 4;

}  // namespace

bool TPatternSearch::PlaceLoose(std::vector<Cut>& cuts, size_t k, std::vector<int64_t>& loose)
{
    std::vector<size_t> order(cuts.size());
    for (size_t c = 0; c < cuts.size(); ++c)
        order[c] = c;
    // Boards with the most waste first.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return cuts[a].BoardArea(FRaws) - cuts[a].Board.Area > cuts[b].BoardArea(FRaws) - cuts[b].Board.Area;
    });
    for (const size_t c : order) {
        if (cuts[c].BoardArea(FRaws) - cuts[c].Board.Area < FKinds[k].Area)
            break;
        std::vector<int64_t> counts = cuts[c].Board.Counts;
        ++counts[k];
        if (std::optional<Pattern> p = PackBoard(FRaws[cuts[c].Raw], counts)) {
            RecutOneBoard(cuts, c, std::move(*p));
            --loose[k];
            return true;
        }
        if (FStopped)
            return false;
    }
    for (const size_t c : order) {
        std::vector<size_t> smaller;
        for (size_t q = 0; q < FKinds.size(); ++q)
            if (cuts[c].Board.Counts[q] > 0 && FKinds[q].Area < FKinds[k].Area &&
                cuts[c].BoardArea(FRaws) - cuts[c].Board.Area + FKinds[q].Area >= FKinds[k].Area)
                smaller.push_back(q);
        std::stable_sort(smaller.begin(), smaller.end(),
                         [&](size_t a, size_t b) { return FKinds[a].Area > FKinds[b].Area; });
        smaller.resize(std::min(smaller.size(), kMostSwaps));
        for (const size_t q : smaller) {
            std::vector<int64_t> counts = cuts[c].Board.Counts;
            --counts[q];
            ++counts[k];
            if (std::optional<Pattern> p = PackBoard(FRaws[cuts[c].Raw], counts)) {
                RecutOneBoard(cuts, c, std::move(*p));
                --loose[k];
                ++loose[q];
                return true;
            }
            if (FStopped)
                return false;
        }
    }
    return PlaceMakingWay(cuts, order, k, loose);
}

bool TPatternSearch::PlaceMakingWay(std::vector<Cut>& cuts, const std::vector<size_t>& order, size_t k,
                                    std::vector<int64_t>& loose)
{
    const auto waste = [&](size_t c) { return cuts[c].BoardArea(FRaws) - cuts[c].Board.Area; };
    for (const size_t c : order) {
        std::vector<size_t> larger;
        for (size_t q = 0; q < FKinds.size(); ++q)
            if (cuts[c].Board.Counts[q] > 0 && FKinds[q].Area > FKinds[k].Area &&
                std::any_of(order.begin(), order.end(),
                            [&](size_t d) { return d != c && waste(d) >= FKinds[q].Area; }))
                larger.push_back(q);
        std::stable_sort(larger.begin(), larger.end(),
                         [&](size_t a, size_t b) { return FKinds[a].Area < FKinds[b].Area; });
        larger.resize(std::min(larger.size(), kMostSwaps));
        for (const size_t q : larger) {
            std::vector<int64_t> counts = cuts[c].Board.Counts;
            --counts[q];
            ++counts[k];
            std::optional<Pattern> made = PackBoard(FRaws[cuts[c].Raw], counts);
            if (FStopped)
                return false;
            if (!made)
                continue;
            // The order has the most waste first.
            for (const size_t d : order) {
                if (waste(d) < FKinds[q].Area)
                    break;
                if (d == c)
                    continue;
                std::vector<int64_t> more = cuts[d].Board.Counts;
                ++more[q];
                if (std::optional<Pattern> taken = PackBoard(FRaws[cuts[d].Raw], more)) {
                    // d first: a board split off c goes to the end, where it
                    // moves no index.
                    RecutOneBoard(cuts, d, std::move(*taken));
                    RecutOneBoard(cuts, c, std::move(*made));
                    --loose[k];
                    return true;
                }
                if (FStopped)
                    return false;
            }
        }
    }
    return false;
}

std::unique_ptr<TCSolution> TPatternSearch::Squeeze(TCQuestion& question)
{
    if (FBestPass.empty())
        return nullptr;
    std::vector<Cut> cuts;
    for (const auto& [p, repeat] : FBestPass)
        cuts.push_back({FPool[p].Raw, FPool[p].Board, repeat});
    FStopped = false;
    bool changed = false;
    while (cuts.size() > 1 && !FStopped) {
        std::optional<size_t> least;
        for (size_t c = 0; c < cuts.size(); ++c)
            if (cuts[c].Repeat == 1 && (!least || cuts[c].Use(FRaws) < cuts[*least].Use(FRaws)))
                least = c;
        if (!least)
            break;
        const std::vector<Cut> before = cuts;
        const Cut emptied = cuts[*least];
        cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(*least));
        std::vector<int64_t> loose = emptied.Board.Counts;
        // Each step leaves less loose area, so this ends.
        for (bool moved = true; moved && !FStopped;) {
            std::vector<size_t> kinds;
            for (size_t k = 0; k < FKinds.size(); ++k)
                if (loose[k] > 0)
                    kinds.push_back(k);
            if (kinds.empty())
                break;
            std::stable_sort(kinds.begin(), kinds.end(),
                             [&](size_t a, size_t b) { return FKinds[a].Area > FKinds[b].Area; });
            moved = std::any_of(kinds.begin(), kinds.end(), [&](size_t k) { return PlaceLoose(cuts, k, loose); });
        }
        if (!FStopped && std::all_of(loose.begin(), loose.end(), [](int64_t n) { return n == 0; })) {
            changed = true;
            continue;
        }
        // A board that cannot be emptied stays as it was: moving some of its
        // pieces would only split patterns cut on several boards.
        cuts = before;
        break;
    }
    if (!changed || !KeepBestPass(cuts, std::vector<int64_t>(FKinds.size(), 0)))
        return nullptr;
    return Write(question, cuts);
}

std::unique_ptr<TCSolution> TPatternSearch::Repack(TCQuestion& question, int32_t moves, bool gather)
{
    // Boards laid out anew at once, the most boards a layout may have to be
    // taken apart board by board, and the moves late acceptance looks back.
    constexpr uint32_t kMostTaken = 2;
    constexpr int64_t kMostBoards = 1000;
    constexpr size_t kHistory = 200;
    if (FBestPass.empty())
        return nullptr;
    int64_t boards = 0;
    for (const auto& entry : FBestPass)
        boards += entry.second;
    if (boards < 2 || boards > kMostBoards)
        return nullptr;
    std::vector<Cut> cuts;
    for (const auto& [p, repeat] : FBestPass)
        for (int64_t r = 0; r < repeat; ++r)
            cuts.push_back({FPool[p].Raw, FPool[p].Board, 1});
    const auto least = std::min_element(cuts.begin(), cuts.end(), [&](const Cut& a, const Cut& b) {
        return a.Use(FRaws) < b.Use(FRaws);
    });
    std::vector<int64_t> loose = least->Board.Counts;
    cuts.erase(least);
    // A state is better with less loose weight (large pieces weigh more, so
    // small ones stay loose, which later moves place more easily), then
    // with its waste gathered on fewer boards (the squared uses add up to
    // more), where a loose piece finds room.
    struct TState {
        double Loose, Spread;
        bool operator<=(const TState& o) const
        {
            return Loose < o.Loose - 1e-9 * o.Loose || (Loose <= o.Loose + 1e-9 * o.Loose && Spread <= o.Spread);
        }
    };
    const auto weight = [&](const std::vector<int64_t>& pieces) {
        double w = 0;
        for (size_t k = 0; k < FKinds.size(); ++k)
            w += static_cast<double>(pieces[k]) * FWeights[k];
        return w;
    };
    const auto spread = [&](const std::vector<Cut>& some) {
        double s = 0;
        if (!gather)
            return s;
        for (const Cut& cut : some)
            s -= static_cast<double>(cut.Repeat) * cut.Use(FRaws) * cut.Use(FRaws);
        return s;
    };
    const auto byWaste = [&](const std::vector<Cut>& some) -> std::optional<size_t> {
        std::vector<double> waste;
        for (const Cut& cut : some)
            waste.push_back(cut.BoardArea(FRaws) - cut.Board.Area);
        if (std::all_of(waste.begin(), waste.end(), [](double w) { return w <= 0; }))
            return std::nullopt;
        return std::discrete_distribution<size_t>(waste.begin(), waste.end())(FRandom);
    };
    TState now{weight(loose), spread(cuts)};
    std::vector<TState> history(kHistory, now);
    double leastWeight = now.Loose;
    FStopped = false;
    std::uniform_real_distribution<double> noise(0.8, 1.25);
    for (int32_t move = 0; move < moves && now.Loose > 0; ++move) {
        std::vector<size_t> taken(cuts.size());
        for (size_t c = 0; c < cuts.size(); ++c)
            taken[c] = c;
        std::shuffle(taken.begin(), taken.end(), FRandom);
        taken.resize(std::min<size_t>(taken.size(), 1 + FRandom() % kMostTaken));
        // Every other move one of them is drawn with odds by its waste:
        // among many boards cut nearly full, a draw at random seldom brings
        // the loose pieces together with the room they need.
        if (FRandom() % 2 == 0)
            if (const std::optional<size_t> roomy = byWaste(cuts);
                roomy && std::find(taken.begin(), taken.end(), *roomy) == taken.end())
                taken.front() = *roomy;
        std::vector<int64_t> demand = loose;
        std::vector<int32_t> stock(FRaws.size(), 0);
        double before = 0;
        for (const size_t c : taken) {
            for (size_t k = 0; k < FKinds.size(); ++k)
                demand[k] += cuts[c].Board.Counts[k];
            ++stock[cuts[c].Raw];
            before += gather ? cuts[c].Use(FRaws) * cuts[c].Use(FRaws) : 0;
        }
        std::vector<double> values;
        for (const double weight : FWeights)
            values.push_back(weight * noise(FRandom));
        std::vector<Cut> fresh = Build(demand, stock, values);
        if (FStopped)
            return nullptr;
        // Late acceptance: a move is also kept when it is no worse than the
        // state some moves ago, so the search walks out of states that no
        // single move improves.
        const TState next{weight(demand), now.Spread + before + spread(fresh)};
        TState& earlier = history[static_cast<size_t>(move) % history.size()];
        const bool keep = next <= now || next <= earlier;
        earlier = now;
        if (!keep)
            continue;
        std::sort(taken.begin(), taken.end());
        for (size_t t = taken.size(); t-- > 0;)
            cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(taken[t]));
        for (const Cut& cut : fresh)
            for (int64_t r = 0; r < cut.Repeat; ++r)
                cuts.push_back({cut.Raw, cut.Board, 1});
        loose = std::move(demand);
        now = next;
        if (now.Loose < leastWeight) {
            // A new low: each loose piece is tried on the boards one by
            // one, in the place of a smaller piece too.
            for (size_t k = 0; k < FKinds.size() && !FStopped; ++k)
                while (loose[k] > 0 && PlaceLoose(cuts, k, loose)) {
                }
            if (FStopped)
                return nullptr;
            now = {weight(loose), spread(cuts)};
            leastWeight = now.Loose;
        }
    }
    if (now.Loose > 0)
        return nullptr;
    std::vector<Cut> merged = MergeAlike(std::move(cuts));
    if (!KeepBestPass(merged, loose))
        return nullptr;
    return Write(question, merged);
}


}  // namespace vorncalc
