// The library and the results of fill and take as the lines a user reads.
#pragma once

#include <string>
#include <vector>

#include "vornstock/StockLibrary.h"
#include "vornstock/StockTask.h"

namespace vornstock {

// "Birch, 18 mm"
std::string MaterialLine(const std::string& spec, double thickness);
// "R00003  Birch, 18 mm  800 × 600 mm  from Kitchen.vnt, Job 1, 2027-01-03"
std::string RemnantLine(const Remnant& r);
// Every board, remnant and band, under a heading each.
std::vector<std::string> LibraryLines(const StockLibrary& library);
std::string FillLine(const FillResult& f);
// What was taken, then a line per new remnant.
std::vector<std::string> TakeLines(const TakeResult& t);

}  // namespace vornstock
