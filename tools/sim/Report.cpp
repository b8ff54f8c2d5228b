/*
 * Writes a Tally of simulated voyages as a text table, as CSV or as an SVG picture. The three
 * writers share the same helpers, so their figures agree apart from rounding. Days and scores are
 * histograms in which the index is the value and the element is how often it occurred. Event and
 * trait counts are matched to the data by position in its pools, so the writers need the same
 * tables the tally was made with.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "game/rules/Outcome.h"
#include "game/rules/VoyageRules.h"

namespace sim {

namespace {

// The name and key lists are read by the same index as the tally's causes, caught and cured
// counts, so their order has to follow the tally's.
constexpr const char* kCauseNames[] = {"physique 体力", "health 健康", "supplies 物资"};
constexpr const char* kCauseKeys[] = {"physique", "health", "supplies"};
constexpr const char* kDebuffNames[] = {"famine 饥荒", "disease 疾病", "storm 风暴"};
constexpr const char* kDebuffKeys[] = {"famine", "disease", "storm"};
constexpr const char* kRarityNames[] = {"common", "rare", "epic", "legendary"};

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// An empty whole gives 0 instead of a division by zero, so callers can pass counts that may be
// zero, such as the cures of a debuff nobody caught.
double Ratio(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

std::string Percent(std::int64_t part, std::int64_t whole) { return Fixed(100.0 * Ratio(part, whole), 1) + " %"; }

// Right-aligned in `width` columns (the texts padded here are ASCII).
std::string Pad(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
std::string Pad(std::int64_t number, std::size_t width) { return Pad(std::to_string(number), width); }

// The first `count` characters of a UTF-8 text, with "…" when it was longer.
std::string Shorten(const std::string& text, int count) {
  // Bytes of the form 10xxxxxx continue a character and are not counted. The loop stops at the
  // first byte of character count + 1, so a cut never splits a character: "abc" with count 2
  // becomes "ab…", while "ab" stays as it is.
  std::size_t at = 0;
  for (int seen = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) break;
  }
  return at < text.size() ? text.substr(0, at) + "…" : text;
}

// The 64-bit start value makes the sum run in 64 bits; a plain 0 would add up in int.
std::int64_t Total(const std::vector<std::int64_t>& histogram) {
  return std::accumulate(histogram.begin(), histogram.end(), std::int64_t{0});
}

// Weights each value by its count: the histogram {0, 2, 1} gives (1·2 + 2·1) / 3 = 1.33. An empty
// one gives 0.
double Mean(const std::vector<std::int64_t>& histogram) {
  double sum = 0;
  for (std::size_t v = 0; v < histogram.size(); ++v) sum += static_cast<double>(v) * static_cast<double>(histogram[v]);
  const std::int64_t n = Total(histogram);
  return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

// An empty histogram gives 0, the same answer as one whose smallest value is 0; Largest does
// likewise.
int Smallest(const std::vector<std::int64_t>& histogram) {
  for (std::size_t v = 0; v < histogram.size(); ++v) {
    if (histogram[v] > 0) return static_cast<int>(v);
  }
  return 0;
}

int Largest(const std::vector<std::int64_t>& histogram) {
  // The test compares before it decrements, so the unsigned index runs from size - 1 down to 0 and
  // the loop ends without using a wrapped value.
  for (std::size_t v = histogram.size(); v-- > 0;) {
    if (histogram[v] > 0) return static_cast<int>(v);
  }
  return 0;
}

// Both ends are included, and a range reaching outside the histogram is clipped to it.
std::int64_t CountBetween(const std::vector<std::int64_t>& histogram, int low, int high) {
  std::int64_t n = 0;
  for (int v = std::max(low, 0); v <= high && v < static_cast<int>(histogram.size()); ++v) n += histogram[v];
  return n;
}

// Voyage-length bins: ten days wide, wider when that would give more than 30 bins.
struct Bins {
  // With width 10, bin 0 covers days 1 to 10 and bin 1 days 11 to 20; both ends belong to the bin.
  int width = 10;
  int count = 0;
  int First(int bin) const { return bin * width + 1; }
  int Last(int bin) const { return (bin + 1) * width; }
};

Bins LengthBins(const Tally& t) {
  Bins bins;
  // At least 1, so that an empty tally still gets one bin. A longest voyage of 300 days fits 30
  // bins of 10; 301 days would need 31, so the width becomes 20 and the count 16.
  const int longest = std::max(Largest(t.days), 1);
  while ((longest + bins.width - 1) / bins.width > 30) bins.width += 10;
  bins.count = (longest + bins.width - 1) / bins.width;
  return bins;
}

// Day 0 (never seen: a voyage starts on day 1 or later) falls into the first bin.
std::int64_t InBin(const std::vector<std::int64_t>& histogram, const Bins& bins, int bin) {
  return CountBetween(histogram, bin == 0 ? 0 : bins.First(bin), bins.Last(bin));
}

// The index is a position in the pool's order, not a trait id. Positions past the end give null,
// which callers have to test.
const Character_Traits* TraitAt(const DataPool& data, std::size_t index) {
  if (index >= data.CTPool.size()) return nullptr;
  return &std::next(data.CTPool.begin(), static_cast<std::ptrdiff_t>(index))->second;
}

// Only fields with a comma, a quote or a line break are quoted, and inner quotes are doubled: a"b
// becomes "a""b".
std::string Csv(const std::string& field) {
  if (field.find_first_of(",\"\n\r") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char ch : field) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

// Trait names and the run line go into the SVG as text, where a bare "&" or "<" would break the
// document.
std::string Xml(const std::string& text) {
  std::string escaped;
  for (char ch : text) {
    switch (ch) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += ch;
    }
  }
  return escaped;
}

std::string RunLine(const Tally& t, const RunDescription& run) {
  return std::to_string(t.voyages) + " voyages; policy " + run.policy + "; traits " + run.traits + "; skills " +
         run.skills + "; seed " + std::to_string(run.seed);
}

}  // namespace

// The Wilson score interval at 95 %. It stays meaningful for small counts and for rates of 0 or 1:
// 0 hits in 10 trials give about 0 to 0.28, not a width of zero. Without trials nothing is known,
// so the whole range 0 to 1 comes back.
Interval WinInterval(std::int64_t hits, std::int64_t trials) {
  if (trials <= 0) return {0, 1};
  const double z = 1.959963984540054;
  const double n = static_cast<double>(trials);
  const double p = static_cast<double>(hits) / n;
  const double scale = 1 + z * z / n;
  const double centre = (p + z * z / (2 * n)) / scale;
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / scale;
  // Rounding can push an end slightly past 0 or 1, hence the clamping.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Nearest rank: the smallest value whose running count reaches q·n rounded up, and at least 1. For
// {0, 2, 1, 1} n is 4, so q 0.5 asks for rank 2 and gives 1, while q 0.9 asks for rank 4 and gives
// 3. The result is a value that really occurred, never one in between.
int Quantile(const std::vector<std::int64_t>& histogram, double q) {
  const std::int64_t n = Total(histogram);
  if (n == 0) return 0;
  const auto rank = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(q * static_cast<double>(n))));
  std::int64_t seen = 0;
  for (std::size_t v = 0; v < histogram.size(); ++v) {
    seen += histogram[v];
    if (seen >= rank) return static_cast<int>(v);
  }
  return Largest(histogram);
}

// Each event adds the number of voyages that met it, so the ratio is the mean number of different
// events in a voyage, however often one was shown.
double EventsMetPerVoyage(const Tally& t) {
  std::int64_t met = 0;
  for (const EventCount& e : t.events) met += e.voyages;
  return Ratio(met, t.voyages);
}

// Estimates after how many voyages the expected share of events met at least once reaches `share`,
// taking voyages as independent. Two events, each met in half the voyages, have shares 0.5, 0.75,
// 0.875 and 0.9375 after 1 to 4 voyages, so a share of 0.9 gives 4. Without voyages or events the
// answer is -1.
int VoyagesToMeet(const Tally& t, double share) {
  if (t.voyages <= 0 || t.events.empty()) return -1;
  std::vector<double> unmet;  // chance a voyage leaves the event unmet
  for (const EventCount& e : t.events) unmet.push_back(1.0 - Ratio(e.voyages, t.voyages));
  std::vector<double> still(unmet.size(), 1.0);  // chance it is unmet after k voyages
  // Events no voyage met hold the share down for good, so the search needs an end; the callers
  // then get -1.
  constexpr int kGiveUp = 100000;
  for (int k = 1; k <= kGiveUp; ++k) {
    double metShare = 0;
    for (std::size_t i = 0; i < still.size(); ++i) {
      still[i] *= unmet[i];
      metShare += 1.0 - still[i];
    }
    if (metShare / static_cast<double>(still.size()) >= share) return k;
  }
  return -1;
}

void WriteTable(std::ostream& out, const Tally& t, const DataPool& data, const RunDescription& run) {
  const Interval ci = WinInterval(t.wins, t.voyages);
  out << "Voyage simulation: " << RunLine(t, run) << "\n\n";
  out << "Won           " << t.wins << " of " << t.voyages << " = " << Percent(t.wins, t.voyages) << "  (95 % CI "
      << Fixed(100 * ci.low, 1) << " – " << Fixed(100 * ci.high, 1) << " %)\n";
  if (t.unfinished > 0) out << "Unfinished    " << t.unfinished << " (still under way after " << run.maxDays << " days)\n";
  out << "Length        mean " << Fixed(Mean(t.days), 1) << "  min " << Smallest(t.days) << "  p10 "
      << Quantile(t.days, 0.1) << "  p25 " << Quantile(t.days, 0.25) << "  median " << Quantile(t.days, 0.5)
      << "  p75 " << Quantile(t.days, 0.75) << "  p90 " << Quantile(t.days, 0.9) << "  max " << Largest(t.days)
      << " days\n";
  // The two percentages have different bases: 40 to 120 days is a share of all voyages, within 100
  // days a share of the won ones.
  out << "              40–120 days: " << Percent(CountBetween(t.days, 40, 120), t.voyages) << "; won voyages: median "
      << Quantile(t.winDays, 0.5) << " days, within 100 days " << Percent(CountBetween(t.winDays, 0, 100), t.wins)
      << "\n";
  // Skill points are averaged over finished voyages only, draws over all of them.
  out << "Score         mean " << Fixed(Mean(t.scores), 1) << "  p10 " << Quantile(t.scores, 0.1) << "  median "
      << Quantile(t.scores, 0.5) << "  p90 " << Quantile(t.scores, 0.9) << "; skill points per voyage "
      << Fixed(Ratio(t.points, t.voyages - t.unfinished), 2) << "; draws per voyage "
      << Fixed(Ratio(t.draws, t.voyages), 1) << "\n";
  const int toMeet = VoyagesToMeet(t, 0.9);
  out << "Events        met per voyage " << Fixed(EventsMetPerVoyage(t), 1) << " of " << t.events.size()
      << "; 90 % of them " << (toMeet < 0 ? std::string("never met") : "met after " + std::to_string(toMeet) + " voyages")
      << "\n\n";

  const Bins bins = LengthBins(t);
  // Starts at 1 because the bar widths are divided by it, even when every bin is empty.
  std::int64_t fullest = 1;
  for (int b = 0; b < bins.count; ++b) fullest = std::max(fullest, InBin(t.days, bins, b));
  out << "Voyage length (days)     voyages         won   (# lost, = won)\n";
  for (int b = 0; b < bins.count; ++b) {
    const std::int64_t all = InBin(t.days, bins, b);
    const std::int64_t won = InBin(t.winDays, bins, b);
    // Scales to 40 columns for the fullest bin and rounds to the nearest: with 80 in the fullest,
    // 5 voyages give (200 + 40) / 80 = 3 columns.
    const auto width = [&](std::int64_t n) { return static_cast<std::size_t>((n * 40 + fullest / 2) / fullest); };
    // The won voyages must be among all voyages of the bin, or the unsigned difference of the
    // widths would wrap. Pad counts bytes and the en dash takes three, so a width of 9 shows as 7
    // columns.
    out << "  " << Pad(std::to_string(bins.First(b)) + "–" + std::to_string(bins.Last(b)), 9) << Pad(all, 10) << " "
        << Pad(Percent(all, t.voyages), 7) << Pad(won, 8) << "   " << std::string(width(all) - width(won), '#')
        << std::string(width(won), '=') << "\n";
  }

  out << "\nDefeats                  voyages   share\n";
  for (int i = 0; i < 3; ++i) {
    // The padding counts bytes. The columns line up because every name here holds exactly two
    // Chinese characters; a name with another number of them would shift its row, and one over 23
    // bytes would wrap the unsigned length.
    out << "  " << kCauseNames[i] << std::string(20 - std::string(kCauseNames[i]).size() + 3, ' ')
        << Pad(t.causes[static_cast<std::size_t>(i)], 8) << Pad(Percent(t.causes[static_cast<std::size_t>(i)], t.voyages), 9)
        << "\n";
  }

  out << "\nDebuffs                   caught  per voyage     cured  cured share\n";
  // The cured share is taken of the cases caught, not of the voyages.
  for (int i = 0; i < kDebuffKinds; ++i) {
    const auto k = static_cast<std::size_t>(i);
    out << "  " << kDebuffNames[i] << std::string(20 - std::string(kDebuffNames[i]).size() + 3, ' ')
        << Pad(t.caught[k], 8) << Pad(Fixed(Ratio(t.caught[k], t.voyages), 2), 12) << Pad(t.cured[k], 10)
        << Pad(Percent(t.cured[k], t.caught[k]), 13) << "\n";
  }

  out << "\nEvents answered     id     shown  option 1  option 2  event\n";
  // Counts the position in the pool along with the loop. It has to advance before the skip below,
  // or later events would be given the wrong counts.
  std::size_t e = 0;
  for (const auto& [id, event] : data.EDPool) {
    // Events past the end of the tally are treated as never shown.
    const EventCount& n = e < t.events.size() ? t.events[e] : EventCount{};
    ++e;
    if (n.shown == 0) continue;
    // Option two is not counted separately: every showing that was not answered with option one is
    // put down to it.
    out << "  " << Pad(id, 20) << Pad(n.shown, 10) << Pad(Percent(n.optionOne, n.shown), 10)
        << Pad(Percent(n.shown - n.optionOne, n.shown), 10) << "  " << Shorten(event.event_desc, 16) << "\n";
  }

  out << "\nTraits              id  rarity     voyages  win rate   95 % CI        name\n";
  for (std::size_t i = 0; i < t.traits.size(); ++i) {
    const WinCount& n = t.traits[i];
    const Character_Traits* trait = TraitAt(data, i);
    if (n.voyages == 0 || !trait) continue;
    // Shows how far a trait's rate can be relied on: 1 win in 2 voyages reads 50 %, with an
    // interval of 9.5 to 90.5 %.
    const Interval c = WinInterval(n.wins, n.voyages);
    out << "  " << Pad(trait->traits_id, 20) << "  " << Pad(kRarityNames[rules::RarityOfTrait(trait->traits_id)], 9)
        << Pad(n.voyages, 10) << Pad(Percent(n.wins, n.voyages), 10) << "   "
        << Pad(Fixed(100 * c.low, 1) + "–" + Fixed(100 * c.high, 1) + " %", 13) << "  " << trait->name_CN << "\n";
  }

  out << "\nRarity               trait slots  win rate\n";
  // The rarity index picks the name, so the tally may hold no more rarities than kRarityNames has
  // entries.
  for (std::size_t r = 0; r < t.rarity.size(); ++r) {
    out << "  " << Pad(kRarityNames[r], 10) << Pad(t.rarity[r].voyages, 21)
        << Pad(Percent(t.rarity[r].wins, t.rarity[r].voyages), 10) << "\n";
  }
}

// Writes one value per row under four fixed columns, so new measures can be added without changing
// the layout. Shares are fractions from 0 to 1 with four decimals, not the percentages of the text
// table.
void WriteCsv(std::ostream& out, const Tally& t, const DataPool& data, const RunDescription& run) {
  const auto row = [&](const std::string& section, const std::string& item, const std::string& measure,
                       const std::string& value) {
    out << Csv(section) << ',' << Csv(item) << ',' << Csv(measure) << ',' << Csv(value) << "\n";
  };
  const auto number = [](std::int64_t n) { return std::to_string(n); };
  const auto share = [](std::int64_t part, std::int64_t whole) { return Fixed(Ratio(part, whole), 4); };

  out << "section,item,measure,value\n";
  row("run", "", "voyages", number(t.voyages));
  row("run", "", "policy", run.policy);
  row("run", "", "traits", run.traits);
  row("run", "", "skills", run.skills);
  row("run", "", "seed", std::to_string(run.seed));
  row("run", "", "max_days", number(run.maxDays));
  const Interval ci = WinInterval(t.wins, t.voyages);
  row("wins", "", "won", number(t.wins));
  row("wins", "", "rate", share(t.wins, t.voyages));
  row("wins", "", "ci95_low", Fixed(ci.low, 4));
  row("wins", "", "ci95_high", Fixed(ci.high, 4));
  row("wins", "", "unfinished", number(t.unfinished));
  row("length", "", "mean", Fixed(Mean(t.days), 2));
  // Rounding, not truncating, keeps the label right when q · 100 falls just below a whole number.
  for (double q : {0.1, 0.25, 0.5, 0.75, 0.9}) row("length", "", "p" + number(std::lround(q * 100)), number(Quantile(t.days, q)));
  row("length", "", "share_40_120", share(CountBetween(t.days, 40, 120), t.voyages));
  for (std::size_t d = 0; d < t.days.size(); ++d) {
    // Days on which no voyage ended have no rows; a reader has to take a missing day as zero.
    if (t.days[d] == 0) continue;
    row("length_by_day", number(static_cast<std::int64_t>(d)), "voyages", number(t.days[d]));
    // The histogram of won voyages can be shorter than that of all voyages; days past its end have
    // no wins.
    row("length_by_day", number(static_cast<std::int64_t>(d)), "won", number(d < t.winDays.size() ? t.winDays[d] : 0));
  }
  row("score", "", "mean", Fixed(Mean(t.scores), 2));
  for (double q : {0.1, 0.5, 0.9}) row("score", "", "p" + number(std::lround(q * 100)), number(Quantile(t.scores, q)));
  row("score", "", "skill_points_per_voyage", Fixed(Ratio(t.points, t.voyages - t.unfinished), 4));
  row("score", "", "draws_per_voyage", Fixed(Ratio(t.draws, t.voyages), 4));
  row("events_met", "", "per_voyage", Fixed(EventsMetPerVoyage(t), 4));
  // Holds -1 when the share is not reached, where the text table says "never met".
  row("events_met", "", "voyages_to_90", number(VoyagesToMeet(t, 0.9)));
  for (int i = 0; i < 3; ++i) row("defeats", kCauseKeys[i], "voyages", number(t.causes[static_cast<std::size_t>(i)]));
  for (int i = 0; i < kDebuffKinds; ++i) {
    row("debuffs", kDebuffKeys[i], "caught", number(t.caught[static_cast<std::size_t>(i)]));
    row("debuffs", kDebuffKeys[i], "cured", number(t.cured[static_cast<std::size_t>(i)]));
  }
  std::size_t e = 0;
  // Unlike the text table, this lists events that were never shown too, with zero counts.
  for (const auto& [id, event] : data.EDPool) {
    const EventCount& n = e < t.events.size() ? t.events[e] : EventCount{};
    ++e;
    row("events", number(id), "shown", number(n.shown));
    row("events", number(id), "option_one", number(n.optionOne));
    row("events", number(id), "option_two", number(n.shown - n.optionOne));
    row("events", number(id), "voyages", number(n.voyages));
  }
  // Traits no voyage had are kept here, with a win rate of 0.0000, so the voyages row is needed to
  // tell them from traits that always lost.
  for (std::size_t i = 0; i < t.traits.size(); ++i) {
    const Character_Traits* trait = TraitAt(data, i);
    if (!trait) continue;
    const std::string id = number(trait->traits_id);
    row("traits", id, "name", trait->name_CN);
    row("traits", id, "rarity", number(rules::RarityOfTrait(trait->traits_id)));
    row("traits", id, "voyages", number(t.traits[i].voyages));
    row("traits", id, "wins", number(t.traits[i].wins));
    row("traits", id, "win_rate", share(t.traits[i].wins, t.traits[i].voyages));
  }
  for (std::size_t r = 0; r < t.rarity.size(); ++r) {
    row("rarity", kRarityNames[r], "trait_slots", number(t.rarity[r].voyages));
    row("rarity", kRarityNames[r], "win_rate", share(t.rarity[r].wins, t.rarity[r].voyages));
  }
}

// Draws the histogram of lengths above one bar per trait. SVG's y axis points down, so an upright
// bar starts at the base line minus its height.
void WriteSvg(std::ostream& out, const Tally& t, const DataPool& data, const RunDescription& run) {
  constexpr int kWidth = 960;
  constexpr int kLeft = 70;
  constexpr int kPlotWidth = kWidth - kLeft - 30;
  constexpr int kHistTop = 70;
  constexpr int kHistHeight = 300;
  constexpr int kRowHeight = 18;
  constexpr int kTraitLabel = 250;
  constexpr int kTraitPlot = kWidth - kTraitLabel - 90;

  // Collected before anything is written, because the number of rows sets the picture's height,
  // which the opening tag needs. With 10 traits the rows start at 480 and the height is 480 + 180
  // + 40 = 700.
  std::vector<std::size_t> shownTraits;
  for (std::size_t i = 0; i < t.traits.size(); ++i) {
    if (t.traits[i].voyages > 0 && TraitAt(data, i)) shownTraits.push_back(i);
  }
  const int traitsTop = kHistTop + kHistHeight + 110;
  const int height = traitsTop + static_cast<int>(shownTraits.size()) * kRowHeight + 40;

  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << height
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  out << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out << "<text x=\"" << kLeft << "\" y=\"24\" font-size=\"15\">" << Xml(RunLine(t, run)) << "</text>\n";
  const Interval ci = WinInterval(t.wins, t.voyages);
  out << "<text x=\"" << kLeft << "\" y=\"44\">won " << Percent(t.wins, t.voyages) << " (95 % CI "
      << Fixed(100 * ci.low, 1) << "–" << Fixed(100 * ci.high, 1) << " %), median length "
      << Quantile(t.days, 0.5) << " days</text>\n";

  // Histogram of voyage length: the whole bar is every voyage of the bin, its lower part the won ones.
  const Bins bins = LengthBins(t);
  std::int64_t fullest = 1;
  for (int b = 0; b < bins.count; ++b) fullest = std::max(fullest, InBin(t.days, bins, b));
  // The plot is 960 - 70 - 30 = 860 wide, so 10 bins get 86 each; the bars are drawn 2 narrower to
  // leave gaps.
  const double barWidth = static_cast<double>(kPlotWidth) / std::max(bins.count, 1);
  const int base = kHistTop + kHistHeight;
  out << "<text x=\"" << kLeft << "\" y=\"" << kHistTop - 8 << "\" font-weight=\"bold\">Voyage length (days): all "
      << "voyages (grey), won (green)</text>\n";
  for (int b = 0; b < bins.count; ++b) {
    const std::int64_t all = InBin(t.days, bins, b);
    const std::int64_t won = InBin(t.winDays, bins, b);
    const double x = kLeft + b * barWidth;
    // Both heights are scaled by the fullest bin, which makes the green part's share of the bar
    // the bin's win rate.
    const double hAll = static_cast<double>(kHistHeight) * Ratio(all, fullest);
    const double hWon = static_cast<double>(kHistHeight) * Ratio(won, fullest);
    out << "<rect x=\"" << Fixed(x + 1, 1) << "\" y=\"" << Fixed(base - hAll, 1) << "\" width=\""
        << Fixed(barWidth - 2, 1) << "\" height=\"" << Fixed(hAll, 1) << "\" fill=\"#9aa5b1\"><title>"
        << bins.First(b) << "–" << bins.Last(b) << " days: " << all << " voyages, " << won << " won</title></rect>\n";
    // Later shapes cover earlier ones in SVG, so the won bar has to follow the grey one.
    out << "<rect x=\"" << Fixed(x + 1, 1) << "\" y=\"" << Fixed(base - hWon, 1) << "\" width=\""
        << Fixed(barWidth - 2, 1) << "\" height=\"" << Fixed(hWon, 1) << "\" fill=\"#2e8b57\"/>\n";
    // Thins out the labels: below 20 bins each one is labelled, with 30 bins every third.
    if (b % std::max(1, bins.count / 10) == 0) {
      out << "<text x=\"" << Fixed(x + 1, 1) << "\" y=\"" << base + 16 << "\">" << bins.First(b) << "</text>\n";
    }
  }
  out << "<line x1=\"" << kLeft << "\" y1=\"" << base << "\" x2=\"" << kLeft + kPlotWidth << "\" y2=\"" << base
      << "\" stroke=\"black\"/>\n";
  out << "<text x=\"" << kLeft - 6 << "\" y=\"" << kHistTop + 4 << "\" text-anchor=\"end\">" << fullest << "</text>\n";
  out << "<text x=\"" << kLeft - 6 << "\" y=\"" << base << "\" text-anchor=\"end\">0</text>\n";

  // Win rate per trait, coloured by rarity; the dashed line is the overall win rate.
  out << "<text x=\"" << kLeft << "\" y=\"" << traitsTop - 14 << "\" font-weight=\"bold\">Win rate per trait"
      << " (colour: rarity; dashed: all voyages)</text>\n";
  for (std::size_t row = 0; row < shownTraits.size(); ++row) {
    const std::size_t i = shownTraits[row];
    // shownTraits holds only positions for which TraitAt found a trait, so the pointer is not null
    // here.
    const Character_Traits& trait = *TraitAt(data, i);
    const double rate = Ratio(t.traits[i].wins, t.traits[i].voyages);
    const int y = traitsTop + static_cast<int>(row) * kRowHeight;
    out << "<text x=\"" << kTraitLabel - 6 << "\" y=\"" << y + 13 << "\" text-anchor=\"end\">" << trait.traits_id
        << " " << Xml(trait.name_CN) << "</text>\n";
    // A rate of 1 fills 960 - 250 - 90 = 620, which leaves 90 on the right for the percentage
    // written after the bar.
    out << "<rect x=\"" << kTraitLabel << "\" y=\"" << y + 2 << "\" width=\"" << Fixed(kTraitPlot * rate, 1)
        << "\" height=\"" << kRowHeight - 4 << "\" fill=\"" << rules::RarityColour(rules::RarityOfTrait(trait.traits_id))
        << "\"><title>" << t.traits[i].wins << " of " << t.traits[i].voyages << "</title></rect>\n";
    out << "<text x=\"" << Fixed(kTraitLabel + kTraitPlot * rate + 4, 1) << "\" y=\"" << y + 13 << "\">"
        << Percent(t.traits[i].wins, t.traits[i].voyages) << "</text>\n";
  }
  // Uses the same origin and scale as the trait bars, so a bar ending right of the line beats the
  // overall rate. Drawn last, the line stays visible across the bars.
  const double overall = kTraitLabel + kTraitPlot * Ratio(t.wins, t.voyages);
  out << "<line x1=\"" << Fixed(overall, 1) << "\" y1=\"" << traitsTop << "\" x2=\"" << Fixed(overall, 1) << "\" y2=\""
      << traitsTop + static_cast<int>(shownTraits.size()) * kRowHeight << "\" stroke=\"black\" stroke-dasharray=\"4 3\"/>\n";
  out << "</svg>\n";
}

}  // namespace sim
