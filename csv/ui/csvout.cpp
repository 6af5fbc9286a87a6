/*
 * Hands the command line to csvui::RunCsvOut and returns its result as the exit code.
 */
#include "csv/ui/CsvCommandLine.h"

int main(int argc, char** argv) { return csvui::RunCsvOut(argc, argv); }
