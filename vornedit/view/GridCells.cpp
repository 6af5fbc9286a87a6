/*
 * Builds the text shown in a grid cell by reading the task each time it is asked, so nothing here
 * can go stale. The column kind selects the field, and the field decides the format: lengths go
 * through the task's display unit and style, counts through FormatCount, bands through a lookup by
 * index. StoreRawCell and StorePartCell are the way back from text to task.
 */
#include "vornedit/view/GridCells.h"

#include "contract/Lengths.h"

#include "vornedit/view/GridEdit.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/logic/ColSettings.h"
#include "vornedit/logic/Common.h"

namespace vornedit {

namespace {

// ParseYesNo reads both words back correctly, as it looks for a leading Y; changing kYesText must
// keep that.
std::string yesNo(bool b) { return b ? kYesText : kNoText; }

}  // namespace

// An unknown type shows as empty, and storing that empty text leaves the type alone instead of
// turning it into Rect.
std::string TypeText(int32_t type) {
    switch (type) {
    case kw::kTypeLine: return "Line";
    case kw::kTypeRect: return "Rect";
    case kw::kTypeCube: return "Cube";
    default: return "";
    }
}

std::string BandName(const kw::ITask& task, int32_t band) {
    const auto bands = task.Bands();
    // With 3 bands, index 2 gives a name while 3 and -1 give an empty text, so a part may hold an
    // index the list lacks.
    return band >= 0 && band < bands->Count() ? bands->Item(band)->Name() : std::string();
}

std::string RawCellText(const kw::ITask& task, int32_t index, int kind) {
    const auto raws = task.Raws();
    if (index < 0 || index >= raws->Count()) return "";
    const auto r = raws->Item(index);
    // StoreRawCell reverses this with ReadLength in the same style and then FromDisplay, so the
    // two must change together.
    const auto length = [&](int32_t v) { return FormatLength(task.ToDisplay(v), kw::LengthStyleOf(task)); };
    switch (kind) {
    case kRawNo: return std::to_string(index + 1);
    case kRawType: return TypeText(r->RawType());
    case kRawSpec: return r->Spec();
    case kRawName: return r->Name();
    case kRawXSize: return length(r->XSize());
    case kRawYSize: return length(r->YSize());
    case kRawZSize: return length(r->ZSize());
    case kRawStockNumber: return FormatCount(r->StockNumber());
    case kRawLeftNumber: return FormatCount(r->LeftNumber());
    case kRawUsedNumber: return FormatCount(r->UsedNumber());
    case kRawCutWidth: return length(r->CutWidth());
    case kRawCutLength: return length(r->CutLength());
    case kRawMinCutSize: return length(r->MinCutSize());
    case kRawUseFirst: return yesNo(r->UseFirst());
    case kRawTrimLeft: return length(r->TrimLeft());
    case kRawTrimRight: return length(r->TrimRight());
    case kRawTrimTop: return length(r->TrimTop());
    case kRawTrimBottom: return length(r->TrimBottom());
    case kRawPrice: return FormatFixed(r->Price(), 2);
    default: return "";
    }
}

std::string PartCellText(const kw::ITask& task, int32_t index, int kind) {
    const auto parts = task.Parts();
    if (index < 0 || index >= parts->Count()) return "";
    const auto p = parts->Item(index);
    // Part sizes show negative values as numbers: a part is never unlimited.
    const auto fixed = [&](int32_t v) { return FormatFixed(task.ToDisplay(v), kw::LengthStyleOf(task)); };
    switch (kind) {
    case kPartNo: return std::to_string(index + 1);
    case kPartType: return TypeText(p->PartType());
    case kPartSpec: return p->Spec();
    case kPartName: return p->Name();
    case kPartXSize: return fixed(p->XSize());
    case kPartYSize: return fixed(p->YSize());
    case kPartZSize: return fixed(p->ZSize());
    case kPartDirXY: return yesNo(p->DirXY());
    case kPartDirYX: return yesNo(p->DirYX());
    case kPartDirXZ: return yesNo(p->DirXZ());
    case kPartDirZX: return yesNo(p->DirZX());
    case kPartDirYZ: return yesNo(p->DirYZ());
    case kPartDirZY: return yesNo(p->DirZY());
    case kPartDirID: return std::to_string(p->DirID());
    case kPartPlanNumber: return FormatCount(p->PlanNumber());
    case kPartLeftNumber: return FormatCount(p->LeftNumber());
    case kPartUsedNumber: return FormatCount(p->UsedNumber());
    // PartBand picks the edge and returns its band index; an edge without a band is -1, which
    // BandName shows as empty.
    case kPartBandTop: case kPartBandBottom: case kPartBandLeft: case kPartBandRight:
        return BandName(task, PartBand(*p, kind));
    default: return "";
    }
}

bool IsRawCheckColumn(int kind) { return kind == kRawUseFirst; }

// Relies on the six direction kinds being consecutive: a kind inserted between them would become a
// check column too.
bool IsPartCheckColumn(int kind) { return kind >= kPartDirXY && kind <= kPartDirZY; }

}  // namespace vornedit
