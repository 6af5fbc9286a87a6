/*
 * Hands the command line to csvui::RunCsvIn and returns its result as the exit code.
 */
#include "csv/ui/CsvCommandLine.h"

int main(int argc, char** argv) { return csvui::RunCsvIn(argc, argv); }
