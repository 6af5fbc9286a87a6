// The pool of distinct patterns and the integer programme that combines
// them into a layout within the stock.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <tuple>

#include <glpk.h>

#include "vorncalc/pattern/PatternParts.h"

namespace vorncalc {

using namespace pattern;

namespace {

// A rectangle's place and size in the search's units of `unit` lengths;
// false when they are not whole units.
template <class Rectangle>
bool ToUnits(Rectangle& r, int32_t unit)
{
    for (int32_t* v : {&r.X, &r.Y, &r.Width, &r.Height}) {
        if (*v % unit != 0)
            return false;
        *v /= unit;
    }
    return true;
}

// Pieces of one kind to take off each board of the patterns (boards[i]
// boards, counts[i] pieces of the kind on each), as many of the surplus as
// can come off evenly: the most that whole patterns' boards give, from a
// table over the amounts up to the surplus; where that table would be too
// large, the patterns in turn, least used first.
std::vector<int64_t> EvenlyOff(const std::vector<int64_t>& boards, const std::vector<int64_t>& counts,
                               int64_t surplus)
{
    constexpr double kMostSteps = 2e7;
    const size_t n = boards.size();
    std::vector<int64_t> off(n, 0);
    double steps = 0;
    for (size_t i = 0; i < n; ++i)
        steps += static_cast<double>(counts[i] + 1) * static_cast<double>(surplus + 1);
    if (steps > kMostSteps) {
        for (size_t i = 0; i < n; ++i) {
            off[i] = std::min(counts[i], surplus / boards[i]);
            surplus -= off[i] * boards[i];
        }
        return off;
    }
    // taken[i][v]: pieces off each board of pattern i when the first i+1
    // patterns give v; -1: they cannot.
    const size_t amounts = static_cast<size_t>(surplus) + 1;
    std::vector<std::vector<int32_t>> taken(n, std::vector<int32_t>(amounts, -1));
    std::vector<bool> reached(amounts, false);
    reached[0] = true;
    for (size_t i = 0; i < n; ++i) {
        std::vector<bool> next(amounts, false);
        for (size_t v = 0; v < amounts; ++v)
            for (int64_t c = 0; c <= counts[i] && static_cast<int64_t>(v) >= c * boards[i]; ++c)
                if (reached[v - static_cast<size_t>(c * boards[i])]) {
                    next[v] = true;
                    taken[i][v] = static_cast<int32_t>(c);
                    break;
                }
        reached = std::move(next);
    }
    size_t v = amounts - 1;
    while (!reached[v])
        --v;
    for (size_t i = n; i-- > 0;) {
        off[i] = taken[i][v];
        v -= static_cast<size_t>(off[i] * boards[i]);
    }
    return off;
}

}  // namespace

// How the pieces a layout cuts beyond those wanted come off its patterns:
// the same number from each board of a pattern as far as that goes
// (EvenlyOff), so that its boards stay alike; only what no patterns can give
// up evenly comes off some of a pattern's boards, which splits it. The
// least used patterns give first.
struct TPatternSearch::PiecesOff {
    std::vector<std::pair<size_t, int64_t>> Order;  // pool place and boards
    // Each board of Order[i] loses Even[i][k] pieces of kind k, its first
    // Extra[i][k] boards one more.
    std::vector<std::vector<int64_t>> Even, Extra;
    bool Complete = false;  // every piece beyond those wanted comes off

    // Where the boards of Order[i] differ: from 0 to its boards.
    std::vector<int64_t> Bounds(size_t i) const
    {
        std::vector<int64_t> bounds{0, Order[i].second};
        for (const int64_t e : Extra[i])
            if (e > 0)
                bounds.push_back(e);
        std::sort(bounds.begin(), bounds.end());
        bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
        return bounds;
    }
    // The patterns of the layout with the pieces off.
    size_t Patterns() const
    {
        size_t patterns = 0;
        for (size_t i = 0; i < Order.size(); ++i)
            patterns += Bounds(i).size() - 1;
        return patterns;
    }
};

namespace {

// Pieces of each kind the layout (pool places and boards) cuts beyond those
// wanted; negative: too few.
std::vector<int64_t> SurplusOf(const std::vector<Cut>& pool, const std::vector<Kind>& kinds,
                               const std::vector<std::pair<size_t, int64_t>>& layout)
{
    std::vector<int64_t> surplus(kinds.size(), 0);
    for (size_t k = 0; k < kinds.size(); ++k)
        surplus[k] = -kinds[k].Demand;
    for (const auto& [p, boards] : layout)
        for (size_t k = 0; k < kinds.size(); ++k)
            surplus[k] += boards * pool[p].Board.Counts[k];
    return surplus;
}

TPatternSearch::PiecesOff PlanPiecesOff(const std::vector<Cut>& pool, const std::vector<Kind>& kinds,
                                        const std::vector<TCRawRecord>& raws,
                                        std::vector<std::pair<size_t, int64_t>> layout)
{
    const size_t n = kinds.size();
    std::vector<int64_t> surplus = SurplusOf(pool, kinds, layout);
    std::stable_sort(layout.begin(), layout.end(),
                     [&](const auto& a, const auto& b) { return pool[a.first].Use(raws) < pool[b.first].Use(raws); });
    TPatternSearch::PiecesOff plan;
    plan.Order = std::move(layout);
    const auto& order = plan.Order;
    plan.Even.assign(order.size(), std::vector<int64_t>(n, 0));
    plan.Extra = plan.Even;
    auto& even = plan.Even;
    auto& extra = plan.Extra;
    const auto count = [&](size_t i, size_t k) { return pool[order[i].first].Board.Counts[k]; };
    for (size_t k = 0; k < n; ++k) {
        if (surplus[k] <= 0)
            continue;
        std::vector<int64_t> boards, counts;
        for (size_t i = 0; i < order.size(); ++i) {
            boards.push_back(order[i].second);
            counts.push_back(count(i, k));
        }
        // What is left is then less than the boards of each pattern that
        // has pieces of the kind left: no more comes off evenly.
        const std::vector<int64_t> off = EvenlyOff(boards, counts, surplus[k]);
        for (size_t i = 0; i < order.size(); ++i) {
            even[i][k] = off[i];
            surplus[k] -= off[i] * boards[i];
        }
    }
    // What is left comes off the boards a pattern is split at already where
    // it can (split[i]: the first boards of Order[i] that lose more pieces),
    // then off a pattern split anew at that many boards, so that few
    // patterns are split and each in two where it can be.
    std::vector<int64_t> split(order.size(), 0);
    const auto take = [&](size_t i, size_t k, int64_t boards) {
        extra[i][k] = boards;
        surplus[k] -= boards;
    };
    const auto canGive = [&](size_t i, size_t k) { return extra[i][k] == 0 && even[i][k] < count(i, k); };
    for (size_t k = 0; k < n; ++k) {
        for (size_t i = 0; i < order.size() && surplus[k] > 0; ++i)
            if (split[i] > 0 && split[i] <= surplus[k] && canGive(i, k))
                take(i, k, split[i]);
        for (size_t i = 0; i < order.size() && surplus[k] > 0; ++i)
            if (split[i] == 0 && canGive(i, k)) {
                split[i] = std::min(surplus[k], order[i].second);
                take(i, k, split[i]);
            }
        for (size_t i = 0; i < order.size() && surplus[k] > 0; ++i)
            if (canGive(i, k))
                take(i, k, std::min(surplus[k], order[i].second));
    }
    plan.Complete = std::none_of(surplus.begin(), surplus.end(), [](int64_t s) { return s > 0; });
    return plan;
}

}  // namespace

std::optional<size_t> TPatternSearch::AddToPool(const Cut& cut)
{
    // Enough distinct patterns for the integer programme to choose from
    // while it stays quick.
    constexpr size_t kMostPooled = 20000;
    std::vector<int64_t> key{static_cast<int64_t>(cut.Raw)};
    for (size_t k = 0; k < FKinds.size(); ++k)
        if (cut.Board.Counts[k] > 0)
            key.insert(key.end(), {static_cast<int64_t>(k), cut.Board.Counts[k]});
    if (const auto it = FPooled.find(key); it != FPooled.end())
        return it->second;
    if (FPool.size() >= kMostPooled)
        return std::nullopt;
    FPooled.emplace(std::move(key), FPool.size());
    FPool.push_back({cut.Raw, cut.Board, 1});
    return FPool.size() - 1;
}


void TPatternSearch::Adopt(const TCSolution& layout, bool fewestPatterns)
{
    // Each adopted pattern counts its pieces per kind: layouts of very many
    // patterns of very many kinds would not fit in memory, nor be done in
    // time, and are left alone.
    constexpr double kMostCounts = 2e7;
    if (static_cast<double>(layout.Jobs.Count()) * static_cast<double>(FKinds.size()) > kMostCounts)
        return;
    std::vector<Cut> cuts;
    std::vector<int64_t> demand = Demands();
    for (const TCJob* job : layout.Jobs.InOrder()) {
        if (job->Cuts.Count() == 0)
            continue;
        const auto raw = std::find_if(FRaws.begin(), FRaws.end(),
                                      [&](const TCRawRecord& r) { return r.Index == job->RawIndex; });
        if (raw == FRaws.end() || job->Width != raw->XSize * FUnit || job->Height != raw->YSize * FUnit)
            return;
        Pattern p;
        p.Counts.assign(FKinds.size(), 0);
        for (const TCCut& c : job->Cuts) {
            const size_t part = static_cast<size_t>(c.PartNo);
            if (part >= FKindOfPart.size() || FKindOfPart[part] < 0)
                return;
            const size_t kind = static_cast<size_t>(FKindOfPart[part]);
            p.Cuts.push_back(c);
            if (!ToUnits(p.Cuts.back(), FUnit))
                return;
            p.Cuts.back().PartNo = static_cast<int32_t>(kind);
            ++p.Counts[kind];
            demand[kind] -= job->Repeat;
            p.Area += static_cast<double>(p.Cuts.back().Width) * p.Cuts.back().Height;
        }
        p.Value = p.Area;
        for (const TCSpace& space : job->Spaces)
            if (!ToUnits(p.Free.emplace_back(space), FUnit))
                return;
        cuts.push_back({static_cast<size_t>(raw - FRaws.begin()), std::move(p), job->Repeat});
    }
    KeepBestPass(cuts, demand, fewestPatterns ? TPassOrder::Patterns : TPassOrder::LeastUsedBoard);
}

bool TPatternSearch::KeepBestPass(const std::vector<Cut>& cuts, const std::vector<int64_t>& demand,
                                  TPassOrder order)
{
    if (cuts.empty() || std::any_of(demand.begin(), demand.end(), [](int64_t d) { return d > 0; }))
        return false;
    double area = 0;
    double least = cuts.front().Board.Area;
    std::vector<std::pair<size_t, int64_t>> pass;
    for (const Cut& cut : cuts) {
        const std::optional<size_t> at = AddToPool(cut);
        if (!at)
            return false;
        pass.emplace_back(*at, cut.Repeat);
        area += static_cast<double>(FRaws[cut.Raw].XSize) * FRaws[cut.Raw].YSize * static_cast<double>(cut.Repeat);
        least = std::min(least, cut.Board.Area);
    }
    if (!FBestPass.empty()) {
        const double tolerance = 1e-9 * FBestPassArea;
        if (area > FBestPassArea + tolerance)
            return false;
        // Of two layouts on as much area, the better by their least used
        // board, then patterns, or the other way round.
        const auto key = [order](double leastUsed, size_t patterns) {
            const double n = static_cast<double>(patterns);
            return order == TPassOrder::Patterns ? std::make_pair(n, leastUsed) : std::make_pair(leastUsed, n);
        };
        if (area >= FBestPassArea - tolerance && key(least, pass.size()) >= key(FBestPassLeast, FBestPass.size()))
            return false;
    }
    FBestPass = std::move(pass);
    FBestPassArea = area;
    FBestPassLeast = least;
    return true;
}


namespace {

int32_t MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

struct TCoverLimits {
    int32_t Nodes;
    const TSearchLimits* Limits;  // none: none
    const int64_t* Work;          // the search's work so far
    std::vector<double> First;  // a layout to start from, per column from 1
    bool Whole;  // every layout's objective is a whole number
};

void CoverCallback(glp_tree* tree, void* info)
{
    auto* limits = static_cast<TCoverLimits*>(info);
    if (glp_ios_reason(tree) == GLP_IHEUR && !limits->First.empty()) {
        glp_ios_heur_sol(tree, limits->First.data());
        limits->First.clear();
    }
    if (glp_ios_reason(tree) != GLP_ISELECT)
        return;
    // With whole objectives a layout is optimal once no open branch can
    // reach the next whole number below it.
    bool optimal = false;
    if (const int best = glp_ios_best_node(tree); limits->Whole && best != 0) {
        const double found = glp_mip_obj_val(glp_ios_get_prob(tree));
        optimal = glp_mip_status(glp_ios_get_prob(tree)) == GLP_FEAS &&
                  std::ceil(glp_ios_node_bound(tree, best) - 1e-6) >= found - 1e-6;
    }
    if (optimal || (limits->Limits && limits->Limits->Reached(*limits->Work)) || --limits->Nodes <= 0)
        glp_ios_terminate(tree);
}

// A solver built with its state per thread solves on every thread at once;
// one built without it solves one problem at a time.
class TSolverLock {
public:
    TSolverLock()
    {
        if (!kPerThread)
            Mutex().lock();
    }
    TSolverLock(const TSolverLock&) = delete;
    TSolverLock& operator=(const TSolverLock&) = delete;
    ~TSolverLock()
    {
        if (!kPerThread)
            Mutex().unlock();
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static inline const bool kPerThread = glp_config("TLS") != nullptr;
};

// The integer programme over the pool: boards of each pattern (columns 1 to
// pool). With an area bound, the fewest patterns within it (columns pool+1
// on tell whether a pattern is cut); else the least board area.
glp_prob* CoverProblem(const std::vector<TPatternSearch::Cut>& patterns, const std::vector<Kind>& pieceKinds,
                       const std::vector<TCRawRecord>& rawRecords, double areaBound)
{
    const bool fewestPatterns = areaBound > 0;
    const int pool = static_cast<int>(patterns.size());
    const int kinds = static_cast<int>(pieceKinds.size());
    const int raws = static_cast<int>(rawRecords.size());
    const double largest = LargestBoardArea(rawRecords);
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    // Rows: the pieces of each kind, the boards of each raw; for the fewest
    // patterns also the board area and, per pattern, its boards against
    // whether it is cut at all.
    glp_add_rows(lp, kinds + raws + (fewestPatterns ? 1 + pool : 0));
    for (int k = 0; k < kinds; ++k)
        glp_set_row_bnds(lp, k + 1, GLP_LO, static_cast<double>(pieceKinds[static_cast<size_t>(k)].Demand), 0);
    for (int r = 0; r < raws; ++r) {
        const int32_t stock = rawRecords[static_cast<size_t>(r)].Quantity;
        glp_set_row_bnds(lp, kinds + r + 1, stock < 0 ? GLP_FR : GLP_UP, 0, stock);
    }
    const int areaRow = kinds + raws + 1;
    if (fewestPatterns) {
        glp_set_row_bnds(lp, areaRow, GLP_UP, 0, areaBound);
        for (int p = 0; p < pool; ++p)
            glp_set_row_bnds(lp, areaRow + 1 + p, GLP_UP, 0, 0);
    }
    glp_add_cols(lp, fewestPatterns ? 2 * pool : pool);
    std::vector<int> rows{0}, cols{0};
    std::vector<double> values{0};
    const auto add = [&](int row, int col, double value) {
        rows.push_back(row);
        cols.push_back(col);
        values.push_back(value);
    };
    for (int p = 0; p < pool; ++p) {
        const TPatternSearch::Cut& pattern = patterns[static_cast<size_t>(p)];
        const int col = p + 1;
        const TCRawRecord& raw = rawRecords[pattern.Raw];
        const double area = static_cast<double>(raw.XSize) * raw.YSize / largest;
        glp_set_col_bnds(lp, col, GLP_LO, 0, 0);
        glp_set_col_kind(lp, col, GLP_IV);
        glp_set_obj_coef(lp, col, fewestPatterns ? 0 : area);
        int64_t most = 0;  // boards of the pattern any of its pieces can want
        for (size_t k = 0; k < pieceKinds.size(); ++k)
            if (pattern.Board.Counts[k] > 0) {
                add(static_cast<int>(k) + 1, col, static_cast<double>(pattern.Board.Counts[k]));
                most = std::max(most, (pieceKinds[k].Demand + pattern.Board.Counts[k] - 1) / pattern.Board.Counts[k]);
            }
        add(kinds + static_cast<int>(pattern.Raw) + 1, col, 1);
        if (fewestPatterns) {
            add(areaRow, col, area);
            add(areaRow + 1 + p, col, 1);
            add(areaRow + 1 + p, pool + col, -static_cast<double>(most));
            glp_set_col_kind(lp, pool + col, GLP_BV);
            glp_set_obj_coef(lp, pool + col, 1);
        }
    }
    glp_load_matrix(lp, static_cast<int>(rows.size()) - 1, rows.data(), cols.data(), values.data());
    return lp;
}

}  // namespace

std::vector<double> TPatternSearch::PieceDuals()
{
    if (FPool.empty())
        return {};
    const TSolverLock lock;
    glp_term_out(GLP_OFF);
    glp_prob* lp = CoverProblem(FPool, FKinds, FRaws, 0);
    glp_smcp simplex;
    glp_init_smcp(&simplex);
    simplex.msg_lev = GLP_MSG_OFF;
    std::vector<double> duals;
    if (glp_simplex(lp, &simplex) == 0 && glp_get_status(lp) == GLP_OPT)
        for (int k = 0; k < static_cast<int>(FKinds.size()); ++k)
            duals.push_back(std::max(0.0, glp_get_row_dual(lp, k + 1)));
    FWork += 1 + static_cast<int64_t>(FPool.size()) / 100;
    glp_delete_prob(lp);
    return duals;
}

std::vector<double> TPatternSearch::SolveCover(const std::vector<double>& first, double areaBound,
                                               int32_t nodes, int32_t milliseconds, std::optional<size_t> keep)
{
    const bool fewestPatterns = areaBound > 0;
    const int pool = static_cast<int>(FPool.size());
    const double largest = LargestBoardArea(FRaws);

    const TSolverLock lock;
    glp_term_out(GLP_OFF);
    glp_prob* lp = CoverProblem(FPool, FKinds, FRaws, areaBound);
    if (keep)
        glp_set_col_bnds(lp, static_cast<int>(*keep) + 1, GLP_LO, 1, 0);
    bool whole = true;  // one board area: the objective counts boards
    for (const TCRawRecord& raw : FRaws)
        whole = whole && static_cast<double>(raw.XSize) * raw.YSize == largest;
    TCoverLimits limits{nodes, Limits, &FWork, {}, fewestPatterns || whole};
    if (!first.empty()) {
        limits.First.assign(static_cast<size_t>(fewestPatterns ? 2 * pool : pool) + 1, 0);
        for (int p = 0; p < pool; ++p) {
            limits.First[static_cast<size_t>(p) + 1] = first[static_cast<size_t>(p)];
            if (fewestPatterns)
                limits.First[static_cast<size_t>(pool + p) + 1] = first[static_cast<size_t>(p)] > 0 ? 1 : 0;
        }
    }
    // The relaxation first: the branches start from it. On a large pool it
    // alone may take longer than the time, so it has the same limit; the
    // branches get what it leaves.
    const auto started = std::chrono::steady_clock::now();
    glp_smcp simplex;
    glp_init_smcp(&simplex);
    simplex.msg_lev = GLP_MSG_OFF;
    if (milliseconds > 0)
        simplex.tm_lim = milliseconds;
    glp_simplex(lp, &simplex);
    glp_iocp params;
    glp_init_iocp(&params);
    params.msg_lev = GLP_MSG_OFF;
    // Untimed, only the branches bound the solver, so that its result does
    // not depend on the speed of the machine.
    if (milliseconds > 0)
        milliseconds = std::max(1, milliseconds - MillisecondsSince(started));
    if (milliseconds > 0)
        params.tm_lim = milliseconds;
    params.cb_func = CoverCallback;
    params.cb_info = &limits;
    if (fewestPatterns && milliseconds > 0) {
        // Searches near the first layout for one with fewer patterns.
        params.ps_heur = GLP_ON;
        params.ps_tm_lim = milliseconds / 2;
    }
    // A solver that ran out of branches still leaves its best layout.
    glp_intopt(lp, &params);
    FWork += 1 + static_cast<int64_t>(pool) / 100 + (nodes - limits.Nodes);
    std::vector<double> chosen;
    if (const int status = glp_mip_status(lp); status == GLP_OPT || status == GLP_FEAS)
        for (int p = 0; p < pool; ++p)
            chosen.push_back(std::round(glp_mip_col_val(lp, p + 1)));
    glp_delete_prob(lp);
    return chosen;
}

std::unique_ptr<TCSolution> TPatternSearch::Cover(TCQuestion& question, int32_t nodes, int32_t milliseconds,
                                                  bool fewestOnly)
{
    // Pools this small are cutting stock with repeated patterns, where a
    // second programme looks for as few patterns on as much board area.
    constexpr size_t kMostForFewestPatterns = 2000;
    if (FPool.empty())
        return nullptr;
    // The merging of patterns counts in the time too.
    const auto started = std::chrono::steady_clock::now();
    // With the fewest patterns only, from the best layout with pairs of
    // its patterns merged.
    const std::vector<std::pair<size_t, int64_t>> start = fewestOnly ? MergedPass(FBestPass) : FBestPass;
    std::vector<double> first;
    if (!start.empty()) {
        first.assign(FPool.size(), 0);
        for (const auto& [p, repeat] : start)
            first[p] += static_cast<double>(repeat);
    }
    // Two thirds of the time for the least board area at most; what is
    // left for the fewest patterns.
    const bool timed = milliseconds > 0;
    std::vector<double> chosen = fewestOnly && !first.empty()
                                     ? first
                                     : SolveCover(first, 0, nodes, timed ? std::max(1, 2 * milliseconds / 3) : 0);
    if (chosen.empty())
        return nullptr;
    double area = 0;
    int64_t boards = 0, patterns = 0;
    const double largest = LargestBoardArea(FRaws);
    for (size_t p = 0; p < FPool.size(); ++p) {
        const TCRawRecord& raw = FRaws[FPool[p].Raw];
        area += chosen[p] * static_cast<double>(raw.XSize) * raw.YSize / largest;
        boards += static_cast<int64_t>(chosen[p]);
        patterns += chosen[p] > 0;
    }
    const int32_t left = timed ? milliseconds - MillisecondsSince(started) : 0;
    if (boards > patterns && FPool.size() <= kMostForFewestPatterns && (!timed || left > 0)) {
        // As much area as the best layout so far: fewer patterns are sought
        // from that layout, with its least used board kept unless only the
        // fewest patterns count.
        std::vector<double> from = chosen;
        std::optional<size_t> keep;
        if (fewestOnly) {
            from = first;
        } else if (!FBestPass.empty() && area * largest >= FBestPassArea * (1 - 1e-9)) {
            from = first;
            keep = FBestPass.front().first;
            for (const auto& [p, repeat] : FBestPass)
                if (FPool[p].Board.Area < FPool[*keep].Board.Area)
                    keep = p;
        }
        if (std::vector<double> fewer = SolveCover(from, area * (1 + 1e-9), nodes, left, keep); !fewer.empty())
            chosen = std::move(fewer);
    }
    std::vector<std::pair<size_t, int64_t>> layout;
    for (size_t p = 0; p < FPool.size(); ++p)
        if (chosen[p] > 0)
            layout.emplace_back(p, static_cast<int64_t>(chosen[p]));
    const PiecesOff plan = PlanPiecesOff(FPool, FKinds, FRaws, layout);
    if (!plan.Complete)
        return nullptr;
    std::vector<Cut> cuts = CutsOf(plan);
    if (fewestOnly) {
        // The patterns split by taking pieces off may merge again.
        std::vector<std::pair<size_t, int64_t>> split;
        for (const Cut& cut : cuts)
            if (const std::optional<size_t> at = AddToPool({cut.Raw, cut.Board, 1}))
                split.emplace_back(*at, cut.Repeat);
        if (split.size() == cuts.size()) {
            const PiecesOff again = PlanPiecesOff(FPool, FKinds, FRaws, MergedPass(split));
            if (again.Complete && again.Patterns() < cuts.size())
                cuts = CutsOf(again);
        }
    }
    // Given only when better than every complete layout so far (which it
    // then becomes).
    if (!KeepBestPass(cuts, std::vector<int64_t>(FKinds.size(), 0),
                      fewestOnly ? TPassOrder::Patterns : TPassOrder::LeastUsedBoard))
        return nullptr;
    return Write(question, cuts);
}

std::vector<TPatternSearch::Cut> TPatternSearch::CutsOf(const PiecesOff& plan) const
{
    std::vector<Cut> cuts;
    for (size_t i = 0; i < plan.Order.size(); ++i) {
        const Cut& pooled = FPool[plan.Order[i].first];
        const std::vector<int64_t> bounds = plan.Bounds(i);
        for (size_t b = 0; b + 1 < bounds.size(); ++b) {
            std::vector<int64_t> off(FKinds.size(), 0);
            for (size_t k = 0; k < FKinds.size(); ++k)
                off[k] = plan.Even[i][k] + (bounds[b] < plan.Extra[i][k] ? 1 : 0);
            Cut copy{pooled.Raw, WithoutPieces(pooled.Board, off), bounds[b + 1] - bounds[b]};
            if (!copy.Board.Cuts.empty())
                cuts.push_back(std::move(copy));
        }
    }
    return cuts;
}

std::vector<std::pair<size_t, int64_t>> TPatternSearch::MergedPass(std::vector<std::pair<size_t, int64_t>> pass)
{
    // Pieces the layout cuts beyond those wanted, which a merged pattern
    // need not cut again.
    std::vector<int64_t> surplus = SurplusOf(FPool, FKinds, pass);
    // A merge is kept when the layout has fewer patterns after the pieces
    // beyond those wanted came off. Pairs of patterns that failed to merge,
    // by their place in the pool and boards, are not tried again.
    size_t patterns = PlanPiecesOff(FPool, FKinds, FRaws, pass).Patterns();
    std::set<std::tuple<size_t, int64_t, size_t, int64_t>> failed;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t a = 0; a < pass.size() && !merged; ++a)
            for (size_t b = a + 1; b < pass.size() && !merged; ++b) {
                const auto [pa, ra] = pass[a];
                const auto [pb, rb] = pass[b];
                const size_t raw = FPool[pa].Raw;
                if (FPool[pb].Raw != raw || pa == pb || !failed.insert({pa, ra, pb, rb}).second)
                    continue;
                if (Limits && Limits->Reached(FWork))
                    return pass;
                // Only the kinds of the two patterns count; the pieces of
                // a kind on each board of the merged pattern.
                const int64_t boards = ra + rb;
                std::vector<int64_t> counts(FKinds.size(), 0);
                double area = 0;
                for (const Cut* cut : {&FPool[pa], &FPool[pb]})
                    for (const TCCut& piece : cut->Board.Cuts) {
                        const auto k = static_cast<size_t>(piece.PartNo);
                        if (counts[k] > 0)
                            continue;
                        const int64_t pieces = ra * FPool[pa].Board.Counts[k] + rb * FPool[pb].Board.Counts[k];
                        counts[k] = (std::max<int64_t>(0, pieces - surplus[k]) + boards - 1) / boards;
                        area += static_cast<double>(counts[k]) * FKinds[k].Area;
                    }
                ++FWork;
                if (area > static_cast<double>(FRaws[raw].XSize) * FRaws[raw].YSize)
                    continue;
                std::optional<Pattern> pattern = PackBoard(FRaws[raw], counts);
                if (!pattern)
                    continue;
                const std::optional<size_t> at = AddToPool({raw, std::move(*pattern), 1});
                if (!at)
                    return pass;
                std::vector<std::pair<size_t, int64_t>> trial = pass;
                trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(b));
                trial[a] = {*at, boards};
                const PiecesOff plan = PlanPiecesOff(FPool, FKinds, FRaws, trial);
                if (!plan.Complete || plan.Patterns() >= patterns)
                    continue;
                for (size_t k = 0; k < FKinds.size(); ++k)
                    surplus[k] += boards * FPool[*at].Board.Counts[k] - ra * FPool[pa].Board.Counts[k] -
                                  rb * FPool[pb].Board.Counts[k];
                pass = std::move(trial);
                patterns = plan.Patterns();
                merged = true;
            }
    }
    return pass;
}

void ReleaseThreadSolver()
{
    glp_free_env();
}

}  // namespace vorncalc
