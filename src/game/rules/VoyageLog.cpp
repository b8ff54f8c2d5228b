/*
 * Turns voyage events into short text tokens and back. The writer filters a list of events and
 * appends a letter and its numbers for each, with a space between tokens, so the text grows across
 * operations. The reader splits on those spaces, dates each entry by the last day token before it
 * and drops tokens it cannot read in full. Enum values are stored as their numbers, so reordering
 * an enum changes what saved logs mean, and a new token needs a case on both sides.
 */
#include "game/rules/VoyageLog.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace rules {
namespace {

using Kind = VoyageEvent::Kind;

// Whole numbers as they are; the mileage's fractions with one decimal.
void AppendNumber(std::string& out, float v) {
  char text[32];
  if (std::nearbyint(v) == v) std::snprintf(text, sizeof text, "%.0f", static_cast<double>(v));
  else std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  out += text;
}

// Picks what gets a token: changes to action points and play energy stay out, as do refusals and
// screen events. A kind added here also needs a case in AppendVoyageLog, or it leaves a bare
// space.
bool Logged(const VoyageEvent& e) {
  switch (e.kind) {
    case Kind::VoyageStarted:
    case Kind::CardDrawn:
    case Kind::CardUsed:
    case Kind::DebuffCaught:
    case Kind::DebuffCured:
    case Kind::DayAdvanced:
    case Kind::EventOpened:
    case Kind::EventAnswered:
    case Kind::BoxFound:
    case Kind::VoyageEnded: return true;
    case Kind::AttributeChanged:
      return e.attribute == Attribute::健康 || e.attribute == Attribute::体力 || e.attribute == Attribute::物资 ||
             e.attribute == Attribute::里程;
    default: return false;
  }
}

// Reads a number at `p`; false when there is none.
template <class T>
bool Take(const char*& p, const char* end, T& out) {
  // from_chars stops at the first character that is no part of the number, so "3x2" gives 3 and
  // leaves `p` on the 'x'. On failure neither `p` nor `out` changes.
  auto r = std::from_chars(p, end, out);
  if (r.ec != std::errc()) return false;
  p = r.ptr;
  return true;
}

}  // namespace

bool AppendVoyageLog(std::string& log, const VoyageEvents& events) {
  bool any = false;
  for (const VoyageEvent& e : events) {
    if (!Logged(e)) continue;
    if (!log.empty()) log += ' ';
    any = true;
    switch (e.kind) {
      // The mileage to sail is not written, so a start reads back with value 0.
      case Kind::VoyageStarted: log += 's'; break;
      case Kind::CardDrawn:
        log += 'c' + std::to_string(static_cast<int>(e.card));
        // The count is left out for a single card; the reader puts 1 back.
        if (e.amount > 1) log += 'x' + std::to_string(e.amount);
        break;
      case Kind::CardUsed: log += 'u' + std::to_string(static_cast<int>(e.card)); break;
      // Health falling by 5 to 95 becomes "a0:-5=95".
      case Kind::AttributeChanged:
        log += 'a' + std::to_string(static_cast<int>(e.attribute)) + ':';
        AppendNumber(log, e.change);
        log += '=';
        AppendNumber(log, e.value);
        break;
      case Kind::DebuffCaught: log += 'x' + std::to_string(static_cast<int>(e.debuff)); break;
      case Kind::DebuffCured: log += 'h' + std::to_string(static_cast<int>(e.debuff)); break;
      case Kind::DayAdvanced: log += 'd' + std::to_string(e.id); break;
      case Kind::EventOpened: log += 'e' + std::to_string(e.id); break;
      case Kind::EventAnswered: log += 'r' + std::to_string(e.id) + '.' + std::to_string(e.amount); break;
      case Kind::BoxFound: log += 'b' + std::to_string(e.amount); break;
      case Kind::VoyageEnded: log += e.won ? std::string("w") : 'l' + std::to_string(static_cast<int>(e.cause)); break;
      default: break;
    }
  }
  return any;
}

std::vector<LogEntry> ReadVoyageLog(std::string_view log) {
  std::vector<LogEntry> entries;
  // Tokens before the first 'd' belong to day 1: "s d2 e7" gives the start on day 1, then the new
  // day and event 7 on day 2.
  int day = 1;
  std::size_t at = 0;
  while (at < log.size()) {
    std::size_t end = log.find(' ', at);
    if (end == std::string_view::npos) end = log.size();
    const std::string_view token = log.substr(at, end - at);
    at = end + 1;
    // Doubled or leading spaces give empty tokens, which have no first letter to switch on.
    if (token.empty()) continue;
    const char* p = token.data() + 1;
    const char* stop = token.data() + token.size();
    VoyageEvent e;
    int a = 0, b = 0;
    float change = 0, value = 0;
    bool ok = true;
    switch (token[0]) {
      case 's': e.kind = Kind::VoyageStarted; break;
      case 'c':
        e.kind = Kind::CardDrawn;
        // The bounds check guards the cast: a number outside the card kinds clears `ok`, and the
        // entry is dropped below.
        ok = Take(p, stop, a) && a >= 0 && a < kCardKinds;
        e.card = static_cast<卡片类型>(a);
        e.amount = 1;
        if (ok && p < stop && *p == 'x') ok = Take(++p, stop, e.amount);
        break;
      case 'u':
        e.kind = Kind::CardUsed;
        ok = Take(p, stop, a) && a >= 0 && a < kCardKinds;
        e.card = static_cast<卡片类型>(a);
        break;
      case 'a':
        e.kind = Kind::AttributeChanged;
        // Each `p < stop` comes before its read because the view need not end in a terminator.
        ok = Take(p, stop, a) && a >= 0 && a <= static_cast<int>(Attribute::里程) && p < stop && *p++ == ':' &&
             Take(p, stop, change) && p < stop && *p++ == '=' && Take(p, stop, value);
        e.attribute = static_cast<Attribute>(a);
        e.change = change;
        e.value = value;
        break;
      case 'x':
      case 'h':
        e.kind = token[0] == 'x' ? Kind::DebuffCaught : Kind::DebuffCured;
        ok = Take(p, stop, a) && a >= 0 && a <= static_cast<int>(Debuff::饥荒);
        e.debuff = static_cast<Debuff>(a);
        break;
      case 'd':
        e.kind = Kind::DayAdvanced;
        ok = Take(p, stop, e.id);
        if (ok) day = e.id;
        break;
      case 'e':
        e.kind = Kind::EventOpened;
        ok = Take(p, stop, e.id);
        break;
      case 'r':
        e.kind = Kind::EventAnswered;
        ok = Take(p, stop, e.id) && p < stop && *p++ == '.' && Take(p, stop, b);
        e.amount = b;
        break;
      case 'b':
        e.kind = Kind::BoxFound;
        ok = Take(p, stop, e.amount);
        break;
      case 'w': e = events::Ended(true, EndCause::完成旅程); break;
      case 'l':
        ok = Take(p, stop, a) && a >= 0 && a <= static_cast<int>(EndCause::完成旅程);
        e = events::Ended(false, static_cast<EndCause>(a));
        break;
      default: ok = false;
    }
    // Leftover characters refuse a token too: "w" is read, "w1" is not.
    if (ok && p == stop) entries.push_back({day, e});
  }
  return entries;
}

// The default stands for the mileage cards, so a new card kind is labelled as one until it gets
// its own case.
const char* CardLabel(卡片类型 card) {
  switch (card) {
    case 卡片类型::物资卡: return "物资卡";
    case 卡片类型::健康卡: return "健康卡";
    case 卡片类型::体力卡: return "体力卡";
    case 卡片类型::补给卡: return "补给卡";
    case 卡片类型::治疗卡: return "治疗卡";
    case 卡片类型::休整卡: return "休整卡";
    case 卡片类型::无行动点: return "";
    default: return "里程卡";
  }
}

}  // namespace rules
