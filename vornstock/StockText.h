// The library and the results of fill and take as the lines a user reads,
// as messages for the catalogues (English() for the batch output).
#pragma once

#include <string>
#include <vector>

#include "platform/Translatable.h"
#include "vornstock/StockLibrary.h"
#include "vornstock/StockTask.h"

namespace vornstock {

// "Birch, 18 mm"
kw::Message MaterialLine(const std::string& spec, double thickness);
// "R00003  Birch, 18 mm  800 × 600 mm  from Kitchen.vnt, Job 1, 2027-01-03"
kw::Message RemnantLine(const Remnant& r);
// Every board, remnant and band, under a heading each.
std::vector<kw::Message> LibraryLines(const StockLibrary& library);
kw::Message FillLine(const FillResult& f);
// What was taken, then a line per new remnant.
std::vector<kw::Message> TakeLines(const TakeResult& t);

}  // namespace vornstock
