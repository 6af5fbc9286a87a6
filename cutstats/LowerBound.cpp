#include "cutstats/LowerBound.h"

#include "cutstats/SawRules.h"

#include <algorithm>

namespace cutstats {
namespace {

// Areas of many large pieces pass the range of 64 bits.
__extension__ typedef __int128 Wide;

int64_t CeilDiv(Wide a, Wide b) { return static_cast<int64_t>((a + b - 1) / b); }

bool Open(int64_t side) { return side < 0 || side >= kOpenEnd; }

// A piece lying one way, each side grown by one kerf. Two pieces a kerf
// apart never overlap once each is grown by the kerf to the right and
// down, and they stay inside the board grown likewise; so every bound below
// holds for grown pieces on grown boards, without a kerf.
struct Lie {
    int64_t X = 0, Y = 0;
};

}  // namespace

int64_t FewestBins(std::vector<std::pair<int64_t, int64_t>> items, int64_t capacity)
{
    std::erase_if(items, [&](const auto& item) {
        return item.first <= 0 || item.first > capacity || item.second <= 0;
    });
    if (items.empty())
        return 0;
    std::sort(items.begin(), items.end());
    // Prefix counts and sums over the items in ascending size.
    std::vector<Wide> counts(items.size() + 1, 0), sums(items.size() + 1, 0);
    for (size_t i = 0; i < items.size(); ++i) {
        counts[i + 1] = counts[i] + items[i].second;
        sums[i + 1] = sums[i] + Wide{items[i].first} * items[i].second;
    }
    auto below = [&](int64_t size) {  // index of the first item not smaller than size
        return static_cast<size_t>(std::lower_bound(items.begin(), items.end(), std::pair<int64_t, int64_t>{size, 0}) -
                                   items.begin());
    };
    // Items above half the capacity need a bin each. For a threshold a up to
    // half the capacity, items of a or more up to half the capacity fit only
    // into the room the large items leave when those leave at least a.
    const size_t half = below(capacity / 2 + 1);
    const Wide large = counts[items.size()] - counts[half];
    int64_t best = 0;
    std::vector<int64_t> thresholds = {0};
    for (size_t i = 0; i < half; ++i)
        thresholds.push_back(items[i].first);
    for (const int64_t a : thresholds) {
        const size_t small = below(a);
        const size_t roomy = below(capacity - a + 1);  // large items of at most capacity - a
        const Wide room = (counts[roomy] - counts[half]) * capacity - (sums[roomy] - sums[half]);
        const Wide rest = sums[half] - sums[small] - room;
        best = std::max(best, static_cast<int64_t>(large) + (rest > 0 ? CeilDiv(rest, capacity) : 0));
    }
    return best;
}

BoardBound FewestBoards(const BoundQuestion& question)
{
    if (question.Boards.empty())
        return {};
    const int64_t kerf = std::max<int64_t>(question.Kerf, 0);
    bool open = false;
    int64_t mostX = 0, mostY = 0;
    Wide mostArea = 0;
    for (const BoundBoard& board : question.Boards) {
        if (Open(board.XSize) || Open(board.YSize)) {
            open = true;
            continue;
        }
        if (board.XSize == 0 || board.YSize == 0)
            continue;
        mostX = std::max(mostX, board.XSize + kerf);
        mostY = std::max(mostY, board.YSize + kerf);
        mostArea = std::max(mostArea, Wide{board.XSize + kerf} * (board.YSize + kerf));
    }
    auto fits = [&](const Lie& lie) {
        for (const BoundBoard& board : question.Boards) {
            const bool x = Open(board.XSize) || lie.X <= board.XSize + kerf;
            const bool y = Open(board.YSize) || lie.Y <= board.YSize + kerf;
            if (x && y)
                return true;
        }
        return false;
    };

    Wide area = 0;
    bool any = false;
    std::vector<std::pair<int64_t, int64_t>> wide, tall;
    for (const BoundPiece& piece : question.Pieces) {
        if (piece.Count <= 0 || piece.XSize <= 0 || piece.YSize <= 0)
            continue;
        std::vector<Lie> lies;
        if (piece.AlongX && fits({piece.XSize + kerf, piece.YSize + kerf}))
            lies.push_back({piece.XSize + kerf, piece.YSize + kerf});
        if (piece.Turned && fits({piece.YSize + kerf, piece.XSize + kerf}))
            lies.push_back({piece.YSize + kerf, piece.XSize + kerf});
        if (lies.empty())
            continue;
        any = true;
        area += Wide{lies[0].X} * lies[0].Y * piece.Count;
        // Wider than half of every board however it lies: no two side by
        // side, so on a board their heights add up to at most its height.
        auto heightIfWide = [&](bool alongX) {
            int64_t least = -1;
            for (const Lie& lie : lies) {
                const int64_t across = alongX ? lie.X : lie.Y, along = alongX ? lie.Y : lie.X;
                if (2 * across <= (alongX ? mostX : mostY))
                    return int64_t{-1};
                least = least < 0 ? along : std::min(least, along);
            }
            return least;
        };
        if (const int64_t h = heightIfWide(true); h > 0)
            wide.emplace_back(h, piece.Count);
        if (const int64_t w = heightIfWide(false); w > 0)
            tall.emplace_back(w, piece.Count);
    }
    if (!any)
        return {};
    if (open)
        return {1, BoardBound::Method::OpenBoard};

    BoardBound bound{CeilDiv(area, mostArea), BoardBound::Method::Area};
    auto offer = [&](int64_t boards, BoardBound::Method how) {
        if (boards > bound.Boards)
            bound = {boards, how};
    };
    offer(FewestBins(std::move(wide), mostY), BoardBound::Method::WidePieces);
    offer(FewestBins(std::move(tall), mostX), BoardBound::Method::TallPieces);
    return bound;
}

}  // namespace cutstats
