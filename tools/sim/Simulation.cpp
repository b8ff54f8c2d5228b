#include "Simulation.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include "game/rules/VoyageRandom.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/policy/PlayVoyageAs.h"
#include "game/rules/policy/Policies.h"

namespace sim {

namespace {

using rules::VoyagePolicy;
using rules::VoyageState;

// Adds slot by slot and grows the target to the longer length first: {1, 2} plus {3, 4, 5} gives
// {4, 6, 5}. Runners see different maxima, so their histograms differ in length.
template <class T>
void AddInto(std::vector<T>& into, const std::vector<T>& from) {
  if (into.size() < from.size()) into.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) into[i] += from[i];
}

// Grows the histogram just far enough to hold the value: a 5 counted into three slots makes it six
// long. The last slot is thus never zero, and equal counts also mean equal lengths when tallies
// are compared. Negative values land in slot 0.
void Count(std::vector<std::int64_t>& histogram, int at) {
  const auto index = static_cast<std::size_t>(std::max(at, 0));
  if (histogram.size() <= index) histogram.resize(index + 1);
  ++histogram[index];
}

// Scrambles the bits with steps that can each be undone, so different inputs give different
// outputs. Zero maps to zero.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Passes every choice on to the policy that plays, called as its own type; the counter looks at
// the voyage before each.
template <class Player>
class ObservingPolicy final : public VoyagePolicy {
 public:
  ObservingPolicy(Player& player, VoyageCounter& counter) : _player(player), _counter(counter) {}

  std::array<int, 3> ChooseTraits(const VoyageState& s, const DataPool& data) override {
    _counter.Look(s);
    return _player.ChooseTraits(s, data);
  }
  bool ChooseOption(const VoyageState& s, const Events_Data& event) override {
    _counter.Look(s);
    const bool one = _player.ChooseOption(s, event);
    _counter.Answered(event.event_id, one);
    return one;
  }
  Action NextAction(const VoyageState& s, const DataPool& data) override {
    _counter.Look(s);
    return _player.NextAction(s, data);
  }

 private:
  Player& _player;
  VoyageCounter& _counter;
};

// Plays voyages one after another with one context: the constants are read from the tables once
// per run, and each voyage starts from a fresh progression.
class alignas(64) VoyageRunner {
 public:
  VoyageRunner(const DataPool& data, const SimOptions& options) : _data(data), _options(options), _counter(data) {
    // The counter looks at the state, not at the events: the operations report only what the
    // driver itself reads.
    _context.reported = {};
  }

  void Play(std::int64_t voyage) {
    const std::uint64_t seed = VoyageSeed(_options.seed, voyage);
    _progression.Reset(_options.skills);
    _counter.NewVoyage();
    // A fresh state in the buffers of the last one (the event order and its record).
    VoyageState& s = _state;
    s = _fresh;
    rules::SeedVoyage(s, seed);
    rules::VoyageResult r;
    // The random policy taps from a stream of its own, apart from the voyage's draws.
    const bool known = rules::WithPolicy(_options.policy, PolicySeed(seed), [&](auto& player) {
      ObservingPolicy<std::decay_t<decltype(player)>> observer(player, _counter);
      if (_options.traits) {
        const std::array<int, 3>& t = *_options.traits;
        s.天赋候选 = {t[0], t[1], t[2], t[0]};
        for (int j = 0; j < 3; ++j) rules::选择该天赋(s, j, true);
        r = rules::PlayChosenVoyageAs(s, _context, observer, {}, _options.maxDays);
      } else {
        r = rules::PlayVoyageAs(s, _context, observer, {}, _options.maxDays);
      }
    });
    if (!known) throw std::invalid_argument("unknown policy \"" + _options.policy + "\"");
    _counter.Finished(s, r);
  }

  const Tally& tally() const { return _counter.tally; }

 private:
  const DataPool& _data;
  const SimOptions& _options;
  VoyageCounter _counter;
  const VoyageState _fresh{};
  VoyageState _state;
  FixedClock _clock{1'766'620'800};
  MemorySaveStore _store;
  PlainTextCipher _cipher;
  NullWarningLog _log;
  rules::MemoryProgression _progression;
  rules::VoyageContext _context{_data, _clock, _progression, _store, _cipher, _log, false};
};

// Runs before any thread starts, so a bad option fails at once. The policy is built with seed 0
// merely to see whether its name is known, then dropped.
void CheckOptions(const DataPool& data, const SimOptions& options) {
  if (!rules::MakePolicy(options.policy, 0)) {
    throw std::invalid_argument("unknown policy \"" + options.policy + "\"");
  }
  if (options.traits) {
    for (int id : *options.traits) {
      if (!data.CTPool.find(id)) {
        throw std::invalid_argument("trait " + std::to_string(id) + " is not in the traits table");
      }
    }
  }
  if (data.EDPool.empty()) throw std::invalid_argument("the events table is empty");
}

}  // namespace

VoyageCounter::TablePositions::TablePositions(std::vector<int> ids) {
  _count = ids.size();
  if (ids.empty()) return;
  _first = *std::min_element(ids.begin(), ids.end());
  int i = 0;
  for (int id : ids) {
    const auto at = static_cast<std::size_t>(static_cast<std::int64_t>(id) - _first);
    if (at >= _byId.size()) _byId.resize(at + 1, -1);
    _byId[at] = i++;
  }
}

namespace {
template <class Pool>
std::vector<int> IdsOf(const Pool& pool) {
  std::vector<int> ids;
  for (const auto& [id, row] : pool) ids.push_back(id);
  return ids;
}
}  // namespace

VoyageCounter::VoyageCounter(const DataPool& data) : _events(IdsOf(data.EDPool)), _traits(IdsOf(data.CTPool)) {
  tally.events.resize(_events.size());
  _metIn.resize(_events.size());
  tally.traits.resize(_traits.size());
}

void VoyageCounter::NewVoyage() {
  _seen = 0;
  ++_voyage;
}

void VoyageCounter::Answered(int eventId, bool optionOne) {
  const int at = _events.Of(eventId);
  if (at < 0) return;
  EventCount& count = tally.events[static_cast<std::size_t>(at)];
  ++count.shown;
  count.optionOne += optionOne ? 1 : 0;
  // A voyage longer than five days for each event of the table meets the first ones again.
  if (std::uint32_t& last = _metIn[static_cast<std::size_t>(at)]; last != _voyage) {
    last = _voyage;
    ++count.voyages;
  }
}

void VoyageCounter::Finished(const VoyageState& s, const rules::VoyageResult& r) {
  Look(s);
  // PlayVoyage leaves the end screen's points at 0 for a voyage it stopped unfinished.
  const bool finished = r.胜利 || r.cause != rules::EndCause::完成旅程;
  ++tally.voyages;
  Count(tally.days, r.days);
  tally.draws += r.draws;
  if (!finished) {
    ++tally.unfinished;
  } else {
    ++tally.causes[static_cast<std::size_t>(r.cause)];
    Count(tally.scores, r.score);
    tally.points += r.points;
  }
  if (r.胜利) {
    ++tally.wins;
    Count(tally.winDays, r.days);
  }
  for (int id : s.天赋编号) {
    if (const int at = _traits.Of(id); at >= 0) {
      WinCount& trait = tally.traits[static_cast<std::size_t>(at)];
      ++trait.voyages;
      trait.wins += r.胜利 ? 1 : 0;
    }
    WinCount& rarity = tally.rarity[static_cast<std::size_t>(rules::RarityOfTrait(id))];
    ++rarity.voyages;
    rarity.wins += r.胜利 ? 1 : 0;
  }
}

void VoyageCounter::Changed(unsigned now) {
  for (int i = 0; i < kDebuffKinds; ++i) {
    const unsigned bit = 1u << i;
    if ((now & bit) && !(_seen & bit)) ++tally.caught[i];
    if (!(now & bit) && (_seen & bit)) ++tally.cured[i];
  }
  _seen = now;
}

std::uint64_t PolicySeed(std::uint64_t voyageSeed) { return Mix(~voyageSeed); }

void Tally::Merge(const Tally& o) {
  voyages += o.voyages;
  wins += o.wins;
  unfinished += o.unfinished;
  for (std::size_t i = 0; i < causes.size(); ++i) causes[i] += o.causes[i];
  AddInto(days, o.days);
  AddInto(winDays, o.winDays);
  AddInto(scores, o.scores);
  draws += o.draws;
  points += o.points;
  for (int i = 0; i < kDebuffKinds; ++i) {
    caught[i] += o.caught[i];
    cured[i] += o.cured[i];
  }
  if (events.size() < o.events.size()) events.resize(o.events.size());
  for (std::size_t i = 0; i < o.events.size(); ++i) {
    events[i].shown += o.events[i].shown;
    events[i].optionOne += o.events[i].optionOne;
    events[i].voyages += o.events[i].voyages;
  }
  if (traits.size() < o.traits.size()) traits.resize(o.traits.size());
  for (std::size_t i = 0; i < o.traits.size(); ++i) {
    traits[i].voyages += o.traits[i].voyages;
    traits[i].wins += o.traits[i].wins;
  }
  for (std::size_t i = 0; i < rarity.size(); ++i) {
    rarity[i].voyages += o.rarity[i].voyages;
    rarity[i].wins += o.rarity[i].wins;
  }
}

std::uint64_t VoyageSeed(std::uint64_t baseSeed, std::int64_t index) {
  // Multiplying by an odd number modulo 2^64 keeps indices distinct, and so does Mix, so no two
  // voyages of a run share a seed. Without the 1 added, base seed 0 and index 0 would give seed 0.
  return Mix(Mix(baseSeed) + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(index) + 1));
}

Tally Simulate(const DataPool& data, const SimOptions& options, std::atomic<std::int64_t>* done) {
  CheckOptions(data, options);
  const int jobs = static_cast<int>(std::clamp<std::int64_t>(options.jobs, 1, std::max<std::int64_t>(options.voyages, 1)));

  // Threads take small blocks of voyage indices in turn; which thread plays a voyage does not
  // change how it goes.
  constexpr std::int64_t kBlock = 64;
  std::atomic<std::int64_t> next{0};
  // Each thread makes its own runner, so what it writes on every action (its tally, counters and
  // context) comes from its own allocations, on cache lines no other thread writes.
  std::vector<std::unique_ptr<VoyageRunner>> runners(static_cast<std::size_t>(jobs));
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(jobs));

  auto work = [&](int job) {
    try {
      std::unique_ptr<VoyageRunner>& runner = runners[static_cast<std::size_t>(job)];
      runner = std::make_unique<VoyageRunner>(data, options);
      for (;;) {
        const std::int64_t first = next.fetch_add(kBlock);
        if (first >= options.voyages) return;
        const std::int64_t last = std::min(first + kBlock, options.voyages);
        for (std::int64_t v = first; v < last; ++v) runner->Play(v);
        if (done) done->fetch_add(last - first, std::memory_order_relaxed);
      }
    } catch (...) {
      failures[static_cast<std::size_t>(job)] = std::current_exception();
      next.store(options.voyages);  // the others stop too
    }
  };
  std::vector<std::thread> threads;
  for (int job = 1; job < jobs; ++job) threads.emplace_back(work, job);
  work(0);
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }

  Tally total;
  for (const auto& runner : runners) total.Merge(runner->tally());
  return total;
}

}  // namespace sim
