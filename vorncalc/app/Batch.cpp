/*
 * Runs a cutting calculation from the command line and turns its outcome into an exit status.
 * ReadCommand makes a CalcCommand from the arguments or returns the status to end with. RunBatch
 * then claims and loads the task file, searches with either TBestRun or the calculation prepared
 * by CalcSession, saves the task if layouts were written and prints a summary. Both searches watch
 * the same StopSignals object, and a search stopped without a result returns before the save.
 * Results go to out; errors, warnings and progress go to err.
 */
#include "vorncalc/app/Batch.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <future>
#include <optional>
#include <stdexcept>
#include <ostream>

#include "contract/TaskStore.h"
#include "cutstats/RemnantUse.h"
#include "cutstats/TaskBound.h"
#include "platform/CommandLine.h"
#include "vorncalc/best/BestRun.h"
#include "platform/FileLock.h"
#include "i18n/Translations.h"
#include "platform/Language.h"
#include "platform/StopSignals.h"
#include "vorncalc/app/CalcSession.h"

#include <QFile>

namespace vorncalc {

namespace {

// ReadCommand registers these objects with the parser and later asks for their values through the
// same objects, so each option's name is spelled once. Only range carries a default value for the
// parser; the other options with values are read only when they are set.
struct CalcOptionNames {
    QCommandLineOption batch{"batch", "Compute without a window, write the result and print a summary."};
    QCommandLineOption range{"range", "Candidates kept per step (default 1000).", "N", "1000"};
    QCommandLineOption smallRaw{"small-raw", "Raw strategy: small parts first."};
    QCommandLineOption goodOrder{"good-order", "Part strategy: arrange parts in tidy blocks."};
    QCommandLineOption allowOffcut{"allow-offcut", "Offcut strategy: keep offcuts across the board."};
    QCommandLineOption fast{"fast", "Try only the largest block per part and space."};
    QCommandLineOption progress{"progress", "With --batch: generation, best rate and time on stderr once a second and at the end."};
    QCommandLineOption best{"best", "With --batch: search for the best layout until a limit, starting with the search chosen above."};
    QCommandLineOption timeLimit{"time-limit", "Seconds for --best (default 10; none with only --work-limit).", "S"};
    QCommandLineOption threads{"threads", "Threads for --best (default: one per core).", "N"};
    QCommandLineOption workLimit{"work-limit", "Candidate layouts for --best, shared by the materials; alone (no --time-limit) it gives the same result on every run, whatever --threads says.", "N"};
    QCommandLineOption stages{"stages", "Most guillotine stages per pattern for --best: 2 or 3 (default any).", "N"};
    QCommandLineOption onSignal{"on-signal",
                                "On SIGTERM or SIGINT during --best: finish (write the best layout so far) or stop "
                                "(default: leave the file as it was).",
                                "ACTION"};
};

// The rate is a fraction: 0.8734 becomes "87.34%".
std::string Percent(double rate)
{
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

// The search's generation, best rate and time on err: once a second while
// it runs, and once when it has ended.
class ProgressReport {
public:
    // Keeps references only, so the calculation and the stream must outlive the report. Its clock
    // starts at construction.
    ProgressReport(const TGroupedCalc& calc, std::ostream& err) : m_calc(calc), m_err(err) {}
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    // Writes when a second has passed since the last time.
    void Tick()
    {
        if (Clock::now() >= m_next)
            Write();
    }

    void Write()
    {
        const Clock::time_point now = Clock::now();
        // The next line is due one second after this one was written, not after it was due, so a
        // long pause is not followed by a burst of lines.
        m_next = now + std::chrono::seconds(1);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - m_start).count();
        m_err << "generation " << m_calc.Generations() << ", best rate " << Percent(m_calc.BestRate()) << ", "
              << seconds << " s" << std::endl;
    }

private:
    using Clock = std::chrono::steady_clock;
    const TGroupedCalc& m_calc;
    std::ostream& m_err;
    const Clock::time_point m_start = Clock::now();
    // Must stay declared after m_start, because members are initialised in the order of their
    // declaration and this one reads it.
    Clock::time_point m_next = m_start + std::chrono::seconds(1);
};

// Runs the best search on a thread of its own while this one watches for
// SIGTERM and SIGINT: one ends the search, keeping the best layout so far
// when finish is set, else without a result. The result of TBestRun::Run.
bool RunBestWatchingSignals(TBestRun& run, const kw::StopSignals& stopSignals, bool finish)
{
    std::future<bool> result = std::async(std::launch::async, [&run] { return run.Run(); });
    // Wakes every 20 ms to look for a signal, and goes on waiting after passing the request on,
    // since the search has to end by itself. The request is repeated on each round until then.
    while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (stopSignals.received() != 0)
            finish ? run.Limits.RequestFinish() : run.Limits.RequestStop();
    }
    // An exception thrown in the search thread comes out here and reaches the handler in RunBatch.
    return result.get();
}

// 3 and 2 give "3 boards; at least 2 are needed", 1 and 1 give "1 board; at least 1 is needed".
std::string BoardsAndBound(int64_t boards, int64_t least)
{
    return std::to_string(boards) + (boards == 1 ? " board" : " boards") + "; at least " + std::to_string(least) +
           (least == 1 ? " is needed" : " are needed");
}

// The boards the task's layouts use against the fewest any layout needs, for
// the whole task and, with several materials, for each of them.
void WriteBounds(std::ostream& out, const kw::ITask& task)
{
    const std::vector<cutstats::MaterialBound> bounds = cutstats::MaterialBounds(task);
    const int64_t least = cutstats::TotalBound(bounds);
    // A total of 0 says nothing about the layouts, so no line is written. Below, a material
    // without a bound gets no line of its own, though its boards count in the total.
    if (least == 0)
        return;
    int64_t used = 0;
    for (const cutstats::MaterialBound& m : bounds)
        used += m.used;
    out << BoardsAndBound(used, least) << "\n";
    if (bounds.size() > 1)
        for (const cutstats::MaterialBound& m : bounds)
            if (m.bound.Boards > 0)
                out << "  " << MaterialText(task, m.spec, m.zSize) << ": " << BoardsAndBound(m.used, m.bound.Boards)
                    << "\n";
}

// The callers return this before the task is saved, which is what makes the message true. By the
// rule in the usage text, SIGTERM, number 15, gives status 143.
int StoppedBySignal(int signal, std::ostream& err)
{
    err << "vorncalc: stopped by " << kw::StopSignals::name(signal) << "; the task file is unchanged\n";
    return kBatchSignalled + signal;
}

}  // namespace

// The descriptions repeat those in CalcOptionNames, so a changed option or default has to be
// changed in both places.
std::string BatchUsage()
{
    return "usage: vorncalc --batch [--range N] [--small-raw] [--good-order] [--allow-offcut]\n"
           "                [--fast] [--progress]\n"
           "                [--best [--time-limit S] [--threads N] [--work-limit N] [--stages N]\n"
           "                        [--on-signal finish|stop]]\n"
           "                [--] TASK.vnt\n"
           "Computes cutting layouts for the task and writes them into the task file.\n"
           "  --range N       candidates kept per step (default 1000)\n"
           "  --small-raw     raw strategy: small parts first\n"
           "  --good-order    part strategy: arrange parts in tidy blocks\n"
           "  --allow-offcut  offcut strategy: keep offcuts across the board\n"
           "  --fast          try only the largest block per part and space\n"
           "  --progress      generation, best rate and time on stderr once a second\n"
           "                  and when the search has ended\n"
           "  --best          search for the best layout until a limit (starts with\n"
           "                  the search chosen above)\n"
           "  --time-limit S  seconds for --best (default 10; none with only --work-limit)\n"
           "  --threads N     threads for --best (default: one per core)\n"
           "  --work-limit N  candidate layouts for --best, shared by the materials;\n"
           "                  alone (no --time-limit) the same result on every run,\n"
           "                  whatever --threads says\n"
           "  --stages N      most guillotine stages per pattern for --best: 2 (strips,\n"
           "                  then parts) or 3 (default any number)\n"
           "  --on-signal finish|stop  what SIGTERM or SIGINT does during --best:\n"
           "                  write the best layout so far and exit 0, or (the\n"
           "                  default) leave the file as it was; a stopped search\n"
           "                  exits with 128 + the signal's number\n";
}

// Returns either a complete command or the exit status with which the program should end: kBatchOk
// after help or version, kBatchBadArguments after an error. The task file is not opened here.
std::variant<CalcCommand, int> ReadCommand(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err)
{
    kw::CommandLine line("vorncalc", "Computes cutting layouts for a task file and writes them into it.");
    const CalcOptionNames names;
    // An option missing from this list would be unknown to the parser, even though it is declared
    // in CalcOptionNames.
    for (const QCommandLineOption* option : {&names.batch, &names.range, &names.smallRaw, &names.goodOrder,
                                             &names.allowOffcut, &names.fast, &names.progress, &names.best,
                                             &names.timeLimit, &names.threads, &names.workLimit, &names.stages,
                                             &names.onSignal})
        line.parser.addOption(*option);
    line.parser.addPositionalArgument("task", "The task file.", "[--] TASK.vnt");
    QStringList arguments;
    // The arguments are bytes in the encoding of file names, and decoding them that way keeps a
    // path with non-ASCII characters usable.
    for (const std::string& a : args)
        arguments << QFile::decodeName(QByteArray::fromStdString(a));

    // Each refusal prints its message and then the usage, both on err.
    const auto bad = [&](const QString& message) {
        err << line.errorText(message).toStdString() << BatchUsage();
        return kBatchBadArguments;
    };
    switch (line.read(arguments)) {
    case kw::CommandLine::Result::Help:
    case kw::CommandLine::Result::Version:
        out << line.text().toStdString();
        return kBatchOk;
    case kw::CommandLine::Result::Error:
        return bad(line.parser.errorText());
    case kw::CommandLine::Result::Run:
        break;
    }
    CalcCommand command;
    command.Batch = line.parser.isSet(names.batch);
    command.Progress = line.parser.isSet(names.progress);
    const QStringList files = line.parser.positionalArguments();
    // The batch mode needs exactly one file, the window can open without one. In that case
    // value(0) below gives an empty string instead of failing.
    if (files.size() > 1 || (command.Batch && files.isEmpty()))
        return bad(command.Batch ? "--batch takes one task file" : "one task file at most");
    command.TaskFile = kw::CommandLine::localPath(files.value(0));
    try {
        // The range can be read without asking whether it is set, because its option has a
        // default. Threads and work limit are read only when given, so BestParams otherwise keeps
        // its own defaults.
        command.Options.SearchRange = line.intValue(names.range, 1, INT_MAX);
        if (line.parser.isSet(names.threads))
            command.BestParams.Threads = line.intValue(names.threads, 1, 1024);
        if (line.parser.isSet(names.workLimit))
            command.BestParams.WorkLimit = line.intValue(names.workLimit, 1, INT_MAX);
    } catch (const kw::CommandLineError& e) {
        return bad(e.what());
    }
    command.Best = line.parser.isSet(names.best);
    if (line.parser.isSet(names.stages)) {
        const QString stages = line.parser.value(names.stages);
        if (stages != "2" && stages != "3")
            return bad("--stages takes 2 or 3, not '" + stages + "'");
        command.BestParams.Stages = stages.toInt();
    }
    // Three cases: a given time limit is used; a work limit without one switches the clock off;
    // with neither, the default of BestParams stays. The work limit must already be read at this
    // point, since the second case tests it.
    if (line.parser.isSet(names.timeLimit)) {
        bool isNumber = false;
        const double seconds = line.parser.value(names.timeLimit).toDouble(&isNumber);
        if (!isNumber || !(seconds >= kShortestTimeLimit && seconds <= kLongestTimeLimit))
            return bad(QString("--time-limit takes %1 to %2 seconds (7 days), not '%3'")
                           .arg(kShortestTimeLimit)
                           .arg(kLongestTimeLimit, 0, 'f', 0)
                           .arg(line.parser.value(names.timeLimit)));
        command.BestParams.TimeLimit = seconds;
    } else if (command.BestParams.WorkLimit > 0) {
        command.BestParams.TimeLimit = 0;  // a work limit alone: no clock, a repeatable result
    }
    if (line.parser.isSet(names.onSignal)) {
        const QString action = line.parser.value(names.onSignal);
        if (action != "finish" && action != "stop")
            return bad("--on-signal takes finish or stop, not '" + action + "'");
        // Only the best search can finish early with a result. "stop" is accepted without --best,
        // because a signal ends the plain search that way in any case.
        if (action == "finish" && !command.Best)
            return bad("--on-signal finish needs --best");
        command.FinishOnSignal = action == "finish";
    }
    command.Options.SmallRaw = line.parser.isSet(names.smallRaw);
    command.Options.GoodOrder = line.parser.isSet(names.goodOrder);
    command.Options.AllowOffcut = line.parser.isSet(names.allowOffcut);
    command.Options.FastMode = line.parser.isSet(names.fast);
    const CalcOptions& o = command.Options;
    // The search chosen by the other options is handed to --best as its starting point, so this
    // has to follow the lines that fill Options. The values are matched by position.
    command.BestParams.Own = {o.SearchRange, o.SmallRaw, o.GoodOrder, o.AllowOffcut, o.FastMode};
    return command;
}

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto command = ReadCommand(args, out, err);
    // A variant holding an int means the arguments have already been answered, with help, version
    // or an error.
    if (const int* status = std::get_if<int>(&command))
        return *status;
    // ReadCommand also accepts a command without --batch, for the window, so this entry has to
    // refuse it itself.
    if (!std::get<CalcCommand>(command).Batch) {
        err << "vorncalc: the batch mode needs --batch\n" << BatchUsage();
        return kBatchBadArguments;
    }
    return RunBatch(std::get<CalcCommand>(command), out, err);
}

// Carries out a command that has been read. Exceptions derived from std::exception end in the
// handler at the bottom as one line on err and kBatchFailed.
int RunBatch(const CalcCommand& command, std::ostream& out, std::ostream& err)
{
    const kw::StopSignals stopSignals;
    try {
        // The claim comes before the load and its object lives until after the save, so it spans
        // the whole time between reading the file and writing it back.
        const auto lock = ClaimTaskFile(command.TaskFile);
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(command.TaskFile);
        CalcSession session(task);
        // Without a window no catalogue is installed: the job names are
        // looked up in the user's one directly.
        session.Texts.JobName =
            kw::catalogueText(kw::userLanguage(), "vorncalc::TForm1", "Job %1").toStdString();
        // A refused task ends here, before any search and with nothing saved. Raws with a zero
        // kerf, below, only cause warnings and the run goes on.
        if (const std::string refusal = session.Refusal().English(); !refusal.empty()) {
            err << "vorncalc: " << refusal << "\n";
            return kBatchFailed;
        }
        for (const int32_t raw : session.ZeroKerfRaws())
            err << "vorncalc: warning: " << session.ZeroKerfWarning(raw) << "\n";
        const std::vector<TUnplaceablePart> leftOut = session.UnplaceableParts();
        bool wrote = false;
        int64_t searches = 0;
        // The seconds in the summary run from here until after the save; loading and the checks
        // above are not included.
        const auto start = std::chrono::steady_clock::now();
        if (command.Best) {
            TBestRun run(task, command.BestParams);
            run.Texts = session.Texts;
            // The least number of boards is worked out once, while the callback is created. So the
            // task is read for it before the search starts on its own thread, and not again at
            // each improvement.
            if (command.Progress)
                run.OnImproved = [&err, start, least = cutstats::TotalBound(cutstats::MaterialBounds(*task))](int64_t boards,
                                                                                                   double rate) {
                    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::steady_clock::now() - start).count();
                    err << "best so far: " << boards << " boards";
                    // A bound of 0 is no information and is left out of the line.
                    if (least > 0)
                        err << " (at least " << least << ")";
                    err << ", rate " << Percent(rate) << ", " << seconds << " s" << std::endl;
                };
            if (!RunBestWatchingSignals(run, stopSignals, command.FinishOnSignal))
                return StoppedBySignal(stopSignals.received(), err);
            // A layout that fails its check is turned into an exception, so the save below is
            // never reached.
            if (!run.CheckFailure().empty())
                throw std::runtime_error("layout failed its check: " + run.CheckFailure());
            // The search has returned a result although a signal came, so the run goes on to save
            // and summarise it, and only a note is written.
            if (const int signal = stopSignals.received())
                err << "vorncalc: " << kw::StopSignals::name(signal) << ": finished with the best layout so far\n";
            wrote = run.Wrote();
            searches = run.Work();
        } else {
            // Prepare has to come before Run, because the callback below is attached to the
            // calculation it returns.
            TGroupedCalc& calc = session.Prepare(command.Options);
            // Stays empty without --progress; otherwise the report's clock starts here, just
            // before the search.
            std::optional<ProgressReport> progress;
            if (command.Progress)
                progress.emplace(calc, err);
            // The plain search runs without a watching thread, so this callback is the place where
            // signals are noticed. Setting Stopped asks the calculation to end, and the signal
            // then decides the exit status.
            calc.Limits.OnProgress = [&] {
                if (progress)
                    progress->Tick();
                if (stopSignals.received() != 0)
                    calc.Stopped = true;
            };
            const bool finished = session.Run();
            // Written for a stopped search too, so the last line shows how far it got.
            if (progress)
                progress->Write();
            if (!finished)
                return StoppedBySignal(stopSignals.received(), err);
            wrote = session.Wrote();
            searches = calc.CreatedSolutions();
        }
        // Without new layouts the file is not written at all.
        if (wrote)
            task->SaveToFile(command.TaskFile);

        CalcSummary s = session.Summary();
        // The session cannot supply these two values for both kinds of search: the count comes
        // from whichever branch ran, and the time is measured in this function.
        s.Searches = searches;
        s.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        out << "jobs " << s.Jobs << ", boards " << s.Boards << ", pieces " << s.Placed << "/"
            << s.Wanted << ", rate " << Percent(s.Rate) << ", searches " << s.Searches << ", "
            << Seconds(s.Seconds) << "\n";
        WriteBounds(out, *task);
        // The line is empty when there is nothing to say about remnants, and then no blank line
        // appears.
        if (const std::string line = cutstats::RemnantUseLine(cutstats::RemnantsUsed(*task)); !line.empty())
            out << line << "\n";
        // Parts that no board can take are named in the output but do not change the status: the
        // run still ends with kBatchOk. The list was made before the search, so it does not
        // include parts that merely found no room.
        if (!leftOut.empty()) {
            out << "parts left out:";
            for (size_t i = 0; i < leftOut.size(); ++i)
                out << (i ? "; " : " ") << session.Describe(leftOut[i]);
            out << "\n";
        }
        return kBatchOk;
    } catch (const std::exception& e) {
        err << "vorncalc: " << e.what() << "\n";
        return kBatchFailed;
    }
}

}  // namespace vorncalc
