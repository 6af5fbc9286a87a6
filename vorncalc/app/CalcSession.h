// The path from a loaded task to a finished search that the window and the
// batch mode share: the checks before a start, the search with its options,
// and a summary of what was written.
//
//   CalcSession session(task);
//   if (!session.Refusal().English().empty()) { report it; stop }
//   for (auto& part : session.UnplaceableParts()) warn(session.Describe(part));
//   TGroupedCalc& calc = session.Prepare(options);   // install callbacks
//   if (session.Run()) { task->SaveToFile(path); report(session.Summary()); }
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Translatable.h"
#include "vorncalc/beam/GroupedCalc.h"

namespace kw {
class FileLock;
}

namespace vorncalc {

// Locks the task file for the run (see kw::FileLock) and makes sure the
// result can be saved into it, before any search runs. Throws
// kw::FileLockError or kw::StoreError naming the file.
std::unique_ptr<kw::FileLock> ClaimTaskFile(const std::string& path);

struct CalcOptions {
    int32_t SearchRange = 1000;  // below 1 counts as 1
    bool SmallRaw = false;
    bool GoodOrder = false;
    bool AllowOffcut = false;
    bool FastMode = false;
};

struct CalcSummary {
    int32_t Jobs = 0;
    int64_t Boards = 0;
    int64_t Placed = 0;  // pieces of parts with a wanted quantity
    int64_t Wanted = 0;
    double Rate = 0;     // area of the parts / area of the boards
    int64_t Searches = 0;
    double Seconds = 0;
};

// "<Spec>, <ZSize> <unit> thickness" of a part, the ZSize in display units.
std::string MaterialText(const kw::ITask& task, const kw::IPart& part);
std::string MaterialText(const kw::ITask& task, const std::string& spec, int32_t zSize);

// A length of the task in its display unit, without the unit ("2440",
// "1220.5"); a negative one is unlimited: "Infinite".
std::string DisplayLength(const kw::ITask& task, int32_t length);

class CalcSession {
public:
    explicit CalcSession(std::shared_ptr<kw::ITask> task);

    // The job names and status line of the searches Prepare creates.
    TCalcTexts Texts;

    // The text that refuses a start ("XSize can not be infinite!", a length
    // too large for the search's arithmetic), or empty.
    kw::Message Refusal() const;
    // Parts with a wanted quantity that no raw in stock of their material
    // can take; the search leaves them out and they get no cuts.
    std::vector<TUnplaceablePart> UnplaceableParts() const;
    // "<Mark>-<Name>: <why>" for a warning or a report.
    std::string Describe(const TUnplaceablePart& part) const;
    // The raws a search may use (in stock, of the material of a part
    // wanted) whose saw kerf is 0, by task index: their parts are laid out
    // edge to edge, which a saw cannot cut unless the kerf was meant to be 0.
    std::vector<int32_t> ZeroKerfRaws() const;
    // "<Name> <XSize> x <YSize>" of a raw (its material, or "Raw <n>", when
    // it has no name), the sizes in display units; just the name when it
    // holds these sizes already.
    std::string RawText(int32_t index) const;
    // The warning about a raw of ZeroKerfRaws.
    std::string ZeroKerfWarning(int32_t index) const;

    // Creates the search for one start (a new one each time).
    TGroupedCalc& Prepare(const CalcOptions& options);
    TGroupedCalc* Search() { return FCalc.get(); }
    // Runs the prepared search; true when it finished (the task holds the
    // result if there was one), false when it was stopped.
    bool Run();
    // True when the last Run wrote jobs into the task.
    bool Wrote() const;
    CalcSummary Summary() const;

private:
    std::shared_ptr<kw::ITask> FTask;
    std::unique_ptr<TGroupedCalc> FCalc;
    double FSeconds = 0;
};

}  // namespace vorncalc
