#include "vorncalc/model/ResultWriter.h"

#include <algorithm>
#include <string>

#include "contract/Bands.h"
#include "contract/TaskStore.h"

namespace vorncalc {

namespace {

// text with its first marker replaced by value.
std::string FillIn(std::string text, const std::string& marker, const std::string& value)
{
    if (const auto at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), value);
    return text;
}

// Appends pattern X to the task's jobs as job number `number`. The pattern
// lies on the board inside the raw's trims: every cut and space moves by
// the left and top trims, and the job has the whole board's size.
void WriteJob(kw::ITask& task, const TCQuestion& question, const TCJob& X, int32_t number,
              const TCalcTexts& texts)
{
    const auto parts = task.Parts();
    const auto raw = task.Raws()->Item(X.RawIndex);
    const int32_t dx = raw->TrimLeft(), dy = raw->TrimTop();
    const auto T = task.Jobs()->Add();
    T->setName(texts.Job(number));
    T->setRawIndex(X.RawIndex);
    T->setRepeat(X.Repeat);
    T->setXSize(AddInf(X.Width, raw->TrimLeft() + raw->TrimRight()));
    int32_t ySize = AddInf(X.Height, raw->TrimTop() + raw->TrimBottom());
    if (X.Height == kInfinite) {
        // An unlimited board is shown a tenth longer than its parts reach.
        int64_t top = 0;
        for (const TCCut& c : X.Cuts)
            top = std::max(top, int64_t{dy} + c.Y + c.Height);
        ySize = static_cast<int32_t>(std::min<int64_t>(top * 110 / 100, kInfinite));
    }
    T->setYSize(ySize);
    T->setCenterX(T->XSize() / 2);
    T->setCenterY(T->YSize() / 2);
    T->setZoom(1.0);
    const auto cuts = T->Cuts();
    for (const TCCut& c : X.Cuts) {
        const auto D = cuts->Add();
        const int32_t partIndex = question.Parts[static_cast<size_t>(c.PartNo)].Index;
        D->setPartIndex(partIndex);
        D->setDirection(c.Orientation);
        D->setX(c.X + dx);
        D->setY(c.Y + dy);
        D->setXSize(c.Width);
        D->setYSize(c.Height);
        D->setGroupId(-1);
        const auto part = parts->Item(partIndex);
        D->setCaption(part->Mark() + "-" + part->Name());
    }
    const auto spaces = T->Spaces();
    for (const TCSpace& s : X.Spaces) {
        if (s.Width == kInfinite || s.Height == kInfinite)
            continue;
        const auto E = spaces->Add();
        E->setX(s.X + dx);
        E->setY(s.Y + dy);
        E->setXSize(s.Width);
        E->setYSize(s.Height);
    }
}

}  // namespace

std::string TCalcTexts::Job(int32_t number) const
{
    return FillIn(JobName, "%1", std::to_string(number));
}

std::string TCalcTexts::StatusLine(const std::string& rate, int64_t searches) const
{
    return FillIn(FillIn(Status, "%1", rate), "%2", std::to_string(searches));
}

void WriteLayouts(kw::ITask& task, const std::vector<TQuestionLayout>& layouts, const TCalcTexts& texts)
{
    task.Jobs()->Clear();
    int32_t n = 0;
    for (const TQuestionLayout& layout : layouts) {
        if (!layout.Solution)
            continue;
        TCJobList& jobs = layout.Solution->Jobs;
        jobs.Sort([](const TCJob& a, const TCJob& b) { return a.RawIndex < b.RawIndex; });
        for (const TCJob* job : jobs.InOrder())
            if (job->Cuts.Count() > 0)
                WriteJob(task, *layout.Question, *job, ++n, texts);
    }
    task.LayoutsChanged();
}

}  // namespace vorncalc
