/*
 * Runs the skill tree as plain state with a save behind it: nodes with levels, points, and bonus
 * values taken from the skill table. A click checks a node and selects it, and a confirmed
 * purchase then acts on that selection. Purchases, point gains and resets change the state, write
 * the save and refresh, in that order. Reading the save goes the other way: it decrypts and checks
 * the text, and only then replaces the state, capped to the table's range. The table must be
 * loaded before a save is read, since the caps come from it.
 */
#include "progression/skilltree/SkillTree.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "progression/skilltree/SaveText.h"

namespace progression {

namespace {

using Json = nlohmann::ordered_json;

// Only the mileage bonuses keep their fractions when read back; the others come back whole.
bool KeepsFraction(const SkillBonusField& f) { return f.type == 5; }

// A number for a warning: "1e+300", "2.5".
std::string Shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A save that cannot be used; the message says which part.
struct Unreadable {
  std::string why;
};

double NumberMember(const Json& save, const char* member) {
  auto it = save.find(member);
  if (it == save.end()) throw Unreadable{std::string("no \"") + member + "\""};
  if (!it->is_number()) throw Unreadable{std::string("\"") + member + "\" is not a number"};
  return it->get<double>();
}

std::string TextMember(const Json& save, const char* member) {
  auto it = save.find(member);
  if (it == save.end() || !it->is_string()) throw Unreadable{std::string("no text \"") + member + "\""};
  return it->get<std::string>();
}

}  // namespace

const std::vector<SkillNodeLayout>& DefaultSkillLayout() {
  // Each attribute climbs from its extra cards to smaller daily losses to fewer debuffs; the
  // mileage skills A to C open from the debuff skills, D and E from A and C, and the daily action
  // point waits for A, B and C.
  static const std::vector<SkillNodeLayout> layout = {
      {1, 1, {}},   {1, 2, {}},  {1, 3, {}},            // 0..2 extra cards
      {2, 1, {0}},  {2, 2, {1}}, {2, 3, {2}},           // 3..5 smaller daily losses
      {3, 1, {10, 11, 12}},                             // 6 action points
      {4, 1, {3}},  {4, 2, {4}}, {4, 3, {5}},           // 7..9 fewer debuffs
      {5, 1, {7}},  {5, 2, {8}}, {5, 3, {9}},           // 10..12 mileage cards A..C
      {5, 4, {10}}, {5, 5, {12}},                       // 13, 14 mileage cards D, E
  };
  return layout;
}

SkillTree::SkillTree(const ProgressionContext& context, const std::vector<SkillNodeLayout>& layout)
    : _context(context) {
  所有按钮.reserve(layout.size());
  for (const SkillNodeLayout& l : layout) {
    for (int p : l.前置按钮) {
      // Checked against the whole layout, not the nodes made so far, because a prerequisite may
      // stand later in the list: node 6 of the default layout waits for 10, 11 and 12.
      if (p < 0 || p >= static_cast<int>(layout.size())) throw std::invalid_argument("skill layout: bad prerequisite");
    }
    SkillNode node;
    node.技能类型 = l.技能类型;
    node.属性A = l.属性A;
    node.前置按钮 = l.前置按钮;
    所有按钮.push_back(std::move(node));
  }
  // With no table rows yet each maximum is -1, so the nodes count as maxed until a later 刷新显示
  // finds the rows.
  ComputeMaxima();
}

SkillTree::~SkillTree() {
  if (_counters) _counters->OnTreeDestroyed();
}

const Talent_Data* SkillTree::行(int node, int level) const {
  const SkillNode& n = 所有按钮.at(static_cast<std::size_t>(node));
  const auto* attributes = _context.data.TDPool.find(n.技能类型);
  const auto* levels = attributes ? attributes->find(n.属性A) : nullptr;
  return levels ? levels->find(level) : nullptr;
}

int SkillTree::下一级花费(int node) const {
  const Talent_Data* row = 行(node, 所有按钮.at(static_cast<std::size_t>(node)).当前等级 + 1);
  return row ? row->val_4 : 0;
}

bool SkillTree::前置达成(int node) const {
  for (int p : 所有按钮.at(static_cast<std::size_t>(node)).前置按钮) {
    if (!所有按钮[static_cast<std::size_t>(p)].点满()) return false;
  }
  return true;
}

// Names come from each prerequisite's level 0 row. One without a row or name is left out, so the
// tip can fall back to 前置显示文字 alone.
std::string SkillTree::前置提示(int node) const {
  const SkillNode& n = 所有按钮.at(static_cast<std::size_t>(node));
  std::string missing;
  for (int p : n.前置按钮) {
    if (所有按钮[static_cast<std::size_t>(p)].点满()) continue;
    const Talent_Data* row = 行(p, 0);
    if (!row || row->name_desc.empty()) continue;
    missing += (missing.empty() ? "" : "、") + row->name_desc;
  }
  return missing.empty() ? n.前置显示文字 : n.前置显示文字 + "：" + missing;
}

SkillClick SkillTree::点击加点(int node) {
  SkillClick click;
  const SkillNode& n = 所有按钮.at(static_cast<std::size_t>(node));
  if (!前置达成(node)) {
    click.tip = 前置提示(node);
    return click;
  }
  // Selected before the points check, which reads 当前按钮 rather than taking a node. A click refused
  // for points thus still selects, while one refused for prerequisites leaves the earlier
  // selection.
  当前按钮 = node;
  const int cost = 下一级花费(node);
  if (!判断技能点数()) {
    click.tip = "技能点数不足，需要" + std::to_string(cost) + "点";
    return click;
  }
  click.openDialog = true;
  click.dialogText = n.点满() ? "已加满" : "是否消耗" + std::to_string(cost) + "技能点升级此技能？";
  return click;
}

bool SkillTree::判断技能点数() const {
  if (当前按钮 < 0) return false;
  if (所有按钮.at(static_cast<std::size_t>(当前按钮)).点满()) return true;
  return 剩余点数 >= 下一级花费(当前按钮);
}

SkillPurchase SkillTree::点技能() {
  SkillPurchase purchase;
  if (当前按钮 < 0) return purchase;
  SkillNode& node = 所有按钮.at(static_cast<std::size_t>(当前按钮));
  if (node.点满()) return purchase;
  const Talent_Data& row = *行(当前按钮, node.当前等级 + 1);  // below the maximum, so the row exists
  // Checked again because opening the dialog sets no points aside.
  if (剩余点数 < row.val_4) {
    purchase.tip = "技能点不足";
    purchase.sound = 音效::报错音效;
    return purchase;
  }
  剩余点数 -= row.val_4;
  // A level's value is the node's whole bonus at that level: it replaces, never adds.
  if (const SkillBonusField* field = FindSkillBonusField(node.技能类型, node.属性A)) {
    if (field->floatMember) this->*(field->floatMember) = row.val_3;
    if (field->intMember) this->*(field->intMember) = TruncatedInt(row.val_3);
  }
  ++node.当前等级;

  const int* bought = _context.data.GetOverPool.find(counter::技能升级);
  // 存储成就 is given the new count, not an increment, so it is worked out here: no entry yet gives 1,
  // an entry of 4 gives 5.
  const int count = (bought ? *bought : 0) + 1;
  if (_counters) {
    _counters->存储成就(counter::技能升级, count);
  } else {
    _context.data.GetOverPool[counter::技能升级] = count;
  }
  // Comes after the counter, since 存档文本 copies GetOverPool into the save.
  储存数据();
  刷新显示();
  purchase.bought = true;
  purchase.tip = "技能加点成功";
  return purchase;
}

PointsGained SkillTree::获取点数(int 加点) {
  PointsGained gained = 获取点数(加点, 0);
  gained.tip = "获得技能点 x" + std::to_string(加点);
  return gained;
}

PointsGained SkillTree::获取点数(int 加点, int /*区分*/) {
  // Points saturate at the int range's top rather than wrap into debt.
  const auto add = [](int a, int b) {
    // Summed in 64 bits, as an int sum past the range is undefined: INT_MAX + 1 becomes 2147483648
    // and is clamped back to 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
  };
  剩余点数 = add(剩余点数, 加点);
  总点数 = add(总点数, 加点);
  储存数据();
  刷新显示();
  return PointsGained{加点, {}};
}

// Gives back everything ever earned without adding up prices: with 12 earned and 5 left, 5 becomes
// 12. The purchase counter in the pool is not touched.
std::string SkillTree::重置点数() {
  剩余点数 = 总点数;
  static_cast<SkillBonus&>(*this) = SkillBonus{};
  for (SkillNode& node : 所有按钮) node.当前等级 = 0;
  储存数据();
  刷新显示();
  return "重置点数成功";
}

PointsGained SkillTree::观看广告获取技能点() {
  const Constants_Values* constant = _context.data.CVPool.find("Skill_Point_Ad_Obtain");
  if (!constant) {
    _context.log.Warning("the constant \"Skill_Point_Ad_Obtain\" is missing; the ad gives no skill points");
    return {};
  }
  return 获取点数(constant->val_1);
}

void SkillTree::选择广告(ADType type) {
  _adType = type;
  // Cleared so a reward earned for an earlier choice cannot pay out for this one.
  _isGetReward = false;
}

AdClosed SkillTree::OnRewardAdClose() {
  AdClosed closed;
  closed.reloadType = static_cast<int>(_adType);
  if (!_isGetReward) return closed;
  closed.granted = true;
  closed.tip = _adType == ADType::Reset ? 重置点数() : 观看广告获取技能点().tip;
  // Spent once: a second close without a new OnGetReward grants nothing.
  _isGetReward = false;
  return closed;
}

void SkillTree::刷新显示() {
  ComputeMaxima();
  if (onRefreshed) onRefreshed();
}

void SkillTree::ComputeMaxima() {
  for (std::size_t i = 0; i < 所有按钮.size(); ++i) {
    SkillNode& node = 所有按钮[i];
    const auto* attributes = _context.data.TDPool.find(node.技能类型);
    const auto* levels = attributes ? attributes->find(node.属性A) : nullptr;
    // Rows start at level 0, so four rows mean a maximum of 3. No rows give -1, which level 0
    // already exceeds, so 点满 holds.
    node.最大等级 = static_cast<int>(levels ? levels->size() : 0) - 1;
  }
}

// The ordered JSON type keeps members in the order they are set here. Levels {1, 0, 2} become
// "1#0#2" by node position, so reordering the layout would give saved levels to other nodes.
std::string SkillTree::存档文本() const {
  Json save;
  save["Achievement_Points"] = 剩余点数;
  save["All_Points"] = 总点数;
  for (const SkillBonusField& f : kSkillBonusFields) {
    if (f.floatMember) {
      save[f.saveMember] = static_cast<double>(this->*(f.floatMember));
    } else {
      save[f.saveMember] = this->*(f.intMember);
    }
  }
  std::vector<int> levels;
  for (const SkillNode& node : 所有按钮) levels.push_back(node.当前等级);
  save["Level"] = JoinNumbers(levels, "#");
  std::string counters;
  for (const auto& [key, value] : _context.data.GetOverPool) {
    if (!counters.empty()) counters += '|';
    counters += key + "#" + std::to_string(value);
  }
  save["GetOver"] = counters;
  save["GetPoint"] = JoinNumbers(_context.data.GetPoint, "|");
  save["Traits"] = JoinNumbers(_context.data.Traits, "|");
  return save.dump();
}

void SkillTree::储存数据() {
  _context.store.SetText(kSaveKey, _context.cipher.Encrypt(存档文本()));
  _saveDue = false;
}

// Takes each skill's range from its val_3 values plus the start value, so a bonus may grow either
// way. With a start of 0 and rows 5, 10 and 15, a saved 40 becomes 15; with rows -5 and -10, a
// saved -40 becomes -10.
void SkillTree::KeepBonusesInTable(SkillBonus& bonus) const {
  for (const SkillBonusField& f : kSkillBonusFields) {
    const SkillBonus none;
    const double start = f.floatMember ? double(none.*(f.floatMember)) : double(none.*(f.intMember));
    double low = start, high = start;
    bool rows = false;
    for (const auto& [type, attributes] : _context.data.TDPool)
      for (const auto& [attribute, levels] : attributes) {
        // Compared by address, so FindSkillBonusField must return entries of kSkillBonusFields
        // itself, not copies.
        if (FindSkillBonusField(type, attribute) != &f) continue;
        for (const auto& [level, row] : levels) {
          low = std::min<double>(low, row.val_3);
          high = std::max<double>(high, row.val_3);
          rows = true;
        }
      }
    if (!rows) continue;  // nothing to tell a bonus of this skill by
    const double saved = f.floatMember ? double(bonus.*(f.floatMember)) : double(bonus.*(f.intMember));
    if (saved >= low && saved <= high) continue;
    // A NaN fails both comparisons above and std::clamp would not catch it, so it takes the start
    // value.
    const double kept = std::isnan(saved) ? start : std::clamp(saved, low, high);
    if (f.floatMember) {
      bonus.*(f.floatMember) = KeepsFraction(f) ? static_cast<float>(kept) : static_cast<float>(TruncatedInt(kept));
    } else {
      bonus.*(f.intMember) = TruncatedInt(kept);
    }
    _context.log.Warning(std::string("the progression save holds \"") + f.saveMember + "\" " + Shown(saved) +
                         ", beyond what the skill table gives; it is " + Shown(kept) + " now");
  }
}

// Restores only points, bonuses and levels; GetOver, GetPoint and Traits stand in the same text
// but are not read here. A successful read writes nothing back, so capped values reach the store
// with the next save.
SaveRead SkillTree::读取数据() {
  SaveRead read;
  const std::string text = _context.store.GetText(kSaveKey);
  if (text.empty()) {  // first start: the defaults become the save
    储存数据();
    return read;
  }
  try {
    const std::optional<std::string> plain = _context.cipher.Decrypt(text);
    if (!plain) throw Unreadable{"it does not decrypt"};
    // With exceptions off, bad JSON yields a discarded value, which is no object either, so the
    // next check covers both cases.
    const Json save = Json::parse(*plain, nullptr, false);
    if (!save.is_object()) throw Unreadable{"it is not a JSON object"};

    // Everything is read before anything is set, so a bad save leaves the current values as they are.
    const double savedRemaining = NumberMember(save, "Achievement_Points");
    const double savedTotal = NumberMember(save, "All_Points");
    const int remaining = TruncatedInt(savedRemaining);
    const int total = TruncatedInt(savedTotal);
    SkillBonus bonus;
    for (const SkillBonusField& f : kSkillBonusFields) {
      const double value = NumberMember(save, f.saveMember);
      if (f.floatMember) {
        bonus.*(f.floatMember) = KeepsFraction(f) ? static_cast<float>(value) : static_cast<float>(TruncatedInt(value));
      } else {
        bonus.*(f.intMember) = TruncatedInt(value);
      }
    }
    const std::string levelText = TextMember(save, "Level");
    std::vector<int> levels;
    // Empty text means no levels; Split would return one empty piece, which ParseWholeNumber
    // refuses.
    if (!levelText.empty()) {
      for (std::string_view part : Split(levelText, '#')) {
        const std::optional<int> level = ParseWholeNumber(part);
        if (!level) throw Unreadable{"\"Level\" is not a list of whole numbers"};
        levels.push_back(*level);
      }
    }
    // A shorter list is accepted: nodes past its end keep the level they have.
    if (levels.size() > 所有按钮.size()) throw Unreadable{"\"Level\" has more entries than the tree has nodes"};

    KeepBonusesInTable(bonus);
    // Points outside what play can make (negative, more left than ever earned) are put in range.
    const int keptTotal = std::max(total, 0);
    // Clamped against the kept total: 9 left of 5 earned becomes 5, and a total of -3 brings both
    // to 0.
    const int keptRemaining = std::clamp(remaining, 0, keptTotal);
    if (keptTotal != savedTotal || keptRemaining != savedRemaining)
      _context.log.Warning("the progression save holds skill points out of range (" + std::to_string(savedRemaining) +
                           " left of " + std::to_string(savedTotal) + "); they were put in range");
    剩余点数 = keptRemaining;
    总点数 = keptTotal;
    static_cast<SkillBonus&>(*this) = bonus;
    for (std::size_t i = 0; i < levels.size(); ++i) 所有按钮[i].当前等级 = levels[i];
    ComputeMaxima();
    // A level the table no longer has (the table shrank since the save) is kept at the table's top.
    for (SkillNode& node : 所有按钮) {
      // A node without table rows has a maximum of -1; 0 keeps the clamp's bounds in order.
      // Reading before the table is loaded would therefore drop every saved level to 0.
      const int top = std::max(node.最大等级, 0);
      if (node.当前等级 < 0 || node.当前等级 > top) {
        read.warning = "the progression save holds skill levels the skill table does not have; they were capped";
        node.当前等级 = std::clamp(node.当前等级, 0, top);
      }
    }
    if (!read.warning.empty()) _context.log.Warning(read.warning);
    刷新显示();
    read.restored = true;
  } catch (const Unreadable& bad) {
    // Backs up the text as stored before 储存数据 writes over the same key.
    read.backupKey = BackUpUnreadable(_context.store, _context.log, kSaveKey, text, _context.clock.NowSeconds());
    read.warning = "the progression save could not be read (" + bad.why + "); it starts over from the current values";
    _context.log.Warning(read.warning);
    储存数据();
  }
  return read;
}

}  // namespace progression
