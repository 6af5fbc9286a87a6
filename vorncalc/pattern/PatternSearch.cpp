#include "vorncalc/pattern/PatternSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

#include "vorncalc/pattern/PatternParts.h"

namespace vorncalc {

using namespace pattern;

namespace {

// With rework, a piece's first value is its area raised a little, so that
// of two fillings of equal area the one with larger pieces wins and small
// pieces are kept for the gaps of later boards.
constexpr double kAreaPower = 1.3;

// Passes between those that value pieces by the combination's prices, and
// the share of its area a piece is worth beyond its price.
constexpr int32_t kPricedEvery = 4;
constexpr double kUnpriced = 0.01;

// A piece's value when a board is filled anew with its own pieces first.
constexpr double kOwnFirst = 1e6;

template <class Rectangle>
void FromUnits(Rectangle& r, int32_t unit)
{
    for (int32_t* v : {&r.X, &r.Y, &r.Width, &r.Height})
        *v *= unit;
}

}  // namespace

TPatternSearch::TPatternSearch(const TCQuestion& question, uint32_t seed, bool rework, int32_t stages)
    : FRandom(seed), FStages(stages), FRework(rework)
{
    // Sizes are searched in units of their greatest common divisor: a task
    // kept in hundredths of a millimetre would otherwise make every table
    // over a board's length a hundred times longer.
    int32_t unit = 0;
    for (const TCRawRecord& raw : question.Raws) {
        if (raw.XSize == kInfinite || raw.YSize == kInfinite)
            return;
        if (raw.Quantity != 0)
            for (const int32_t size : {raw.XSize, raw.YSize, raw.CutWidth, raw.MinCutSize})
                unit = std::gcd(unit, size);
    }
    for (const TCPartRecord& part : question.Parts)
        if (part.Quantity > 0)
            unit = std::gcd(std::gcd(unit, part.XSize), part.YSize);
    FUnit = std::max(unit, 1);
    std::map<std::tuple<int32_t, int32_t, bool, bool>, size_t> bySize;
    for (size_t p = 0; p < question.Parts.size(); ++p) {
        const TCPartRecord& part = question.Parts[p];
        if (part.Quantity <= 0)
            continue;
        const auto [it, added] =
            bySize.try_emplace({part.XSize, part.YSize, part.DirXY, part.DirYX}, FKinds.size());
        if (added) {
            Kind& kind = FKinds.emplace_back();
            const int32_t w = part.XSize / FUnit, h = part.YSize / FUnit;
            if (part.DirXY)
                kind.Shapes.push_back({w, h, 1});
            if (part.DirYX && (w != h || !part.DirXY))
                kind.Shapes.push_back({h, w, 2});
            kind.Area = static_cast<double>(w) * h;
        }
        Kind& kind = FKinds[it->second];
        FKindOfPart.resize(p + 1, -1);
        FKindOfPart[p] = static_cast<int32_t>(it->second);
        kind.Demand += part.Quantity;
        kind.Parts.push_back({static_cast<int32_t>(p), part.Quantity});
    }
    FKindOfPart.resize(question.Parts.size(), -1);
    for (const TCRawRecord& raw : question.Raws) {
        if (raw.Quantity == 0)
            continue;
        TCRawRecord& inUnits = FRaws.emplace_back(raw);
        for (int32_t* size : {&inUnits.XSize, &inUnits.YSize, &inUnits.CutWidth, &inUnits.MinCutSize})
            *size /= FUnit;
    }
    for (const Kind& kind : FKinds) {
        FWeights.push_back(std::pow(kind.Area, kAreaPower));
        FValues.push_back(rework ? FWeights.back() : kind.Area);
    }
    FUsable = !FRaws.empty() && !FKinds.empty();
}

TPatternSearch::~TPatternSearch() = default;


std::vector<TPatternSearch::Cut> TPatternSearch::Build(std::vector<int64_t>& demand, std::vector<int32_t>& stock,
                                                      const std::vector<double>& values)
{
    std::vector<Cut> cuts;
    for (;;) {
        Pattern chosen;
        size_t chosenRaw = 0;
        double chosenRate = 0;
        // Stock marked for first use is filled before the other raws.
        for (const bool firstUse : {true, false}) {
            for (size_t r = 0; r < FRaws.size(); ++r) {
                if (stock[r] == 0 || (firstUse && !FRaws[r].UseFirst))
                    continue;
                const double area = static_cast<double>(FRaws[r].XSize) * FRaws[r].YSize;
                for (const bool along : {false, true}) {
                    if (Limits && Limits->Reached(FWork)) {
                        FStopped = true;
                        return cuts;
                    }
                    Pattern p = Fill(FRaws[r], along, demand, values);
                    // A filling the limits cut short is dropped.
                    if (Limits && Limits->Reached(FWork)) {
                        FStopped = true;
                        return cuts;
                    }
                    FWork += p.Work;
                    if (!p.Cuts.empty())
                        AddToPool({r, p, 1});
                    if (p.Value / area > chosenRate) {
                        chosenRate = p.Value / area;
                        chosen = std::move(p);
                        chosenRaw = r;
                    }
                }
            }
            if (!chosen.Cuts.empty())
                break;
        }
        if (chosen.Cuts.empty())
            return cuts;
        int64_t repeat = stock[chosenRaw] < 0 ? std::numeric_limits<int64_t>::max() : stock[chosenRaw];
        for (size_t k = 0; k < FKinds.size(); ++k)
            if (chosen.Counts[k] > 0)
                repeat = std::min(repeat, demand[k] / chosen.Counts[k]);
        for (size_t k = 0; k < FKinds.size(); ++k)
            demand[k] -= repeat * chosen.Counts[k];
        if (stock[chosenRaw] > 0)
            stock[chosenRaw] -= static_cast<int32_t>(repeat);
        cuts.push_back({chosenRaw, std::move(chosen), repeat});
    }
}

void TPatternSearch::Improve(std::vector<Cut>& cuts, std::vector<int32_t>& stock)
{
    // Each attempt takes the least used board and a few others at random,
    // lays their pieces out anew and keeps that when it needs fewer boards,
    // or as many with the waste gathered on fewer of them (the sum of the
    // squared uses grows), which a later attempt may empty.
    constexpr int kAttempts = 30;
    constexpr uint32_t kMoreBoards = 3;  // besides the least used one, 1 to 3 others
    for (int attempt = 0; attempt < kAttempts && !FStopped; ++attempt) {
        int64_t boards = 0;
        size_t least = 0;
        for (size_t c = 0; c < cuts.size(); ++c) {
            boards += cuts[c].Repeat;
            if (cuts[c].Use(FRaws) < cuts[least].Use(FRaws))
                least = c;
        }
        if (boards < 2)
            return;
        std::vector<int64_t> taken(cuts.size(), 0);
        taken[least] = 1;
        const int64_t wanted = std::min<int64_t>(boards, 2 + static_cast<int64_t>(FRandom() % kMoreBoards));
        for (int64_t n = 1; n < wanted;) {
            int64_t copy = static_cast<int64_t>(FRandom() % static_cast<uint64_t>(boards));
            size_t c = 0;
            while (copy >= cuts[c].Repeat) {
                copy -= cuts[c].Repeat;
                ++c;
            }
            if (taken[c] < cuts[c].Repeat) {
                ++taken[c];
                ++n;
            }
        }
        std::vector<int64_t> demand(FKinds.size(), 0);
        std::vector<int32_t> spare = stock;
        double before = 0;
        for (size_t c = 0; c < cuts.size(); ++c) {
            for (size_t k = 0; k < FKinds.size(); ++k)
                demand[k] += taken[c] * cuts[c].Board.Counts[k];
            if (taken[c] > 0 && spare[cuts[c].Raw] >= 0)
                spare[cuts[c].Raw] += static_cast<int32_t>(taken[c]);
            before += static_cast<double>(taken[c]) * cuts[c].Use(FRaws) * cuts[c].Use(FRaws);
        }
        std::vector<double> values;
        std::uniform_real_distribution<double> noise(0.9, 1.1);
        for (const double weight : FWeights)
            values.push_back(weight * noise(FRandom));
        std::vector<Cut> fresh = Build(demand, spare, values);
        if (std::any_of(demand.begin(), demand.end(), [](int64_t d) { return d > 0; }))
            continue;
        int64_t after = 0;
        double squares = 0;
        for (const Cut& cut : fresh) {
            after += cut.Repeat;
            squares += static_cast<double>(cut.Repeat) * cut.Use(FRaws) * cut.Use(FRaws);
        }
        if (after > wanted || (after == wanted && squares <= before + 1e-9))
            continue;
        for (size_t c = cuts.size(); c-- > 0;)
            if ((cuts[c].Repeat -= taken[c]) == 0)
                cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(c));
        for (Cut& cut : fresh)
            cuts.push_back(std::move(cut));
        stock = std::move(spare);
    }

    // Then the least used board gives its pieces away: another board is
    // filled anew with its own pieces and as many of the least used
    // board's as fit beside them, until the least used board is empty.
    constexpr int kMoves = 30;
    for (int move = 0; move < kMoves && !FStopped && cuts.size() > 1; ++move) {
        size_t least = 0;
        for (size_t c = 1; c < cuts.size(); ++c)
            if (cuts[c].Use(FRaws) < cuts[least].Use(FRaws))
                least = c;
        if (cuts[least].Repeat != 1)
            return;
        size_t other = static_cast<size_t>(FRandom() % (cuts.size() - 1));
        other += other >= least ? 1 : 0;
        const size_t raw = cuts[other].Raw;
        const std::vector<int64_t> own = cuts[other].Board.Counts;
        std::vector<int64_t> demand(FKinds.size(), 0);
        std::vector<double> values(FKinds.size(), 0);
        std::uniform_real_distribution<double> noise(0.9, 1.1);
        for (size_t k = 0; k < FKinds.size(); ++k) {
            demand[k] = own[k] + cuts[least].Board.Counts[k];
            // The board's own pieces come first, whatever else fits.
            values[k] = FWeights[k] * (own[k] > 0 ? kOwnFirst : noise(FRandom));
        }
        std::vector<int32_t> one(FRaws.size(), 0);
        one[raw] = 1;
        const std::vector<Cut> fresh = Build(demand, one, values);
        if (fresh.size() != 1)
            continue;
        std::vector<int64_t> taken(FKinds.size(), 0);
        bool all = true, more = false;
        for (size_t k = 0; k < FKinds.size(); ++k) {
            taken[k] = fresh.front().Board.Counts[k] - own[k];
            all = all && taken[k] >= 0;
            more = more || taken[k] > 0;
        }
        if (!all || !more)
            continue;
        RecutOneBoard(cuts, other, fresh.front().Board);
        cuts[least].Board = WithoutPieces(cuts[least].Board, taken);
        if (cuts[least].Board.Cuts.empty()) {
            if (stock[cuts[least].Raw] >= 0)
                ++stock[cuts[least].Raw];
            cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(least));
        }
    }
}

std::vector<int64_t> TPatternSearch::Demands() const
{
    std::vector<int64_t> demand;
    for (const Kind& kind : FKinds)
        demand.push_back(kind.Demand);
    return demand;
}

std::unique_ptr<TCSolution> TPatternSearch::Next(TCQuestion& question)
{
    std::vector<double> values = FValues;
    // Every fourth pass values the pieces by the prices of the best
    // combination of the patterns so far (relaxed to fractions of boards),
    // a little above nothing for pieces the prices leave out: its boards
    // are patterns the combination lacks.
    std::vector<double> duals;
    if (FPass % kPricedEvery == kPricedEvery - 1)
        duals = PieceDuals();
    if (!duals.empty()) {
        const double largest = LargestBoardArea(FRaws);
        for (size_t k = 0; k < FKinds.size(); ++k)
            values[k] = duals[k] + kUnpriced * FKinds[k].Area / largest;
    } else if (FPass >= 2) {
        std::uniform_real_distribution<double> noise(0.85, 1.15);
        for (double& v : values)
            v *= noise(FRandom);
    }
    std::vector<int64_t> demand = Demands();
    std::vector<int32_t> stock;
    for (const TCRawRecord& raw : FRaws)
        stock.push_back(raw.Quantity);
    FStopped = false;
    std::vector<Cut> cuts = Build(demand, stock, values);
    if (FStopped)
        return nullptr;
    if (duals.empty())
        CorrectValues(cuts);
    else
        ++FPass;
    if (FRework)
        Improve(cuts, stock);
    KeepBestPass(cuts, demand);
    return Write(question, cuts);
}

std::unique_ptr<TCSolution> TPatternSearch::Write(TCQuestion& question, const std::vector<Cut>& cuts) const
{
    auto layout = std::make_unique<TCSolution>(question);
    // Pieces of one kind go to its parts in order; a pattern is split into
    // several when its boards cannot all give the same parts.
    std::vector<std::vector<std::pair<int32_t, int32_t>>> parts;
    for (const Kind& kind : FKinds)
        parts.push_back(kind.Parts);
    std::vector<size_t> head(FKinds.size(), 0);
    for (const Cut& cut : cuts) {
        const TCRawRecord& raw = FRaws[cut.Raw];
        for (int64_t boards = cut.Repeat; boards > 0;) {
            int64_t r = boards;
            std::vector<int32_t> partOf;
            for (;; r = std::max<int64_t>(1, r / 2)) {
                partOf.clear();
                std::vector<size_t> at = head;
                bool fits = true;
                std::vector<std::vector<int64_t>> taken(FKinds.size());
                for (const TCCut& c : cut.Board.Cuts) {
                    const size_t k = static_cast<size_t>(c.PartNo);
                    auto& list = parts[k];
                    taken[k].resize(list.size(), 0);
                    while (at[k] < list.size() && list[at[k]].second - taken[k][at[k]] < r)
                        ++at[k];
                    if (at[k] == list.size()) {
                        fits = false;
                        break;
                    }
                    taken[k][at[k]] += r;
                    partOf.push_back(list[at[k]].first);
                }
                if (fits || r == 1)
                    break;
            }
            TCJob& job = layout->Jobs.AddNew();
            job.RawNo = static_cast<int32_t>(
                std::find_if(question.Raws.begin(), question.Raws.end(),
                             [&](const TCRawRecord& q) { return q.Index == raw.Index; }) -
                question.Raws.begin());
            job.RawIndex = raw.Index;
            job.Width = raw.XSize * FUnit;
            job.Height = raw.YSize * FUnit;
            job.Repeat = static_cast<int32_t>(r);
            job.Closed = true;
            for (size_t i = 0; i < cut.Board.Cuts.size(); ++i) {
                TCCut& c = job.Cuts.AddNew();
                c = cut.Board.Cuts[i];
                FromUnits(c, FUnit);
                const size_t k = static_cast<size_t>(c.PartNo);
                c.PartNo = partOf[i];
                layout->PartLeft[static_cast<size_t>(c.PartNo)] -= job.Repeat;
                auto& list = parts[k];
                for (auto& [partNo, wanted] : list)
                    if (partNo == c.PartNo)
                        wanted -= job.Repeat;
                while (head[k] < list.size() && list[head[k]].second == 0)
                    ++head[k];
            }
            for (const TCSpace& s : cut.Board.Free)
                FromUnits(job.Spaces.AddNew() = s, FUnit);
            int32_t& rawLeft = layout->RawLeft[static_cast<size_t>(job.RawNo)];
            if (rawLeft > 0)
                rawLeft -= job.Repeat;
            boards -= r;
        }
    }
    layout->Finished = true;
    return layout;
}


// A kind's new value leans towards the board area its pieces took up, i.e.
// its area over the use of the boards it landed on; kinds left out gain.
void TPatternSearch::CorrectValues(const std::vector<Cut>& cuts)
{
    std::vector<double> spent(FKinds.size(), 0), pieces(FKinds.size(), 0);
    for (const Cut& cut : cuts) {
        const double use = cut.Use(FRaws);
        for (size_t k = 0; k < FKinds.size(); ++k)
            if (cut.Board.Counts[k] > 0) {
                const double n = static_cast<double>(cut.Board.Counts[k] * cut.Repeat);
                spent[k] += n * FKinds[k].Area / std::max(use, 0.01);
                pieces[k] += n;
            }
    }
    for (size_t k = 0; k < FKinds.size(); ++k)
        FValues[k] = pieces[k] > 0 ? 0.7 * FValues[k] + 0.3 * spent[k] / pieces[k] : 1.5 * FValues[k];
    ++FPass;
}


}  // namespace vorncalc
