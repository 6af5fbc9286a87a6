/*
 * Turns a program's arguments into one of four results, and that result into a text and an exit
 * status. The constructor registers the help and version options, the program adds its own to the
 * public parser, and readMain then calls read and prints what text returns. read keeps its result
 * in result_, which text depends on, and intValue queries the parser, so both need a read first.
 */
#include "platform/CommandLine.h"

#include <QFile>

#include <cstdio>

namespace kw {

CommandLine::CommandLine(const QString& program, const QString& description)
    : program_(program),
      help_({"h", "help"}, "Shows this help and ends."),
      version_("version", "Shows the version and ends.")
{
    parser.setApplicationDescription(description);
    // Makes "-help" one long option instead of the letters h, e, l and p. Short options therefore
    // cannot be grouped: "-ab" means an option named "ab".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help_);
    parser.addOption(version_);
}

CommandLine::Result CommandLine::read(const QStringList& arguments)
{
    // The parser skips the first entry as the program name, so program_ fills that place. A parse
    // error is tested first: "--help" beside an unknown option gives Error, not Help.
    if (!parser.parse(QStringList{program_} + arguments))
        result_ = Result::Error;
    else if (parser.isSet(help_))
        result_ = Result::Help;
    else if (parser.isSet(version_))
        result_ = Result::Version;
    else
        result_ = Result::Run;
    return result_;
}

QString CommandLine::text() const
{
    switch (result_) {
    case Result::Help:
        // Without an application object the parser does not know the name.
        return parser.helpText().replace("<executable_name>", program_);
    case Result::Version:
        return program_ + " " KW_VERSION "\n";
    case Result::Error:
        return errorText(parser.errorText());
    case Result::Run:
        break;
    }
    return {};
}

std::optional<int> CommandLine::readMain(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    switch (read(arguments)) {
    case Result::Run:
        return std::nullopt;
    case Result::Help:
    case Result::Version:
        std::fputs(text().toLocal8Bit().constData(), stdout);
        return 0;
    case Result::Error:
        break;
    }
    std::fputs(text().toLocal8Bit().constData(), stderr);
    return 2;
}

int CommandLine::intValue(const QCommandLineOption& option, int min, int max) const
{
    // The last name is the one reported, so an option declared with "r" and "range" should list
    // "range" last to appear as "--range".
    const QString name = "--" + option.names().constLast();
    const QString text = parser.value(option);
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // toInt returns 0 on failure, so without the isNumber test "abc" would pass as 0 wherever the
    // range includes 0.
    if (!isNumber || value < min || value > max)
        throw CommandLineError(QString("%1 takes a whole number from %2 to %3, not '%4'")
                                   .arg(name)
                                   .arg(min)
                                   .arg(max)
                                   .arg(text)
                                   .toStdString());
    return value;
}

QString CommandLine::errorText(const QString& message) const
{
    // Both values go in with a single arg call, so a "%1" inside the message is left as it is.
    return QString("%1: %2\nTry '%1 --help' for more information.\n").arg(program_, message);
}

int CommandLine::fail(const QString& message) const
{
    std::fputs(errorText(message).toLocal8Bit().constData(), stderr);
    return 2;
}

std::string CommandLine::localPath(const QString& argument)
{
    return QFile::encodeName(argument).toStdString();
}

}  // namespace kw
