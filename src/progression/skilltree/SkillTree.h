// The skill tree between voyages: the player's points, the fifteen bonus values a voyage reads,
// the nodes with their levels and prerequisites, purchase, reset, points from ads, and the
// progression save "Save". The game session owns the tree; the skill-tree screen is handed it and
// presents what the operations return (tips, sounds, the purchase dialog).
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/data/DataPool.h"
#include "progression/data/SaveStore.h"
#include "progression/data/SkillBonus.h"
#include "progression/skilltree/ProgressionContext.h"

namespace progression {

// One node of the tree. 前置按钮 holds indices into SkillTree::所有按钮.
struct SkillNode {
  int 天赋基础编号 = 0;
  int 技能类型 = 0;  // 1..5, first key of TDPool
  int 属性A = 0;     // second key of TDPool
  int 最大等级 = 0;  // rows of (技能类型, 属性A) minus 1; recomputed by 刷新显示
  int 当前等级 = 0;
  std::vector<int> 前置按钮;
  std::string 前置显示文字 = "前置未达成";

  // A node whose table rows are missing counts as maxed, so nothing reads past the table.
  bool 点满() const { return 当前等级 >= 最大等级; }
  // The level label: 当前等级 "/" 最大等级, e.g. "1/3".
  std::string 等级显示() const { return std::to_string(当前等级) + "/" + std::to_string(std::max(最大等级, 0)); }
  // The plus sign shows while a level is left to buy.
  bool 显示加号() const { return !点满(); }
};

// Where a node sits in the tree: its skill and the nodes that must be maxed first.
struct SkillNodeLayout {
  int 技能类型;
  int 属性A;
  std::vector<int> 前置按钮;
};

// The game's tree: one node per skill of the shipped table, in table order (the order of the
// "Level" save entry): attribute columns climbing from extra cards to smaller losses to fewer
// debuffs, then the mileage skills and the daily action point. The skill-tree screen shows this tree.
const std::vector<SkillNodeLayout>& DefaultSkillLayout();

// What clicking a node (点击加点) asks the screen to present.
struct SkillClick {
  音效 sound = 音效::游戏通用按钮;
  std::string tip;          // shown when not empty; the dialog then stays closed
  bool openDialog = false;  // open the purchase dialog with dialogText
  std::string dialogText;   // "已加满" or "是否消耗" + cost + "技能点升级此技能？"
};

// What confirming a purchase (点技能) did.
struct SkillPurchase {
  bool bought = false;
  std::string tip;           // "技能加点成功", "技能点不足", or empty (maxed: nothing happens)
  音效 sound = 音效::无;     // 报错音效 when refused for points
};

// Points added (获取点数 and the extra-points ad): the tip is empty for the silent form.
struct PointsGained {
  int amount = 0;
  std::string tip;  // "获得技能点 x" + amount
};

// How a rewarded ad of this screen ended (OnRewardAdClose).
struct AdClosed {
  bool granted = false;   // the reward was earned and given
  std::string tip;        // the tip of the reward given, empty otherwise
  // Which ad the screen loads next: the one of _adType, whether or not it was granted.
  int reloadType = 0;     // an ADType value
};

// How the stored progression save was read (读取数据).
struct SaveRead {
  bool restored = false;   // the stored values are in place
  std::string backupKey;   // where an unreadable save was kept; empty when none was needed
  std::string warning;     // written to the warning log too
};

class SkillTree : public SkillBonus {
 public:
  enum class ADType { Reset = 0, AddPoint = 1 };

  // The layout is fixed when the screen is built, before the tables are loaded; 最大等级 follows
  // the table on every 刷新显示.
  SkillTree(const ProgressionContext& context, const std::vector<SkillNodeLayout>& layout = DefaultSkillLayout());
  ~SkillTree();
  SkillTree(const SkillTree&) = delete;
  SkillTree& operator=(const SkillTree&) = delete;

  // Where a purchase stores the counter "8*0": the achievement store once it exists; until then
  // the counter goes straight into the pool and the save.
  void 连接成就(ICounterStore* store) { _counters = store; }

  ADType _adType = ADType::Reset;
  bool _isGetReward = false;
  int 总点数 = 0;
  int 剩余点数 = 0;
  // The fifteen bonus fields are the members of SkillBonus, from 额外物资卡概率 to 里程05增加.
  int 当前按钮 = -1;  // index into 所有按钮 of the node being confirmed, -1 before any click
  std::vector<SkillNode> 所有按钮;

  // The node's table row at `level`, or nullptr when the table has none.
  const Talent_Data* 行(int node, int level) const;
  // Cost of the next level of `node` (0 when there is none).
  int 下一级花费(int node) const;
  // Every prerequisite of `node` is maxed (true without prerequisites).
  bool 前置达成(int node) const;
  // The tip of a node whose prerequisites are missing: 前置显示文字, then "：" and the names of
  // the prerequisites still below their maximum, e.g. "前置未达成：强身健体、养精蓄锐".
  std::string 前置提示(int node) const;

  SkillClick 点击加点(int node);
  // Enough points for the next level of 当前按钮 (true when it is maxed).
  bool 判断技能点数() const;
  SkillPurchase 点技能();

  PointsGained 获取点数(int 加点);           // with the tip
  PointsGained 获取点数(int 加点, int 区分);  // silent; 区分 is not read
  std::string 重置点数();                     // returns the tip "重置点数成功"
  PointsGained 观看广告获取技能点();          // the constant "Skill_Point_Ad_Obtain"

  // The two ad buttons: remember which reward was asked for, not earned yet.
  void 选择广告(ADType type);
  void OnGetReward() { _isGetReward = true; }
  AdClosed OnRewardAdClose();

  // Recomputes every node's 最大等级 from the table, then tells `onRefreshed`. Every operation that
  // changes points or levels ends here, so a screen listening follows every change.
  void 刷新显示();
  // The screen showing the tree (nothing when none does).
  std::function<void()> onRefreshed;

  // The plain JSON text of the progression save, members in their fixed order.
  std::string 存档文本() const;
  // Encrypts 存档文本 into "Save" now.
  void 储存数据();
  // A counter changes many times a frame in play, and each whole write re-encodes and encrypts
  // the save: the achievement store marks it due instead, and the save's owner writes it once
  // where the store commits (the game: at the end of the frame, before the prefs commit).
  void MarkSaveDue() { _saveDue = true; }
  bool saveDue() const { return _saveDue; }
  void SaveIfDue() {
    if (_saveDue) 储存数据();
  }
  // Restores points, bonuses and levels from "Save". A save that cannot be read is kept under
  // "Save.unreadable.<time stamp>" with a warning, then the current values are written over it.
  SaveRead 读取数据();

  const ProgressionContext& context() const { return _context; }

 private:
  void ComputeMaxima();
  // A bonus is one of its skill's level values: one beyond every value the skill table gives (the
  // start value included) is put at the nearer end and logged, never trusted as it stands.
  void KeepBonusesInTable(SkillBonus& bonus) const;

  ProgressionContext _context;
  ICounterStore* _counters = nullptr;
  bool _saveDue = false;
};

}  // namespace progression
