/*
 * Hands the process arguments to RunStock and returns its result as the exit status.
 */
#include "vornstock/app/StockCommandLine.h"

int main(int argc, char** argv) { return vornstock::RunStock(argc, argv); }
