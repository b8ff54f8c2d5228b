// Entering a voyage: play energy, the talent hand, the new voyage and the trait effects.
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "game/rules/PlayEnergy.h"
#include "game/rules/RulesDetail.h"
#include "game/rules/VoyageSave.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/Vocabulary.h"

namespace rules {

using namespace detail;

namespace {

// Trait ids are laid out as 10000 + 4 * group + rarity, so 10007 is group 1, rarity 3. Deal,
// RarityOfTrait and CheckVoyageData all rely on this layout.
constexpr int kFirstTraitId = 10000;

// The voyage's own stream from its seed: a hash of the seed, so it shares no stretch with the
// deal's stream of the same seed.
std::uint64_t VoyageStreamStart(std::uint64_t seed) {
  // The constant goes in first because the steps below map 0 to 0, which would leave seed 0 on the
  // deal's own stream. Each step can be inverted, so different seeds keep different starts.
  // Changing a number here changes the voyage that every existing seed leads to.
  std::uint64_t z = seed ^ 0x6A09E667F3BCC909ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int TraitGroups(const DataPool& data) {
  // Integer division drops an incomplete last group: 18 rows still make 4 groups.
  int groups = static_cast<int>(data.CTPool.size() / 4);
  // Four offers need four different groups; fewer would never finish dealing.
  if (groups < 4) {
    throw std::runtime_error("Character_Trait has " + std::to_string(data.CTPool.size()) +
                             " rows; dealing four traits needs at least 16");
  }
  return groups;
}

// Draws again on a repeat, so the number of draws taken from the stream varies with the seed.
std::array<int, 4> FourGroups(VoyageRandom& random, const DataPool& data) {
  const int groups = TraitGroups(data);
  std::array<int, 4> chosen{};
  int count = 0;
  while (count < 4) {
    int g = random.Int(0, groups);
    // Searches only the filled part; the zeros in the rest would make group 0 look taken.
    if (std::find(chosen.begin(), chosen.begin() + count, g) == chosen.begin() + count) {
      chosen[count++] = g;
    }
  }
  return chosen;
}

// All groups are drawn before the first rarity, and that order decides what a seed deals. With
// `topRarityFirst` the first offer takes rarity 3 without a draw. Group 2 with rarity 3 becomes
// 10000 + 8 + 3 = 10011.
void Deal(VoyageState& s, VoyageContext& c, bool topRarityFirst) {
  // The old toggles belong to the offers being replaced.
  s.天赋选择 = {};
  std::array<int, 4> groups = FourGroups(s.random, c.data);
  for (int i = 0; i < 4; ++i) {
    int rarity = (topRarityFirst && i == 0) ? 3 : TraitRarity(s.random.Float(0.0f, 10000.0f));
    s.天赋候选[i] = kFirstTraitId + 4 * groups[i] + rarity;
  }
}

int TogglesOn(const VoyageState& s) {
  return static_cast<int>(std::count(s.天赋选择.begin(), s.天赋选择.end(), true));
}

// One play energy for a voyage; without one, the entry is refused.
bool TakeEnergy(VoyageState& s, VoyageContext& c, Outcome& out) {
  if (s.游戏体力 <= 0) {
    out.events.push_back(events::Of(VoyageEvent::Kind::EntryRefused));
    return false;
  }
  SpendEnergy(s, c);
  out.events.push_back(events::Changed(Attribute::游戏体力, -1, static_cast<float>(s.游戏体力)));
  return true;
}

}  // namespace

// ---- entering ----------------------------------------------------------------------------------

Outcome 进入游戏(VoyageState& s, VoyageContext& c) {
  Outcome out(c.reported);
  if (!TakeEnergy(s, c, out)) return out;
  // Asked only after the energy is taken, so a refused entry does not use up the first one. A
  // first entry deals no traits here.
  const bool first = c.store.GetInt("First") == 0;
  out.events.push_back(events::WithId(VoyageEvent::Kind::VoyageEntered, 0, first ? 1 : 0));
  if (!first) {
    out.events.append(进入天赋选择(s, c).events);
  } else {
    c.store.SetInt("First", 1);
  }
  return out;
}

Outcome 进入天赋选择(VoyageState& s, VoyageContext& c) {
  随机天赋(s, c);
  Outcome out(c.reported);
  out.events.push_back(events::WithId(VoyageEvent::Kind::TraitsDealt, 0, 0));
  return out;
}

// ---- talent selection ----------------------------------------------------------------------

int TraitRarity(float r) {
  // Out of 10000, a uniform draw gives rarity 3 in 9% of cases, 2 in 36%, 1 in 37% and 0 in 18%.
  // The bounds are strict: exactly 900 is already rarity 2.
  if (r < 900) return 3;
  if (r < 4500) return 2;
  if (r < 8200) return 1;
  return 0;
}

// The second modulo keeps the result in 0 to 3 for ids below the first one too: 9999 gives -1,
// then 3.
int RarityOfTrait(int 天赋编号) { return ((天赋编号 - kFirstTraitId) % 4 + 4) % 4; }

const char* RarityColour(int rarity) {
  switch (rarity) {
    case 3: return "#980A0A";
    case 2: return "#2B59A6";
    case 1: return "#298E29";
    default: return "#535353";
  }
}

// The seed is kept besides starting the stream, because 开始新游戏 derives the voyage's stream and its
// code from it.
void SeedVoyage(VoyageState& s, std::uint64_t seed) {
  s.seed = seed;
  s.random.Resume(seed);
}

// A code has three traits but there are four slots, so the first trait fills the last one with its
// toggle off. Exactly three are then on, as 确认选择 would demand.
void ChooseCode(VoyageState& s, const VoyageCode& code) {
  SeedVoyage(s, code.seed);
  s.天赋候选 = {code.traits[0], code.traits[1], code.traits[2], code.traits[0]};
  s.天赋选择 = {true, true, true, false};
}

// Skips the deal and the choice: the code sets seed and traits, and the confirmation is reported
// at once. The state is left alone when the energy is refused.
Outcome 进入航线(VoyageState& s, VoyageContext& c, const VoyageCode& code) {
  Outcome out(c.reported);
  if (!TakeEnergy(s, c, out)) return out;
  ChooseCode(s, code);
  out.events.push_back(events::WithId(VoyageEvent::Kind::VoyageEntered, 0, 0));
  out.events.push_back(events::WithId(VoyageEvent::Kind::TraitsConfirmed, 0, 1));
  return out;
}

// Out-of-range values are clamped, and the diamonds number one more than the rarity: 2 gives "史诗
// ◆◆◆".
std::string RarityLabel(int rarity) {
  static constexpr const char* kNames[] = {"普通", "稀有", "史诗", "传说"};
  const int r = std::clamp(rarity, 0, 3);
  std::string label = std::string(kNames[r]) + " ";
  for (int i = 0; i <= r; ++i) label += "◆";
  return label;
}

void 随机天赋(VoyageState& s, VoyageContext& c) { Deal(s, c, false); }

// Goes on in the same random stream instead of seeding again, so the offers differ from the last
// deal's draws. The first offer is always of rarity 3.
Outcome 刷新随机天赋(VoyageState& s, VoyageContext& c) {
  Outcome out(c.reported);
  Deal(s, c, true);
  out.events.push_back(events::WithId(VoyageEvent::Kind::TraitsDealt, 0, 1));
  return out;
}

// Any number of toggles may be on here; only 确认选择 insists on three. An index outside 0 to 3
// changes nothing, yet the event is still sent with the current count.
Outcome 选择该天赋(VoyageState& s, int index, bool isOn) {
  Outcome out;
  if (index >= 0 && index < 4) s.天赋选择[index] = isOn;
  out.events.push_back(events::WithId(VoyageEvent::Kind::TraitToggled, index, TogglesOn(s)));
  return out;
}

Outcome 确认选择(VoyageState& s) {
  Outcome out;
  if (TogglesOn(s) != 3) {
    out.events.push_back(events::WithId(VoyageEvent::Kind::ConfirmRefused, 0, TogglesOn(s)));
    return out;
  }
  out.events.push_back(events::Of(VoyageEvent::Kind::TraitsConfirmed));
  return out;
}

// ---- new voyage ------------------------------------------------------------------------------

std::string CheckVoyageData(const DataPool& data) {
  try {
    VoyageConstants().Load(data);  // every constant a new, running or continued voyage reads
    const int groups = TraitGroups(data);
    // Walks every id a deal can produce, 10000 to 10015 for 16 rows, so that a gap shows up here
    // and not as an exception from 写入天赋.
    for (int id = kFirstTraitId; id < kFirstTraitId + 4 * groups; ++id)
      if (!data.CTPool.find(id)) return "Character_Trait has no trait " + std::to_string(id);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

namespace {

// kNewVoyageConstants and newVoyage run in parallel: entry i of one names the field for value i of
// the other. A null intField means the value goes to floatField.
void ReadConstants(VoyageState& s, const VoyageConstants& constants) {
  for (std::size_t i = 0; i < kNewVoyageConstants.size(); ++i) {
    const ConstantField& f = kNewVoyageConstants[i];
    const int v = constants.newVoyage[i];
    if (f.intField) {
      s.*f.intField = v;
    } else {
      s.*f.floatField = static_cast<float>(v);
    }
  }
}

// A uniform permutation of every event id, and its record "12#3#7#": each step draws one of the
// events left, in table order. Those left stand in table order between `first` and `last`; the one
// drawn leaves by the shorter shift, of those before it or of those after it.
void ShuffleEvents(VoyageState& s, VoyageContext& c) {
  VoyageConstants& k = c.LoadedConstants();
  const int n = static_cast<int>(k.eventIds.size());
  std::vector<int>& order = s.事件触发顺序;
  order.resize(static_cast<std::size_t>(n));
  int* first = k.eventsLeft.data();
  // Refills the work list with table positions, not ids, because a position finds both the id and
  // its ready-made text.
  int* last = std::copy(k.tablePositions.begin(), k.tablePositions.end(), first);
  char* const room = k.orderRoom.data();
  char* record = room;
  for (int i = 0; i < n; ++i) {
    const int left = static_cast<int>(last - first);
    const int index = std::clamp(s.random.Int(0, left), 0, left - 1);
    int* const drawn = first + index;
    const auto position = static_cast<std::size_t>(*drawn);
    order[static_cast<std::size_t>(i)] = k.eventIds[position];
    const VoyageConstants::OrderToken& token = k.eventTokens[position];
    // Copies the whole fixed-size text but advances only by its used length, so the next token
    // overwrites the padding. The buffer therefore needs room for a full token at the last place.
    std::memcpy(record, token.text, sizeof token.text);
    record += token.size;
    // With 10 left, index 2 moves the 2 entries before it up; index 8 moves the 1 entry after it
    // down.
    if (index < left - 1 - index) {
      std::move_backward(first, drawn, drawn + 1);
      ++first;
    } else {
      std::move(drawn + 1, last, drawn);
      --last;
    }
  }
  s.事件顺序记录.assign(room, static_cast<std::size_t>(record - room));
}

// Amounts are added with their sign, so only a negative one lowers a loss or a chance. Nothing is
// clamped yet, as traits still add to the same fields.
void AddSkillBonuses(VoyageState& s, const SkillBonus& b) {
  s.每日体力减少 = Add(s.每日体力减少, b.体力消耗减少);
  s.每日物资减少 = Add(s.每日物资减少, b.物资消耗减少);
  s.每日健康减少 = Add(s.每日健康减少, b.健康消耗减少);
  s.体力Debuff概率 += b.减少体力debuff概率;
  s.物资Debuff概率 += b.减少物资debuff概率;
  s.健康Debuff概率 += b.减少健康debuff概率;
}

// Run once, after skills and traits. For a loss of 9, a skill of -12 and a trait of +5 the sum is
// 2; clamping in between would give 5.
void ClampDailyValues(VoyageState& s) {
  s.每日体力减少 = std::clamp(s.每日体力减少, 0, 10000);
  s.每日物资减少 = std::clamp(s.每日物资减少, 0, 10000);
  s.每日健康减少 = std::clamp(s.每日健康减少, 0, 10000);
  s.体力Debuff概率 = std::clamp(s.体力Debuff概率, 0.0f, 10000.0f);
  s.物资Debuff概率 = std::clamp(s.物资Debuff概率, 0.0f, 10000.0f);
  s.健康Debuff概率 = std::clamp(s.健康Debuff概率, 0.0f, 10000.0f);
}

}  // namespace

// Needs the seed and the toggles set beforehand. The order matters: constants overwrite the
// fields, then skills and traits adjust them, then the clamp, then the attributes are filled from
// the final maximums.
Outcome 开始新游戏(VoyageState& s, VoyageContext& c) {
  Outcome out(c.reported);
  // Restarts from the seed, so the draws spent on dealing and refreshing have no influence on the
  // voyage. A voyage entered by code gets the same event order as the one it came from, given the
  // same tables.
  s.random.Resume(VoyageStreamStart(s.seed));
  s.voyageLog.clear();
  ReadConstants(s, c.Constants());
  ShuffleEvents(s, c);
  s.事件解决 = false;
  AddSkillBonuses(s, c.progression.加成());
  // Reset before the traits, since a type 1 trait replaces a maximum.
  s.健康上限 = s.体力上限 = s.物资上限 = 100;
  s.拥有健康卡 = s.拥有体力卡 = s.拥有物资卡 = 0;
  s.拥有健康措施卡 = s.拥有体力措施卡 = s.拥有物资措施卡 = 0;
  s.天赋编号 = {};
  // The traits of the toggles that are on, in toggle order; the confirm let exactly three through.
  std::size_t k = 0;
  for (int j = 0; j < 4; ++j) {
    if (s.天赋选择[j] && k < s.天赋编号.size()) {
      写入天赋(s, c, s.天赋候选[j]);
      s.天赋编号[k++] = s.天赋候选[j];
    }
    s.天赋选择[j] = false;
  }
  // Built after the loop because it needs the final trait list. The code holds the seed in 32
  // bits; a seed at or over the limit gets an empty code.
  s.voyageCode = s.seed < kCodeSeedLimit
                     ? WriteVoyageCode({static_cast<std::uint32_t>(s.seed), s.天赋编号}).value_or("")
                     : "";
  ClampDailyValues(s);
  s.健康Debuff = s.体力Debuff = s.物资Debuff = false;
  // The attributes always start full, whatever "Att_Init_*" say.
  s.体力 = Trunc(s.体力上限);
  s.健康 = Trunc(s.健康上限);
  s.物资 = Trunc(s.物资上限);
  s.里程数 = 0;
  s.抽卡次数 = 0;
  s.解决事件次数 = 0;
  s.游戏结束获得积分 = 0;
  VoyageEvent started = events::Of(VoyageEvent::Kind::VoyageStarted);
  started.value = static_cast<float>(s.最大里程);
  out.events.push_back(started);
  if (!s.事件触发顺序.empty()) {
    显示事件(s, s.事件触发顺序[0]);
    out.events.push_back(events::WithId(VoyageEvent::Kind::EventOpened, s.事件触发顺序[0]));
  }
  初始化提示(s);
  // Saved at once, with its opening event unanswered: a quit before the answer keeps the voyage.
  储存游戏进度(s, c);
  CountUp(c, Counter::开始航行);
  return out;
}

void 写入天赋(VoyageState& s, VoyageContext& c, int 天赋编号) {
  // Progress is recorded and stored only the first time a trait is taken; its effect is applied
  // every time.
  if (!c.progression.已选过天赋(天赋编号)) {
    // The list's length, but never below the counter: a restore skips the ids of the list it
    // cannot read, and the counter the player reached must not go back for that.
    const int distinct = std::max(c.progression.记录天赋(天赋编号), c.progression.读取成就(Counter::天赋种类));
    c.progression.存储成就(Counter::天赋种类, distinct);
    c.progression.储存数据();
  }
  const Character_Traits* t = c.data.CTPool.find(天赋编号);
  if (!t) {
    throw std::runtime_error("Character_Trait has no trait " + std::to_string(天赋编号));
  }
  ApplyTraitEffect(s, *t);
}

// `traits_type` picks the kind of effect, `val_1` the attribute (1 健康, 2 体力, 3 物资) and `val_2` the
// amount. Card and debuff chances are in 1/10000, so an amount of 3 percent becomes a weight of
// 300.
void ApplyTraitEffect(VoyageState& s, const Character_Traits& trait) {
  const float v = trait.val_2;
  const float weight = v * 100;
  const int whole = Trunc(v);
  // Replaces the maximum instead of adding to it: 20 gives 120 whatever stood there, and a second
  // trait on the same bar would override the first.
  auto bar = [&](float& maximum, int& value) {
    maximum = v + 100;
    value = Add(whole, 100);
  };
  switch (trait.traits_type) {
    case 1:
      switch (trait.val_1) {
        case 1: bar(s.健康上限, s.健康); break;
        case 2: bar(s.体力上限, s.体力); break;
        case 3: bar(s.物资上限, s.物资); break;
        case 4: s.行动点数 = Add(whole, 100); break;
      }
      break;
    case 2:
    case 3: {
      // Type 2 moves weight from an attribute card to its measure card, type 3 back.
      const float shift = trait.traits_type == 2 ? weight : -weight;
      switch (trait.val_1) {
        case 1: s.健康措施卡概率 += shift; s.健康卡概率 -= shift; break;
        case 2: s.体力措施卡概率 += shift; s.体力卡概率 -= shift; break;
        case 3: s.物资措施卡概率 += shift; s.物资卡概率 -= shift; break;
      }
      break;
    }
    case 4:
      switch (trait.val_1) {
        case 1: s.每日健康减少 = Add(s.每日健康减少, whole); break;
        case 2: s.每日体力减少 = Add(s.每日体力减少, whole); break;
        case 3: s.每日物资减少 = Add(s.每日物资减少, whole); break;
      }
      break;
    case 5:
      switch (trait.val_1) {
        case 1: s.健康Debuff概率 += weight; break;
        case 2: s.体力Debuff概率 += weight; break;
        case 3: s.物资Debuff概率 += weight; break;
      }
      break;
    case 6:
      s.每日行动恢复 = Add(s.每日行动恢复, whole);
      break;
    case 7: {
      // With 6, each attribute card gains 200 and 里程卡02 loses 300, so the total weight grows by
      // 300.
      const float third = v / 3 * 100;
      s.健康卡概率 += third;
      s.体力卡概率 += third;
      s.物资卡概率 += third;
      s.里程卡02概率 += v * -0.5f * 100;
      break;
    }
    case 8: {
      // What the measure cards gain the attribute cards lose, so the total stays the same.
      const float third = v / 3 * 100;
      s.健康措施卡概率 += third;
      s.体力措施卡概率 += third;
      s.物资措施卡概率 += third;
      s.健康卡概率 -= third;
      s.体力卡概率 -= third;
      s.物资卡概率 -= third;
      break;
    }
    case 9: {
      // With 15, five mileage cards gain 300 each and three attribute cards lose 500 each: 1500
      // both ways.
      const float fifth = v / 5 * 100;
      const float third = v / 3 * 100;
      s.里程卡01概率 += fifth;
      s.里程卡02概率 += fifth;
      s.里程卡03概率 += fifth;
      s.里程卡04概率 += fifth;
      s.里程卡05概率 += fifth;
      s.健康卡概率 -= third;
      s.体力卡概率 -= third;
      s.物资卡概率 -= third;
      break;
    }
    default:
      break;
  }
}

}  // namespace rules
