#include "cutstats/CutTree.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "contract/Bands.h"

namespace cutstats {

namespace {

// Extent of a rectangle along one axis.
struct Span {
    int64_t from, to;
};

Span spanOf(const Rect& r, bool alongX) {
    return alongX ? Span{r.x, r.right()} : Span{r.y, r.bottom()};
}

// Cuts of a piece with stages counted from the piece (1 for its own cuts).
struct SubTree {
    CutTree tree;
    int64_t length = 0;
};

// Better: guillotine, then fewer cuts, then less cut length.
bool better(const SubTree& a, const SubTree& b) {
    if (a.tree.guillotine != b.tree.guillotine) return a.tree.guillotine;
    if (a.tree.cuts.size() != b.tree.cuts.size()) return a.tree.cuts.size() < b.tree.cuts.size();
    return a.length < b.length;
}

// Beyond this many parts in a piece only the direction that separates them
// is tried, so that the search stays short on large layouts.
constexpr size_t kTryBothLimit = 40;

// Finds, piece by piece, the cuts that free the parts with the fewest cuts
// (then the least cut length); each piece is solved once.
class TreeBuilder {
public:
    TreeBuilder(const std::vector<Rect>& boxes, int32_t kerf) : boxes_(boxes), kerf_(kerf) {}

    SubTree solve(const Rect& piece, const std::vector<size_t>& inside, bool preferAcrossX) {
        SubTree out;
        if (inside.empty()) {
            if (piece.xSize > 0 && piece.ySize > 0) out.tree.waste.push_back(piece);
            return out;
        }
        if (inside.size() == 1 && boxes_[inside[0]] == piece) return out;
        const Key key{piece.x, piece.y, piece.xSize, piece.ySize, preferAcrossX};
        if (const auto known = solved_.find(key); known != solved_.end()) return known->second;

        const auto first = strips(piece, inside, preferAcrossX);
        const auto second = strips(piece, inside, !preferAcrossX);
        const bool firstCuts = cuts(piece, first, preferAcrossX), secondCuts = cuts(piece, second, !preferAcrossX);
        const bool both = inside.size() <= kTryBothLimit;
        bool found = false;
        const auto consider = [&](const std::vector<Span>& spans, bool acrossX) {
            SubTree option = cutInto(piece, inside, spans, acrossX);
            if (!found || better(option, out)) out = std::move(option);
            found = true;
        };
        if (firstCuts && (both || first.size() > 1 || second.size() <= 1)) consider(first, preferAcrossX);
        if (secondCuts && (both || !found)) consider(second, !preferAcrossX);
        if (!found) out.tree.guillotine = false;
        solved_.emplace(key, out);
        return out;
    }

private:
    struct Key {
        int32_t x, y, xSize, ySize;
        bool preferAcrossX;
        bool operator<(const Key& o) const {
            return std::tie(x, y, xSize, ySize, preferAcrossX) < std::tie(o.x, o.y, o.xSize, o.ySize, o.preferAcrossX);
        }
    };

    // The parts' extents across the cut direction, joined where they overlap:
    // a cut can pass between two of these, never through one.
    std::vector<Span> strips(const Rect& piece, const std::vector<size_t>& inside, bool acrossX) const {
        const Span limit = spanOf(piece, acrossX);
        std::vector<Span> spans;
        for (size_t i : inside) {
            const Span s = spanOf(boxes_[i], acrossX);
            spans.push_back({std::max(s.from, limit.from), std::min(s.to, limit.to)});
        }
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
        std::vector<Span> joined;
        for (const Span& s : spans) {
            if (!joined.empty() && s.from < joined.back().to)
                joined.back().to = std::max(joined.back().to, s.to);
            else
                joined.push_back(s);
        }
        return joined;
    }

    // Whether the spans leave room for a cut across the piece.
    static bool cuts(const Rect& piece, const std::vector<Span>& spans, bool acrossX) {
        const Span whole = spanOf(piece, acrossX);
        return spans.size() > 1 || spans[0].from > whole.from || spans[0].to < whole.to;
    }

    static Rect slice(const Rect& piece, bool acrossX, int64_t from, int64_t to) {
        Rect r = piece;
        if (acrossX) {
            r.x = static_cast<int32_t>(from);
            r.xSize = static_cast<int32_t>(to - from);
        } else {
            r.y = static_cast<int32_t>(from);
            r.ySize = static_cast<int32_t>(to - from);
        }
        return r;
    }

    // Cuts the piece at both sides of every strip that does not reach the
    // piece's edge, then each strip and waste piece in turn.
    SubTree cutInto(const Rect& piece, const std::vector<size_t>& inside, const std::vector<Span>& spans,
                    bool acrossX) {
        SubTree out;
        const Span limit = spanOf(piece, acrossX);
        const Span along = spanOf(piece, !acrossX);
        const auto addCut = [&](int64_t at) {
            out.tree.cuts.push_back({acrossX, static_cast<int32_t>(at), static_cast<int32_t>(along.from),
                                     static_cast<int32_t>(along.to), 1});
            out.length += along.to - along.from;
        };
        struct Child {
            Rect rect;
            bool holdsParts;
        };
        std::vector<Child> children;
        int64_t free = limit.from;  // where the rest of the piece begins
        for (const Span& s : spans) {
            if (s.from > free) {
                const int64_t at = std::max(free, s.from - kerf_);
                children.push_back({slice(piece, acrossX, free, at), false});
                addCut(at);
            }
            children.push_back({slice(piece, acrossX, s.from, s.to), true});
            if (s.to < limit.to) {
                addCut(s.to);
                free = std::min(s.to + kerf_, limit.to);
            } else {
                free = limit.to;
            }
        }
        if (free < limit.to) children.push_back({slice(piece, acrossX, free, limit.to), false});

        for (const Child& child : children) {
            std::vector<size_t> within;
            if (child.holdsParts) {
                const Span c = spanOf(child.rect, acrossX);
                for (size_t i : inside) {
                    const Span b = spanOf(boxes_[i], acrossX);
                    if (b.from < c.to && b.to > c.from) within.push_back(i);
                }
            }
            const SubTree sub = solve(child.rect, within, !acrossX);
            for (SawCut c : sub.tree.cuts) {
                ++c.stage;
                out.tree.cuts.push_back(c);
            }
            out.tree.waste.insert(out.tree.waste.end(), sub.tree.waste.begin(), sub.tree.waste.end());
            out.tree.guillotine = out.tree.guillotine && sub.tree.guillotine;
            out.length += sub.length;
        }
        return out;
    }

    const std::vector<Rect>& boxes_;
    int64_t kerf_;
    std::map<Key, SubTree> solved_;
};

}  // namespace

CutTree BuildCutTree(const std::vector<Rect>& boxes, const Rect& board, int32_t kerf) {
    std::vector<size_t> inside;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].xSize > 0 && boxes[i].ySize > 0) inside.push_back(i);
    TreeBuilder builder(boxes, std::max(0, kerf));
    // Between equal choices, first-stage cuts run along the longer side:
    // across Y on a board wider than high.
    return builder.solve(board, inside, board.xSize < board.ySize).tree;
}

std::vector<Rect> CutBoxes(const kw::IJob& job) {
    const auto cuts = job.Cuts();
    std::vector<Rect> boxes;
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto c = cuts->Item(i);
        if (c->GroupRole() == 0) {
            boxes.push_back({c->X(), c->Y(), c->XSize(), c->YSize()});
            continue;
        }
        // The group's box is its leader's rectangle; members lie at their
        // offsets inside it.
        Rect box{c->X(), c->Y(), c->XSize(), c->YSize()};
        for (int32_t j = 0; j < cuts->Count(); ++j) {
            const auto l = cuts->Item(j);
            if (l->GroupId() == c->GroupId() && (l->GroupRole() == 1 || l->GroupRole() == 2)) {
                box = {l->X(), l->Y(), l->XSize(), l->YSize()};
                break;
            }
        }
        boxes.push_back({box.x + c->GroupOffsetX(), box.y + c->GroupOffsetY(), c->OwnXSize(), c->OwnYSize()});
    }
    return boxes;
}

Rect BoardOf(const kw::IRaw& raw, const std::vector<Rect>& boxes) {
    int64_t right = 0, bottom = 0;
    for (const Rect& b : boxes) {
        right = std::max(right, b.right());
        bottom = std::max(bottom, b.bottom());
    }
    return {0, 0, raw.XSize() >= 0 ? raw.XSize() : static_cast<int32_t>(right),
            raw.YSize() >= 0 ? raw.YSize() : static_cast<int32_t>(bottom)};
}

Rect UsableBoardOf(const kw::IRaw& raw, const Rect& board) {
    const kw::Rect32 u = kw::UsableBoard(raw);
    // An unlimited side reaches as far as the board drawn for the layout.
    const auto extent = [](int32_t size, int32_t at, int64_t end) {
        return size >= 0 ? size : static_cast<int32_t>(std::max<int64_t>(0, end - at));
    };
    return {u.x, u.y, extent(u.xSize, u.x, board.right()), extent(u.ySize, u.y, board.bottom())};
}

std::vector<SawCut> TrimCuts(const Rect& board, const Rect& usable, int32_t kerf) {
    const int64_t k = std::max(0, kerf);
    std::vector<SawCut> cuts;
    // The cuts before and after the usable extent along one axis, each
    // running over [from, to) of the other.
    const auto trim = [&](bool acrossX, int64_t from, int64_t to) {
        const Span whole = spanOf(board, acrossX), kept = spanOf(usable, acrossX);
        if (kept.from > whole.from)
            cuts.push_back({acrossX, static_cast<int32_t>(kept.from - k), static_cast<int32_t>(from),
                            static_cast<int32_t>(to), 1});
        if (kept.to < whole.to)
            cuts.push_back({acrossX, static_cast<int32_t>(kept.to), static_cast<int32_t>(from),
                            static_cast<int32_t>(to), 1});
    };
    // Along the longer side first, as the tree rips a board.
    const bool acrossXFirst = board.xSize < board.ySize;
    const Span firstAlong = spanOf(board, !acrossXFirst);
    trim(acrossXFirst, firstAlong.from, firstAlong.to);
    const Span secondAlong = spanOf(usable, acrossXFirst);
    trim(!acrossXFirst, secondAlong.from, secondAlong.to);
    return cuts;
}

CutTree JobCutTree(const kw::ITask& task, const kw::IJob& job) {
    const auto raws = task.Raws();
    if (job.RawIndex() < 0 || job.RawIndex() >= raws->Count()) return {};
    const auto raw = raws->Item(job.RawIndex());
    const auto boxes = CutBoxes(job);
    const Rect board = BoardOf(*raw, boxes);
    const Rect usable = UsableBoardOf(*raw, board);
    // A board without parts is not sawn, so its trims stay on.
    const bool holdsParts =
        std::any_of(boxes.begin(), boxes.end(), [](const Rect& b) { return b.xSize > 0 && b.ySize > 0; });
    if (usable == board || !holdsParts) return BuildCutTree(boxes, board, raw->CutWidth());

    // A part that reaches into a trim (its raw trimmed after it was laid
    // out) is cut down to what is left of it once the trims are off.
    std::vector<Rect> kept;
    for (const Rect& b : boxes) {
        const int64_t x = std::max<int64_t>(b.x, usable.x), y = std::max<int64_t>(b.y, usable.y);
        const int64_t right = std::min(b.right(), usable.right()), bottom = std::min(b.bottom(), usable.bottom());
        kept.push_back(right > x && bottom > y ? Rect{static_cast<int32_t>(x), static_cast<int32_t>(y),
                                                      static_cast<int32_t>(right - x), static_cast<int32_t>(bottom - y)}
                                               : Rect{});
    }
    CutTree tree = BuildCutTree(kept, usable, raw->CutWidth());
    std::vector<SawCut> cuts = TrimCuts(board, usable, raw->CutWidth());
    tree.trimCuts = cuts.size();
    cuts.insert(cuts.end(), tree.cuts.begin(), tree.cuts.end());
    tree.cuts = std::move(cuts);
    return tree;
}

}  // namespace cutstats
