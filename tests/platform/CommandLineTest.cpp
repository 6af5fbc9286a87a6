// Every program of the suite follows one command-line convention: --help and
// --version answer on stdout with status 0 and open no window (they run here
// without any display), and an unknown option is an error naming it.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// What one finished run left behind; status is the exit code, or -1 after a crash.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

ProgramRun run(const char* program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: set to offscreen, it would hide a program that needs a display
    // before it can answer.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(display);
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(program), arguments);
    // A program still running after 60 seconds fails the test instead of blocking it for good.
    EXPECT_TRUE(process.waitForFinished(60000)) << program;
    // A crashed process has no meaningful exit code; -1 matches neither the 0 nor the 2 expected
    // below.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

TEST(CommandLines, EveryProgramAnswersHelpAndVersionWithoutAWindow)
{
    const struct {
        const char* name;
        const char* path;
    } programs[] = {
        {"vorn", KW_VORN},           {"vorncalc", KW_VORNCALC},   {"vornprint", KW_VORNPRINT},
        {"legacyin", KW_LEGACYIN},   {"legacyout", KW_LEGACYOUT}, {"csvin", KW_CSVIN},
        {"csvout", KW_CSVOUT},
    };
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        const ProgramRun help = run(p.path, {"--help"});
        EXPECT_EQ(help.status, 0) << help.err;
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with".
        EXPECT_EQ(help.out.rfind(std::string("Usage: ") + p.name + " [options]", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "");

        const ProgramRun version = run(p.path, {"--version"});
        EXPECT_EQ(version.status, 0) << version.err;
        EXPECT_EQ(version.out.rfind(std::string(p.name) + " ", 0), 0u) << version.out;

        // The file name beside the bad option checks that the option is reported even when there
        // is a task to open.
        const ProgramRun unknown = run(p.path, {"--no-such-option", "task.vnt"});
        EXPECT_EQ(unknown.status, 2);
        EXPECT_EQ(unknown.err.rfind(std::string(p.name) + ": Unknown option 'no-such-option'", 0), 0u)
            << unknown.err;
        // Errors go to stderr alone, so a caller reading stdout never takes one for output.
        EXPECT_EQ(unknown.out, "");
    }
}

}  // namespace
