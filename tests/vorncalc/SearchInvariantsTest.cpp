// Searches over random tasks: what every written layout must satisfy, the
// shared-pattern bookkeeping against a plain walk over all patterns, and the
// parts and layouts the search mends.
#include <gtest/gtest.h>

#include <map>

#include "QuestionBuilder.h"
#include "TaskBuilder.h"
#include "contract/TaskStore.h"
#include "vorncalc/beam/Calc.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// A fixed answer for the FreeMemory hook, so that a search does not depend on how much memory the
// machine has left.
constexpr uint64_t kPlentyOfMemory = uint64_t{1} << 40;

// The switches stand in the order in which MakeCalc hands them to the TCalc constructor.
struct Strategies {
    bool smallRaw, goodOrder, allowOffcut, fastMode;
};

// The random tests pick an entry by seed % 6. Entry 0, with all switches off, must stay first
// because UncuttableLayoutTest needs it. Here fastMode is only on together with goodOrder.
const Strategies kStrategies[] = {
    {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
    {false, false, true, false},  {false, true, false, true},  {true, true, true, true},
};

std::unique_ptr<TCalc> MakeCalc(TCQuestion q, const Strategies& st, int32_t range)
{
    // The question is moved into the calc, so callers read part and raw numbers of a result
    // against calc->Question, not against their own copy.
    auto calc = std::make_unique<TCalc>(std::move(q), st.smallRaw, st.goodOrder, st.allowOffcut,
                                        st.fastMode);
    calc->SearchRange = range;
    calc->FreeMemory = [] { return kPlentyOfMemory; };
    return calc;
}

// Score and admission test walked over every pattern, as plainly as they read.
void PlainEvaluate(const TCSolution& s, const TCQuestion& q, bool smallRaw, bool allowOffcut,
                   double& rate, int32_t& leftovers)
{
    double total = 0, used = 0;
    leftovers = 0;
    for (int32_t k = 0; k < s.Jobs.Count(); ++k) {
        const TCJob& job = s.Jobs.Items(k);
        // A pattern without cuts adds neither area nor leftovers.
        if (job.Cuts.Count() == 0)
            continue;
        // An unlimited side counts only as far as the cuts reach: on a board 100 wide and
        // unlimited in Y, cuts ending at Y 40 and 70 give 100 x 70. With kInfinite itself the area
        // would swamp the total.
        int32_t w = job.Width, h = job.Height;
        if (w == kInfinite) {
            w = 0;
            for (const TCCut& c : job.Cuts)
                w = std::max(w, c.X + c.Width);
        }
        if (h == kInfinite) {
            h = 0;
            for (const TCCut& c : job.Cuts)
                h = std::max(h, c.Y + c.Height);
        }
        double a = double(w) * h * job.Repeat;
        // With smallRaw a board weighs more the longer its longer side is: for MaxDim 200, a 100 x
        // 50 board counts 5000 * 100 / 200 = 2500. Offcuts below get the same weight, while pieces
        // keep their plain area.
        if (smallRaw)
            a = a * std::max(double(w), double(h)) / q.MaxDim;
        total += a;
        for (const TCCut& c : job.Cuts) {
            double piece = double(c.Width) * c.Height;
            // A part whose PartLeft is below zero counts half: a 10 x 20 piece then adds 100
            // instead of 200.
            if (s.PartLeft[c.PartNo] < 0)
                piece = piece / 2;
            used += job.Repeat * piece;
        }
        if (allowOffcut && job.Width != kInfinite && job.Height != kInfinite) {
            for (const TCSpace& sp : job.Spaces) {
                double area = double(sp.Width) * sp.Height * job.Repeat;
                if (smallRaw)
                    area = area * std::max(double(sp.Width), double(sp.Height)) / q.MaxDim;
                // Only a space as wide as the whole board counts as used: on a 100 x 200 board a
                // 100 x 50 space does, a 60 x 50 one does not.
                if (sp.Width == job.Width)
                    used += area;
            }
        }
        // Leftovers are counted whether or not offcuts are allowed, once for each repeated board;
        // a space unlimited in either direction is left out.
        for (const TCSpace& sp : job.Spaces)
            if (sp.Width != kInfinite && sp.Height != kInfinite)
                leftovers += job.Repeat;
    }
    rate = total > 0 ? used / total : 0;
}

// Patterns must come in an order where each one holds the first part still wanted at that point.
// With quantities {2, 1}, a first pattern holding only part 1 is refused; one holding part 0 twice
// passes and leaves {0, 1}, so the next must hold part 1.
bool PlainIsCanonical(const TCSolution& s, const TCQuestion& q)
{
    // A finished solution that still lacks pieces is refused whatever its order.
    if (s.Finished)
        for (int32_t left : s.PartLeft)
            if (left > 0)
                return false;
    std::vector<int32_t> working;
    for (const auto& p : q.Parts)
        working.push_back(p.Quantity);
    for (int32_t k = 0; k < s.Jobs.Count(); ++k) {
        const TCJob& job = s.Jobs.Items(k);
        int32_t wanted = -1;
        for (size_t p = 0; p < working.size() && wanted < 0; ++p)
            if (working[p] > 0)
                wanted = static_cast<int32_t>(p);
        // Once nothing is wanted, the remaining patterns can no longer break the order. Parts with
        // a negative quantity are never wanted, since only counts above zero qualify.
        if (wanted < 0)
            return true;
        bool holds = false;
        for (const TCCut& c : job.Cuts)
            holds = holds || c.PartNo == wanted;
        // A pattern that has no cuts yet is let through.
        if (job.Cuts.Count() > 0 && !holds)
            return false;
        for (const TCCut& c : job.Cuts)
            working[c.PartNo] -= job.Repeat;
    }
    return true;
}

// Drives the search by hand, one generation at a time, so that candidates can be checked between
// steps and not just the final layout. Seeds 1 to 12 use each strategy twice.
TEST(SharedPatternsTest, ScoreAndAdmissionMatchAPlainWalkOnEveryCandidate)
{
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const Strategies& st = kStrategies[seed % std::size(kStrategies)];
        auto calc = MakeCalc(RandomQuestion(seed, 6), st, 15);
        auto list = calc->NewList();
        calc->OpenNewRaw(nullptr, *list);
        for (int generation = 0; generation < 200 && !list->AllDone(); ++generation) {
            // The old list is given up to ExpandAll and replaced by the one it returns, so no
            // reference into it may be kept across generations.
            list = calc->ExpandAll(std::move(list));
            list->PruneAndSort();
            for (int32_t i = 0; i < list->Count(); ++i) {
                TCSolution& s = list->Items(i);
                double rate = 0;
                int32_t leftovers = 0;
                PlainEvaluate(s, calc->Question, st.smallRaw, st.allowOffcut, rate, leftovers);
                s.Evaluate(calc->Question, st.smallRaw, st.allowOffcut);
                // The doubles are compared exactly, so PlainEvaluate has to keep its order of
                // multiplying, dividing and adding; a rearranged formula could differ in the last
                // bit.
                ASSERT_EQ(s.Rate, rate) << "seed " << seed;
                ASSERT_EQ(s.LeftoverCount, leftovers) << "seed " << seed;
                ASSERT_EQ(s.IsCanonical(calc->Question), PlainIsCanonical(s, calc->Question))
                    << "seed " << seed;
            }
        }
    }
}

bool Overlap(const TCCut& a, const TCCut& b)
{
    // The comparisons are strict, so pieces that only touch do not overlap: for X ranges 0 to 50
    // and 50 to 100, 50 < 50 is false.
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// Checks one finished layout. With unlimitedStock the wanted quantities must be met exactly;
// otherwise they are only upper bounds, as the boards may run out. A failing ASSERT leaves this
// helper only, and the calling test goes on.
void CheckLayout(const TCQuestion& q, const TCSolution& s, bool unlimitedStock)
{
    std::vector<int64_t> placed(q.Parts.size());
    std::vector<int64_t> boards(q.Raws.size());
    for (int32_t k = 0; k < s.Jobs.Count(); ++k) {
        const TCJob& job = s.Jobs.Items(k);
        ASSERT_TRUE(job.Closed);
        ASSERT_GE(job.Repeat, 1);
        boards[job.RawNo] += job.Repeat;
        for (int32_t a = 0; a < job.Cuts.Count(); ++a) {
            const TCCut& c = job.Cuts.Items(a);
            EXPECT_GE(c.X, 0);
            EXPECT_GE(c.Y, 0);
            // Widened to 64 bits so that the sum cannot overflow.
            EXPECT_LE(int64_t{c.X} + c.Width, job.Width);
            EXPECT_LE(int64_t{c.Y} + c.Height, job.Height);
            const TCPartRecord& part = q.Parts[c.PartNo];
            // Orientation 1 keeps XSize along X and 2 swaps the sides: a 12 x 6 part cut as 6 x 12
            // must say 2. A square part may carry either value.
            EXPECT_TRUE((c.Width == part.XSize && c.Height == part.YSize && c.Orientation == 1) ||
                        (c.Width == part.YSize && c.Height == part.XSize && c.Orientation == 2));
            placed[c.PartNo] += job.Repeat;
            for (int32_t b = a + 1; b < job.Cuts.Count(); ++b)
                EXPECT_FALSE(Overlap(c, job.Cuts.Items(b))) << "pattern " << k;
        }
        // Pieces can lie apart and still not be separable by straight cuts from edge to edge, so
        // this is tested on its own.
        EXPECT_TRUE(IsGuillotine(job)) << "pattern " << k;
    }
    for (size_t p = 0; p < q.Parts.size(); ++p) {
        // A negative quantity sets no limit, so there is nothing to compare with.
        if (q.Parts[p].Quantity < 0)
            continue;
        EXPECT_LE(placed[p], q.Parts[p].Quantity) << "part " << p;
        if (unlimitedStock) {
            EXPECT_EQ(placed[p], q.Parts[p].Quantity) << "part " << p;
        }
    }
    for (size_t r = 0; r < q.Raws.size(); ++r) {
        if (q.Raws[r].Quantity >= 0) {
            EXPECT_LE(boards[r], q.Raws[r].Quantity) << "raw " << r;
        }
    }
}

TEST(SearchInvariantsTest, EveryLayoutFitsItsBoardsStocksAndWantedQuantities)
{
    // Strategy and number of part kinds both follow seed % 6: seed 100 has remainder 4 and runs
    // strategy 4 with 7 kinds. The 48 seeds run each strategy eight times.
    for (uint32_t seed = 100; seed < 148; ++seed) {
        const Strategies& st = kStrategies[seed % std::size(kStrategies)];
        TCQuestion q = RandomQuestion(seed, 3 + seed % 6);
        // One raw with limited stock is enough to drop the demand for a complete layout. Every
        // random part fits every random board, as parts measure at most 60 and boards at least 60.
        const bool unlimited = std::all_of(q.Raws.begin(), q.Raws.end(),
                                           [](const TCRawRecord& r) { return r.Quantity < 0; });
        auto calc = MakeCalc(q, st, 10);
        ASSERT_TRUE(calc->Run());
        ASSERT_NE(calc->Result(), nullptr);
        SCOPED_TRACE("seed " + std::to_string(seed));
        CheckLayout(calc->Question, *calc->Result(), unlimited);
    }
}

TEST(UncuttableLayoutTest, APlainResultThatNoSawCanCutIsReplacedByAGuillotineOne)
{
    // Found by searching random tasks: with all strategies off and range 10,
    // joined free rectangles let the plain search's best layout place a
    // block across a cut line that other parts still need.
    TCQuestion q;
    q.Raws = {Raw(0, 77, 101, 3), Raw(1, 121, 185, -1)};
    q.Parts = {Part(0, 12, 6, 18), Part(1, 18, 16, 1), Part(2, 29, 10, 2),
               Part(3, 13, 6, 14), Part(4, 41, 30, 10), Part(5, 24, 20, 5)};
    q.Arrange();
    auto calc = MakeCalc(q, kStrategies[0], 10);
    ASSERT_TRUE(calc->Run());
    // Without this the test would also pass if the search had found a cuttable layout by itself
    // and nothing had been mended.
    EXPECT_TRUE(calc->MendedLayout());
    ASSERT_NE(calc->Result(), nullptr);
    CheckLayout(calc->Question, *calc->Result(), false);
}

// The written layout in task terms, to compare two runs.
std::vector<std::vector<int32_t>> Layout(const kw::ITask& task, const std::map<int32_t, int32_t>& partMap)
{
    std::vector<std::vector<int32_t>> rows;
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        // A pattern gives a row of four numbers and each of its cuts a row of six, so the two
        // kinds cannot be mistaken for each other in a comparison.
        rows.push_back({job->RawIndex(), job->Repeat(), job->XSize(), job->YSize()});
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto cut = cuts->Item(c);
            // at() throws for a part that has no entry in the map, so a layout that places one of
            // the extras fails the test.
            rows.push_back({partMap.at(cut->PartIndex()), cut->Direction(), cut->X(), cut->Y(),
                            cut->XSize(), cut->YSize()});
        }
    }
    return rows;
}

TEST(UnplaceablePartsTest, OthersAreLaidOutAsIfTheyWereAbsent)
{
    const auto withExtras = kw::CoTask::Create();
    const auto plain = kw::CoTask::Create();
    for (const auto& task : {withExtras, plain}) {
        AddRaw(*task, 1200, 600, 3);
        AddRaw(*task, 900, 900, -1);
    }
    // The extras fail in different ways: Huge is larger than both boards, Flat has a zero side and
    // Bar a negative one. They stand between the others so that part indexes shift.
    const struct {
        const char* name;
        int32_t x, y, plan;
        bool extra;
    } parts[] = {
        {"Huge", 2000, 1000, 2, true},  {"Door", 450, 300, 5, false}, {"Flat", 0, 300, 4, true},
        {"Shelf", 200, 120, 9, false},  {"Side", 600, 250, 3, false}, {"Bar", 950, -20, -1, true},
    };
    std::map<int32_t, int32_t> sameIndex, skipExtras;
    for (const auto& p : parts) {
        AddPart(*withExtras, p.name, p.x, p.y, p.plan);
        if (!p.extra) {
            // withExtras already holds the new part, hence the - 1, while plain gets it only
            // below. Door, Shelf and Side thus map 1 to 0, 3 to 1 and 4 to 2.
            skipExtras[withExtras->Parts()->Count() - 1] = plain->Parts()->Count();
            sameIndex[plain->Parts()->Count()] = plain->Parts()->Count();
            AddPart(*plain, p.name, p.x, p.y, p.plan);
        }
    }

    TCalc mended(withExtras, false, true, false, false);
    TCalc reference(plain, false, true, false, false);
    for (TCalc* calc : {&mended, &reference}) {
        calc->SearchRange = 50;
        calc->FreeMemory = [] { return kPlentyOfMemory; };
        ASSERT_TRUE(calc->Run());
    }
    ASSERT_EQ(mended.Question.Unplaceable.size(), 3u);
    EXPECT_EQ(mended.Question.Unplaceable[0].Index, 0);
    EXPECT_EQ(mended.Question.Unplaceable[1].Index, 2);
    EXPECT_EQ(mended.Question.Unplaceable[2].Index, 5);
    EXPECT_EQ(Layout(*withExtras, skipExtras), Layout(*plain, sameIndex));
    // Two empty layouts would be equal too.
    EXPECT_FALSE(Layout(*plain, sameIndex).empty());
}

}  // namespace
}  // namespace vorncalc
