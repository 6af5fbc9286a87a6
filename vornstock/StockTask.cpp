/*
 * Copies library stock into a task's raws and later settles what the layouts used. The StockId
 * links the two steps: filling writes it on each raw, and taking reads it back to find the board
 * or remnant to deduct, so a raw without one is cut without touching any count. The library works
 * in millimetres and the task in scaled integers, so the small helpers convert between them.
 * Taking checks the task first, then changes the library and saves the file inside one
 * transaction.
 */
#include "vornstock/StockTask.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "contract/Material.h"
#include "cutstats/BandTotals.h"

namespace vornstock {

namespace {

// Millimetres per internal unit of the task.
double mmPerUnit(const kw::ITask& task) {
    // A unit with no known length counts as millimetres (0.001 m). With centimetres and a scale of
    // 100, one internal unit is 0.01 * 1000 / 100 = 0.1 mm.
    return kw::MetresPerUnit(task.LengthUnit()).value_or(0.001) * 1000 / task.Scale();
}

// Dividing by both factors cancels the scale and leaves the size in the task's display unit: at
// 0.1 mm per unit and scale 100, 18 mm becomes 18 / 0.1 / 100 = 1.8 cm.
int32_t internal(const kw::ITask& task, double mm) { return task.FromDisplay(mm / mmPerUnit(task) / task.Scale()); }

double millimetres(const kw::ITask& task, int32_t v) { return v * mmPerUnit(task); }

bool needed(const kw::ITask& task, const kw::MaterialKey& key) {
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i)
        if (kw::MaterialKeyOf(*parts->Item(i)) == key) return true;
    return false;
}

bool hasRaw(const kw::ITask& task, const std::string& stockId) {
    const auto raws = task.Raws();
    for (int32_t i = 0; i < raws->Count(); ++i)
        if (raws->Item(i)->StockId() == stockId) return true;
    return false;
}

std::shared_ptr<kw::IRaw> addRaw(kw::ITask& task, const std::string& spec, double thickness, const std::string& name,
                                 double length, double width, double kerf) {
    const auto raw = task.Raws()->Add();
    raw->setRawType(kw::kTypeRect);
    raw->setSpec(spec);
    raw->setName(name);
    raw->setXSize(internal(task, length));
    raw->setYSize(internal(task, width));
    raw->setZSize(internal(task, thickness));
    raw->setCutWidth(internal(task, kerf));
    return raw;
}

}  // namespace

std::string BoardStockId(int64_t id) { return "B" + std::to_string(id); }

FillResult FillTask(const StockLibrary& library, kw::ITask& task) {
    FillResult result;
    // The library's thickness is turned into the task's integer units before the key is built, so
    // it can be matched with the keys of the parts.
    const auto key = [&](const std::string& spec, double thickness) {
        return kw::MaterialKeyOf(spec, internal(task, thickness));
    };
    for (const Board& b : library.Boards()) {
        // A raw already linked to this board is skipped whole: filling again does not refresh its
        // count, price or trims.
        if (!needed(task, key(b.spec, b.thickness)) || hasRaw(task, BoardStockId(b.id))) continue;
        const auto raw = addRaw(task, b.spec, b.thickness, b.name, b.length, b.width, b.kerf);
        raw->setMinCutSize(internal(task, b.minCut));
        raw->setTrimLeft(internal(task, b.trimLeft));
        raw->setTrimRight(internal(task, b.trimRight));
        raw->setTrimTop(internal(task, b.trimTop));
        raw->setTrimBottom(internal(task, b.trimBottom));
        raw->setStockNumber(static_cast<int32_t>(b.onHand));
        raw->setPrice(b.price);
        raw->setStockId(BoardStockId(b.id));
        ++result.boards;
    }
    for (const Remnant& r : library.Remnants()) {
        if (!needed(task, key(r.spec, r.thickness)) || hasRaw(task, r.label)) continue;
        const auto raw = addRaw(task, r.spec, r.thickness, r.label, r.length, r.width, r.kerf);
        raw->setStockNumber(1);
        raw->setUseFirst(true);
        raw->setStockId(r.label);
        ++result.remnants;
    }
    const auto bands = task.Bands();
    for (const Band& lb : library.Bands()) {
        for (int32_t i = 0; i < bands->Count(); ++i) {
            // The search goes on after a match, so every task band of that name is priced, and
            // bandPrices counts task bands, not library bands.
            if (bands->Item(i)->Name() != lb.name) continue;
            bands->Item(i)->setPrice(lb.price);
            ++result.bandPrices;
        }
    }
    return result;
}

TakeResult TakeTask(StockLibrary& library, kw::ITask& task, const std::string& taskPath,
                    const cutstats::MinOffcut& min, const std::string& date) {
    if (task.StockTaken())
        throw StockError("The task '" + taskPath + "' was taken off the stock library before; it is not taken twice");
    const auto raws = task.Raws();
    const auto jobs = task.Jobs();
    // Boards of each library item the jobs use.
    std::map<std::string, int64_t> used;
    // Kept apart from used, because layouts on raws without a StockId count as cut yet leave used
    // empty.
    bool cut = false;
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        if (job->RawIndex() < 0 || job->Repeat() <= 0) continue;
        cut = true;
        const std::string id = raws->Item(job->RawIndex())->StockId();
        // Summed over the jobs so that the check against the count on hand sees the whole demand:
        // two jobs on B12, repeated 3 and 2 times, need 5 boards.
        if (!id.empty()) used[id] += job->Repeat();
    }
    if (!cut) throw StockError("The task '" + taskPath + "' has no layouts yet: optimise it before taking it");
    TakeResult result;
    const std::string source = std::filesystem::path(taskPath).filename().string();
    bool saved = false;
    try {
        library.Transaction([&] {
            for (const auto& [id, count] : used) {
                // BoardStockId's prefix tells boards from remnants; dropping it turns B12 back
                // into id 12. Any other id is looked up as a remnant's label.
                if (id.rfind("B", 0) == 0) {
                    const auto board = library.BoardById(std::stoll(id.substr(1)));
                    if (!board) throw StockError("Board " + id + " is no longer in the stock library");
                    if (board->onHand < count)
                        throw StockError("Board " + id + " (" + board->name + ") has " + std::to_string(board->onHand) +
                                         " on hand, but the jobs use " + std::to_string(count));
                    library.SetOnHand(board->id, board->onHand - count);
                    result.boards += count;
                } else {
                    // A label stands for one physical piece, so a count above 1 cannot be met even
                    // when the label exists.
                    if (!library.RemnantByLabel(id) || count > 1)
                        throw StockError("Remnant " + id + " is no longer in the stock library, or used twice");
                    library.DeleteRemnant(id);
                    ++result.remnants;
                }
            }
            // Goes over the jobs again rather than used, since raws without a StockId leave
            // offcuts worth keeping too.
            for (int32_t j = 0; j < jobs->Count(); ++j) {
                const auto job = jobs->Item(j);
                if (job->RawIndex() < 0) continue;
                const auto raw = raws->Item(job->RawIndex());
                for (const cutstats::Rect& o : cutstats::JobSawStats(task, j, min).offcuts) {
                    // Each repeat leaves its own piece: 2 offcuts in a job repeated 3 times become
                    // 6 remnants, each with its own label.
                    for (int32_t n = 0; n < job->Repeat(); ++n) {
                        Remnant r{0,
                                  "",
                                  kw::TrimBlanks(raw->Spec()),
                                  millimetres(task, raw->ZSize()),
                                  millimetres(task, o.xSize),
                                  millimetres(task, o.ySize),
                                  millimetres(task, raw->CutWidth()),
                                  source,
                                  job->Name(),
                                  date};
                        r.label = library.AddRemnant(r);
                        result.added.push_back(r);
                    }
                }
            }
            // Saved inside the transaction: when the file cannot be written, the
            // library is rolled back with it.
            task.setStockTaken(true);
            task.SaveToFile(taskPath);
            // Tells the handler below whether the file already carries the taken mark. It is true
            // there only when the failure came after the save, as when the commit fails.
            saved = true;
        });
    } catch (...) {
        // The check at the top ensures the mark was false on entry, so this restores it, and the
        // same task object can be taken again once the cause is gone.
        task.setStockTaken(false);
        // The library did not commit after all, so the file must not say taken.
        if (saved) task.SaveToFile(taskPath);
        throw;
    }
    return result;
}

}  // namespace vornstock
