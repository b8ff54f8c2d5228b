#include "Simulation.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <thread>

#include "game/rules/VoyageRandom.h"
#include "game/rules/VoyageRules.h"
#include "game/rules/policy/Policies.h"
#include "game/rules/policy/PolicyHelpers.h"

namespace sim {

namespace {

using rules::VoyagePolicy;
using rules::VoyageState;

template <class T>
void AddInto(std::vector<T>& into, const std::vector<T>& from) {
  if (into.size() < from.size()) into.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) into[i] += from[i];
}

void Count(std::vector<std::int64_t>& histogram, int at) {
  const auto index = static_cast<std::size_t>(std::max(at, 0));
  if (histogram.size() <= index) histogram.resize(index + 1);
  ++histogram[index];
}

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Where each event and trait id sits in its table, for the tally's lists: flat by id, as the
// observer asks on every event answered.
class TableIndex {
 public:
  explicit TableIndex(const DataPool& data) : events(Positions(data.EDPool)), traits(Positions(data.CTPool)) {}

  struct Positions {
    template <class Pool>
    explicit Positions(const Pool& pool) {
      for (const auto& [id, row] : pool) {
        if (count == 0 || id < first) first = id;
        ++count;
      }
      int i = 0;
      for (const auto& [id, row] : pool) {
        const auto at = static_cast<std::size_t>(static_cast<std::int64_t>(id) - first);
        if (at >= byId.size()) byId.resize(at + 1, -1);
        byId[at] = i++;
      }
    }
    // The position of `id`, -1 for an id the table lacks.
    int Of(int id) const {
      const std::int64_t at = static_cast<std::int64_t>(id) - first;
      return at >= 0 && at < static_cast<std::int64_t>(byId.size()) ? byId[static_cast<std::size_t>(at)] : -1;
    }
    std::size_t size() const { return count; }

   private:
    int first = 0;
    std::size_t count = 0;
    std::vector<int> byId;
  };

  const Positions events;
  const Positions traits;
};

// Passes every choice on to the policy that plays, and counts what it sees on the way: debuffs
// that began or ended since its last look, and the events answered.
class ObservingPolicy final : public VoyagePolicy {
 public:
  ObservingPolicy(VoyagePolicy& player, Tally& tally, const TableIndex& index)
      : _player(player), _tally(tally), _index(index) {}

  std::array<int, 3> ChooseTraits(const VoyageState& s, const DataPool& data) override {
    Look(s);
    return _player.ChooseTraits(s, data);
  }
  bool ChooseOption(const VoyageState& s, const Events_Data& event) override {
    Look(s);
    const bool one = _player.ChooseOption(s, event);
    if (const int at = _index.events.Of(event.event_id); at >= 0) {
      EventCount& count = _tally.events[static_cast<std::size_t>(at)];
      ++count.shown;
      count.optionOne += one ? 1 : 0;
      // A voyage longer than five days for each event of the table meets the first ones again.
      if (std::find(_met.begin(), _met.end(), at) == _met.end()) {
        _met.push_back(at);
        ++count.voyages;
      }
    }
    return one;
  }
  Action NextAction(const VoyageState& s, const DataPool& data) override {
    Look(s);
    return _player.NextAction(s, data);
  }

  // A flag only goes off through a cure, and on through a day or an event. Looked at before
  // every action, so the flags are packed to make the common case (nothing moved) one compare.
  void Look(const VoyageState& s) {
    unsigned now = 0;
    for (int i = 0; i < kDebuffKinds; ++i) now |= (s.*rules::kCardAttributes[i].debuff ? 1u : 0u) << i;
    if (now == _seen) return;
    for (int i = 0; i < kDebuffKinds; ++i) {
      const unsigned bit = 1u << i;
      if ((now & bit) && !(_seen & bit)) ++_tally.caught[i];
      if (!(now & bit) && (_seen & bit)) ++_tally.cured[i];
    }
    _seen = now;
  }

 private:
  VoyagePolicy& _player;
  Tally& _tally;
  const TableIndex& _index;
  unsigned _seen = 0;  // bit i: debuff i was on at the last look
  std::vector<int> _met;  // events answered in this voyage, by table position
};

// Plays voyages one after another with one context: the constants are read from the tables once
// per run, and each voyage starts from a fresh progression.
class VoyageRunner {
 public:
  VoyageRunner(const DataPool& data, const SimOptions& options, const TableIndex& index)
      : _data(data), _options(options), _index(index) {
    _tally.events.resize(index.events.size());
    _tally.traits.resize(index.traits.size());
  }

  void Play(std::int64_t voyage) {
    const std::uint64_t seed = VoyageSeed(_options.seed, voyage);
    _progression.Reset(_options.skills);
    // The random policy taps from a stream of its own, apart from the voyage's draws.
    std::unique_ptr<VoyagePolicy> player = rules::MakePolicy(_options.policy, Mix(~seed));
    if (!player) throw std::invalid_argument("unknown policy \"" + _options.policy + "\"");
    ObservingPolicy observer(*player, _tally, _index);

    VoyageState s;
    rules::SeedVoyage(s, seed);
    rules::VoyageResult r;
    if (_options.traits) {
      const std::array<int, 3>& t = *_options.traits;
      s.天赋候选 = {t[0], t[1], t[2], t[0]};
      for (int j = 0; j < 3; ++j) rules::选择该天赋(s, j, true);
      r = rules::PlayChosenVoyage(s, _context, observer, {}, _options.maxDays);
    } else {
      r = rules::PlayVoyage(s, _context, observer, {}, _options.maxDays);
    }
    observer.Look(s);
    Record(s, r);
  }

  const Tally& tally() const { return _tally; }

 private:
  void Record(const VoyageState& s, const rules::VoyageResult& r) {
    // PlayVoyage leaves the end screen's points at 0 for a voyage it stopped unfinished.
    const bool finished = r.胜利 || r.cause != rules::EndCause::完成旅程;
    ++_tally.voyages;
    Count(_tally.days, r.days);
    _tally.draws += r.draws;
    if (!finished) {
      ++_tally.unfinished;
    } else {
      ++_tally.causes[static_cast<std::size_t>(r.cause)];
      Count(_tally.scores, r.score);
      _tally.points += r.points;
    }
    if (r.胜利) {
      ++_tally.wins;
      Count(_tally.winDays, r.days);
    }
    for (int id : s.天赋编号) {
      if (const int at = _index.traits.Of(id); at >= 0) {
        WinCount& trait = _tally.traits[static_cast<std::size_t>(at)];
        ++trait.voyages;
        trait.wins += r.胜利 ? 1 : 0;
      }
      WinCount& rarity = _tally.rarity[static_cast<std::size_t>(rules::RarityOfTrait(id))];
      ++rarity.voyages;
      rarity.wins += r.胜利 ? 1 : 0;
    }
  }

  const DataPool& _data;
  const SimOptions& _options;
  const TableIndex& _index;
  Tally _tally;
  FixedClock _clock{1'766'620'800};
  MemorySaveStore _store;
  PlainTextCipher _cipher;
  NullWarningLog _log;
  rules::MemoryProgression _progression;
  rules::VoyageContext _context{_data, _clock, _progression, _store, _cipher, _log, false};
};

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
  return Mix(Mix(baseSeed) + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(index) + 1));
}

Tally Simulate(const DataPool& data, const SimOptions& options, std::atomic<std::int64_t>* done) {
  CheckOptions(data, options);
  const TableIndex index(data);
  const int jobs = static_cast<int>(std::clamp<std::int64_t>(options.jobs, 1, std::max<std::int64_t>(options.voyages, 1)));

  // Threads take small blocks of voyage indices in turn; which thread plays a voyage does not
  // change how it goes.
  constexpr std::int64_t kBlock = 64;
  std::atomic<std::int64_t> next{0};
  std::vector<std::unique_ptr<VoyageRunner>> runners;
  for (int i = 0; i < jobs; ++i) runners.push_back(std::make_unique<VoyageRunner>(data, options, index));
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(jobs));

  auto work = [&](int job) {
    try {
      for (;;) {
        const std::int64_t first = next.fetch_add(kBlock);
        if (first >= options.voyages) return;
        const std::int64_t last = std::min(first + kBlock, options.voyages);
        for (std::int64_t v = first; v < last; ++v) runners[static_cast<std::size_t>(job)]->Play(v);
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
