// What an operation did: its domain events (VoyageEvents.h), and nothing else. What each event
// gets on screen (sounds, tips, the card display, the mileage bar, the event panel, the debuff
// prompt, the end screen, which screen and fade) is the game's screen flow (src/game/ScreenFlow),
// which makes the records below from the events and the tables; the screens own the timing. The
// simulator keeps only the events it reads, so filling a record allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>

#include "progression/data/CardKind.h"
#include "game/rules/VoyageEvents.h"
#include "progression/data/GameSound.h"

namespace rules {

// The card kinds (shared with the voyage's pictures).
using ::卡片类型;

// The sound player's clips (shared with the progression models).
using ::音效;

// A fixed-capacity list of plain values, so records fill without allocating; an empty list costs
// no more than its count (every operation makes a record, most leave their lists empty).
template <class T, std::size_t N>
class InlineList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  void push_back(const T& value) {
    if (_size < N) new (&_storage[_size++ * sizeof(T)]) T(value);
  }
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  const T& operator[](std::size_t i) const { return begin()[i]; }
  const T* begin() const { return std::launder(reinterpret_cast<const T*>(_storage)); }
  const T* end() const { return begin() + _size; }

 private:
  alignas(T) unsigned char _storage[N * sizeof(T)];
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
  bool plusSign = false;   // a gain shows its "+" ("健康值 +8"), as a loss shows its "-"

  std::string Text() const;
  friend bool operator==(const Tip&, const Tip&) = default;
};

inline Tip QueueTip(const char* text) { return Tip{Tip::Kind::Queue, text, false, 0, 0}; }
inline Tip QueueTip(const char* text, int number, float delay = 0) {
  return Tip{Tip::Kind::Queue, text, true, number, delay};
}
inline Tip SliderTip(const char* text) { return Tip{Tip::Kind::Slider, text, false, 0, 0}; }

// The debuff prompt after a check: the tips of the active debuffs (in the order disease, famine,
// storm), whether it opens, and the sounds of the debuffs that are new.
struct DebuffPrompt {
  InlineList<const std::string*, 3> tips;  // rows of the debuff tip table
  bool opens = false;
  InlineList<音效, 3> sounds;

  // The prompt text: each tip followed by "\n\n".
  std::string 文字提示() const;
};

// The day transition's text, from the values before the day's losses.
struct DayOverlay {
  int 游戏天数 = 0;  // the new day
  int 健康 = 0, 体力 = 0, 物资 = 0;
  float 健康上限 = 100, 体力上限 = 100, 物资上限 = 100;

  // "第", day, "天", "\n\n健康：" ..., "\n体力：" ..., "\n物资：" ..., each value as its bar shows
  // it ("100/100": clamped to the bar, with the bar's maximum).
  std::string Text() const;
};

// What ran out, in words for the defeat panel ("健康归零：健康值降到了 0"); empty for a journey done.
const char* 失败原因文字(EndCause cause);

// The end screen's lines after 结束游戏, and which story page follows a victory.
struct EndScreen {
  enum class Story { None, 成功故事, 超时故事 };
  bool 胜利 = false;
  // What ended it: the attribute that ran out (its picture shows with the defeat) or the journey done.
  EndCause cause = EndCause::完成旅程;
  std::array<std::string, 4> 显示结束语;
  Story story = Story::None;
};

struct Outcome {
  Outcome() = default;  // every kind of event
  explicit Outcome(EventKinds reported) : events(reported) {}

  VoyageEvents events;  // what happened, in order (the kinds the caller reads)
};

}  // namespace rules
