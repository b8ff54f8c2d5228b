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

// Events a voyage meets on average (the events answered, each counted once a voyage).
double EventsMetPerVoyage(const Tally& tally);
// How many voyages a player sails before the share of the events table met reaches `share`
// (0..1), in expectation: voyages are independent, so event e is still unmet after k voyages with
// probability (1 − p_e)^k, p_e the share of voyages that met it. -1 when the share is never reached
// (an event no voyage met, or no voyage at all).
int VoyagesToMeet(const Tally& tally, double share);

void WriteTable(std::ostream& out, const Tally& tally, const DataPool& data, const RunDescription& run);
void WriteCsv(std::ostream& out, const Tally& tally, const DataPool& data, const RunDescription& run);
// Histogram of voyage length (won part marked) and bars of the win rate per trait.
void WriteSvg(std::ostream& out, const Tally& tally, const DataPool& data, const RunDescription& run);

}  // namespace sim
