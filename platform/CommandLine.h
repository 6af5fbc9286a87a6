// The one command-line convention of every program of the suite, built on
// Qt's QCommandLineParser (library kw_platform_qt):
//   - "-h"/"--help" gives the usage on stdout, "--version" the program's
//     version, both with exit status 0 and before any window opens: the
//     arguments are read before the application object exists;
//   - "--" ends the options, so "prog -- -x.vnt" names the file "-x.vnt";
//   - an unknown option, a missing value or a bad value is an error that names
//     the option, with exit status 2; never a silent default.
// Qt's own options (-style, -platform) are not taken; its environment
// variables do the same.
//
//   kw::CommandLine line("vorncalc", "Computes cutting layouts.");
//   const QCommandLineOption range("range", "Candidates kept per step.", "N", "1000");
//   line.parser.addOption(range);
//   line.parser.addPositionalArgument("task", "The task file.");
//   if (const auto status = line.readMain(argc, argv)) return *status;
//   const int n = line.intValue(range, 1, 1000000);  // CommandLineError names --range
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string>

namespace kw {

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    enum class Result { Run, Help, Version, Error };

    CommandLine(const QString& program, const QString& description);

    // Add the program's options and positional arguments here.
    QCommandLineParser parser;

    // Reads the arguments (without the program name).
    Result read(const QStringList& arguments);
    // After read: the usage, the version line, or the error with a hint.
    QString text() const;
    // Reads argv and prints what read asks for: the exit status when the
    // program ends here, nothing when it goes on.
    std::optional<int> readMain(int argc, char** argv);

    // The value of a whole-number option between min and max; throws
    // CommandLineError naming the option otherwise.
    int intValue(const QCommandLineOption& option, int min, int max) const;
    // "program: message" and the hint to --help.
    QString errorText(const QString& message) const;
    // Prints errorText on stderr and returns the exit status 2.
    int fail(const QString& message) const;

    // Positional arguments as local file names.
    static std::string localPath(const QString& argument);

private:
    QString program_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    Result result_ = Result::Run;
};

}  // namespace kw
