// Layouts drawn as text: each letter is a part, '.' is free board, every
// character is 10 units square; the drawing's size is the board's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cutstats/CutTree.h"

namespace cutstats::test {

inline constexpr int32_t kCell = 10;

struct Art {
    std::vector<Rect> boxes;  // in letter order
    Rect board;
};

inline Art ParseArt(const std::vector<std::string>& rows) {
    std::map<char, Rect> found;
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            if (c == '.') continue;
            const int32_t px = static_cast<int32_t>(x) * kCell, py = static_cast<int32_t>(y) * kCell;
            auto [it, added] = found.try_emplace(c, Rect{px, py, kCell, kCell});
            Rect& r = it->second;
            if (added) continue;
            const int64_t right = std::max<int64_t>(r.right(), px + kCell);
            const int64_t bottom = std::max<int64_t>(r.bottom(), py + kCell);
            r.x = std::min(r.x, px);
            r.y = std::min(r.y, py);
            r.xSize = static_cast<int32_t>(right - r.x);
            r.ySize = static_cast<int32_t>(bottom - r.y);
        }
    Art art;
    for (const auto& [letter, rect] : found) art.boxes.push_back(rect);
    art.board = {0, 0, static_cast<int32_t>(rows.at(0).size()) * kCell, static_cast<int32_t>(rows.size()) * kCell};
    return art;
}

}  // namespace cutstats::test
