// The simulator's report of a tally: a table for the terminal, CSV for a spreadsheet and an SVG
// chart for a browser. Every figure comes from the tally's whole-number counts, so equal tallies
// give byte-identical reports.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Simulation.h"

namespace sim {

// What the run was, for the report's first line.
struct RunDescription {
  std::string policy;
  std::string traits;  // "chosen by the policy" or the three ids
  std::string skills;  // the preset's name or file
  std::uint64_t seed = 0;
  int maxDays = 0;
};

struct Interval {
  double low = 0;
  double high = 0;
};

// The 95 % Wilson score interval of `hits` out of `trials` (0..1; [0, 1] without trials).
Interval WinInterval(std::int64_t hits, std::int64_t trials);
// The smallest value v with at least the fraction q of the histogram's count at or below it.
int Quantile(const std::vector<std::int64_t>& histogram, double q);

void WriteTable(std::ostream& out, const Tally& tally, const DataPool& data, const RunDescription& run);
void WriteCsv(std::ostream& out, const Tally& tally, const DataPool& data, const RunDescription& run);
// Histogram of voyage length (won part marked) and bars of the win rate per trait.
void WriteSvg(std::ostream& out, const Tally& tally, const DataPool& data, const RunDescription& run);

}  // namespace sim
