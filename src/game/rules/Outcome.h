// What an operation did, for the screens to present: the card, tips, value tips, sounds, music,
// mileage, the event to open, the debuff prompt, the reward box, the end of the voyage and the
// screen to switch to. The rules decide every text and number here; the screens own the timing.
// The simulator ignores the record, so filling it allocates nothing on the common paths.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace rules {

// The card-draw display's card kind; 0..5 are also the cargo indices.
enum class 卡片类型 : int {
  物资卡 = 0,
  健康卡 = 1,
  体力卡 = 2,
  补给卡 = 3,
  治疗卡 = 4,
  休整卡 = 5,
  里程卡01 = 6,
  里程卡02 = 7,
  里程卡03 = 8,
  里程卡04 = 9,
  里程卡05 = 10,
  无行动点 = 11,
};

// The sound player's clips.
enum class 音效 {
  报错音效,
  游戏按钮音效,
  游戏通用按钮,
  使用按钮,
  疾病debuff,
  饥荒debuff,
  风暴debuff,
  游戏成功音效,
  游戏失败音效,
  UR卡音效,
};

enum class 背景音乐 { 游戏背景音乐, 选择天赋bgm };

// The four top-level screens, as indices of the controller's screen list.
enum class 界面 : int { 首界面 = 0, 选择天赋 = 1, 游戏界面 = 2, 结束界面 = 3 };

// Page-turn handlers the screen adds before a switch; they run once under the full cover.
enum class 翻页操作 { 开始新游戏, 显示结束故事, 修改游戏BGM, 进入游戏 };

// A fixed-capacity list, so records fill without allocating.
template <class T, std::size_t N>
class InlineList {
 public:
  void push_back(T value) {
    if (_size < N) _items[_size++] = std::move(value);
  }
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  const T& operator[](std::size_t i) const { return _items[i]; }
  const T* begin() const { return _items.data(); }
  const T* end() const { return _items.data() + _size; }

 private:
  std::array<T, N> _items{};
  std::size_t _size = 0;
};

// A tip: a fixed text, optionally followed by a number ("健康点数 +" then 20).
struct Tip {
  enum class Kind { Queue, Slider };  // TipQueue.ShowTipAction / TipQueue.ShowSliderTip
  Kind kind = Kind::Queue;
  const char* text = "";
  bool hasNumber = false;
  int number = 0;
  float delaySeconds = 0;  // after the tip before it in the same record

  std::string Text() const;
  friend bool operator==(const Tip&, const Tip&) = default;
};

// A floating signed amount beside one of the voyage screen's texts. The action-point one sits at
// the text's position plus the state's _valueTipOffset.
struct ValueTip {
  enum class Anchor { 行动点数, 健康文字, 体力文字, 物资文字 };
  Anchor anchor = Anchor::行动点数;
  int amount = 0;
  friend bool operator==(const ValueTip&, const ValueTip&) = default;
};

// The debuff prompt after a check: its text (each active debuff's tip and "\n\n", in the order
// disease, famine, storm), whether it opens, and the sounds of the debuffs that are new.
struct DebuffPrompt {
  std::string 文字提示;
  bool opens = false;
  InlineList<音效, 3> sounds;
};

enum class EndCause { 体力归零, 健康归零, 物资归零, 完成旅程 };

struct EndReached {
  EndCause cause = EndCause::完成旅程;
  bool 胜利 = false;
  const char* logText = "";  // "体力归零失败"... ; empty for a completed voyage
};

// The end screen's lines after 结束游戏, and which story page follows a victory.
struct EndScreen {
  enum class Story { None, 成功故事, 超时故事 };
  bool 胜利 = false;
  std::array<std::string, 4> 显示结束语;
  Story story = Story::None;
};

// A switch between top-level screens. `fade` false: show it at once (talent selection).
// `objectForm`: the handlers run after the target is shown, otherwise before.
struct ScreenSwitch {
  界面 target = 界面::首界面;
  bool fade = true;
  bool objectForm = false;
  InlineList<翻页操作, 2> handlers;
};

struct Outcome {
  std::optional<卡片类型> card;         // show on the card-draw display
  InlineList<Tip, 4> tips;             // in order, each after its delay
  InlineList<ValueTip, 2> valueTips;
  InlineList<音效, 4> sounds;          // in order
  std::optional<背景音乐> music;
  std::optional<float> mileageGain;    // the mileage bar moved by this much (前进)
  std::optional<int> mileagePicture;   // 0..4; 0 also shows the rare-card effect
  std::optional<int> eventToShow;      // event id for the event panel
  std::optional<DebuffPrompt> prompt;  // a check ran; show it when `opens` or already open
  std::optional<bool> rewardBox;       // the reward-box button shown (true) or hidden (false)
  std::optional<std::string> dayOverlay;  // the day transition starts with this text
  bool secondHalfDue = false;          // the screen calls 进入下一天后半 after its overlay wait
  std::optional<EndReached> end;
  std::optional<EndScreen> endScreen;
  std::optional<ScreenSwitch> screen;
  bool openStory = false;              // the opening story of the first play starts
  bool refreshHome = false;            // the home screen refreshes (energy or save changed)
  std::optional<std::string> 确认文字;  // new label of the talent confirm button
};

}  // namespace rules
