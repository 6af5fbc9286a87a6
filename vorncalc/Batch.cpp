/*
 * Turns a command line into one unattended run of the layout search: read a task, search, save,
 * print a summary. ParseArguments collects the switches into one record, which RunBatch hands
 * either to the session's own search or, with --best, to a timed search over the same task. Both
 * routes end in the same saving and summary code, which needs to know just whether a layout was
 * written and how many searches were made. Trouble travels as exceptions and becomes an exit
 * status inside RunBatch: 2 for bad arguments, before the task is read, and 1 for failures after
 * that.
 */
#include "vorncalc/Batch.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "contract/TaskStore.h"
#include "vorncalc/BestRun.h"
#include "vorncalc/CalcSession.h"

namespace vorncalc {

namespace {

struct BatchArguments {
    std::string TaskFile;
    CalcOptions Options;
    bool Best = false;
    // Kept apart from the value, because a limit of 10 typed by the user must survive --work-limit
    // while the default of 10 must not.
    bool TimeLimitGiven = false;
    TBestParams BestParams;
};

std::optional<double> ParseSeconds(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing ptr with end refuses trailing text such as "10s". The negated comparison refuses
    // NaN along with negative numbers, since NaN fails every comparison.
    if (ec != std::errc() || ptr != end || text.empty() || !(value >= 0))
        return std::nullopt;
    return value;
}

std::optional<int32_t> ParseInt(const std::string& text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Refuses "12x" and numbers beyond 32 bits. A minus sign is read, so each caller has to deal
    // with values below its own minimum.
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// Throws std::invalid_argument with a message for the user.
BatchArguments ParseArguments(const std::vector<std::string>& args)
{
    BatchArguments parsed;
    bool batch = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--batch") {
            // A second --batch is refused as well as a missing file name, so one run handles one
            // task.
            if (batch || i + 1 >= args.size())
                throw std::invalid_argument("--batch takes one task file");
            batch = true;
            parsed.TaskFile = args[++i];
        } else if (a == "--range") {
            if (i + 1 >= args.size())
                throw std::invalid_argument("--range takes a whole number");
            const std::optional<int32_t> range = ParseInt(args[++i]);
            if (!range)
                throw std::invalid_argument("--range takes a whole number, not '" + args[i] + "'");
            // Numbers below 1 are raised to 1 here (--range -5 searches with 1), whereas --threads
            // and --work-limit refuse them.
            parsed.Options.SearchRange = std::max(*range, 1);
        } else if (a == "--small-raw") {
            parsed.Options.SmallRaw = true;
        } else if (a == "--good-order") {
            parsed.Options.GoodOrder = true;
        } else if (a == "--allow-offcut") {
            parsed.Options.AllowOffcut = true;
        } else if (a == "--fast") {
            parsed.Options.FastMode = true;
        } else if (a == "--best") {
            parsed.Best = true;
        } else if (a == "--time-limit") {
            // The index moves on only if a value follows; a missing value and an unreadable one
            // both end as nullopt and share one message.
            const std::optional<double> seconds = i + 1 < args.size() ? ParseSeconds(args[++i]) : std::nullopt;
            if (!seconds)
                throw std::invalid_argument("--time-limit takes a number of seconds");
            parsed.BestParams.TimeLimit = *seconds;
            parsed.TimeLimitGiven = true;
        } else if (a == "--threads" || a == "--work-limit") {
            const std::optional<int32_t> n = i + 1 < args.size() ? ParseInt(args[++i]) : std::nullopt;
            if (!n || *n < 1)
                throw std::invalid_argument(a + " takes a whole number above 0");
            if (a == "--threads")
                parsed.BestParams.Threads = *n;
            else
                parsed.BestParams.WorkLimit = *n;
        } else {
            throw std::invalid_argument("unknown argument '" + a + "'");
        }
    }
    if (!batch || parsed.TaskFile.empty())
        throw std::invalid_argument("--batch takes one task file");
    // A work limit alone makes the best search repeatable: no clock.
    if (parsed.BestParams.WorkLimit > 0 && !parsed.TimeLimitGiven)
        parsed.BestParams.TimeLimit = 0;
    // Filled in after the loop, so the switches may come in any order. The values follow the field
    // order of TSearchStart; the leading -1 is Greedy and selects the layout search instead of a
    // greedy order.
    const CalcOptions& o = parsed.Options;
    parsed.BestParams.Own = {-1, o.SearchRange, o.SmallRaw, o.GoodOrder, o.AllowOffcut, o.FastMode};
    return parsed;
}

std::string Percent(double rate)
{
    // The rate is a fraction: 0.8734 prints as 87.34%.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", rate * 100);
    return text;
}

std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

}  // namespace

bool IsBatchCommand(const std::vector<std::string>& args)
{
    // The switch is looked for at any position, so "--fast --batch a.vnt" is a batch command too.
    return std::find(args.begin(), args.end(), "--batch") != args.end();
}

std::string BatchUsage()
{
    // The defaults quoted here are plain text; the 10 seconds, for one, must be changed together
    // with TBestParams::TimeLimit.
    return "usage: vorncalc --batch TASK.vnt [--range N] [--small-raw] [--good-order]\n"
           "                [--allow-offcut] [--fast]\n"
           "                [--best [--time-limit S] [--threads N] [--work-limit N]]\n"
           "Computes cutting layouts for the task and writes them into the task file.\n"
           "  --range N       candidates kept per step (default 1000)\n"
           "  --small-raw     raw strategy: small parts first\n"
           "  --good-order    part strategy: arrange parts in tidy blocks\n"
           "  --allow-offcut  offcut strategy: keep offcuts across the board\n"
           "  --fast          try only the largest block per part and space\n"
           "  --best          search for the best layout until a limit (starts with\n"
           "                  the search chosen above)\n"
           "  --time-limit S  seconds for --best (default 10; none with only --work-limit)\n"
           "  --threads N     threads for --best (default: one per core)\n"
           "  --work-limit N  candidate layouts for --best; with --threads 1 the\n"
           "                  result is the same on every run\n";
}

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             bool progress)
{
    BatchArguments parsed;
    try {
        parsed = ParseArguments(args);
    } catch (const std::invalid_argument& e) {
        err << "vorncalc: " << e.what() << "\n" << BatchUsage();
        return kBatchBadArguments;
    }

    try {
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(parsed.TaskFile);
        CalcSession session(task);
        // A refusal ends the run before any search, with the file untouched.
        if (const std::string refusal = session.Refusal(); !refusal.empty()) {
            err << "vorncalc: " << refusal << "\n";
            return kBatchFailed;
        }
        const std::vector<TUnplaceablePart> leftOut = session.UnplaceableParts();
        bool wrote = false;
        int64_t searches = 0;
        const auto start = std::chrono::steady_clock::now();
        if (parsed.Best) {
            TBestRun run(task, parsed.BestParams);
            // The carriage return rewrites one console line. TBestRun may search on several
            // threads, so this must stay a short write to err.
            if (progress)
                run.OnImproved = [&err](int64_t boards, double rate) {
                    err << "\rbest so far: " << boards << " boards, " << Percent(rate) << std::flush;
                };
            run.Run();
            // Thrown to the handler below, so a layout that failed its check does not reach
            // SaveToFile and the status is 1.
            if (!run.CheckFailure().empty())
                throw std::runtime_error("layout failed its check: " + run.CheckFailure());
            wrote = run.Wrote();
            searches = run.Work();
        } else {
            TGroupedCalc& calc = session.Prepare(parsed.Options);
            if (progress) {
                // Both callbacks need this number and run inside session.Run(), after this block
                // has ended. Each therefore holds a share of it; a reference to a local would
                // dangle.
                auto wanted = std::make_shared<int32_t>(0);
                calc.OnTaskRange = [wanted](int32_t n) { *wanted = n; };
                calc.OnTaskProgress = [wanted, &err](int32_t placed) {
                    err << "\rplaced " << placed << " of " << *wanted << " pieces" << std::flush;
                };
            }
            session.Run();
            wrote = session.Wrote();
            searches = calc.CreatedSolutions();
        }
        if (progress)
            err << "\n";
        // Without a new layout the file is not rewritten.
        if (wrote)
            task->SaveToFile(parsed.TaskFile);

        CalcSummary s = session.Summary();
        // The two searches count their work in different places, so the count is put in here. The
        // time runs from before the search and takes in the saving.
        s.Searches = searches;
        s.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        out << "jobs " << s.Jobs << ", boards " << s.Boards << ", pieces " << s.Placed << "/"
            << s.Wanted << ", rate " << Percent(s.Rate) << ", searches " << s.Searches << ", "
            << Seconds(s.Seconds) << "\n";
        if (!leftOut.empty()) {
            out << "parts left out:";
            for (size_t i = 0; i < leftOut.size(); ++i)
                out << (i ? "; " : " ") << session.Describe(leftOut[i]);
            out << "\n";
        }
        // Parts left out are reported but do not change the status; scripts that care must read
        // the output.
        return kBatchOk;
    } catch (const std::exception& e) {
        err << "vorncalc: " << e.what() << "\n";
        return kBatchFailed;
    }
}

}  // namespace vorncalc
