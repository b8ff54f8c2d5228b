// The voyage save. One table lists the members in their order with the field each one holds; the
// writer and the reader both walk it. The save is one flat JSON object of numbers, flags and one
// text, so both sides are written here directly (a general JSON library costs most of a continue);
// a damaged text is refused as a whole before any field changes.
#include "game/rules/VoyageSave.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "game/rules/RulesDetail.h"
#include "game/rules/VoyageRules.h"

namespace rules {

using namespace detail;

namespace {

// Stream and Code came with voyage codes: a save without them is read as it was before (no code,
// a fresh stream on continue).
enum class Kind { PlayingFlag, Int, Float, Bool, Talent, Order, Stream, Code, Log };

struct SaveMember {
  const char* name;
  Kind kind;
  int VoyageState::*intField = nullptr;
  float VoyageState::*floatField = nullptr;
  bool VoyageState::*boolField = nullptr;
  int talent = 0;  // entry of 天赋编号 for Kind::Talent
};

constexpr SaveMember I(const char* n, int VoyageState::*f) { return {n, Kind::Int, f}; }
constexpr SaveMember F(const char* n, float VoyageState::*f) { return {n, Kind::Float, nullptr, f}; }
constexpr SaveMember B(const char* n, bool VoyageState::*f) {
  return {n, Kind::Bool, nullptr, nullptr, f};
}
constexpr SaveMember T(const char* n, int entry) {
  return {n, Kind::Talent, nullptr, nullptr, nullptr, entry};
}

using S = VoyageState;
constexpr SaveMember kMembers[] = {
    {"Playing", Kind::PlayingFlag},
    I("GameDays", &S::游戏天数),
    I("Health", &S::健康),
    I("Day_Health", &S::每日健康减少),
    I("HealthCardRecover", &S::健康卡恢复点数),
    I("Physique", &S::体力),
    I("Day_Physique", &S::每日体力减少),
    I("PhysiqueCardRecover", &S::体力卡恢复点数),
    I("Supplies", &S::物资),
    I("Day_Supplies", &S::每日物资减少),
    I("SuppliesCardRecover", &S::物资卡恢复点数),
    I("Purpose_Max_Explore", &S::最大里程),
    F("Explore", &S::里程),
    I("Action", &S::行动点数),
    I("Day_Action", &S::每日行动恢复),
    F("Explore_01", &S::里程卡01概率),
    F("Explore_02", &S::里程卡02概率),
    F("Explore_03", &S::里程卡03概率),
    F("Explore_04", &S::里程卡04概率),
    F("Explore_05", &S::里程卡05概率),
    F("Card_Probability_Supplies", &S::物资卡概率),
    F("Card_Probability_Health", &S::健康卡概率),
    F("Card_Probability_Physique", &S::体力卡概率),
    F("Card_Probability_Supplies_Event", &S::物资措施卡概率),
    F("Card_Probability_Physique_Event", &S::体力措施卡概率),
    F("Card_Probability_Health_Event", &S::健康措施卡概率),
    T("Talent1", 0),
    T("Talent2", 1),
    T("Talent3", 2),
    F("Eve_Physique_Percent", &S::体力Debuff概率),
    F("Eve_Health_Percent", &S::健康Debuff概率),
    F("Eve_Supplies_Percent", &S::物资Debuff概率),
    I("Gamble_Cost", &S::抽卡消耗),
    B("Health_Debuff_on", &S::健康Debuff),
    B("Physique_Debuff_on", &S::体力Debuff),
    B("Supplies_Debuff_on", &S::物资Debuff),
    I("Gamble_Count", &S::抽卡次数),
    I("Solve_Problem_Count", &S::解决事件次数),
    I("Card_Supplies_Count", &S::拥有物资卡),
    I("Card_Health_Count", &S::拥有健康卡),
    I("Card_Physique_Count", &S::拥有体力卡),
    I("Card_Supplies_Event_Count", &S::拥有物资措施卡),
    I("Card_Physique_Event_Count", &S::拥有体力措施卡),
    I("Card_Health_Event_Count", &S::拥有健康措施卡),
    I("Awards_box_Refresh_Time", &S::宝箱天数),
    I("Awards_box_Cancellation_Time", &S::宝箱消失天数),
    {"Events_Data_Order", Kind::Order},
    B("Events_Over", &S::事件解决),
    {"Voyage_Stream", Kind::Stream},
    {"Voyage_Code", Kind::Code},
    {"Voyage_Log", Kind::Log},
};
constexpr std::size_t kMemberCount = std::size(kMembers);

constexpr std::size_t MemberIndex(Kind kind) {
  std::size_t i = 0;
  while (kMembers[i].kind != kind) ++i;
  return i;
}

// ---- writing ---------------------------------------------------------------------------------

void AppendInt(std::string& out, long long v) {
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, r.ptr);
}

void AppendFloat(std::string& out, float v) {
  // JSON has no infinity or NaN; a value past the float range is written at its end.
  if (std::isnan(v)) v = 0;
  if (std::isinf(v)) v = v > 0 ? FLT_MAX : -FLT_MAX;
  char buffer[32];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, r.ptr);
}

void AppendText(std::string& out, const std::string& text) {
  out += '"';
  // The usual text (the event order, the log) needs no escape: one copy.
  if (std::none_of(text.begin(), text.end(), [](char ch) {
        return ch == '"' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20;
      })) {
    out += text;
    out += '"';
    return;
  }
  for (char ch : text) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(ch));
      out += buffer;
    } else {
      out += ch;
    }
  }
  out += '"';
}

std::string FinishedRecord() { return "{\"Playing\":false}"; }

// ---- reading ---------------------------------------------------------------------------------

struct Slot {
  enum class Type { None, Bool, Number, Text } type = Type::None;
  bool flag = false;
  double number = 0;
  std::string text;
};

// Reads one flat JSON object (RFC 8259: members whose values are texts, numbers, flags or null)
// into slots by member index. The save never nests, so a nested value, a member given twice or
// any syntax error refuses the whole text. Written for the save alone: reading it back is on the
// path of every continue.
class SaveReader {
 public:
  explicit SaveReader(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

  bool Parse(std::array<Slot, kMemberCount>& slots) {
    Space();
    if (!Take('{')) return false;
    Space();
    if (!Take('}')) {
      do {
        Space();
        std::string_view key;
        if (!Text(key, _buffer)) return false;
        Space();
        if (!Take(':')) return false;
        Space();
        if (!Value(slots, Find(key))) return false;
        Space();
      } while (Take(','));
      if (!Take('}')) return false;
    }
    Space();
    return _p == _end;
  }

 private:
  bool Take(char ch) {
    if (_p < _end && *_p == ch) {
      ++_p;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    if (static_cast<std::size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) {
      return false;
    }
    _p += word.size();
    return true;
  }
  void Space() {
    while (_p < _end && (*_p == ' ' || *_p == '\t' || *_p == '\n' || *_p == '\r')) ++_p;
  }

  // Members come in table order, so the one after the last match is tried first.
  int Find(std::string_view key) {
    for (std::size_t n = 0; n < kMemberCount; ++n) {
      const std::size_t i = (_next + n) % kMemberCount;
      if (key == kMembers[i].name) {
        _next = i + 1;
        return static_cast<int>(i);
      }
    }
    return -1;  // a member of another version: read and ignored
  }

  bool Value(std::array<Slot, kMemberCount>& slots, int member) {
    Slot scratch;
    Slot& slot = member >= 0 ? slots[member] : scratch;
    if (slot.type != Slot::Type::None) return false;
    if (_p == _end) return false;
    switch (*_p) {
      case '"': {
        slot.type = Slot::Type::Text;
        std::string_view text;
        if (!Text(text, _buffer)) return false;
        slot.text.assign(text);
        return true;
      }
      case 't': slot.type = Slot::Type::Bool; slot.flag = true; return Word("true");
      case 'f': slot.type = Slot::Type::Bool; slot.flag = false; return Word("false");
      case 'n': return member < 0 && Word("null");
      default: slot.type = Slot::Type::Number; return Number(slot.number);
    }
  }

  static bool Digit(char ch) { return ch >= '0' && ch <= '9'; }

  bool Number(double& out) {
    const char* start = _p;
    Take('-');
    if (Take('0')) {
    } else if (_p < _end && Digit(*_p)) {
      while (_p < _end && Digit(*_p)) ++_p;
    } else {
      return false;
    }
    if (Take('.')) {
      if (_p == _end || !Digit(*_p)) return false;
      while (_p < _end && Digit(*_p)) ++_p;
    }
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (_p == _end || !Digit(*_p)) return false;
      while (_p < _end && Digit(*_p)) ++_p;
    }
    auto r = std::from_chars(start, _p, out);
    // Out of range: the value is refused like any damage.
    return r.ec == std::errc() && r.ptr == _p;
  }

  static int Hex(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  }
  bool Hex4(unsigned& out) {
    if (_end - _p < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = Hex(*_p++);
      if (h < 0) return false;
      out = out * 16 + static_cast<unsigned>(h);
    }
    return true;
  }
  static void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // A text: a view into the input when it has no escapes (the usual case), else decoded into
  // `buffer`.
  bool Text(std::string_view& out, std::string& buffer) {
    if (!Take('"')) return false;
    const char* start = _p;
    while (_p < _end && *_p != '"' && *_p != '\\' && static_cast<unsigned char>(*_p) >= 0x20) ++_p;
    if (_p < _end && *_p == '"') {
      out = std::string_view(start, static_cast<std::size_t>(_p - start));
      ++_p;
      return true;
    }
    buffer.assign(start, _p);
    while (_p < _end) {
      const char* run = _p;
      while (_p < _end && *_p != '"' && *_p != '\\' && static_cast<unsigned char>(*_p) >= 0x20) ++_p;
      buffer.append(run, _p);
      if (_p == _end) return false;
      const char ch = *_p++;
      if (ch == '"') {
        out = buffer;
        return true;
      }
      if (ch != '\\') return false;  // a raw control character
      if (_p == _end) return false;
      switch (*_p++) {
        case '"': buffer += '"'; break;
        case '\\': buffer += '\\'; break;
        case '/': buffer += '/'; break;
        case 'b': buffer += '\b'; break;
        case 'f': buffer += '\f'; break;
        case 'n': buffer += '\n'; break;
        case 'r': buffer += '\r'; break;
        case 't': buffer += '\t'; break;
        case 'u': {
          unsigned unit = 0;
          if (!Hex4(unit)) return false;
          char32_t cp = unit;
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned low = 0;
            if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
          }
          AppendUtf8(buffer, cp);
          break;
        }
        default: return false;
      }
    }
    return false;
  }

  const char* _p;
  const char* _end;
  std::size_t _next = 0;
  std::string _buffer;  // texts with escapes
};

enum class SaveStatus { Absent, Unreadable, Over, Playing };

struct ReadSave {
  SaveStatus status = SaveStatus::Absent;
  std::array<Slot, kMemberCount> slots;
  std::string raw;  // the stored text, kept for a backup
};

ReadSave Read(VoyageContext& c) {
  ReadSave result;
  if (!c.store.HasKey(kPlayingKey)) return result;
  result.raw = c.store.GetText(kPlayingKey);
  result.status = SaveStatus::Unreadable;
  std::optional<std::string> plain = c.cipher.Decrypt(result.raw);
  if (!plain) return result;
  if (!SaveReader(*plain).Parse(result.slots)) return result;
  const Slot& playing = result.slots[0];
  if (playing.type != Slot::Type::Bool) return result;
  result.status = playing.flag ? SaveStatus::Playing : SaveStatus::Over;
  return result;
}

// Keeps an unreadable save under a backup key and marks the voyage as over, so the text is safe
// and later checks do not back it up again.
void SetAside(VoyageContext& c, const std::string& raw) {
  BackUpUnreadable(c.store, c.log, kPlayingKey, raw, c.clock.NowSeconds());
  c.store.SetText(kPlayingKey, c.cipher.Encrypt(FinishedRecord()));
}

// The event order from its record "5#2#9#": one id per piece; an empty last piece is not used.
bool ParseOrder(const std::string& record, std::size_t length, std::vector<int>& order) {
  order.assign(length, 0);
  std::size_t entry = 0;
  const char* p = record.data();
  const char* end = p + record.size();
  while (p < end) {
    const char* hash = static_cast<const char*>(std::memchr(p, '#', static_cast<std::size_t>(end - p)));
    const char* pieceEnd = hash ? hash : end;
    int id = 0;
    auto r = std::from_chars(p, pieceEnd, id);
    if (r.ec != std::errc() || r.ptr != pieceEnd) return false;
    if (entry < length) order[entry] = id;
    ++entry;
    p = hash ? hash + 1 : end;
  }
  return true;
}

// "<seed> <state>": the voyage's seed and where its stream stood.
std::optional<std::pair<std::uint64_t, std::uint64_t>> ParseStream(std::string_view text) {
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::uint64_t seed = 0, state = 0;
  const char* end = text.data() + text.size();
  auto a = std::from_chars(text.data(), text.data() + space, seed);
  auto b = std::from_chars(text.data() + space + 1, end, state);
  if (a.ec != std::errc() || a.ptr != text.data() + space || b.ec != std::errc() || b.ptr != end) return std::nullopt;
  return std::pair{seed, state};
}

// Bar maxima from the voyage's type-1 traits, so a continued voyage looks as it did.
void RestoreBarMaxima(VoyageState& s, const DataPool& data) {
  s.健康上限 = s.体力上限 = s.物资上限 = 100;
  for (int id : s.天赋编号) {
    const Character_Traits* t = data.CTPool.find(id);
    if (!t || t->traits_type != 1) continue;
    switch (t->val_1) {
      case 1: s.健康上限 = t->val_2 + 100; break;
      case 2: s.体力上限 = t->val_2 + 100; break;
      case 3: s.物资上限 = t->val_2 + 100; break;
    }
  }
}

// What play can make of the counts a save holds; a value outside is put at the nearer end (and
// logged), never trusted as it stands.
struct SavedRange {
  const char* member;
  int VoyageState::*field;
  int low, high;
};
constexpr int kMostCards = 1'000'000;
constexpr SavedRange kSavedRanges[] = {
    {"GameDays", &S::游戏天数, 1, 1'000'000 - 1},
    {"Action", &S::行动点数, 0, kMostCards},
    {"Gamble_Count", &S::抽卡次数, 0, INT_MAX},
    {"Solve_Problem_Count", &S::解决事件次数, 0, INT_MAX},
    {"Card_Supplies_Count", &S::拥有物资卡, 0, kMostCards},
    {"Card_Health_Count", &S::拥有健康卡, 0, kMostCards},
    {"Card_Physique_Count", &S::拥有体力卡, 0, kMostCards},
    {"Card_Supplies_Event_Count", &S::拥有物资措施卡, 0, kMostCards},
    {"Card_Physique_Event_Count", &S::拥有体力措施卡, 0, kMostCards},
    {"Card_Health_Event_Count", &S::拥有健康措施卡, 0, kMostCards},
    {"Awards_box_Refresh_Time", &S::宝箱天数, 0, kMostCards},
    {"Awards_box_Cancellation_Time", &S::宝箱消失天数, 0, kMostCards},
};

void KeepInRange(VoyageState& s, IWarningLog& log) {
  for (const SavedRange& r : kSavedRanges) {
    const int kept = std::clamp(s.*r.field, r.low, r.high);
    if (kept == s.*r.field) continue;
    log.Warning(std::string("the voyage save holds \"") + r.member + "\" " + std::to_string(s.*r.field) +
                ", out of range; it continues from " + std::to_string(kept));
    s.*r.field = kept;
  }
}

// Writes the slots into the state; false (and the state untouched) when a member is missing or
// of the wrong kind.
bool Restore(VoyageState& s, const std::array<Slot, kMemberCount>& slots, const DataPool& data) {
  for (std::size_t i = 1; i < kMemberCount; ++i) {
    const SaveMember& m = kMembers[i];
    const bool text = m.kind == Kind::Order || m.kind == Kind::Stream || m.kind == Kind::Code || m.kind == Kind::Log;
    const Slot::Type want = m.kind == Kind::Bool ? Slot::Type::Bool : text ? Slot::Type::Text : Slot::Type::Number;
    const bool optional = m.kind == Kind::Stream || m.kind == Kind::Code || m.kind == Kind::Log;
    if (slots[i].type != want && !(optional && slots[i].type == Slot::Type::None)) return false;
  }
  std::optional<std::pair<std::uint64_t, std::uint64_t>> stream;
  if (const Slot& slot = slots[MemberIndex(Kind::Stream)]; slot.type == Slot::Type::Text) {
    stream = ParseStream(slot.text);
    if (!stream) return false;
  }
  std::vector<int> order;
  constexpr std::size_t orderMember = MemberIndex(Kind::Order);
  if (!ParseOrder(slots[orderMember].text, data.EDPool.size(), order)) return false;
  for (std::size_t i = 1; i < kMemberCount; ++i) {
    const SaveMember& m = kMembers[i];
    const Slot& slot = slots[i];
    switch (m.kind) {
      case Kind::Int: s.*m.intField = Trunc(slot.number); break;
      case Kind::Float: s.*m.floatField = static_cast<float>(std::clamp(slot.number, -double(FLT_MAX), double(FLT_MAX))); break;
      case Kind::Bool: s.*m.boolField = slot.flag; break;
      case Kind::Talent: s.天赋编号[m.talent] = Trunc(slot.number); break;
      case Kind::Order: s.事件顺序记录 = slot.text; break;
      case Kind::Code: s.voyageCode = slot.text; break;
      case Kind::Log: s.voyageLog = slot.text; break;
      case Kind::Stream:
      case Kind::PlayingFlag: break;
    }
  }
  s.事件触发顺序 = std::move(order);
  if (stream) {
    s.seed = stream->first;
    s.random.Resume(stream->second);
  } else {
    s.seed = 0;
    s.voyageCode.clear();
  }
  if (slots[MemberIndex(Kind::Log)].type == Slot::Type::None) s.voyageLog.clear();
  return true;
}

}  // namespace

std::string 存档文字(const VoyageState& s) {
  std::string out;
  out.reserve(1400 + s.事件顺序记录.size() + s.voyageLog.size());
  out += '{';
  for (std::size_t i = 0; i < kMemberCount; ++i) {
    const SaveMember& m = kMembers[i];
    if (i) out += ',';
    out += '"';
    out += m.name;
    out += "\":";
    switch (m.kind) {
      case Kind::PlayingFlag: out += "true"; break;
      case Kind::Int: AppendInt(out, s.*m.intField); break;
      case Kind::Float: AppendFloat(out, s.*m.floatField); break;
      case Kind::Bool: out += (s.*m.boolField) ? "true" : "false"; break;
      case Kind::Talent: AppendInt(out, s.天赋编号[m.talent]); break;
      case Kind::Order: AppendText(out, s.事件顺序记录); break;
      case Kind::Stream: AppendText(out, std::to_string(s.seed) + ' ' + std::to_string(s.random.state())); break;
      case Kind::Code: AppendText(out, s.voyageCode); break;
      case Kind::Log: AppendText(out, s.voyageLog); break;
    }
  }
  out += '}';
  return out;
}

void SaveVoyage(const VoyageState& s, VoyageContext& c) {
  // A finished voyage is never stored as playing.
  if (s.里程 >= detail::kVoyageLength) {
    游戏清除存档(c);
    return;
  }
  c.store.SetText(kPlayingKey, c.cipher.Encrypt(存档文字(s)));
}

void 游戏清除存档(VoyageContext& c) {
  if (!c.saveVoyage) return;
  c.store.SetText(kPlayingKey, c.cipher.Encrypt(FinishedRecord()));
}

bool 有进行中的航行(VoyageContext& c) {
  ReadSave save = Read(c);
  if (save.status == SaveStatus::Playing) {
    // Offer to continue only what continuing can read.
    VoyageState scratch;
    if (!Restore(scratch, save.slots, c.data)) save.status = SaveStatus::Unreadable;
  }
  if (save.status == SaveStatus::Unreadable) SetAside(c, save.raw);
  return save.status == SaveStatus::Playing;
}

std::optional<Outcome> 读取继续游戏(VoyageState& s, VoyageContext& c) {
  ReadSave save = Read(c);
  if (save.status != SaveStatus::Playing) {
    if (save.status == SaveStatus::Unreadable) SetAside(c, save.raw);
    return std::nullopt;
  }
  VoyageState restored = s;
  if (!Restore(restored, save.slots, c.data)) {
    SetAside(c, save.raw);
    return std::nullopt;
  }
  KeepInRange(restored, c.log);
  s = std::move(restored);
  Outcome out(c.reported);
  const VoyageConstants& k = c.Constants();
  s.体力Debuff额外减少 = k.newVoyage[NewVoyageConstant("Debuff_Periodicity_mini_Physique")];
  s.物资Debuff额外减少 = k.newVoyage[NewVoyageConstant("Debuff_Periodicity_mini_Supplies")];
  s.健康Debuff额外减少 = k.newVoyage[NewVoyageConstant("Debuff_Periodicity_mini_Health")];
  s._isPromptCard = false;
  s.游戏结束获得积分 = 0;
  s.天赋选择 = {};
  RestoreBarMaxima(s, c.data);
  s.里程数 = 0;
  out.events.push_back(events::WithId(VoyageEvent::Kind::VoyageContinued, s.游戏天数));
  前进(s, c, s.里程, out);
  // An event left unanswered opens again: the day's, or before the first event day the opening one.
  if (!s.事件解决 && (s.游戏天数 % kEventEveryDays == 0 || s.游戏天数 / kEventEveryDays == 0) &&
      !s.事件触发顺序.empty()) {
    const int event = EventOfDay(s);
    if (c.data.EDPool.find(event)) {
      显示事件(s, event);
      out.events.push_back(events::WithId(VoyageEvent::Kind::EventOpened, event));
    }
  }
  初始化提示(s);
  return out;
}

}  // namespace rules
