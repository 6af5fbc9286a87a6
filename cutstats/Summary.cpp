#include "cutstats/Summary.h"

#include <cmath>
#include <numeric>

#include "contract/Bands.h"
#include "contract/TaskStore.h"
#include "platform/NumberText.h"

namespace cutstats {

namespace {

// A raw's extent that a job actually lays out: an unlimited (negative) size
// counts as the job's size in that direction.
double laidOut(int32_t rawSize, int32_t jobSize) { return rawSize < 0 ? jobSize : rawSize; }

// pattern with each "%1" and "%2" replaced by values[0] and values[1], in one
// pass so that a value holding a marker stays as it is.
std::string fillIn(const std::string& pattern, const std::vector<std::string>& values) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && static_cast<size_t>(next - '1') < values.size()) {
            text += values[static_cast<size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

SummaryFigures ComputeSummary(const kw::ITask& task) {
    std::vector<int32_t> all(static_cast<size_t>(task.Jobs()->Count()));
    std::iota(all.begin(), all.end(), 0);
    return ComputeSummary(task, all);
}

SummaryFigures ComputeSummary(const kw::ITask& task, const std::vector<int32_t>& jobIndices) {
    SummaryFigures f;
    const auto raws = task.Raws();
    const auto parts = task.Parts();
    const auto jobs = task.Jobs();
    std::vector<int64_t> boards(static_cast<size_t>(raws->Count()), 0);
    double rawArea = 0, partArea = 0;
    for (const int32_t j : jobIndices) {
        const auto job = jobs->Item(j);
        const int32_t t = job->Repeat();
        // A job without a raw holds no board.
        if (job->RawIndex() >= 0 && job->RawIndex() < raws->Count()) {
            const auto r = raws->Item(job->RawIndex());
            boards[static_cast<size_t>(job->RawIndex())] += t;
            f.rawNumber += t;
            rawArea += laidOut(r->XSize(), job->XSize()) * laidOut(r->YSize(), job->YSize()) * t;
        }
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto p = parts->Item(cuts->Item(c)->PartIndex());
            f.partNumber += t;
            // What the saw takes from the board: the band is not board.
            partArea += static_cast<double>(kw::CutXSize(task, *p)) * kw::CutYSize(task, *p) * t;
        }
    }
    const double s = task.Scale();
    double r = s * s * task.UnitRateLength() / task.UnitRateArea();
    // Rates of 0 would divide by zero or by infinity; show plain squared
    // display units then.
    if (!std::isfinite(r) || r <= 0) r = s * s > 0 ? s * s : 1;
    f.rawArea = rawArea / r;
    f.partArea = partArea / r;
    for (size_t i = 0; i < boards.size(); ++i)
        if (boards[i] > 0)
            f.rows.push_back({static_cast<int32_t>(i), static_cast<int32_t>(boards[i])});
    return f;
}

SummaryTexts FormatSummary(const SummaryFigures& f, const std::string& unitText, const SummaryWords& words) {
    const kw::NumberNotation& notation = kw::displayNotation();
    const auto fixed = [&](double v) { return kw::WriteFixed(v, 2, notation); };
    return {fillIn(words.rawArea, {fixed(f.rawArea), unitText}),
            fillIn(words.rawNumber, {std::to_string(f.rawNumber)}),
            fillIn(words.partArea, {fixed(f.partArea), unitText}),
            fillIn(words.partNumber, {std::to_string(f.partNumber)}),
            fillIn(words.rate, {f.rawArea > 0 ? fixed(f.partArea / f.rawArea * 100) + "%" : "0%"})};
}

}  // namespace cutstats
