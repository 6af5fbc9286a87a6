// Runs the two programs in their batch mode, as scripts do.
#include "Files.h"
#include "contract/TaskStore.h"
#include "tests/support/FileCases.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace legacy {
namespace {

using test::TempDir;
using test::readFile;

// Starts the export and import programs as child processes with --batch and judges them by exit
// code, error output and the files they leave. The tests build tasks in memory or write small
// files into a temporary directory, then hand the paths to runProgram, which returns a ProgramRun.
// Code 0 stands for a written file, even if values were lost on the way, 1 for a failed conversion
// and 2 for wrong arguments.
struct ProgramRun {
    int exitCode;
    std::string errors;
};

// Blocks until the program ends, for up to 60 seconds. A crash is returned as -1, which matches
// none of the exit codes the tests expect.
ProgramRun runProgram(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program;
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError().toStdString()};
}

QString q(const std::string& path)
{
    return QString::fromStdString(path);
}

TEST(Batch, ExportsAndImportsWithoutAWindow)
{
    TempDir dir;
    const auto task = kw::CoTask::Create();
    // Names outside ASCII show that text survives the conversion in both directions, not just the
    // file structure.
    task->Raws()->Add()->setName("原料");
    task->Parts()->Add()->setName("零件");
    task->SaveToFile(dir.file("a.vnt"));

    const ProgramRun exported = runProgram(KW_LEGACYOUT, {"--batch", q(dir.file("a.vnt")), q(dir.file("a.cut"))});
    EXPECT_EQ(exported.exitCode, 0) << exported.errors;
    const ProgramRun imported = runProgram(KW_LEGACYIN, {"--batch", q(dir.file("a.cut")), q(dir.file("b.vnt"))});
    EXPECT_EQ(imported.exitCode, 0) << imported.errors;

    const auto back = kw::CoTask::Create();
    back->LoadFromFile(dir.file("b.vnt"));
    ASSERT_EQ(back->Parts()->Count(), 1);
    EXPECT_EQ(back->Raws()->Item(0)->Name(), "原料");
    EXPECT_EQ(back->Parts()->Item(0)->Name(), "零件");
}

TEST(Batch, ExportNamesOnStderrWhatTheFileCannotKeepAndWritesIt)
{
    TempDir dir;
    const auto task = kw::CoTask::Create();
    const auto raw = task->Raws()->Add();
    raw->setSpec("Oak veneer");
    raw->setZSize(1900);
    for (int i = 0; i < 3; ++i) {
        const auto part = task->Parts()->Add();
        part->setSpec("Melamine white");
        part->setZSize(1800);
        // Only the first part loses a direction, so the orientation line must count 1 part while
        // the material and thickness lines count all 3.
        part->setDirXY(i != 0);
    }
    task->SaveToFile(dir.file("a.vnt"));

    const ProgramRun run = runProgram(KW_LEGACYOUT, {"--batch", q(dir.file("a.vnt")), q(dir.file("a.cut"))});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The 11 characters are the nine of "Version=3" and the line end, which must be CR LF.
    EXPECT_EQ(readFile(dir.file("a.cut")).substr(0, 11), "Version=3\r\n");
    for (const char* line : {"- materials: 3 parts and 1 raw\n", "- thicknesses: 3 parts and 1 raw\n",
                             "- orientation limits (the file keeps only whether a part may be turned): 1 part\n"})
        EXPECT_NE(run.errors.find(line), std::string::npos) << line << " in:\n" << run.errors;
}

TEST(Batch, FailuresExitNonZeroWithTheErrorOnStderr)
{
    TempDir dir;
    const auto target = dir.write("b.vnt", "unchanged");
    // The target exists beforehand, so the test can tell that a refused import leaves the old
    // content in place.
    const ProgramRun imported = runProgram(KW_LEGACYIN, {"--batch", q(dir.write("x.cut", "Version=1\r\n")), q(target)});
    EXPECT_EQ(imported.exitCode, 1);
    EXPECT_NE(imported.errors.find("x.cut"), std::string::npos) << imported.errors;
    EXPECT_NE(imported.errors.find("not a Lindar 2005 task file"), std::string::npos) << imported.errors;
    EXPECT_EQ(readFile(target), "unchanged");

    const ProgramRun exported = runProgram(KW_LEGACYOUT, {"--batch", q(dir.file("missing.vnt")), q(dir.file("a.cut"))});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_NE(exported.errors.find("missing.vnt"), std::string::npos) << exported.errors;
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.cut")));

    // One path is missing, which is a usage error with its own code, distinct from the 1 of a
    // failed conversion.
    EXPECT_EQ(runProgram(KW_LEGACYOUT, {"--batch", q(target)}).exitCode, 2) << "two files are needed";
}

// Runs every file case against both programs. The inputs stay in their own directory and each
// target gets a fresh one, so no case sees what another left behind.
TEST(Batch, ProtectedLockedLongNamedAndLinkedTargets)
{
    TempDir sources;
    const auto task = kw::CoTask::Create();
    task->Raws()->Add()->setName("原料");
    task->SaveToFile(sources.file("a.vnt"));
    // The import runs below read this .cut file, so going on without it would be pointless.
    ASSERT_EQ(runProgram(KW_LEGACYOUT, {"--batch", q(sources.file("a.vnt")), q(sources.file("a.cut"))}).exitCode, 0);
    const struct {
        const char* program;
        std::string from;
        const char* extension;
    } programs[] = {{KW_LEGACYOUT, sources.file("a.vnt"), ".cut"}, {KW_LEGACYIN, sources.file("a.cut"), ".vnt"}};
    for (const kw::test::FileCase c : kw::test::kAllFileCases) {
        for (const auto& p : programs) {
            SCOPED_TRACE(p.program);
            const TempDir folder;
            const kw::test::FileSituation target(folder, c, p.extension);
            // The "--" ends the options, so what follows is taken as file paths.
            const ProgramRun run = runProgram(p.program, {"--batch", "--", q(p.from), q(target.path())});
            // Whether success or failure is right depends on the case, so FileSituation judges the
            // exit code together with the error text.
            target.expectOutcome(run.exitCode == 0, run.errors);
        }
    }
}

}  // namespace
}  // namespace legacy
