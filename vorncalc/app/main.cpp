/*
 * Reads the command line and takes one of three ways: it returns the status ReadCommand has
 * already settled, runs the batch mode, or opens the window on the decoded task file name.
 */
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include <QFile>

#include "vorncalc/app/Batch.h"
#include "vorncalc/app/WindowMain.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto command = vorncalc::ReadCommand(args, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&command))
        return *status;
    const auto& calc = std::get<vorncalc::CalcCommand>(command);
    if (calc.Batch)
        return vorncalc::RunBatch(calc, std::cout, std::cerr);
    return vorncalc::runCalcWindow(argc, argv, QFile::decodeName(QByteArray::fromStdString(calc.TaskFile)));
}
