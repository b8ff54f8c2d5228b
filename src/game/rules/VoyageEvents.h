// What happened in a voyage, in the game's own terms: the list of domain events every operation
// reports, in the order they happened. Each event carries the numbers a line of a voyage log needs
// (the attribute, its change and its new value; the card; the event and the answer; the cause of
// an end). The rules decide nothing about how an event is shown: the screen flow of the game
// (src/game/ScreenFlow) does; the simulator and the tests read the same list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>

#include "progression/data/CardKind.h"

namespace rules {

// The values an event can name as changed.
enum class Attribute : std::uint8_t { 健康, 体力, 物资, 行动点数, 里程, 游戏体力 };

// The three debuffs: disease (health), storm (physique), famine (supplies).
enum class Debuff : std::uint8_t { 疾病, 风暴, 饥荒 };

enum class EndCause : std::uint8_t { 体力归零, 健康归零, 物资归零, 完成旅程 };

struct VoyageEvent {
  enum class Kind : std::uint8_t {
    VoyageEntered,     // play energy was spent on a voyage; amount 1: the very first (its story opens)
    TraitsDealt,       // four traits were offered (talent selection); amount 1: the rewarded re-deal
    TraitsConfirmed,   // three traits were chosen: the voyage begins; amount 1: a voyage code chose them
    VoyageStarted,     // a new voyage set out; value: the mileage to sail
    VoyageContinued,   // a saved voyage was taken up again; id: its day
    CardDrawn,         // card; amount 2 when the skill tree added a second one
    DrawRefused,       // too few action points; amount: the draw's cost, value: the points
    CardUsed,          // card (a cargo kind); amount: what an attribute card restores, before the bar cut it
    CardRefused,       // card; amount: 0 none left, 1 the attribute is full, 2 nothing to cure
    AttributeChanged,  // attribute; change, and value: the new value
    DebuffCaught,      // debuff
    DebuffCured,       // debuff
    DayAdvanced,       // id: the new day
    EventOpened,       // id: the event (a day's opens with the day; its panel waits for EventAwaited)
    EventAnswered,     // id: the event; amount: the option, 1 or 2
    BoxFound,          // the reward box was opened; amount: the cards of each attribute it gave
    VoyageEnded,       // won or lost, and why (cause)
    EntryRefused,      // no play energy for a voyage
    TraitToggled,      // a trait of the selection turned on or off; amount: the traits now on
    ConfirmRefused,    // the selection was confirmed with other than three traits on
    VoyageScored,      // the ended voyage was scored: won, cause (what ended it), id the score (value
                       // the same as a float), amount the skill points
    EventAwaited,      // the day's event waits for its answer once the day's transition stands; id
    DebuffsChecked,    // the debuff prompt's check: id the debuffs on, amount those new since the last
                       // check (bits: 1 << Debuff)
    VoyageTallied,     // the ended voyage's days (id) and cards drawn (amount)
    VictoryStory,      // a victory's story follows its end screen: amount 1 on time, 2 late
  };

  Kind kind = Kind::VoyageEnded;
  卡片类型 card = 卡片类型::无行动点;
  Attribute attribute = Attribute::健康;
  Debuff debuff = Debuff::疾病;
  EndCause cause = EndCause::完成旅程;
  bool won = false;
  int id = 0;
  int amount = 0;
  float change = 0;
  float value = 0;

  friend bool operator==(const VoyageEvent&, const VoyageEvent&) = default;
};

// A set of event kinds: the ones a list keeps. Whoever reads an operation's events chooses them
// through the context (`VoyageContext::reported`); the screens read every kind, the simulator a few,
// and the rules skip working out an event nobody keeps. The voyage's end is always kept.
class EventKinds {
 public:
  using Kind = VoyageEvent::Kind;

  constexpr EventKinds() = default;  // none but the end
  constexpr EventKinds(std::initializer_list<Kind> kinds) {
    for (Kind k : kinds) _bits |= Bit(k);
  }
  static constexpr EventKinds All() { return EventKinds(~std::uint32_t{0}); }

  constexpr bool Has(Kind k) const { return (_bits & Bit(k)) != 0; }
  // Whether the two share a kind besides the end.
  constexpr bool Overlaps(EventKinds other) const { return (_bits & other._bits & ~Bit(Kind::VoyageEnded)) != 0; }
  constexpr EventKinds operator|(EventKinds other) const { return EventKinds(_bits | other._bits); }
  friend constexpr bool operator==(EventKinds, EventKinds) = default;

 private:
  static_assert(static_cast<unsigned>(Kind::VictoryStory) < 32, "a kind is a bit of 32");
  constexpr explicit EventKinds(std::uint32_t bits) : _bits(bits | Bit(Kind::VoyageEnded)) {}
  static constexpr std::uint32_t Bit(Kind k) { return std::uint32_t{1} << static_cast<unsigned>(k); }

  std::uint32_t _bits = Bit(Kind::VoyageEnded);
};

// The events of one operation. A day's advance, the longest list, reports about ten; the capacity
// leaves room, and a list that would overflow throws rather than lose an event. A list keeps the
// kinds it was made for and lets the others pass.
class VoyageEvents {
 public:
  static constexpr std::size_t kCapacity = 24;

  VoyageEvents() = default;  // every kind
  explicit VoyageEvents(EventKinds kept) : _kept(kept) {}
  // Copies only the events held: a record is copied on every day of a simulated voyage.
  VoyageEvents(const VoyageEvents& other) { *this = other; }
  VoyageEvents& operator=(const VoyageEvents& other) {
    if (this != &other) {
      std::memcpy(_storage, other._storage, other._size * sizeof(VoyageEvent));
      _size = other._size;
      _ending = other._ending;
      _kept = other._kept;
      _held = other._held;
    }
    return *this;
  }

  // Whether an event of any of `kinds` (the end aside) would be kept: worth working out at all.
  bool KeepsAnyOf(EventKinds kinds) const { return _kept.Overlaps(kinds); }

  void push_back(const VoyageEvent& event) {
    if (!_kept.Has(event.kind)) return;
    if (_size == kCapacity) [[unlikely]]
      Overflow();
    if (event.kind == VoyageEvent::Kind::VoyageEnded && _ending == kNoEnding) _ending = static_cast<std::uint8_t>(_size);
    _held |= Bit(event.kind);
    new (&_storage[_size++ * sizeof(VoyageEvent)]) VoyageEvent(event);
  }
  void append(const VoyageEvents& more);
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  const VoyageEvent& operator[](std::size_t i) const { return begin()[i]; }
  const VoyageEvent* begin() const { return std::launder(reinterpret_cast<const VoyageEvent*>(_storage)); }
  const VoyageEvent* end() const { return begin() + _size; }

  // The first event of `kind`, or nullptr.
  const VoyageEvent* Find(VoyageEvent::Kind kind) const {
    if (!Has(kind)) return nullptr;
    for (const VoyageEvent& e : *this)
      if (e.kind == kind) return &e;
    return nullptr;
  }
  bool Has(VoyageEvent::Kind kind) const { return (_held & Bit(kind)) != 0; }
  // The voyage's end, when these events ended it.
  // Every driver asks this after every operation, so it is kept rather than searched.
  const VoyageEvent* Ending() const { return _ending == kNoEnding ? nullptr : begin() + _ending; }

 private:
  static_assert(std::is_trivially_copyable_v<VoyageEvent> && std::is_trivially_destructible_v<VoyageEvent>);
  // Raw storage: most operations report a few events, and the simulator makes millions of lists.
  [[noreturn]] static void Overflow();
  static constexpr std::uint8_t kNoEnding = 0xFF;
  static constexpr std::uint32_t Bit(VoyageEvent::Kind k) { return std::uint32_t{1} << static_cast<unsigned>(k); }
  static_assert(kCapacity < kNoEnding);

  alignas(VoyageEvent) unsigned char _storage[kCapacity * sizeof(VoyageEvent)];
  std::size_t _size = 0;
  std::uint8_t _ending = kNoEnding;  // where the first VoyageEnded sits
  EventKinds _kept = EventKinds::All();
  std::uint32_t _held = 0;  // a bit for each kind among the events held
};

// Small makers for the rule files.
namespace events {
inline VoyageEvent Of(VoyageEvent::Kind kind) { return VoyageEvent{kind}; }
inline VoyageEvent Card(VoyageEvent::Kind kind, 卡片类型 card, int amount = 0) {
  VoyageEvent e{kind};
  e.card = card;
  e.amount = amount;
  return e;
}
inline VoyageEvent Changed(Attribute attribute, float change, float now) {
  VoyageEvent e{VoyageEvent::Kind::AttributeChanged};
  e.attribute = attribute;
  e.change = change;
  e.value = now;
  return e;
}
inline VoyageEvent WithDebuff(VoyageEvent::Kind kind, Debuff debuff) {
  VoyageEvent e{kind};
  e.debuff = debuff;
  return e;
}
inline VoyageEvent WithId(VoyageEvent::Kind kind, int id, int amount = 0) {
  VoyageEvent e{kind};
  e.id = id;
  e.amount = amount;
  return e;
}
inline VoyageEvent Ended(bool won, EndCause cause) {
  VoyageEvent e{VoyageEvent::Kind::VoyageEnded};
  e.won = won;
  e.cause = cause;
  return e;
}
}  // namespace events

}  // namespace rules
