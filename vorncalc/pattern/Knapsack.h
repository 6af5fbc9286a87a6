// The 0/1 knapsack over exact capacities that fills the strips of a board.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace vorncalc::pattern {

// Capacities no set of items fills exactly.
inline constexpr double kUnreached = -1;

// 0/1 knapsack over exact capacities: Best[c] is the most value of items
// whose sizes add up to exactly c. With recording, the items taken can be
// read back from any capacity.
class TExactKnapsack {
public:
    TExactKnapsack(int32_t capacity, bool record)
        : FBest(static_cast<size_t>(capacity) + 1, kUnreached), FRecord(record)
    {
        FBest[0] = 0;
    }

    void Add(int32_t size, double value)
    {
        FSizes.push_back(size);
        if (FRecord)
            FTaken.emplace_back(FBest.size(), 0);
        for (size_t c = FBest.size() - 1; c + 1 > static_cast<size_t>(size) && size > 0; --c) {
            const double before = FBest[c - static_cast<size_t>(size)];
            if (before != kUnreached && before + value > FBest[c]) {
                FBest[c] = before + value;
                if (FRecord)
                    FTaken.back()[c] = 1;
            }
        }
    }

    // The capacity of most value whose unfilled rest passes `fits`.
    template <class Fits>
    size_t BestCapacity(Fits fits) const
    {
        size_t best = 0;
        for (size_t c = 1; c < FBest.size(); ++c)
            if (FBest[c] > FBest[best] && fits(static_cast<int64_t>(FBest.size() - 1 - c)))
                best = c;
        return best;
    }
    double Value(size_t c) const { return FBest[c]; }

    // The items (in the order added) that fill capacity c.
    std::vector<size_t> Taken(size_t c) const
    {
        std::vector<size_t> items;
        for (size_t i = FTaken.size(); i-- > 0 && c > 0;)
            if (FTaken[i][c]) {
                items.push_back(i);
                c -= static_cast<size_t>(FSizes[i]);
            }
        std::reverse(items.begin(), items.end());
        return items;
    }

private:
    std::vector<double> FBest;
    std::vector<int32_t> FSizes;
    std::vector<std::vector<char>> FTaken;
    bool FRecord;
};

}  // namespace vorncalc::pattern
